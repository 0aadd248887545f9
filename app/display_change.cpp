// Display changes from the main form: the processing stops, a confirmation counts down until the
// display has settled, and everything that depends on the monitors is set up again, followed by
// the profile or rule file chosen for the new arrangement. The re-initialization also serves
// "モニタ情報を再取得", the end of tablet mode and the "TrayIconVisible" hand-off.
#include "app/tray_form.h"

#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/launch.h"
#include "common/win/mru_list.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "monitors/display_change.h"
#include "monitors/profile.h"
#include "monitors/win/profile_form.h"
#include "ui/win/application.h"
#include "ui/win/modal.h"
#include "workarea/win/work_areas.h"

namespace velmado::app {

namespace {

// An error inside the re-initialization runs it again a second later, a few times at most.
constexpr UINT kInitialRetryMs = 1000;
constexpr int kMaxInitialRetries = 3;

enum class ReStartAction {
    Nothing = 0,
    ChooseProfile = 1,
    ChooseRuleFile = 2,
    AutoProfile = 3,
    RuleFileForDesktop = 4,
};

HWND FindCountdownDialog(int seconds) {
    return FindWindowW(L"#32770", monitors::CountdownTitle(seconds).c_str());
}

} // namespace

void TrayForm::BindDisplayChange() {
    TimerDispChange.OnTimer = [this] { TimerDispChangeTimer(); };
    initialRetry_.SetInterval(kInitialRetryMs);
    initialRetry_.OnTimer = [this] {
        initialRetry_.SetEnabled(false);
        Proc_InitialMain();
    };
    Item(TrayItem::PPMonitorInitial).OnClick = [this](ui::MenuItem&) { PPMonitorInitialClick(); };
    for (ui::MenuItem* item : menuArrays_.MPPDisplayChange) {
        item->OnClick = [this](ui::MenuItem& sender) { PPDisplayChangeClick(sender.tag); };
    }
}

bool TrayForm::Func_ScreenChanged() {
    win::Screen& screen = win::Screen::Get();
    screen.Refresh();
    return monitors::ScreenChanged(MScreenB, screen.ReadMetrics());
}

// WM_DISPLAYCHANGE. The confirmation's modal loop keeps the messages flowing, so a further
// change can arrive meanwhile: it closes this one's dialog and waits on its own.
void TrayForm::DisplayChanged() {
    if (FTabletMode || !Func_ScreenChanged()) {
        return;
    }
    if (TimerDispChange.Enabled()) {
        TimerDispChange.SetEnabled(false);
        if (const HWND earlier = FindCountdownDialog(MTimerDispChangeC)) {
            win::ForceForeground(earlier);
            PostMessageW(earlier, WM_CLOSE, 0, 0);
        }
    }
    SuspendProcessing();
    MTimerDispChangeC = monitors::CountdownSeconds(config_.MDispDialogTimeC);
    TimerDispChange.SetInterval(1000);
    if (config_.PPDispDialog) {
        TimerDispChange.SetEnabled(true);
        MessageBoxW(ui::Application::Instance().Handle(),
                    L"モニタ表示の状態が安定したら[OK]をクリックしてください。",
                    monitors::CountdownTitle(MTimerDispChangeC).c_str(),
                    MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
    } else {
        ui::WaitProcessingMessages([] { return false; },
                                   static_cast<DWORD>(MTimerDispChangeC) * 1000);
    }
    TimerDispChange.SetEnabled(false);
    Proc_InitialMain();
}

// One second of the confirmation. At the end its OK is pressed through the dialog itself: a key
// typed at the foreground could reach another program when the dialog did not come to the front.
void TrayForm::TimerDispChangeTimer() {
    const HWND dialog = FindCountdownDialog(MTimerDispChangeC);
    const monitors::CountdownTick tick =
        monitors::NextCountdownTick(MTimerDispChangeC, dialog != nullptr);
    MTimerDispChangeC = tick.seconds;
    if (dialog != nullptr) {
        SetWindowTextW(dialog, monitors::CountdownTitle(MTimerDispChangeC).c_str());
    }
    if (tick.stop) {
        TimerDispChange.SetEnabled(false);
    }
    if (tick.press) {
        win::ForceForeground(dialog);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
}

// Everything that acts on windows or takes input stops until the re-initialization is over.
void TrayForm::SuspendProcessing() {
    TimerMain.SetEnabled(false);
    TrayIcon.SetEnabled(false);
    if (Resident()) {
        SuspendInput();
    }
    win::Screen::Get().Refresh();
}

// The hooks (the event hook and the mouse hook) and the hotkeys are taken away and put back here.
void TrayForm::SuspendInput() {
    hotkeys_.Proc_UnregisterHotKeys();
    mouse_.Proc_HookUninstall();
    eventHook_.Uninstall();
}

// A re-initialization need not follow a suspension ("モニタ情報を再取得"): the hotkeys are
// registered afresh rather than twice.
void TrayForm::ResumeInput() {
    hotkeys_.Proc_UnregisterHotKeys();
    hotkeys_.Proc_RegisterHotKeys();
    mouse_.Proc_HookInstall();
    if (!eventHook_.Installed()) {
        eventHook_.Install();
    }
}

void TrayForm::Proc_InitialMain() {
    if (FInitialMain) {
        SuspendProcessing(); // an earlier run broke off
    }
    FInitialMain = true;
    if (const HWND left = FindCountdownDialog(0)) {
        win::ForceForeground(left);
        PostMessageW(left, WM_CLOSE, 0, 0);
    }
    FTaskBarB = false;
    MActWinB = nullptr;
    MNowHandleB = nullptr;
    MActRectB.top = 0;
    FProcEdge = false;
    win::FindTaskbar();
    win::ScanTaskbars();
    win::FindDesktopHost();
    win::FindStartButton();
    ui::Application::Instance().ShowApplicationWindow(SW_HIDE);
    snapForm_.Proc_MonitorInitial();
    monitorCount_ = win::Screen::Get().MonitorCount();
    windowCommands_.Proc_MonitorCaption();
    ReStartActionStep();
    snapForm_.Func_CheckDesktop(false);
    RestoreIconsForDesktopSize();
    if (Resident()) {
        ResumeInput();
    }
    FInitialMain = false;
    initialRetries_ = 0;
    ++reinitializations_;
    ruleEngine_.Proc_AllDeleteWindow();
    TrayIcon.SetEnabled(true);
    TimerMain.SetEnabled(true);
}

// What the user chose to happen once the monitors changed.
void TrayForm::ReStartActionStep() {
    switch (static_cast<ReStartAction>(config_.MPPReStartC)) {
    case ReStartAction::ChooseProfile:
        PPProfileLoadClick();
        break;
    case ReStartAction::ChooseRuleFile:
        windowForm_.TBOpenClick();
        break;
    case ReStartAction::AutoProfile: {
        const std::wstring profile = monitors::AutoProfileData(
            program_.files.autoProfileIni, workarea::WorkAreas::Get().MonitorCount());
        if (!profile.empty() && win::SafeFileExists(profile)) {
            win::AddToMruList(ListBoxProfile, profile, monitors::kMaxRecentProfiles);
            PPProfileClick(0);
        }
        break;
    }
    case ReStartAction::RuleFileForDesktop: {
        const std::wstring ruleFile =
            ruleStore_.RuleFileForDesktop(win::Screen::Get().DesktopRect());
        if (!ruleFile.empty() && win::SafeFileExists(ruleFile)) {
            program_.ruleFilePath = ruleFile;
            ruleStore_.AddRecent(ruleFile);
            windowForm_.Proc_WindowFileChange(0);
        }
        break;
    }
    case ReStartAction::Nothing:
        break;
    }
}

// An error that broke off the re-initialization: it runs again a second later, from the message
// loop rather than inside the error's handling, and only a few times in a row.
void TrayForm::ApplicationEventsException(const std::wstring& message) {
    Proc_ErrorLog(message);
    if (!FInitialMain || initialRetry_.Enabled()) {
        return;
    }
    if (initialRetries_ >= kMaxInitialRetries) {
        Proc_ErrorLog(L"モニタ情報の再取得を中止しました");
        FInitialMain = false;
        initialRetries_ = 0;
        TrayIcon.SetEnabled(true);
        TimerMain.SetEnabled(true);
        return;
    }
    ++initialRetries_;
    MessageBeep(0);
    initialRetry_.SetEnabled(true);
}

void TrayForm::PPMonitorInitialClick() {
    win::Screen::Get().Refresh();
    Proc_InitialMain();
}

// Starts the system's display switch with the entry's mode; the change then arrives as
// WM_DISPLAYCHANGE.
void TrayForm::PPDisplayChangeClick(int entry) {
    const std::optional<std::wstring> argument = monitors::DisplaySwitchArgument(entry);
    wchar_t system[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    if (!argument || length == 0 || length >= MAX_PATH) {
        return;
    }
    const std::wstring program = std::wstring(system, length) + L"\\DisplaySwitch.exe";
    if (win::FileExistsNative(program)) {
        win::ShellRun(form_.Handle(), win::NativeSystemPath(program), *argument, L"", SW_SHOW);
    }
}

} // namespace velmado::app
