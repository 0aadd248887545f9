#pragma once
// The main form: the program's hidden hub. It is found by other instances through its class and
// caption, receives their hand-offs, owns the event hook, the window pass and the main timer, and
// runs the start-up and the closing sequences.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/main_config.h"
#include "app/pass_journal.h"
#include "app/program.h"
#include "app/taskbar_grace.h"
#include "app/tray/tray_menu.h"
#include "app/win/error_log.h"
#include "commands/position_history.h"
#include "commands/undo_list.h"
#include "commands/min_tray_list.h"
#include "commands/win/activate_window.h"
#include "commands/win/new_window_options.h"
#include "commands/win/tray_minimize.h"
#include "commands/win/window_shade.h"
#include "commands/window_menu_tree.h"
#include "common/geometry.h"
#include "common/win/com_ptr.h"
#include "common/win/window_identity.h"
#include "desktop/shell_settings.h"
#include "desktop/win/window_layouts.h"
#include "direct/win/direct_form.h"
#include "hidden/win/hidden_windows.h"
#include "hidden/win/hide_form.h"
#include "input/hook_watch.h"
#include "input/mouse_gestures.h"
#include "input/win/hook_hot_key.h"
#include "input/win/hotkey_form.h"
#include "input/win/mouse_hook.h"
#include "input/win/window_list_menu.h"
#include "monitors/display_change.h"
#include "rules/event_hook.h"
#include "rules/rule_set.h"
#include "rules/win/dialog_placement.h"
#include "rules/win/rule_engine.h"
#include "rules/win/rule_store.h"
#include "rules/win/shown_watch.h"
#include "rules/win/window_form.h"
#include "rules/win/window_state_lists.h"
#include "rules/window_pass.h"
#include "ui/win/form.h"
#include "ui/win/popup_menu.h"
#include "ui/win/timer.h"
#include "ui/win/tray_icon.h"
#include "workarea/win/snap_form.h"

namespace velmado::app {

// The index of `path` in a recent-file list; a path not yet there is put at the top when its file
// exists. -1 when the list does not hold it afterwards.
int FindOrAddRecent(std::vector<std::wstring>& recent, const std::wstring& path,
                    std::size_t maximum);

class TrayForm {
public:
    explicit TrayForm(Program& program);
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
    bool Resident() const { return !program_.nonResident; }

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

    // The tray icon and its menu.
    void SetupTray();
    void BindTrayCommands();
    ui::MenuItem& Item(TrayItem id) const;
    void ToggleOption(TrayItem id);
    void Proc_TrayIconState();
    void Proc_ActionTrayIcon(int image);
    void Proc_CloseMenus();
    void PPRMenuPopup();
    std::vector<MonitorEntry> MonitorEntries() const;
    void PPLMenuPopup();
    void BindWindowMenuCommands();
    commands::CursorPlacement CursorPlacement() const;
    // Every window-menu command first settles the menu's open flag.
    void OnWindowMenu(ui::MenuItem& item, std::function<void(ui::MenuItem&)> action);
    void PPWindowCheckClick();
    void PPWindowLoadClick();
    void Proc_SelectTarget();
    void TrayIconMouseDown(ui::MouseButton button);
    void TrayIconMouseUp(ui::MouseButton button, int x, int y);
    void TrayIconDblClick();
    void TimerWClickTimer();
    void UpdateTrayHint();
    // The frame of the modal settings dialogs; the direct editor's taskbar button steps aside
    // unless `directEditorAside` is false.
    void ModalSettingsDialog(const std::function<void()>& dialog, bool directEditorAside = true);

    // The work areas and snapping.
    void BindWorkAreas();
    void PPConfigSnapClick();
    void PPMonEnabledClick(const ui::MenuItem& sender);
    bool RuleFixesPlace(HWND window, const std::wstring& program, const std::wstring& caption,
                        const std::wstring& className);

    // Dialog placement and the file dialogs' view (tray_dialogs.cpp).
    void BindDialogPlacement();
    void CentreDialog(HWND dialog);
    void Proc_DialogLoad();
    void Proc_DialogSave();
    // The rule editor, modal in the settings-dialog frame; its closing writes Dialog.xml.
    void ShowRuleEditor(int page);

