#include "input/win/window_list_commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "input/window_list_captions.h"
#include "rules/test_window.h"
#include "ui/win/test_support.h"

namespace velmado::input {
namespace {

using rules::test::TestWindow;

class WindowListCommandsTest : public ::testing::Test {
protected:
    WindowListCommandsContext Context() {
        return {.config = config,
                .screen = screen,
                .form = [this] { return form.get(); },
                .menus = menus,
                .mainTimer = mainTimer,
                .runPass =
                    [this](const rules::PassRequest& request) {
                        const auto& collect = std::get<rules::pass::MenuWinList>(request);
                        capacities.push_back(collect.capacity);
                        for (const HWND window : windows) {
                            collect.add(window, L"C:\\Tools\\Probe.exe", L"窓");
                        }
                        return rules::PassResult{};
                    },
                .shadedBy = [](HWND) { return HWND{}; },
                .windowMenu = [this](HWND window) { windowMenus.push_back(window); },
                .placement = [] { return commands::CursorPlacement{}; }};
    }

    // Runs `step` once the list is open; a list left open ends after a while.
    void WhileOpen(std::function<void()> step) {
        whileOpen.SetInterval(300);
        whileOpen.OnTimer = [this, step = std::move(step)] {
            whileOpen.SetEnabled(false);
            timerStoppedWhileOpen = !mainTimer.Enabled();
            step();
        };
        whileOpen.SetEnabled(true);
        watchdog.SetInterval(3000);
        watchdog.OnTimer = [this] {
            watchdog.SetEnabled(false);
            EndMenu();
        };
        watchdog.SetEnabled(true);
    }

    config::MainConfig config; // no icons
    const win::Screen screen;
    TestWindow form{L"主フォーム"};
    ui::Timer mainTimer;
    ui::Timer whileOpen;
    ui::Timer watchdog;
    bool timerStoppedWhileOpen = false;
    std::vector<HWND> windows; // what the pass finds, in stacking order
    std::vector<int> capacities;
    std::vector<HWND> windowMenus;
    WindowListCommands list{Context()};
    ui::MenuState menus{&list.Menu()};
};

TEST_F(WindowListCommandsTest, ASecondRequestWhileTheListIsOpenSwitchesToTheSecondWindow) {
    const TestWindow first(L"一番目");
    const TestWindow second(L"二番目");
    windows = {first.get(), second.get()};
    mainTimer.SetEnabled(true);
    WhileOpen([this] { list.Proc_WindowListPopup(nullptr, WindowListMode::Activation); });

    EXPECT_TRUE(list.Proc_WindowListPopup(first.get(), WindowListMode::Activation));
    EXPECT_TRUE(ui::test::PumpUntil([&] { return GetForegroundWindow() == second.get(); }));
    EXPECT_TRUE(watchdog.Enabled()) << "the second request did not close the list";
    EXPECT_TRUE(timerStoppedWhileOpen);
    EXPECT_TRUE(mainTimer.Enabled());
    EXPECT_EQ(capacities.size(), 1u) << "the open list is not built again";
    EXPECT_FALSE(menus.AnyOpen());
}

TEST_F(WindowListCommandsTest, InTheWindowMenuModeTheListHoldsOnlyWindowsAndASecondRequestWaits) {
    const TestWindow first(L"一番目");
    const TestWindow second(L"二番目");
    windows = {first.get(), second.get()};
    WhileOpen([this] {
        list.Proc_WindowListPopup(nullptr, WindowListMode::WindowMenu);
        EndMenu();
    });

    EXPECT_TRUE(list.Proc_WindowListPopup(first.get(), WindowListMode::WindowMenu));
    EXPECT_EQ(capacities, std::vector<int>{kWindowListMaxEntries}) << "no special entries";
    EXPECT_TRUE(windowMenus.empty()) << "no window was chosen";
    EXPECT_FALSE(mainTimer.Enabled()) << "a stopped main timer stays stopped";

    // Nothing to list, once the list left without a choice is settled: the wheel shows no
    // action for it.
    menus.Forget();
    windows.clear();
    WhileOpen([] { EndMenu(); });
    EXPECT_FALSE(list.Proc_WindowListPopup(first.get(), WindowListMode::WindowMenu));
}

} // namespace
} // namespace velmado::input
