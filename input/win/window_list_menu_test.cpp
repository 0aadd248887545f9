#include "input/win/window_list_menu.h"

#include <gtest/gtest.h>

#include "rules/test_window.h"
#include "ui/win/test_support.h"

namespace velmado::input {
namespace {

using rules::test::TestWindow;

// What the menu shows: the captions of its visible entries.
std::vector<std::wstring> Shown(WindowListMenu& list) {
    std::vector<std::wstring> captions;
    ui::MenuItem& root = list.Menu().Items();
    for (std::size_t i = 0; i < root.Count(); ++i) {
        if (root.At(i).visible) {
            captions.push_back(root.At(i).caption);
        }
    }
    return captions;
}

class WindowListMenuTest : public ::testing::Test {
protected:
    // The window pass's part.
    void Collect(std::initializer_list<std::pair<HWND, const wchar_t*>> windows) {
        for (const auto& [window, caption] : windows) {
            list.AddWindow(window, caption, window, L"C:\\Tools\\Probe.exe");
        }
    }

    std::vector<HWND> windowMenus;
    int chosen = 0;
    WindowListMenu list{{.windowMenu = [this](HWND window) { windowMenus.push_back(window); },
                         .placement = {},
                         .mainForm = {},
                         .chosen = [this] { ++chosen; },
                         .startMenu = {}}};
};

TEST_F(WindowListMenuTest, TheWindowsComeFirstThenTheSpecialEntriesAndAResetEmptiesAll) {
    const TestWindow first(L"一");
    const TestWindow second(L"二");
    const HWND host = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x1234));
    list.Reset(16);
    Collect({{first.get(), L"一"}, {second.get(), L"二"}});
    std::vector<WindowListMenu::Special> specials;
    specials.push_back({SpecialEntry::TaskView, host, {}});
    specials.push_back({SpecialEntry::StartMenu, nullptr, {}});
    list.AddSpecials(std::move(specials));
    EXPECT_EQ(Shown(list),
              (std::vector<std::wstring>{L"(&1)一", L"(&2)二", L"(&A)デスクトップとタスクの一覧",
                                         L"(&0)スタートメニュー"}));
    EXPECT_EQ(list.Handles(), (std::vector<HWND>{first.get(), second.get(), host, nullptr}));
    // The windows' own icons, none for a special entry that has none.
    EXPECT_NE(list.Menu().Image(0), nullptr);
    EXPECT_EQ(list.Menu().Items().At(2).imageIndex, -1);

    list.Reset(0);
    EXPECT_TRUE(Shown(list).empty());
    EXPECT_TRUE(list.Handles().empty());
    Collect({{first.get(), L"一"}});
    EXPECT_EQ(list.Menu().Items().At(0).imageIndex, -1) << "no icons asked for";
}

TEST_F(WindowListMenuTest, AChosenWindowIsActivatedOrGetsItsWindowMenu) {
    const TestWindow normal(L"普通", SW_SHOWNORMAL);
    const TestWindow minimised(L"最小化", SW_SHOWMINNOACTIVE);
    list.Reset(0);
    Collect({{normal.get(), L"普通"}, {minimised.get(), L"最小化"}});

    list.SetMode(WindowListMode::WindowMenu);
    list.Choose(0);
    EXPECT_EQ(windowMenus, std::vector<HWND>{normal.get()});
    // A minimised window is only given back.
    list.Choose(1);
    EXPECT_EQ(windowMenus.size(), 1u);
    EXPECT_FALSE(IsIconic(minimised.get()));

    ShowWindow(minimised.get(), SW_SHOWMINNOACTIVE);
    list.SetMode(WindowListMode::Activation);
    list.Choose(1);
    EXPECT_FALSE(IsIconic(minimised.get()));
    EXPECT_TRUE(ui::test::PumpUntil([&] { return GetForegroundWindow() == minimised.get(); }));
    EXPECT_EQ(windowMenus.size(), 1u);

    list.Choose(2);
    EXPECT_EQ(chosen, 3) << "an index past the entries chooses nothing";
}

} // namespace
} // namespace velmado::input
