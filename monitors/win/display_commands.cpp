#include "monitors/win/display_commands.h"

#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/launch.h"
#include "common/win/mru_list.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "monitors/profile.h"
#include "monitors/win/profile_form.h"
#include "ui/win/application.h"
#include "ui/win/modal.h"
#include "workarea/win/work_areas.h"

namespace velmado::monitors {

namespace {

// A re-initialization broken off by errors is given up after this many runs again in a row.
constexpr int kMaxInitialRetries = 3;

enum class ReStartAction {
    Nothing = 0,
    ChooseProfile = 1,
    ChooseRuleFile = 2,
    AutoProfile = 3,
    RuleFileForDesktop = 4,
};

HWND FindCountdownDialog(int seconds) {
    return FindWindowW(L"#32770", CountdownTitle(seconds).c_str());
}

} // namespace

DisplayCommands::DisplayCommands(DisplayContext context)
    : chooseFile([](const ui::FileDialogOptions& options, bool save) {
          const HWND owner = ui::Application::Instance().Handle();
          return save ? ui::SaveFileDialog(owner, options) : ui::OpenFileDialog(owner, options);
      }),
      context_(std::move(context)),
      return_({.screen = context_.screen,
               .enabled = [this] { return context_.config.PPMonitorReturn; },
               .positionFixed = context_.positionFixed}) {
    TimerDispChange.OnTimer = [this] { TimerDispChangeTimer(); };
    initialRetry_.OnTimer = [this] {
        initialRetry_.SetEnabled(false);
        Proc_InitialMain();
    };
}

bool DisplayCommands::Func_ScreenChanged() {
    context_.screen.Refresh();
    return ScreenChanged(MScreenB, context_.screen.ReadMetrics());
}

// The confirmation's modal loop keeps the messages flowing, so a further change can arrive
// meanwhile: it closes this one's dialog and waits on its own.
void DisplayCommands::DisplayChanged() {
    if (context_.tabletMode() || !Func_ScreenChanged()) {
        return;
    }
    return_.ChangeArrived();
    if (TimerDispChange.Enabled()) {
        TimerDispChange.SetEnabled(false);
        if (const HWND earlier = FindCountdownDialog(MTimerDispChangeC)) {
            win::ForceForeground(earlier);
            PostMessageW(earlier, WM_CLOSE, 0, 0);
        }
    }
    SuspendProcessing();
    MTimerDispChangeC = CountdownSeconds(context_.config.MDispDialogTimeC);
    TimerDispChange.SetInterval(1000);
    if (context_.config.PPDispDialog) {
        TimerDispChange.SetEnabled(true);
        MessageBoxW(ui::Application::Instance().Handle(),
                    L"モニタ表示の状態が安定したら[OK]をクリックしてください。",
                    CountdownTitle(MTimerDispChangeC).c_str(),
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
void DisplayCommands::TimerDispChangeTimer() {
    const HWND dialog = FindCountdownDialog(MTimerDispChangeC);
    const CountdownTick tick = NextCountdownTick(MTimerDispChangeC, dialog != nullptr);
    MTimerDispChangeC = tick.seconds;
    if (dialog != nullptr) {
        SetWindowTextW(dialog, CountdownTitle(MTimerDispChangeC).c_str());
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
void DisplayCommands::SuspendProcessing() {
    context_.steps.pauseProcessing(true);
    if (context_.resident) {
        context_.steps.suspendInput();
    }
    context_.screen.Refresh();
}

void DisplayCommands::Proc_InitialMain() {
    const ReinitializationSteps& steps = context_.steps;
    if (FInitialMain) {
        SuspendProcessing(); // an earlier run broke off
    }
    FInitialMain = true;
    if (const HWND left = FindCountdownDialog(0)) {
        win::ForceForeground(left);
        PostMessageW(left, WM_CLOSE, 0, 0);
    }
    steps.forgetForeground();
    win::FindTaskbar();
    win::ScanTaskbars(context_.screen);
    win::FindDesktopHost();
    win::FindStartButton();
    ui::Application::Instance().ShowApplicationWindow(SW_HIDE);
    steps.initialWorkAreas();
    steps.monitorCaptions();
    ReStartActionStep();
    steps.checkWorkAreas();
    steps.restoreIcons();
    if (context_.resident) {
        steps.resumeInput();
    }
    FInitialMain = false;
    initialRetries_ = 0;
    ++reinitializations_;
    // The windows go back before the rules act on them afresh, which have the last word.
    return_.ChangeSettled();
    steps.rulesAfresh();
    steps.pauseProcessing(false);
}

// What the user chose to happen once the monitors changed.
void DisplayCommands::ReStartActionStep() {
    switch (static_cast<ReStartAction>(context_.config.MPPReStartC)) {
    case ReStartAction::ChooseProfile:
        PPProfileLoadClick();
        break;
    case ReStartAction::ChooseRuleFile:
        context_.ruleFile.choose();
        break;
    case ReStartAction::AutoProfile: {
        const std::wstring profile =
            AutoProfileData(context_.files.autoProfileIni, context_.workAreas.MonitorCount());
        if (!profile.empty() && win::SafeFileExists(profile)) {
            win::AddToMruList(ListBoxProfile, profile, kMaxRecentProfiles);
            PPProfileClick(0);
        }
        break;
    }
    case ReStartAction::RuleFileForDesktop: {
        const std::wstring ruleFile = context_.ruleFile.forDesktop();
        if (!ruleFile.empty() && win::SafeFileExists(ruleFile)) {
            context_.ruleFile.use(ruleFile);
        }
        break;
    }
    case ReStartAction::Nothing:
        break;
    }
}

// The run again starts from the message loop rather than inside the error's handling.
void DisplayCommands::RetryAfterException() {
    if (!FInitialMain || initialRetry_.Enabled()) {
        return;
    }
    if (initialRetries_ >= kMaxInitialRetries) {
        context_.errorLog(L"モニタ情報の再取得を中止しました");
        FInitialMain = false;
        return_.ChangeSettled();
        initialRetries_ = 0;
        // The suspension is undone all the same: the program goes on taking input.
        if (context_.resident) {
            context_.steps.resumeInput();
        }
        context_.steps.pauseProcessing(false);
        return;
    }
    ++initialRetries_;
    MessageBeep(0);
    initialRetry_.SetInterval(retryDelayMs);
    initialRetry_.SetEnabled(true);
}

void DisplayCommands::PowerBroadcast(WPARAM event) {
    switch (event) {
    case PBT_APMSUSPEND:
        return_.Suspending();
        break;
    case PBT_APMRESUMEAUTOMATIC:
    case PBT_APMRESUMESUSPEND:
        return_.Resumed();
        break;
    default:
        break;
    }
}

void DisplayCommands::PPMonitorInitialClick() {
    context_.screen.Refresh();
    Proc_InitialMain();
}

// Starts the system's display switch with the entry's mode; the change then arrives as
// WM_DISPLAYCHANGE.
void DisplayCommands::PPDisplayChangeClick(int entry) {
    const std::optional<std::wstring> argument = DisplaySwitchArgument(entry);
    wchar_t system[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    if (!argument || length == 0 || length >= MAX_PATH) {
        return;
    }
    const std::wstring program = std::wstring(system, length) + L"\\DisplaySwitch.exe";
    if (win::FileExistsNative(program)) {
        win::ShellRun(context_.owner(), win::NativeSystemPath(program), *argument, L"", SW_SHOW);
    }
}

} // namespace velmado::monitors
