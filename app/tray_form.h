#pragma once
// The main form: the program's hidden hub. It is found by other instances through its class and
// caption, receives their hand-offs, owns the event hook, the window pass and the main timer, and
// runs the start-up and the closing sequences.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "app/main_timer.h"
#include "app/pass_record.h"
#include "app/tray/tray_icon_commands.h"
#include "app/win/error_log.h"
#include "commands/win/window_commands.h"
#include "desktop/win/desktop_commands.h"
#include "direct/win/direct_form.h"
#include "hidden/win/hidden_commands.h"
#include "input/win/hotkey_commands.h"
#include "input/win/mouse_commands.h"
#include "input/win/window_list_commands.h"
#include "monitors/win/display_commands.h"
#include "rules/win/dialog_placement.h"
#include "rules/win/active_rules.h"
#include "rules/win/window_form.h"
#include "rules/window_pass.h"
#include "ui/win/form.h"
#include "workarea/win/snap_form.h"
#include "workarea/win/work_area_commands.h"

namespace velmado::workarea {
class WorkAreas;
}

namespace velmado::app {

struct Program;

class TrayForm {
public:
    TrayForm(Program& program, win::Screen& screen, workarea::WorkAreas& workAreas);
    TrayForm(const TrayForm&) = delete;
    TrayForm& operator=(const TrayForm&) = delete;
    ~TrayForm();

    // Creates the hidden main form and runs the start-up sequence.
    bool Create();
    HWND Handle() const { return form_.Handle(); }

    // Logs an error (Error.log, and a message box with "/debug").
    void Proc_ErrorLog(const std::wstring& text);
    // An error that reached the message loop: logged, and a broken-off re-initialization is
    // tried again.
    void ApplicationEventsException(const std::wstring& message);

private:
    bool Resident() const;
    // The one-shot run keeps its window lists in memory only.
    std::wstring WindowLogPath(const std::wstring& path) const;

    // Start-up and shut-down.
    void FormCreate();
    void FinishStartup();
    void FormCloseQuery();
    void FormDestroy();
    void Proc_ConfigLoad();
    void Proc_ConfigSave();

    // The rule file.
    void Proc_DatLoad();
    void UndoWindowStates();

    // The tray icon and its menu (tray_commands.cpp).
    app::TrayIconContext TrayIconContext();
    void BindTrayCommands();
    // The frame of the modal settings dialogs; the direct editor's taskbar button steps aside
    // unless `directEditorAside` is false.
    void ModalSettingsDialog(const std::function<void()>& dialog, bool directEditorAside = true);

    // The work areas and snapping (work_area_commands.cpp).
    workarea::WorkAreaContext WorkAreaContext();
    // The main timer and the tray icon's clicks stop, or go on.
    void PauseProcessing(bool paused);

    // Dialog placement and the file dialogs' view (tray_dialogs.cpp).
    void BindDialogPlacement();
    void Proc_DialogLoad();
    void Proc_DialogSave();
    // The rule editor, modal in the settings-dialog frame; its closing writes Dialog.xml.
    void ShowRuleEditor(int page);

    // The direct editor (tray_direct.cpp).
    direct::DirectFormContext DirectEditorContext();

    // The window commands (window_commands.cpp).
    commands::WindowCommandsContext WindowCommandsContext();
    void BindWindowEvents();

    // The hotkeys' switchboard (hotkey_commands.cpp).
    void HookHotKeyHotKey(int index);

    // The hotkeys, the mouse hook with the wheel, and the window list (input_commands.cpp).
    input::MouseCommandsContext MouseContext();
    input::WindowListCommandsContext WindowListContext();
    input::HotkeyCommandsContext HotkeyContext();

    // Hidden windows, the dual desktop, the window shade and minimising to the tray
    // (hidden_commands.cpp).
    hidden::HiddenCommandsContext HiddenContext();
    void BindHiddenCommands();

    // Display changes and profiles (display_change.cpp).
    monitors::DisplayContext DisplayContext();
    void BindDisplayChange();
    void BindProfileCommands();
    // The input the program takes from the system while it runs: the event hook, and with it the
    // hotkeys and the mouse hook.
    void SuspendInput();
    void ResumeInput();

    // The desktop: icon positions, window layouts, the taskbar and the shell's settings
    // (desktop_commands.cpp).
    desktop::DesktopContext DesktopContext();
    void BindDesktopCommands();

    // Messages.
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void ReceiveHandOff(const COPYDATASTRUCT* data);

    // The main timer (main_timer_context.cpp) and the window pass it runs.
    app::MainTimerContext MainTimerContext();
    rules::PassResult RunPass(const rules::PassRequest& request = rules::pass::Normal{});
    rules::PassSettings PassSettings();
    rules::PassTargets PassTargets();

    Program& program_;
    win::Screen& screen_;
    workarea::WorkAreas& areas_;
    ErrorLog errorLog_;
    ui::Form form_;
    config::MainConfig config_;
    rules::ActiveRules
        rules_; // the rules, the windows they changed, and the engine that applies them
    rules::EventHook eventHook_;
    rules::WindowPass pass_;
    commands::WindowCommands windowCommands_; // the window menu and the commands on the target
    rules::WindowForm windowForm_;            // the rule editor
    workarea::SnapForm snapForm_;             // the work areas, the watch and their settings dialog
    workarea::WorkAreaCommands workAreas_;
    rules::DialogPlacement dialogPlacement_;
    direct::DirectForm directForm_;
    MainTimer mainTimer_;
    TrayIconCommands tray_; // made first: the main icon is the shell's icon 1
    input::WindowListCommands windowList_;
    // The three menus: open, or left without a command.
    ui::MenuState menus_{&windowCommands_.Menu(), &tray_.Menu(), &windowList_.Menu()};
    ui::Timer startupDelay_;

    bool closed_ = false;
    // Hidden windows, the dual desktop, the window shade and the tray; its icon comes after the
    // main one.
    hidden::HiddenCommands hidden_;
    input::MouseCommands mouse_;
    input::HotkeyCommands hotkeys_; // after the mouse hook's lists, which its dialog edits
    desktop::DesktopCommands desktop_;
    monitors::DisplayCommands display_;
    PassRecord record_; // what the passes did, for the pass journal
};

} // namespace velmado::app
