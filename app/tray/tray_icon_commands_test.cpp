#include "app/tray/tray_icon_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tray/tray_text.h"
#include "common/win/test_scratch.h"
#include "rules/test_window.h"
#include "ui/win/test_support.h"

namespace velmado::app {
namespace {

class TrayIconCommandsTest : public win::test::ScratchTest {
protected:
    TrayIconContext Context() {
        return {.config = config,
                .workAreas = areas,
                .ruleFilePath = ruleFile,
                .menus = menus,
                .form = [this] { return form.get(); },
                .processing = [this] { return processing; },
                .tabletMode = [] { return false; },
                .mouseHookInstalled = [] { return false; },
                .countWindows = [this] { return windows; },
                .optionSwitched = [this](TrayItem item) { switched.push_back(item); },
                .saveConfig = [this] { ++saves; },
                .flashSound =
                    [this](int image) {
                        sounds.push_back(image);
                        return std::wstring();
                    },
                .windowList = [this] { ++windowLists; },
                .windowMenu = [this](POINT) { ++windowMenus; },
                .prepareItems = [this](int counted) { prepared.push_back(counted); },
                .recentRuleFiles = [this]() -> std::vector<std::wstring>& { return recentRules; },
                .recentProfiles = [this]() -> std::vector<std::wstring>& { return profiles; },
                .iconReturned = [] {},
                .errorLog = [](const std::wstring&) {}};
    }

    // A click that no second click follows.
    void SingleClick() {
        tray.TrayIconMouseDown(ui::MouseButton::Left);
        tray.TrayIconMouseUp(ui::MouseButton::Left, 10, 10);
    }
    // The menu's check marks follow the configuration from its first opening on.
    void MenuOpenedOnce() {
        tray.PPRMenuPopup();
        menus.Forget();
    }
    // Long enough for a single click's wait to run out.
    static void WaitPastDoubleClick() {
        ui::test::PumpUntil([] { return false; }, GetDoubleClickTime());
    }

