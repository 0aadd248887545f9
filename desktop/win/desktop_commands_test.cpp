#include "desktop/win/desktop_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <variant>

#include "common/win/mru_list.h"
#include "desktop/desktop_icons.h"
#include "desktop/win/desktop_icons.h"
#include "desktop/window_layout.h"
#include "rules/test_window.h"
#include "storage/win/test_folder.h"
#include "storage/win/text_files.h"

namespace velmado::desktop {
namespace {

// The taskbar along the bottom of a 1920 x 1080 screen.
constexpr common::Rect kTaskbarPlace{0, 1040, 1920, 1080};
constexpr common::Point kOnTaskbar{900, 1060};
constexpr common::Point kAway{900, 500};

class DesktopCommandsTest : public storage::TestFolder {
protected:
    void SetUp() override {
        storage::TestFolder::SetUp();
        files = storage::DataFiles::In(Path(L""));
        levels.assign(20, nullptr);
        for (std::size_t i = 1; i < levels.size(); ++i) {
            levels[i] = &transTaskBar.Add(L"level", L"");
        }
        for (int i = 0; i < 4; ++i) {
            modes.push_back(&startButton.Add(L"mode", L""));
        }
        startButton.visible = false; // offered on Windows XP only
        config.MTransTaskBar = 19;   // opaque, as Config.ini has it unless chosen
        translucent.emplace(Path(L"Trans.log"));
        desktop = std::make_unique<DesktopCommands>(DesktopContext{
            .config = config,
            .workAreas = areas,
            .files = files,
            .items =
                [this] {
                    return DesktopItems{transTaskBar, transStartMenu, startButton,  deskTopIcon,
                                        dtpIconLoad,  deskTopTrans,   deskTopSmall, deskTopColor,
                                        levels,       modes};
                },
            .translucentWindows = *translucent,
            .owner = [] { return HWND{}; },
            .runPass =
                [this](const rules::PassRequest& request) {
                    ++passes;
                    if (passStep) {
                        passStep(request);
                    }
                    return rules::PassResult{};
                },
            .modalDialog = [](const std::function<void()>& dialog) { dialog(); },
            .saveConfig = [this] { ++saves; },
            .hideLog =
                [this](HWND window) {
                    hideLog.push_back(window);
                    return true;
                },
            .errorLog = [this](const std::wstring& text) { errors.push_back(text); }});
        desktop->taskbar = {.show =
                                [this](bool show, const std::function<bool(HWND)>& hiding) {
                                    shown.push_back(show);
                                    if (!show) {
                                        hiding(kTaskbar);
                                    }
                                },
                            .place = [] { return kTaskbarPlace; },
                            .cursor = [this] { return cursor; }};
        desktop->iconSets = {.save =
                                 [this](const std::wstring&, const std::wstring& section) {
                                     saved.push_back(section);
                                     return std::wstring();
                                 },
                             .restore =
                                 [this](const std::wstring&, const std::wstring& section) {
                                     restored.push_back(section);
                                     return iconError;
                                 }};
    }

    // Main-timer ticks with the cursor at `at`.
    void Ticks(int count, common::Point at) {
        cursor = at;
        for (int i = 0; i < count; ++i) {
            desktop->DesktopUpkeep();
        }
    }
    void SaveIconIni() const {
        const std::vector<std::wstring> lines{L"[Default]", L"Count=0"};
        ASSERT_TRUE(storage::SaveListToFile(lines, files.iconIni, storage::Encoding::Utf16LE));
    }

    const HWND kTaskbar = reinterpret_cast<HWND>(0x1234);
    storage::DataFiles files;
    config::MainConfig config;
    win::Screen screen;
    workarea::WorkAreas areas{screen};
    ui::MenuItem transTaskBar, transStartMenu, startButton, deskTopIcon, dtpIconLoad, deskTopTrans,
        deskTopSmall, deskTopColor;
    std::vector<ui::MenuItem*> levels, modes;
    std::optional<rules::WindowStateList> translucent; // in the test's folder
    std::unique_ptr<DesktopCommands> desktop;

    common::Point cursor = kAway;
    std::vector<bool> shown; // each show (true) or hide (false) of the taskbar
    std::vector<HWND> hideLog;
    int passes = 0;
    std::function<void(const rules::PassRequest&)> passStep; // the windows the pass steps through
    std::vector<std::wstring> saved, restored, errors;
    std::wstring iconError;
    int saves = 0;
};

TEST_F(DesktopCommandsTest, TheHiddenTaskbarComesBackAfterThirteenTicksOnItsPlaceInAll) {
    desktop->PPHideTaskBarClick();
    EXPECT_TRUE(desktop->TaskbarHidden());
    EXPECT_EQ(shown, std::vector<bool>{false});
    EXPECT_EQ(hideLog, std::vector<HWND>{kTaskbar}); // an abnormal end can still show it

    // Leaving the place does not start the count again.
    Ticks(8, kOnTaskbar);
    Ticks(20, kAway);
    Ticks(4, kOnTaskbar);
    EXPECT_TRUE(desktop->TaskbarHidden());
    EXPECT_EQ(shown.size(), 1u);
    Ticks(1, kOnTaskbar);
    EXPECT_FALSE(desktop->TaskbarHidden());
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));

