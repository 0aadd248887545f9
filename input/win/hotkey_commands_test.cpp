#include "input/win/hotkey_commands.h"

#include <gtest/gtest.h>

#include "input/win/test_hotkeys.h"
#include "storage/win/test_folder.h"
#include "ui/win/timer.h"

namespace velmado::input {
namespace {

using test::OthersCanRegister;

class HotkeyCommandsTest : public storage::TestFolder {
protected:
    void SetUp() override {
        storage::TestFolder::SetUp();
        files = storage::DataFiles::In(Path(L""));
    }

    HotkeyCommandsContext Context() {
        return {.config = config,
                .screen = screen,
                .files = files,
                .resident = resident,
                .lists = lists,
                .lastWheeled = lastWheeled,
                .snapRange = [] { return 0; },
                .hotKey = [](int) {},
                .modalDialog = [this](const std::function<void()>& dialog) { dialog(); },
                .shadeSwitchedOff = [this] { ++givenBack; },
                .saveConfig = [this] { ++saved; },
                .errorLog = [this](const std::wstring& text) { errors.push_back(text); }};
    }

    // Once the settings dialog shows: whether it counts as open, then `step` on its window.
    void WhenTheDialogShows(std::function<void(HWND dialog)> step) {
        dialogStep.SetInterval(200);
        dialogStep.OnTimer = [this, step = std::move(step)] {
            const HWND dialog = FindWindowW(nullptr, L"Velmado - ホットキーとマウス設定");
            if (dialog == nullptr || !IsWindowVisible(dialog)) {
                return;
            }
            dialogStep.SetEnabled(false);
            openWhileShown = hotkeys.SettingsDialogOpen();
            step(dialog);
        };
        dialogStep.SetEnabled(true);
    }

    config::MainConfig config;
    const win::Screen screen;
    storage::DataFiles files;
    bool resident = true;
    HookLists lists;
    WheeledWindow lastWheeled;
    int givenBack = 0;
    int saved = 0;
    std::vector<std::wstring> errors;
    ui::Timer dialogStep;
    bool openWhileShown = false;
    HotkeyCommands hotkeys{Context()};
};

TEST_F(HotkeyCommandsTest, OnlyTheResidentRunHoldsItsHotkeysAndOnlyUntilItUnregistersThem) {
    config.hotkeys[config::HotkeyIndex(config::HotkeyId::WindowList)] = L"Shift+Ctrl+F11";
    hotkeys.Proc_RegisterHotKeys();
    EXPECT_FALSE(OthersCanRegister(MOD_SHIFT | MOD_CONTROL, VK_F11));
    hotkeys.Proc_UnregisterHotKeys();
    EXPECT_TRUE(OthersCanRegister(MOD_SHIFT | MOD_CONTROL, VK_F11));

    resident = false;
    HotkeyCommands oneShot(Context());
    oneShot.Proc_RegisterHotKeys();
    EXPECT_TRUE(OthersCanRegister(MOD_SHIFT | MOD_CONTROL, VK_F11));
}

TEST_F(HotkeyCommandsTest, WhileADialogHoldsTheHotkeysNothingRegistersThemUntilTheLastOneCloses) {
    config.hotkeys[config::HotkeyIndex(config::HotkeyId::WindowList)] = L"Shift+Ctrl+F11";
    hotkeys.Proc_RegisterHotKeys();
    {
        const HotkeyCommands::DialogHold outer = hotkeys.HoldForDialog();
        EXPECT_TRUE(OthersCanRegister(MOD_SHIFT | MOD_CONTROL, VK_F11));
        // A display change's re-initialization while the dialog is open.
        hotkeys.Proc_UnregisterHotKeys();
        hotkeys.Proc_RegisterHotKeys();
        EXPECT_TRUE(OthersCanRegister(MOD_SHIFT | MOD_CONTROL, VK_F11));
        { const HotkeyCommands::DialogHold inner = hotkeys.HoldForDialog(); }
        EXPECT_TRUE(OthersCanRegister(MOD_SHIFT | MOD_CONTROL, VK_F11))
            << "a dialog opened from the open one closed";
    }
    EXPECT_FALSE(OthersCanRegister(MOD_SHIFT | MOD_CONTROL, VK_F11));
}

TEST_F(HotkeyCommandsTest, TheShadeSwitchedOffInTheSettingsDialogGivesBackWhatItShadedOnOkOnly) {
    config.PPHookEnabled = config.FMouseHook = config.FMBtnShade = true;
    config.FXAllways = true; // the X-Mouse values stay the program's: the system is not read
    config.MHotkeyPage = HotkeyForm::kMousePage;
    for (const int button : {IDCANCEL, IDOK}) {
        openWhileShown = false;
        WhenTheDialogShows([button](HWND dialog) {
            SendMessageW(GetDlgItem(dialog, HotkeyForm::kCHKMShade), BM_CLICK, 0, 0);
            SendMessageW(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
        });
        hotkeys.PPConfigHotkeyClick();
        EXPECT_TRUE(openWhileShown) << button;
        EXPECT_FALSE(hotkeys.SettingsDialogOpen()) << button;
    }
    EXPECT_FALSE(config.FMBtnShade);
    EXPECT_EQ(givenBack, 1);
    EXPECT_EQ(saved, 2) << "the settings are saved after each run of the dialog";
    EXPECT_EQ(config.MHotkeyPage, HotkeyForm::kMousePage);
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace velmado::input