    config::MainConfig config;
    win::Screen screen;
    workarea::WorkAreas areas{screen};
    std::wstring ruleFile = L"C:\\Rules\\Window.ibk";
    rules::test::TestWindow form{L"主フォーム"};
    bool processing = true;
    int windows = 3;
    std::vector<TrayItem> switched;
    int saves = 0;
    std::vector<int> sounds;
    int windowLists = 0;
    int windowMenus = 0;
    std::vector<int> prepared;
    std::vector<std::wstring> recentRules;
    std::vector<std::wstring> profiles;
    TrayIconCommands tray{Context()};
    ui::MenuState menus{&tray.Menu()};
};

TEST_F(TrayIconCommandsTest, ASingleClickWaitsOutTheDoubleClickThenOpensItsMenu) {
    SingleClick();
    EXPECT_EQ(windowMenus, 0) << "not before a second click is ruled out";
    EXPECT_TRUE(ui::test::PumpUntil([this] { return windowMenus == 1; }));

    config.PPTrayLClick = true;
    SingleClick();
    EXPECT_TRUE(ui::test::PumpUntil([this] { return windowLists == 1; }));
    EXPECT_EQ(windowMenus, 1);
}

TEST_F(TrayIconCommandsTest, ADoubleClickSwitchesTheWorkAreasInsteadOfTheSingleClick) {
    MenuOpenedOnce();
    const bool before = config.PPSnapEnable;
    SingleClick();
    tray.TrayIconDblClick();
    WaitPastDoubleClick();
    EXPECT_EQ(windowMenus, 0);
    EXPECT_NE(config.PPSnapEnable, before);
    EXPECT_EQ(switched, std::vector<TrayItem>{TrayItem::PPSnapEnable});
}

TEST_F(TrayIconCommandsTest, ClicksDoNothingWhileProcessingIsPaused) {
    processing = false;
    SingleClick();
    tray.TrayIconMouseDown(ui::MouseButton::Middle);
    tray.TrayIconMouseUp(ui::MouseButton::Middle, 10, 10);
    WaitPastDoubleClick();
    EXPECT_EQ(windowMenus, 0);
    EXPECT_TRUE(switched.empty());

    processing = true;
    tray.TrayIconMouseDown(ui::MouseButton::Middle);
    tray.TrayIconMouseUp(ui::MouseButton::Middle, 10, 10);
    EXPECT_EQ(switched, std::vector<TrayItem>{TrayItem::PPHookEnabled}) << "the middle click";
}

TEST_F(TrayIconCommandsTest, AnOptionWritesItsSettingAndSavesWhenItMust) {
    struct Case {
        TrayItem item;
        bool config::MainConfig::*field;
        bool savedAtOnce;
    };
    const Case cases[] = {
        {TrayItem::PPDialogCenter, &config::MainConfig::PPDialogCenter, true},
        {TrayItem::PPMonCur, &config::MainConfig::PPMonCur, false},
        {TrayItem::PPWindowEnable, &config::MainConfig::PPWindowEnable, false},
    };
    MenuOpenedOnce();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        const bool before = config.*c.field;
        const int savesBefore = saves;
        switched.clear();
        tray.ToggleOption(c.item);
        EXPECT_NE(config.*c.field, before);
        EXPECT_EQ(tray.Item(c.item).Checked(), config.*c.field);
        EXPECT_EQ(saves - savesBefore, c.savedAtOnce ? 1 : 0);
        EXPECT_EQ(switched, std::vector<TrayItem>{c.item});
    }
}

TEST_F(TrayIconCommandsTest, AnActionFlashesOnceAtATimeAndOnlyOnAShownIcon) {
    tray.Proc_ActionTrayIcon(kTrayImageSnap);
    EXPECT_FALSE(tray.ActionFlashing()) << "the icon is not shown";

    tray.Icon().SetVisible(true);
    tray.Proc_ActionTrayIcon(kTrayImageSnap);
    tray.Proc_ActionTrayIcon(kTrayImageShade);
    EXPECT_TRUE(tray.ActionFlashing());
    EXPECT_EQ(sounds, std::vector<int>{kTrayImageSnap}) << "the second flash waits for none";

    EXPECT_TRUE(ui::test::PumpUntil([this] { return !tray.ActionFlashing(); }));
    tray.Proc_ActionTrayIcon(kTrayImageShade);
    EXPECT_EQ(sounds, (std::vector<int>{kTrayImageSnap, kTrayImageShade}));
    tray.Icon().SetVisible(false);
}

TEST_F(TrayIconCommandsTest, TheOpeningMenuTakesTheCountedWindowsAndTheRecentFilesThatExist) {
    struct Case {
        bool rulesOn;
        int windows;
        bool reloadEnabled;
    };
    const Case cases[] = {{true, 3, true}, {false, 3, false}, {true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rulesOn << " " << c.windows);
        config.PPWindowEnable = c.rulesOn;
        windows = c.windows;
        const std::wstring kept = Make(L"Kept.ibk");
        recentRules = {Folder() + L"Gone.ibk", kept};
        prepared.clear();

        tray.PPRMenuPopup();
        EXPECT_EQ(tray.Item(TrayItem::PPAllWindowLoad).enabled, c.reloadEnabled);
        EXPECT_EQ(prepared, std::vector<int>{c.windows});
        EXPECT_EQ(recentRules, std::vector<std::wstring>{kept});
        const std::vector<ui::MenuItem*>& files = tray.Arrays().MPPWindowFile;
        ASSERT_GE(files.size(), 2u);
        EXPECT_TRUE(files[0]->visible);
        EXPECT_NE(files[0]->caption.find(L"Kept"), std::wstring::npos);
        EXPECT_FALSE(files[1]->visible);
        menus.Forget();
    }
}

} // namespace
} // namespace velmado::app