    // A shown taskbar is left alone by the ticks.
    Ticks(20, kOnTaskbar);
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(DesktopCommandsTest, TheMenuCommandStartsTheReturnCountAfresh) {
    desktop->PPHideTaskBarClick();
    Ticks(12, kOnTaskbar);
    desktop->PPHideTaskBarClick(); // shown by hand
    desktop->PPHideTaskBarClick(); // and hidden again
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
    Ticks(12, kOnTaskbar);
    EXPECT_TRUE(desktop->TaskbarHidden());
    Ticks(1, kOnTaskbar);
    EXPECT_FALSE(desktop->TaskbarHidden());
}

TEST_F(DesktopCommandsTest, ATaskbarARuleHidIsShownAgainAtTheCloseAndAShownOneIsLeftAlone) {
    desktop->HideTaskbarForRule();
    EXPECT_TRUE(desktop->TaskbarHidden());
    desktop->CloseDesktop();
    EXPECT_FALSE(desktop->TaskbarHidden());
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));

    desktop->CloseDesktop();
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(DesktopCommandsTest, ADesktopSizeChangeRestoresTheIconsOnlyWhenTheOptionAndTheFileAskForIt) {
    struct Case {
        const char* name;
        bool iconIni;
        bool option;
        bool submenuShown;
        bool restores;
    } const cases[] = {
        {"all set", true, true, true, true},
        {"no Icon.ini", false, true, true, false},
        {"option off", true, false, true, false},
        {"submenu hidden", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFileW(files.iconIni.c_str());
        if (c.iconIni) {
            SaveIconIni();
        }
        config.PPDTPIconLoadD = c.option;
        deskTopIcon.visible = c.submenuShown;
        restored.clear();
        desktop->RestoreIconsForDesktopSize();
        EXPECT_EQ(restored, c.restores ? std::vector{CurrentIconSection(screen)}
                                       : std::vector<std::wstring>{});
    }
}

TEST_F(DesktopCommandsTest, TheIconHotkeyRestoresWhileThereAreSavedPositionsAndGreysItsItemElse) {
    desktop->HotkeyDTPIconLoad();
    EXPECT_FALSE(dtpIconLoad.enabled);
    EXPECT_TRUE(restored.empty());

    SaveIconIni();
    iconError = L"読めません";
    desktop->HotkeyDTPIconLoad();
    EXPECT_TRUE(dtpIconLoad.enabled);
    EXPECT_EQ(restored, std::vector{CurrentIconSection(screen)});
    EXPECT_EQ(errors, std::vector<std::wstring>{files.iconIni + L": 読めません"});
}

TEST_F(DesktopCommandsTest, TheStartUpRestoresTheIconsOnlyWithItsOption) {
    SaveIconIni();
    desktop->StartDesktop();
    EXPECT_TRUE(restored.empty());
    config.PPDTPIconLoadS = true;
    desktop->StartDesktop();
    EXPECT_EQ(restored, std::vector{CurrentIconSection(screen)});
    desktop->CloseDesktop();
}

TEST_F(DesktopCommandsTest, ALayoutIsCollectedByAPassOfItsOwnAndHeadsTheRecentLayouts) {
    const rules::test::TestWindow window(L"Velmado layout probe");
    passStep = [&window](const rules::PassRequest& request) {
        const auto* collect = std::get_if<rules::pass::DeskTopWindow>(&request);
        ASSERT_NE(collect, nullptr);
        collect->record(window.get(), L"C:\\probe.exe", L"Velmado layout probe", L"STATIC",
                        {80, 90, 320, 240});
    };
    desktop->PPDTPWinSaveClick();
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(errors.empty());
    const std::vector<LayoutEntry> layout =
        ReadLayout(storage::LoadIniFile(files.deskTopWin, storage::Encoding::Utf16LE));
    ASSERT_EQ(layout.size(), 1u);
    EXPECT_EQ(layout[0].caption, L"Velmado layout probe");
    EXPECT_EQ(layout[0].rect, (common::XYWH{80, 90, 320, 240}));
    const std::vector<std::wstring> recent = desktop->PrepareDesktopItems().recentLayouts;
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_TRUE(win::MruFiles().samePath(recent[0], files.deskTopWin));
}

} // namespace
} // namespace velmado::desktop
