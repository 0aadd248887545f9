#include "app/tray_form.h"
#include "app/program.h"
#include "workarea/win/work_areas.h"

#include "config/win/main_config_file.h"
#include "app/hand_off.h"
#include "app/startup_options.h"
#include "app/win/instance.h"
#include "common/file_trust.h"
#include "config/win/system_settings.h"
#include "common/win/files.h"
#include "common/win/launch.h"
#include "common/win/mru_list.h"
#include "common/win/module_path.h"
#include "common/win/other_window.h"
#include "common/win/shell_windows.h"
#include "common/win/taskbar_list.h"
#include "common/win/trust.h"
#include "common/win/window_geometry.h"
#include "common/win/wow64.h"
#include "rules/win/window_opacity.h"
#include "ui/win/application.h"

namespace velmado::app {

TrayForm::TrayForm(Program& program, win::Screen& screen, workarea::WorkAreas& workAreas)
    : program_(program), screen_(screen), areas_(workAreas),
      errorLog_(program.files.errorLog, IsDebug(program.arguments)),
      form_(kMainFormClass, kMainFormCaption),
      rules_(screen_, program.files, WindowLogPath(program.files.topLog),
             WindowLogPath(program.files.transLog)),
      pass_(screen_, PassSettings(), PassTargets()), windowCommands_(WindowCommandsContext()),
      windowForm_(
          {.screen = screen_,
           .rules = rules_.list,
           .listCheck = rules_.FListCheck,
           .engine = rules_.engine,
           .store = rules_.store,
           .ruleFilePath = program.ruleFilePath,
           .files = program.files,
           .programFolder = win::ProgramFolder(),
           .target = windowCommands_.TargetRecord(),
           .loadRules = [this] { Proc_DatLoad(); },
           .listWindows =
               [this](const rules::WindowStep& step) { pass_.Run(rules::pass::WindowList{step}); },
           .errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); }}),
      snapForm_({.workAreas = areas_,
                 .files = program.files,
                 .programFolder = win::ProgramFolder(),
                 .errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); }}),
      workAreas_(WorkAreaContext()), directForm_(DirectEditorContext()),
      mainTimer_(MainTimerContext()), tray_(TrayIconContext()), windowList_(WindowListContext()),
      hidden_(HiddenContext()), mouse_(MouseContext()), hotkeys_(HotkeyContext()),
      desktop_(DesktopContext()), display_(DisplayContext()) {
    form_.style = WS_POPUP;
    form_.OnMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(message, wParam, lParam);
    };
    form_.OnCreate = [this] { FormCreate(); };
    form_.OnCloseQuery = [this](bool& canClose) {
        FormCloseQuery();
        canClose = true;
    };
    form_.OnDestroy = [this] { FormDestroy(); };
    startupDelay_.OnTimer = [this] {
        startupDelay_.SetEnabled(false);
        FinishStartup();
    };
    BindTrayCommands();
    BindWindowEvents();
    BindDialogPlacement();
    eventHook_.OnForeground = [this] { mouse_.ForegroundChanged(); };

    rules_.ListBoxTop.errorLog =
        rules_.ListBoxTrans.errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); };
    rules_.engine.hooks.resident = Resident();
    rules_.engine.hooks.taskbarHidden = [this] { return desktop_.TaskbarHidden(); };
    rules_.engine.hooks.mayCommand = [this](HWND window) {
        return win::FileMayActOn(win::SystemTrust(), program_.ruleFilePath, window);
    };
}

rules::PassSettings TrayForm::PassSettings() {
    return {.rulesEnabled = [this] { return config_.PPWindowEnable; },
            .workAreasEnabled = [this] { return config_.PPSnapEnable; },
            .disableDeskTop = [this] { return config_.PPDisableDeskTop; },
            .ruleEditorVisible = [this] { return windowForm_.Visible(); },
            .eventWindow = [this] { return eventHook_.MEventWindow; },
            .workArea = nullptr,
            .resident = Resident(),
            .ownProgram = win::ModulePath()};
}