    // The direct editor (tray_direct.cpp).
    direct::DirectFormContext DirectEditorContext();
    void PPDirectClick();
    // The window menu for a window at the cursor, as the direct editor asks for it.
    void Proc_DirectPopUp(HWND window);

    // The window commands on the target, the monitor commands and the history.
    void BindWindowCommands();
    void BindWindowEvents();
    void PPWinMenuClick(const ui::MenuItem& sender);
    void PPMonClick(int monitor);
    void PPMon10Click();
    void MoveTargetToMonitor(int source, int destination);
    void PPMonitorAllClick(int monitor);
    void PPMonitorSwapClick();
    void Proc_MonitorCaption();
    bool RulePlacesNewWindow(HWND window, const win::WindowIdentity& identity);
    commands::PositionHistory& History();
    void Proc_HisWrite();

    // The hotkeys (hotkey_commands.cpp).
    void BindHotKeys();
    void Proc_RegisterHotKeys();
    void Proc_UnregisterHotKeys();
    void HookHotKeyHotKey(int index);
    bool LookUpTarget();
    void PopupAtTarget(ui::PopupMenu& menu, POINT cursor, bool moveCursor);
    void MonitorHotKey(bool next);
    void PPConfigHotkeyClick();
    void Proc_ApplyXMouse();
    void Proc_ProgramListsLoad();

    // The window list (window_list_commands.cpp).
    void Proc_WindowListPopup(HWND anchor, input::WindowListMode mode);
    void PPMenuWinListPopup();
    std::vector<input::WindowListMenu::Special> WindowListSpecials(input::WindowListMode mode);

    // The mouse hook and its button gestures (mouse_hook_commands.cpp).
    void BindMouseHook();
    void Proc_HookInstall();
    void Proc_HookUninstall();
    void ArmTimerHook();
    void TimerHookTimer();
    void PPHookEnabledClick();
    void Proc_HookTick();
    void Proc_HookWatch();
    void Proc_HookGates();
    std::optional<LRESULT> HookRequestMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void HookLookup(HWND window, const std::function<void()>& action, bool needsTarget = true);
    void HookChosenAction(int choice, HWND window);
    void HookWindowMenu(HWND window);
    void HookBorderMiddle(HWND window, int hitCode);
    bool Func_CursorOnTaskBar() const;
    void HookTaskbarMiddle(HWND window);
    void TimerLongPressTimer();
    void HookConfine(POINT moved);

public:
    enum class WheelResult { None, Acted, Forwarded };

private:
    // The wheel (wheel_commands.cpp).
    void HookWheel(input::HookRequest request, HWND window, int hitCode);
    bool WheelOffersToDialog(HWND window);
    WheelResult WheelClientAction(HWND window, int hitCode, bool forward);
    WheelResult WheelFrameAction(HWND window, int hitCode, bool forward);
    WheelResult Proc_Scroll(HWND window, int hitCode, bool forward);

    // Hidden windows, the dual desktop, the window shade and minimising to the tray.
    void BindHiddenCommands();
    void BindHiddenHooks();
    void StartHiddenWindows();
    void ShowDualDeskTopIcon(bool on);
    void PrepareHiddenItems(int otherWindows);
    void PPShadeClick();
    void ShadeBarGiveBack(HWND bar);
    void PPTaskTrayClick();
    void Proc_MinTray(HWND window);
    void PPMinTrayClick(bool checked);
    bool TargetMinTrayListed() const;
    void PPHideClick();
    void PPShowHideClick();
    void PPAllHideClick();
    void PPDualDeskTopClick();
    void Proc_ChangeDeskTop();
    void TrayIconDeskTopMouseUp(ui::MouseButton button);
    void TrayIconDeskTopDblClick();
    void Proc_TrayIconDualDeskTop();
    void Proc_MinTrayLoad();
    void Proc_MinTraySave();

    // Profiles.
    void BindProfileCommands();
    void PPProfileClick(int index);
    void PPProfileLoadClick();
    void PPProfileSaveClick();
    void PPAutoProfileClick();
    void OpenProfile(const std::wstring& path);
    void Proc_ProfileMRULoad();
    void Proc_ProfileMRUSave();

