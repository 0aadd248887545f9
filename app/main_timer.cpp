// The main timer: every 250 ms it watches tablet mode, the taskbar, the foreground window and the
// recorded events, and runs the window pass when something changed.
#include <algorithm>
#include <utility>

#include "app/tray_form.h"
#include "common/windows_version.h"
#include "common/win/os_version.h"
#include "common/win/shell_windows.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"

namespace velmado::app {

namespace {

constexpr UINT kTickMs = 250;

std::wstring Caption(HWND window) {
    wchar_t text[261] = {};
    GetWindowTextW(window, text, 261);
    return text;
}

// Stops the main timer for the rest of a tick and starts it again whatever happens in it.
class TimerPause {
public:
    explicit TimerPause(ui::Timer& timer) : timer_(timer) { timer_.SetEnabled(false); }
    TimerPause(const TimerPause&) = delete;
    TimerPause& operator=(const TimerPause&) = delete;
    ~TimerPause() {
        if (!cancelled_) {
            timer_.SetEnabled(true);
        }
    }
    void KeepStopped() { cancelled_ = true; }

private:
    ui::Timer& timer_;
    bool cancelled_ = false;
};

} // namespace

void TrayForm::TimerMainTimer() {
    record_.Tick();
    if (TabletModeStep()) {
        return;
    }
    if (!Resident()) {
        // The one-shot run: one pass, which ends the program.
        TimerMain.SetEnabled(false);
        RunPass();
        return;
    }
    if (TimerMain.Interval() > kTickMs) {
        TimerMain.SetInterval(kTickMs);
        windowCommands_.Proc_HisLoad(); // now that the start-up is over, before anyone needs it
        return;
    }
    // The system's work area may have changed: the question comes first, then the taskbars are
    // looked at again.
    if (std::exchange(snapForm_.FWMGETMINMAXINFO, false)) {
        if (snapForm_.Func_CheckDesktop(true)) {
            win::ScanTaskbars();
            return;
        }
        desktop_.RestoreIconsForDesktopSize();
    }
    ProcessingStep();
}

// A new window has become visible: the step runs within a few tens of milliseconds instead of at
// the next tick, so that the window is placed before the user sees it elsewhere, and it counts as
// a change even when a tick saw the window count change while the window was still hidden.
void TrayForm::EarlyStep() {
    if (TimerMain.Enabled() && TimerMain.Interval() == kTickMs && !FTabletMode) {
        FNewWindowShown = true;
        ProcessingStep();
    }
}

void TrayForm::WindowCreated(HWND window) {
    if (GetAncestor(window, GA_PARENT) == GetDesktopWindow()) {
        newWindows_.Watch(window);
    }
}

// What every tick decides: whether anything changed, and then the clean-ups and the pass.
void TrayForm::ProcessingStep() {
    if (menus_.AnyOpen()) {
        // No pass under an open menu; the next tick after it sees a changed foreground.
        MNowHandleB = nullptr;
        MActWinB = nullptr;
        return;
    }
    TimerPause pause(TimerMain);
    mouse_.Proc_HookTick();
    if (TaskbarVanished()) {
        pause.KeepStopped();
        return;
    }
    desktop_.DesktopUpkeep();
    hidden_.Proc_ChangeByCusor();
    if (windowForm_.Visible()) {
        windowForm_.Proc_CheckDialog();
    }
    hotkeys_.Proc_XMouseUpkeep();
    if (eventHook_.FEventForeground) {
        windowCommands_.Proc_SelectTarget(nullptr);
    }

    FProcEdge = std::exchange(FNewWindowShown, false);
    const int count = win::CountTopWindows();
    if (count != MProcessC) {
        MProcessC = count;
        FProcEdge = true;
        win::FindDesktopHost();
    }
    TrackForeground();
    if (windowCommands_.TargetRecord().window != MNowHandleB) {
        MNowHandleB = windowCommands_.TargetRecord().window;
        FProcEdge = true;
    }
    if (desktop_.TaskbarHidden() != FTaskBarB) {
        FTaskBarB = desktop_.TaskbarHidden();
        FProcEdge = true;
    }
    TrackEventList();
    if (FProcEdge) {
        dialogPlacement_.Proc_DeleteDialog();
        rules_.engine.Proc_DeleteWindow();
        hidden_.Proc_DeleteHide();
        directForm_.Proc_ChangeWindow();
        Proc_DeleteState();
        RunPass();
        eventHook_.MEventWindow = nullptr;
    }
}

// True when the tick ends here because the tablet-mode cover is up (Windows 10 only).
bool TrayForm::TabletModeStep() {
    if (!common::IsWin10(win::SystemVersion())) {
        return false;
    }
    const HWND cover = FindWindowW(L"TabletModeCoverWindow", nullptr);
    const bool coverShown = cover != nullptr && IsWindowVisible(cover);
    if (!FTabletMode) {
        if (Resident() && config_.PPTabletMode && coverShown) {
            FTabletMode = true;
            SuspendInput();
            Proc_TrayIconState();
            TrayIcon.SetHint(L"タブレットモード時は全ての処理を停止中");
            TrayIcon.SetEnabled(false);
        }
        return false;
    }
    if (coverShown) {
        return true;
    }
    FTabletMode = false;
    display_.Proc_InitialMain();
    Proc_TrayIconState();
    return false;
}

// The taskbar is gone while Explorer restarts; without it for 60 s the program ends through its
// normal close. The wait is spread over the ticks so the program stays responsive.
bool TrayForm::TaskbarVanished() {
    const HWND taskbar = win::Shell().taskbar;
    const bool present = (taskbar != nullptr && IsWindow(taskbar)) || win::FindTaskbar() != nullptr;
    if (!taskbarGrace_.Expired(present, TaskbarGrace::Clock::now())) {
        return false;
    }
    TrayIcon.SetVisible(false);
    hidden_.RemoveDeskTopIcon();
    if (menus_.AnyOpen()) {
        menus_.CloseAll();
    }
    form_.Close();
    return true;
}

void TrayForm::TrackForeground() {
    const HWND foreground = GetForegroundWindow();
    if (foreground == nullptr || !IsWindowVisible(foreground)) {
        MActWinB = nullptr;
        return;
    }
    // A file dialog that shows another folder gets its view options again.
    if (dialogPlacement_.Func_FolderChanged(foreground)) {
        FProcEdge = true;
    }
    if (eventHook_.FEventForeground || FActMe) {
        eventHook_.FEventForeground = false;
        if (foreground != MActWinB) {
            MActWinB = foreground;
            FProcEdge = true;
            if (const auto rect = win::GetWindowRectChecked(foreground)) {
                MActRectB = *rect;
            }
        }
    }
    if (eventHook_.FEventMoved || FActMe) {
        eventHook_.FEventMoved = false;
        const auto rect = win::GetWindowRectChecked(foreground);
        if (rect && *rect != MActRectB) {
            MActRectB = *rect;
            FProcEdge = true;
        }
    }
    std::wstring caption = Caption(foreground);
    if (caption != MActCap) {
        MActCap = std::move(caption);
        FProcEdge = true;
    }
}

// The windows that raised events wait, newest first, until the one at the head is under the
// mouse cursor (a click or a drag on it); then the pass runs for it.
void TrayForm::TrackEventList() {
    const HWND eventWindow = eventHook_.MEventWindow;
    if (eventWindow != nullptr &&
        std::find(ListBoxEvent.begin(), ListBoxEvent.end(), eventWindow) == ListBoxEvent.end()) {
        ListBoxEvent.insert(ListBoxEvent.begin(), eventWindow);
    }
    if (ListBoxEvent.empty()) {
        return;
    }
    const HWND head = ListBoxEvent.front();
    if (!IsWindowEnabled(head)) {
        return;
    }
    eventHook_.MEventWindow = head;
    const HWND underCursor = win::WindowAtCursor();
    if (win::CaptionedAncestor(underCursor) == head || win::RootParent(underCursor) == head) {
        ListBoxEvent.erase(ListBoxEvent.begin());
        FProcEdge = true;
    }
}

// Drops what names windows that no longer exist. Without the mouse-button actions nothing keeps
// a window topmost for the user, so the rules' topmost windows are released at the next edge.
void TrayForm::Proc_DeleteState() {
    // While the target is hidden by the program, its undo entry waits for it.
    if (hidden_.Func_FindItemHide(windowCommands_.TargetRecord().window) == -1) {
        windowCommands_.DropVanishedUndo();
    }
    std::erase_if(ListBoxEvent, [](HWND window) { return !IsWindow(window); });
    const std::vector<HWND> topmost = rules_.ListBoxTop.Windows();
    for (auto it = topmost.rbegin(); it != topmost.rend(); ++it) {
        const bool exists = IsWindow(*it) != FALSE;
        if (exists && config_.FMouseHook) {
            continue;
        }
        if (exists) {
            win::SetTopmost(*it, false);
        }
        rules_.ListBoxTop.Remove(*it);
        rules_.ListBoxTop.Save();
    }
    hidden_.CleanUp();
    const std::vector<HWND> translucent = rules_.ListBoxTrans.Windows();
    for (auto it = translucent.rbegin(); it != translucent.rend(); ++it) {
        if (!IsWindow(*it)) {
            rules_.ListBoxTrans.Remove(*it);
            rules_.ListBoxTrans.Save();
        }
    }
}

} // namespace velmado::app