// The normal pass's targets: dialog placement, the rules and the work-area watch.
rules::PassTargets TrayForm::PassTargets() {
    return {.moveDialog =
                [this](HWND window, const std::wstring& program, const std::wstring& caption,
                       const std::wstring& className, const common::XYWH& rect) {
                    dialogPlacement_.Proc_MoveDialog(window, program, caption, className, rect);
                },
            .moveWindow =
                [this](HWND window, const std::wstring& exe, const std::wstring& caption,
                       const std::wstring& className, const common::XYWH& rect) {
                    record_.HandedOn(window);
                    rules_.engine.Proc_MoveWindow(window, exe, caption, className, rect);
                },
            .snapMoveWindow =
                [this](HWND window, const std::wstring& program, const std::wstring& caption,
                       const std::wstring& className, const common::Rect& rect) {
                    snapForm_.Engine().Proc_MoveWindow(window, program, caption, className, rect);
                },
            .positionFixed = [this](HWND window) { return rules_.engine.PositionFixed(window); },
            .closeMainForm = [this] { form_.Close(); },
            .keepPlacement =
                [this](HWND window, const std::wstring& program, const std::wstring& className) {
                    display_.Placements().Keep(window, program, className);
                }};
}

TrayForm::~TrayForm() = default;

bool TrayForm::Create() {
    ui::Application::Instance().SetMainForm(&form_);
    ui::Application::Instance().OnActivate = [this] { mainTimer_.SetProgramActive(true); };
    ui::Application::Instance().OnDeactivate = [this] {
        mainTimer_.SetProgramActive(false);
        // Another program took the foreground: the program's open menus go, or else the shade
        // bars that stay on top go back on top.
        if (menus_.AnyOpen()) {
            menus_.LostForeground();
        } else if (GetForegroundWindow() != form_.Handle()) {
            hidden_.PutBarsOnTop();
        }
    };
    return form_.Create();
}

void TrayForm::Proc_ErrorLog(const std::wstring& text) {
    SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS);
    menus_.Forget();
    errorLog_.Report(text);
}

bool TrayForm::Resident() const {
    return !program_.nonResident;
}

std::wstring TrayForm::WindowLogPath(const std::wstring& path) const {
    return Resident() ? path : std::wstring();
}

