#pragma once
// The hotkeys' registration (while the program runs resident and no dialog of it is open), their
// settings dialog with the mouse hook's and the wheel's, and the system's X-Mouse behaviour: set
// from the configuration, suspended over the shell's own surfaces and, when asked, kept against
// other programs.
//
//   input::HotkeyCommands hotkeys(context); // each hotkey reaches context.hotKey with its id
//   hotkeys.Proc_RegisterHotKeys();
//   hotkeys.PPConfigHotkeyClick();
#include <functional>
#include <string>

#include "config/main_config.h"
#include "input/program_lists.h"
#include "input/win/hook_hot_key.h"
#include "input/win/hotkey_form.h"
#include "storage/data_files.h"

namespace velmado::input {

struct HotkeyCommandsContext {
    config::MainConfig& config;
    const win::Screen& screen;
    const storage::DataFiles& files;
    bool resident = false; // only the resident run registers hotkeys
    HookLists& lists;      // the dialog edits them
    const WheeledWindow& lastWheeled;
    std::function<int()> snapRange; // the dialog snaps to the screen's edges within it
    // A hotkey was pressed: its id.
    std::function<void(int id)> hotKey;
    // The frame of a modal settings dialog, which unregisters the hotkeys while it runs.
    std::function<void(const std::function<void()>& dialog)> modalDialog;
    // The window shade was switched off in the dialog: what it shaded comes back.
    std::function<void()> shadeSwitchedOff;
    std::function<void()> saveConfig;
    std::function<void(const std::wstring& text)> errorLog;
};

class HotkeyCommands {
public:
    explicit HotkeyCommands(HotkeyCommandsContext context);
    HotkeyCommands(const HotkeyCommands&) = delete;
    HotkeyCommands& operator=(const HotkeyCommands&) = delete;

    // Registers nothing while a dialog holds the hotkeys.
    void Proc_RegisterHotKeys();
    void Proc_UnregisterHotKeys();

    // The hotkeys stay unregistered while a modal settings dialog is open, whoever asks for them
    // meanwhile (the re-initialization after a display change); they come back as the last such
    // dialog closes.
    class DialogHold {
    public:
        explicit DialogHold(HotkeyCommands& hotkeys);
        DialogHold(const DialogHold&) = delete;
        DialogHold& operator=(const DialogHold&) = delete;
        ~DialogHold();

    private:
        HotkeyCommands& hotkeys_;
    };
    [[nodiscard]] DialogHold HoldForDialog() { return DialogHold(*this); }

    // "ホットキーとマウス設定".
    void PPConfigHotkeyClick();
    // The settings dialog is open (FHotkeyWindow); it takes what the mouse hook offers.
    bool SettingsDialogOpen() const { return hotkeyForm_ != nullptr; }
    void OfferProgram(const std::wstring& program);
    void OfferWheeled(const WheeledWindow& window);

    void Proc_ApplyXMouse();
    // The main timer's part.
    void Proc_XMouseUpkeep();
    // The closing sequence: the system's foreground flash count goes back to the user's, unless
    // the program keeps its own X-Mouse settings.
    void RestoreFlashCount();

private:
    HotkeyCommandsContext ctx_;
    input::HookHotKey HookHotKey;
    HotkeyForm* hotkeyForm_ = nullptr; // the settings dialog while it is open
    int dialogHolds_ = 0;
    bool FXDisable = false; // active window tracking was switched off here
};

} // namespace velmado::input
