// The question asked when the system's work area changed (a taskbar moved or resized, an
// application bar came or went): whether to configure the work areas anew.
#include "common/win/foreground.h"
#include "common/win/screen.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "workarea/win/snap_form.h"
#include "workarea/win/work_areas.h"
#include "workarea/window_entries.h"

namespace velmado::workarea {

namespace {

constexpr wchar_t kQuestionTitle[] = L"Velmado - 作業領域の確認";
constexpr wchar_t kDialogClass[] = L"#32770";

struct ThreadDialog {
    HWND found = nullptr;
};

BOOL CALLBACK FindQuestion(HWND window, LPARAM data) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (lstrcmpW(className, kDialogClass) == 0 &&
        win::WindowCaption(window) == std::wstring(kQuestionTitle)) {
        reinterpret_cast<ThreadDialog*>(data)->found = window;
        return FALSE;
    }
    return TRUE;
}

// The question box of this thread, never another program's box of the same title.
HWND OwnQuestion() {
    ThreadDialog dialog;
    EnumThreadWindows(GetCurrentThreadId(), FindQuestion, reinterpret_cast<LPARAM>(&dialog));
    return dialog.found;
}

// A change is looked at only while an ordinary window is in front: not while the screen saver
// runs, a listed window or a full-screen program is in front (a game that resized the screen).
bool ForegroundAllowsCheck(const win::Screen& screen, const std::vector<std::wstring>& disabled,
                           bool offscreenCheck) {
    BOOL saverRunning = FALSE;
    SystemParametersInfoW(SPI_GETSCREENSAVERRUNNING, 0, &saverRunning, 0);
    const HWND front = GetForegroundWindow();
    if (saverRunning || front == nullptr) {
        return false;
    }
    const std::wstring program = win::GetWindowExePath(front);
    const std::wstring className = win::WindowClass(front);
    if (program.empty() || win::IsCoreOrEmptyFrame(front, className) ||
        IsExcluded(disabled, WindowEntryForms(program, className, win::WindowCaption(front)))) {
        return false;
    }
    const std::optional<common::Rect> rect = win::GetWindowRectChecked(front);
    if (!win::IsNormalTopWindow(front, offscreenCheck) || !rect) {
        return true;
    }
    const LONG_PTR style = GetWindowLongPtrW(front, GWL_STYLE);
    const common::Rect monitor = screen.Bounds(screen.IndexOfWindow(front));
    const bool fullScreen = rect->Width() >= monitor.Width() &&
                            rect->Height() >= monitor.Height() && (style & WS_THICKFRAME) == 0;
    return IsWindowEnabled(front) && !win::IsTopmost(front) && !win::IsBareStyle(style) &&
           !fullScreen;
}

} // namespace

bool SnapForm::Func_CheckDesktop(bool ask) {
    std::vector<int> changed;
    if (ask) {
        const bool offscreenCheck = engine_.hooks.offscreenCheck && engine_.hooks.offscreenCheck();
        const win::Screen& screen = ctx_.workAreas.Screen();
        if (!ForegroundAllowsCheck(screen, ListBoxDisable, offscreenCheck)) {
            return false;
        }
        std::vector<common::Rect> systemAreas;
        for (int i = 0; i < std::min(screen.MonitorCount(), kMaxMonitors); ++i) {
            systemAreas.push_back(screen.WorkArea(i));
        }
        changed = ctx_.workAreas.Model().NoteSystemWorkAreas(systemAreas);
        ShowEdgeCaptions();
    }
    if ((!ask || !changed.empty()) && settings_.message && question.watchOn && question.watchOn()) {
        AskAboutWorkAreas(changed);
    }
    return !ask || !changed.empty();
}

void SnapForm::AskAboutWorkAreas(const std::vector<int>& changed) {
    if (FindWindowW(kDialogClass, kQuestionTitle) != nullptr) {
        return; // a question is open already
    }
    const WorkAreaModel& model = ctx_.workAreas.Model();
    std::vector<ChangedMonitor> monitors;
    for (const int i : changed) {
        monitors.push_back({i, model.Slot(i).desktop, model.Slot(i).workArea});
    }
    // The tray icon and the main timer rest while the question is open, whatever happens.
    struct Pause {
        const WorkAreaQuestionHooks& hooks;
        ui::Timer& timer;
        explicit Pause(const WorkAreaQuestionHooks& h, ui::Timer& t) : hooks(h), timer(t) {
            if (hooks.pause) {
                hooks.pause(true);
            }
        }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;
        ~Pause() {
            timer.SetEnabled(false);
            if (hooks.pause) {
                hooks.pause(false);
            }
        }
    } pause(question, TimerCheck);
    TimerCheck.SetInterval(questionTimeoutMs);
    TimerCheck.SetEnabled(true);
    win::ForceForeground(Handle());
    const int answer = MessageBoxW(Handle(), ChangeQuestion(monitors).c_str(), kQuestionTitle,
                                   MB_YESNO | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
    TimerCheck.SetEnabled(false);
    if (answer == IDYES && question.openWorkAreaPage) {
        question.openWorkAreaPage();
    }
}

// Nobody answered in time: the question answers "No" itself. The command goes to that very box,
// so that no other program's dialog in front can be answered by mistake.
void SnapForm::TimerCheckTimer() {
    TimerCheck.SetEnabled(false);
    const HWND box = OwnQuestion();
    if (box == nullptr) {
        return;
    }
    win::ForceForeground(box);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDNO)));
}

} // namespace velmado::workarea
