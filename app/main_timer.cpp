// The main timer's ticks: what changed since the last one, and then the clean-ups and the pass.
#include "app/main_timer.h"

#include <algorithm>
#include <utility>

#include "common/windows_version.h"
#include "common/win/os_version.h"
#include "common/win/other_window.h"
#include "common/win/shell_windows.h"
#include "common/win/window_geometry.h"

namespace velmado::app {

namespace {

constexpr UINT kTickMs = 250;
constexpr UINT kStartupTickMs = 2000;
// New windows within this time are taken together into one early step; one that has not shown
// itself after the patience is left to the ticks.
constexpr UINT kEarlyStepMs = 30;
constexpr ULONGLONG kNewWindowPatienceMs = 2000;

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

MainTimerSystem RealSystem() {
    return {
        .tabletCoverShown =
            [] {
                if (!common::IsWin10(win::SystemVersion())) {
                    return false;
                }
                const HWND cover = FindWindowW(L"TabletModeCoverWindow", nullptr);
                return cover != nullptr && IsWindowVisible(cover) != FALSE;
            },
        .taskbarPresent =
            [] {
                const HWND taskbar = win::Shell().taskbar;
                return (taskbar != nullptr && IsWindow(taskbar)) || win::FindTaskbar() != nullptr;
            },
        .topWindowCount = [] { return win::CountTopWindows(); },
        .foreground =
            [] {
                const HWND foreground = GetForegroundWindow();
                return foreground != nullptr && IsWindowVisible(foreground) ? foreground : nullptr;
            },
        .windowRect = [](HWND window) { return win::GetWindowRectChecked(window); },
        .caption = Caption,
        .exists = [](HWND window) { return IsWindow(window) != FALSE; },
        .enabled = [](HWND window) { return IsWindowEnabled(window) != FALSE; },
        .underCursor =
            [](HWND window) {
                const HWND underCursor = win::WindowAtCursor();
                return win::CaptionedAncestor(underCursor) == window ||
                       win::RootParent(underCursor) == window;
            },
        .now = [] { return TaskbarGrace::Clock::now(); }};
}

MainTimer::MainTimer(MainTimerContext context)
    : context_(std::move(context)), newWindows_(kEarlyStepMs, kNewWindowPatienceMs) {
    TimerMain.OnTimer = [this] { TimerMainTimer(); };
    newWindows_.OnShown = [this](const std::vector<HWND>&) { EarlyStep(); };
}

void MainTimer::Start() {
    TimerMain.SetInterval(kStartupTickMs);
    TimerMain.SetEnabled(true);
}

void MainTimer::ForgetForeground() {
    FTaskBarB = false;
    MActWinB = nullptr;
    MNowHandleB = nullptr;
    MActRectB.top = 0;
    FProcEdge = false;
}

void MainTimer::TimerMainTimer() {
    context_.ticked();
    if (TabletModeStep()) {
        return;
    }
    if (!context_.resident) {
        // The one-shot run: one pass, which ends the program.
        TimerMain.SetEnabled(false);
        context_.runPass();
        return;
    }
    if (TimerMain.Interval() > kTickMs) {
        TimerMain.SetInterval(kTickMs);
        context_.startupOver(); // now that the start-up is over, before anyone needs it
        return;
    }
    if (context_.workAreaChecked()) {
        return;
    }
    ProcessingStep();
}

// A new window has become visible: the step runs within a few tens of milliseconds instead of at
// the next tick, so that the window is placed before the user sees it elsewhere, and it counts as
// a change even when a tick saw the window count change while the window was still hidden.
void MainTimer::EarlyStep() {
    if (TimerMain.Enabled() && TimerMain.Interval() == kTickMs && !FTabletMode) {
        FNewWindowShown = true;
        ProcessingStep();
    }
}

void MainTimer::WindowCreated(HWND window) {
    if (GetAncestor(window, GA_PARENT) == GetDesktopWindow()) {
        newWindows_.Watch(window);
    }
}

// What every tick decides: whether anything changed, and then the clean-ups and the pass.
void MainTimer::ProcessingStep() {
    if (context_.menuOpen()) {
        // No pass under an open menu; the next tick after it sees a changed foreground.
        MNowHandleB = nullptr;
        MActWinB = nullptr;
        return;
    }
    TimerPause pause(TimerMain);
    context_.hookTick();
    if (TaskbarVanished()) {
        pause.KeepStopped();
        return;
    }
    context_.upkeep();
    if (context_.events.FEventForeground) {
        context_.lookUpTarget();
    }

    FProcEdge = std::exchange(FNewWindowShown, false);
    const int count = context_.system.topWindowCount();
    if (count != MProcessC) {
        MProcessC = count;
        FProcEdge = true;
        context_.windowCountChanged();
    }
    TrackForeground();
    if (const HWND target = context_.target(); target != MNowHandleB) {
        MNowHandleB = target;
        FProcEdge = true;
    }
    if (const bool hidden = context_.taskbarHidden(); hidden != FTaskBarB) {
        FTaskBarB = hidden;
        FProcEdge = true;
    }
    TrackEventList();
    if (FProcEdge) {
        context_.dropVanished();
        Proc_DeleteState();
        context_.runPass();
        context_.events.MEventWindow = nullptr;
    }
}

// True when the tick ends here because the tablet-mode cover is up.
bool MainTimer::TabletModeStep() {
    const bool coverShown = context_.system.tabletCoverShown();
    if (!FTabletMode) {
        if (context_.resident && context_.config.PPTabletMode && coverShown) {
            FTabletMode = true;
            context_.tabletModeEntered();
        }
        return false;
    }
    if (coverShown) {
        return true;
    }
    FTabletMode = false;
    context_.tabletModeLeft();
    return false;
}

// The taskbar is gone while Explorer restarts; the wait is spread over the ticks so the program
// stays responsive.
bool MainTimer::TaskbarVanished() {
    if (!taskbarGrace_.Expired(context_.system.taskbarPresent(), context_.system.now())) {
        return false;
    }
    context_.taskbarGone();
    return true;
}

void MainTimer::TrackForeground() {
    const HWND foreground = context_.system.foreground();
    if (foreground == nullptr) {
        MActWinB = nullptr;
        return;
    }
    // A file dialog that shows another folder gets its view options again.
    if (context_.folderChanged(foreground)) {
        FProcEdge = true;
    }
    rules::EventHook& events = context_.events;
    if (events.FEventForeground || FActMe) {
        events.FEventForeground = false;
        if (foreground != MActWinB) {
            MActWinB = foreground;
            FProcEdge = true;
            if (const auto rect = context_.system.windowRect(foreground)) {
                MActRectB = *rect;
            }
        }
    }
    if (events.FEventMoved || FActMe) {
        events.FEventMoved = false;
        const auto rect = context_.system.windowRect(foreground);
        if (rect && *rect != MActRectB) {
            MActRectB = *rect;
            FProcEdge = true;
        }
    }
    std::wstring caption = context_.system.caption(foreground);
    if (caption != MActCap) {
        MActCap = std::move(caption);
        FProcEdge = true;
    }
}

// The windows that raised events wait, newest first, until the one at the head is under the
// mouse cursor (a click or a drag on it); then the pass runs for it.
void MainTimer::TrackEventList() {
    const HWND eventWindow = context_.events.MEventWindow;
    if (eventWindow != nullptr &&
        std::find(ListBoxEvent.begin(), ListBoxEvent.end(), eventWindow) == ListBoxEvent.end()) {
        ListBoxEvent.insert(ListBoxEvent.begin(), eventWindow);
    }
    if (ListBoxEvent.empty()) {
        return;
    }
    const HWND head = ListBoxEvent.front();
    if (!context_.system.enabled(head)) {
        return;
    }
    context_.events.MEventWindow = head;
    if (context_.system.underCursor(head)) {
        ListBoxEvent.erase(ListBoxEvent.begin());
        FProcEdge = true;
    }
}

// Drops what names windows that no longer exist. Without the mouse-button actions nothing keeps
// a window topmost for the user, so the rules' topmost windows are released at the next edge.
void MainTimer::Proc_DeleteState() {
    // While the target is hidden by the program, its undo entry waits for it.
    if (!context_.hiddenByProgram(context_.target())) {
        context_.dropVanishedUndo();
    }
    const auto& exists = context_.system.exists;
    std::erase_if(ListBoxEvent, [&exists](HWND window) { return !exists(window); });
    rules::WindowStateList& topList = context_.topList;
    const std::vector<HWND> topmost = topList.Windows();
    for (auto it = topmost.rbegin(); it != topmost.rend(); ++it) {
        const bool alive = exists(*it);
        if (alive && context_.config.FMouseHook) {
            continue;
        }
        if (alive) {
            win::OtherWindow(*it).SetTopmost(false);
        }
        topList.Remove(*it);
        topList.Save();
    }
    context_.hiddenCleanUp();
    rules::WindowStateList& transList = context_.transList;
    const std::vector<HWND> translucent = transList.Windows();
    for (auto it = translucent.rbegin(); it != translucent.rend(); ++it) {
        if (!exists(*it)) {
            transList.Remove(*it);
            transList.Save();
        }
    }
}

} // namespace velmado::app