    // Display changes and the re-initialization.
    void BindDisplayChange();
    bool Func_ScreenChanged();
    void DisplayChanged();
    void TimerDispChangeTimer();
    void SuspendProcessing();
    // The input the program takes from the system while it runs: the event hook, and with it the
    // hotkeys and the mouse hook.
    void SuspendInput();
    void ResumeInput();
    void Proc_InitialMain();
    void ReStartActionStep();
    void PPMonitorInitialClick();
    void PPDisplayChangeClick(int entry);

    // The desktop: icon positions, window layouts, the taskbar and the shell's settings.
    void BindDesktopCommands();
    void PrepareDesktopItems();
    void PPDTPIconLoadClick();
    // The hotkeys' commands: the taskbar shown or hidden (PPHideTaskBarClick), the desktop icons
    // shown or hidden, the icon positions restored while there are any.
    void HotkeyDeskTopIcons();
    void HotkeyDTPIconLoad();
    void PPDTPIconSaveClick();
    void Proc_DTPIcon(const std::wstring& section, bool restore);
    bool IconIniExists() const;
    // The restore for a changed desktop size, when the option asks for it.
    void RestoreIconsForDesktopSize();
    void PPDTPWinSaveClick();
    void PPDTPWinSaveAsClick();
    void PPDTPWinLoadAsClick();
    void PPDTPWinLoadClick(int index);
    void Proc_DTPWinReadAndRestore();
    void PPHideTaskBarClick();
    void Proc_TaskBarShowHide();
    void Proc_TaskBarAutoShow();
    void PPTransTaskBarSubClick(int index);
    void Proc_TransTaskBar(int index, bool force);
    void PPStartButtonClick(int mode);
    void Proc_StartButtonText();
    void PPDeskTopHideClick(bool hide);
    void PPDeskTopSmallClick(bool small);
    void PPDeskTopTransClick(bool transparent);
    void PPDeskTopColorEnabledClick(bool on);
    void PPDeskTopColorClick();
    void Proc_DeskTopIconUpkeep();
    void PPSCREnabledClick(bool on);
    // The screen saver or the monitors' power, after the command's pause.
    void RunSystemCommandLater(const desktop::DelayedSystemCommand& command);
    // The main timer's part: the taskbar's return, the start button, the start menu, the icons.
    void DesktopUpkeep();
    void StartDesktop();
    void CloseDesktop();

    // Messages.
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void ReceiveHandOff(const COPYDATASTRUCT* data);
    LRESULT PassJournal(WPARAM which) const;

    // The main timer.
    void TimerMainTimer();
    void ProcessingStep();
    void WindowCreated(HWND window);
    void EarlyStep();
    bool TabletModeStep();
    bool TaskbarVanished();
    void TrackForeground();
    void TrackEventList();
    void Proc_XMouseUpkeep();
    void Proc_DeleteState();
    rules::PassResult RunPass(const rules::PassRequest& request = rules::pass::Normal{});
    rules::PassSettings PassSettings();
    rules::PassTargets PassTargets();

    Program& program_;
    ErrorLog errorLog_;
    std::optional<win::ComScope> com_; // from the form's creation on, past its destruction
    ui::Form form_;
    config::MainConfig config_;
    // The rules, the windows they changed, and the engine that applies them.
    rules::RuleSet ruleList_;
    rules::WindowStateList ListBoxTop;   // made topmost by a rule or the window menu
    rules::WindowStateList ListBoxTrans; // made translucent by a rule or the window menu
    rules::RuleStore ruleStore_;
    rules::RuleEngine ruleEngine_;
    std::vector<bool> FListCheck; // each rule's enabled flag as the editor last saw it
    rules::EventHook eventHook_;
    rules::WindowPass pass_;
    rules::WindowForm windowForm_; // the rule editor
    workarea::SnapForm snapForm_;  // the work areas, the watch and their settings dialog
    rules::DialogPlacement dialogPlacement_;
    direct::DirectForm directForm_;
    ui::Timer TimerMain;
    // Windows created lately; the early step runs when they show.
    rules::ShownWatch newWindows_;
    bool FNewWindowShown = false;
    ui::TrayIcon TrayIcon;           // made first: the main icon is the shell's icon 1
    ui::TrayIcon TrayIconDeskTop;    // the dual desktop's, shown while it is on
    bool FDeskTopDblClicked = false; // the next button-up ends a double click, not a click
    ui::PopupMenu PPRMenu;
    TrayMenuArrays menuArrays_;
    ui::PopupMenu PPLMenu; // the window menu
    commands::WindowMenuArrays windowMenuArrays_;
    input::WindowListMenu PPMenuWinList;
    input::HookHotKey HookHotKey;
    ui::Timer TimerWClick;
    ui::Timer TimerActionTrayIcon;
    std::vector<HICON> trayImages_; // shared resource icons, not destroyed
    std::wstring MSound;            // played when the action flash ends
    ui::Timer startupDelay_;
    ui::Timer trayIconReturn_; // shows the tray icon again after a "TrayIconVisible" hand-off
    UINT passJournalMessage_ = 0;