// Start-up, in the order the later steps rely on: system state first, then the configuration,
// then (after the start-up delay, in the resident run) hooks and the main timer.
void TrayForm::FormCreate() {
    win::InitWow64Redirection();
    win::CreateTaskbarList();
    win::ReadUacState();
    display_.Func_ScreenChanged(); // the snapshot a display change is compared with

    // The hand-off is left to the system's message filter: only programs at this program's
    // integrity level or above reach it, so none can make it load files it could not use itself.
    const HWND form = form_.Handle();
    SetWindowLongPtrW(form, GWL_EXSTYLE, GetWindowLongPtrW(form, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
    mainTimer_.SetRunning(false);

    win::FindTaskbar();
    win::ScanTaskbars(screen_);
    win::FindDesktopHost();
    win::FindStartButton();

    Proc_ConfigLoad();
    rules_.store.LoadRecent();
    Proc_DatLoad();
    // Also in the one-shot run: the pass reads the editor's settings (dialog rectangles).
    if (!windowForm_.Create()) {
        Proc_ErrorLog(L"位置と大きさの監視設定の画面を作成できませんでした");
    }
    if (!snapForm_.Create()) {
        Proc_ErrorLog(L"作業領域の監視設定の画面を作成できませんでした");
    }
    Proc_DialogLoad();
    if (Resident() && !directForm_.Create()) {
        Proc_ErrorLog(L"直接操作の画面を作成できませんでした");
    }
    windowCommands_.Proc_MonitorCaption();
    if (!Resident()) {
        config_.PPWindowEnable = true;
        config_.PPSnapEnable = true;
        if (program_.runningInstanceState != RunningInstance::None) {
            if (program_.runningInstanceState != RunningInstance::ThisRunsAsAdmin) {
                config_.PPSnapEnable = false;
            }
            config_.PPDialogCenter = config_.PPDialogSave = config_.PPDialogDetail = false;
            config_.PPDialogGrid = config_.PPDialogSel = config_.PPDialogEnabled = false;
        }
        ui::Application::Instance().ShowApplicationWindow(SW_SHOW);
        FinishStartup();
        return;
    }
    // Before any hide, rule or hotkey can write the logs: what a run that ended abnormally left
    // changed is given back at this run's end.
    rules_.ListBoxTop.TakeOver([](HWND window) { return IsWindow(window) != FALSE; });
    rules_.ListBoxTrans.TakeOver([](HWND window) { return IsWindow(window) != FALSE; });
    hidden_.TakeOverHideLog();
    // The start-up delay lets the rest of the desktop settle; the message loop keeps running
    // through it, so a log-off is answered.
    if (config_.MDelay > 0) {
        startupDelay_.SetInterval(static_cast<UINT>(config_.MDelay) * 2000);
        startupDelay_.SetEnabled(true);
    } else {
        FinishStartup();
    }
}

void TrayForm::FinishStartup() {
    if (Resident()) {
        hotkeys_.Proc_RegisterHotKeys();
        hotkeys_.Proc_ApplyXMouse();
        display_.Proc_ProfileMRULoad();
        hidden_.StartHiddenWindows();
        tray_.Proc_TrayIconState(); // the icon appears with its image, not blank first
        tray_.Icon().SetVisible(true);
        tray_.Icon().SetEnabled(true);
        if (config_.PPDualDeskTop) {
            hidden_.ShowDualDeskTopIcon(true);
        }
        desktop_.StartDesktop();
        mouse_.Proc_HookInstall();
        eventHook_.Install();
    }
    mainTimer_.Start();
    if (Resident() && !program_.arguments.empty() && IsProfilePath(program_.arguments[0])) {
        display_.OpenProfile(program_.arguments[0]);
    }
}

void TrayForm::Proc_ConfigLoad() {
    config::RuleFileLookup lookup;
    lookup.argumentCount = static_cast<int>(program_.arguments.size());
    lookup.current = program_.ruleFilePath;
    lookup.dataFolder = program_.files.folder;
    lookup.fileExists = win::SafeFileExists;
    lookup.longPathName = win::LongPathName;
    config::LoadedMainConfig loaded =
        config::LoadMainConfig(program_.files.configIni, config::ReadSystemSnapshot(), lookup);
    config_ = std::move(loaded.config);
    program_.ruleFilePath = std::move(loaded.ruleFile);
    mouse_.Proc_ProgramListsLoad();
}

// Loads the rule file in use; every rule then acts afresh.
void TrayForm::Proc_DatLoad() {
    rules::LoadedRules loaded = rules_.store.Load(program_.ruleFilePath, screen_.DesktopRect());
    rules_.list = std::move(loaded.rules);
    if (loaded.dropped > 0) {
        Proc_ErrorLog(program_.ruleFilePath + L": " + std::to_wstring(loaded.dropped) +
                      L" 件のルールは上限 1000 件を超えるため読み込みませんでした");
    }
    if (!loaded.error.empty()) {
        Proc_ErrorLog(loaded.error);
    }
    for (const std::wstring& unread : loaded.unread) {
        Proc_ErrorLog(unread);
    }
    const win::TrustQueries& trust = win::SystemTrust();
    if (!rules_.list.empty() && trust.SelfElevated() && !trust.FileTrusted(program_.ruleFilePath)) {
        Proc_ErrorLog(common::UntrustedFileNote(program_.ruleFilePath));
    }
    rules_.engine.Proc_AllDeleteWindow();
}

void TrayForm::Proc_ConfigSave() {
    const storage::FileStatus saved =
        config::SaveMainConfig(program_.files.configIni, config_,
                               static_cast<int>(program_.arguments.size()), program_.ruleFilePath);
    if (!saved) {
        Proc_ErrorLog(saved.error);
    }
}

// The closing sequence undoes what the program did and saves; a one-shot run leaves everything
// as it is.
void TrayForm::FormCloseQuery() {
    if (closed_ || !Resident()) {
        closed_ = true;
        return;
    }
    closed_ = true;
    mainTimer_.SetRunning(false);
    mouse_.Close();
    startupDelay_.SetEnabled(false);
    desktop_.CloseDesktop();
    // Other programs' windows and the settings come first: the editor may ask about unsaved
    // rules, and the session can end while that question waits.
    hidden_.Proc_MinTraySave();
    windowCommands_.Proc_HisWrite();
    display_.Proc_ProfileMRUSave();
    UndoWindowStates();
    Proc_ConfigSave();
    hotkeys_.RestoreFlashCount();
    hidden_.CloseForGood();
    if (windowForm_.Handle() != nullptr) {
        windowForm_.Close(); // its settings, lists and the rule file's dialog rectangle
        Proc_DialogSave();
    }
    snapForm_.Close();   // the work areas, its settings and the windows the watch leaves alone
    directForm_.Close(); // its place and settings
}

// Other programs' windows lose the topmost state and the translucency the program gave them, and
// whatever it hid (in the tray, behind a shade bar, in a list or only in the hide log) shows again.
void TrayForm::UndoWindowStates() {
    for (auto it = rules_.ListBoxTop.Windows().rbegin(); it != rules_.ListBoxTop.Windows().rend();
         ++it) {
        if (IsWindow(*it)) {
            win::OtherWindow(*it).SetTopmost(false);
        }
    }
    rules_.ListBoxTop.Clear();
    DeleteFileW(rules_.ListBoxTop.LogPath().c_str());
    for (auto it = rules_.ListBoxTrans.Windows().rbegin();
         it != rules_.ListBoxTrans.Windows().rend(); ++it) {
        if (IsWindow(*it)) {
            rules::SetWindowOpacity(*it, 100);
        }
    }
    rules_.ListBoxTrans.Clear();
    DeleteFileW(rules_.ListBoxTrans.LogPath().c_str());
    hidden_.GiveBackAll();
    rules_.store.SaveRecent();
}

void TrayForm::FormDestroy() {
    mainTimer_.SetRunning(false);
    tray_.Icon().SetVisible(false);
    hotkeys_.Proc_UnregisterHotKeys();
    win::ReleaseTaskbarList();
    mouse_.Proc_HookUninstall();
    eventHook_.Uninstall();
}

std::optional<LRESULT> TrayForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COPYDATA:
        ReceiveHandOff(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        return 0;
    case WM_DISPLAYCHANGE:
        display_.DisplayChanged();
        return 0;
    case WM_POWERBROADCAST:
        display_.PowerBroadcast(wParam);
        return TRUE;
    case WM_QUERYENDSESSION:
        // The whole closing sequence runs before Windows ends the session.
        form_.Close();
        return TRUE;
    case WM_ENDSESSION:
        return 1;
    case WM_ACTIVATE:
        // Another window of the program took over (a menu's own owner window does not count):
        // a menu left without a command is settled.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (!menus_.IsOwner(reinterpret_cast<HWND>(lParam))) {
                menus_.Forget();
            }
        }
        return std::nullopt;
    default:
        if (record_.IsJournalMessage(message)) {
            return record_.Answer(wParam, display_.Reinitializations());
        }
        return mouse_.HookRequestMessage(message, wParam, lParam);
    }
}