    int monitorCount_ = 1;
    bool closed_ = false;

    // The popup menus of the program that are open (window menu, tray menu, window list).
    bool FPopUpL = false;
    bool FPopUpR = false;
    bool FPopUpM = false;

    bool FTabletMode = false;
    bool FProcEdge = false;
    bool FActMe = false;
    bool FTaskBar = false; // the program hides the taskbar
    bool FTaskBarB = false;
    bool FXDisable = false;     // active window tracking was switched off here
    bool FHotkeyWindow = false; // the hotkey-and-mouse settings dialog is open
    // Programs the mouse hook leaves alone: wholly, for the button gestures, for the wheel.
    std::vector<std::wstring> ListBoxHook;
    std::vector<std::wstring> ListBoxMouse;
    std::vector<std::wstring> ListBoxScroll;
    int MWheelActC = 0;
    int MProcessC = 0;
    HWND MActWinB = nullptr;
    common::Rect MActRectB;
    std::wstring MActCap;
    commands::TargetWindow target_; // the window commands' target (MTargetWin ...)
    commands::UndoList ListViewUndo;
    commands::PositionHistory ListViewHis; // read through History()
    bool historyLoaded_ = false;
    commands::NewWindowOptions newWindowOptions_;
    hidden::HiddenWindows hiddenWindows_;
    hidden::HideForm hideForm_; // THideForm
    commands::WindowShade windowShade_;
    commands::TrayMinimize trayMinimize_;
    commands::MinTrayList ListViewMinTray;
    HWND MHookWin = nullptr; // the window a hotkey or mouse action aimed at
    input::MouseHook mouseHook_;
    ui::Timer TimerHook; // one second after it is armed, the hook is set again
    int MHookResetTimerC = 300000;
    input::HookWatch hookWatch_;
    DWORD watchInputTime_ = 0;
    POINT watchCursor_{};
    DWORD watchHeardTime_ = 0;
    std::wstring MCursorClass;
    HWND gateWindow_ = nullptr;               // the window under the cursor at the last tick
    input::HotkeyForm* hotkeyForm_ = nullptr; // the settings dialog while it is open
    input::WheeledWindow lastWheeled_;        // MLastScrollE, MLastScrollC, MLastScrollP
    ui::Timer TimerLongPress;
    HWND longPressWindow_ = nullptr;
    bool longPressReleased_ = false; // the button was let go; it goes down again next
    POINT MMousePosB{};
    bool mousePosKnown_ = false;
    HWND MNowHandleB = nullptr;
    // Windows that raised events and were not handled yet, newest first.
    std::vector<HWND> ListBoxEvent;
    TaskbarGrace taskbarGrace_;
    std::vector<std::wstring> ListBoxProfile; // recent profiles, newest first
    monitors::ScreenSnapshot MScreenB;
    bool FInitialMain = false; // a re-initialization is running (or broke off)
    ui::Timer TimerDispChange; // the confirmation's countdown
    int MTimerDispChangeC = 0; // its seconds left
    ui::Timer initialRetry_;   // runs a broken-off re-initialization again
    int initialRetries_ = 0;

    desktop::WindowLayouts windowLayouts_; // ListViewDeskTopWindow and the recent layouts
    desktop::TaskbarReturn MTaskBarC;      // the hidden taskbar's return under the cursor
    ui::Timer systemCommandTimer_;
    desktop::DelayedSystemCommand pendingSystemCommand_{};

    // What the passes did, for the pass journal.
    int passCount_ = 0;
    int tickCount_ = 0;
    int moveSizeStarts_ = 0;
    int reinitializations_ = 0;
    std::vector<HWND> lastPassWindows_;
    int MDeskTopC = 1; // the dual desktop's set (1 or 2) in front
};

} // namespace velmado::app