void TrayForm::ReceiveHandOff(const COPYDATASTRUCT* data) {
    if (mainTimer_.TabletMode() || data == nullptr) {
        return;
    }
    const std::optional<std::wstring> text = ReadHandOffText(data->lpData, data->cbData);
    if (!text) {
        return;
    }
    switch (ClassifyHandOff(*text, win::SafeFileExists)) {
    case HandOffCommand::RuleFile: {
        // As if the file had been chosen from the recent rule files.
        const int index = win::FindOrAddRecent(rules_.store.Recent(), win::LongPathName(*text),
                                               rules::kMaxRecentRuleFiles);
        if (index >= 0) {
            windowForm_.Proc_WindowFileChange(static_cast<std::size_t>(index));
        }
        break;
    }
    case HandOffCommand::MouseHookDisable:
        config_.PPHookEnabled = false;
        mouse_.Proc_HookUninstall();
        break;
    case HandOffCommand::TrayIconVisible:
        // Brings the icon back where the shell lost it: away now, back in a second.
        tray_.ReturnIcon();
        break;
    case HandOffCommand::Profile:
        display_.OpenProfile(*text);
        break;
    case HandOffCommand::Ignore:
        break;
    }
}

rules::PassResult TrayForm::RunPass(const rules::PassRequest& request) {
    record_.PassStarted();
    if (std::holds_alternative<rules::pass::Normal>(request)) {
        display_.Placements().PassStarts();
    }
    return pass_.Run(request);
}

} // namespace velmado::app
