#pragma once
// The main timer: every 250 ms it watches tablet mode, the taskbar, the foreground window and the
// recorded events, and runs the window pass when something changed. What it reads from the system
// and what it asks of the other features come through its context.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/taskbar_grace.h"
#include "common/geometry.h"
#include "config/main_config.h"
#include "rules/event_hook.h"
#include "rules/win/shown_watch.h"
#include "rules/win/window_state_lists.h"
#include "ui/win/timer.h"

namespace velmado::app {

// What a tick reads from the system; `RealSystem()` is the system itself.
struct MainTimerSystem {
    std::function<bool()> tabletCoverShown; // the tablet-mode cover is up (Windows 10 only)
    std::function<bool()> taskbarPresent;
    std::function<int()> topWindowCount;
    std::function<HWND()> foreground; // the foreground window when it is visible, else null
    std::function<std::optional<common::Rect>(HWND)> windowRect;
    std::function<std::wstring(HWND)> caption;
    std::function<bool(HWND)> exists;
    std::function<bool(HWND)> enabled;
    // The window under the cursor is this one or one of its own.
    std::function<bool(HWND)> underCursor;
    std::function<TaskbarGrace::Clock::time_point()> now;
};
MainTimerSystem RealSystem();

struct MainTimerContext {
    const config::MainConfig& config;
    bool resident;
    rules::EventHook& events; // what the event hook recorded; the ticks consume it
    // The windows the program made topmost or translucent; the edge drops the vanished ones.
    rules::WindowStateList& topList;
    rules::WindowStateList& transList;
    MainTimerSystem system;

    std::function<bool()> menuOpen;
    // The first short tick after the start-up.
    std::function<void()> startupOver;
    // The system's work area may have changed; true when the tick ends there.
    std::function<bool()> workAreaChecked;
    std::function<void()> hookTick;
    // The features' own upkeep on every tick with no menu open.
    std::function<void()> upkeep;
    // Another window came to the foreground: the target is looked up again.
    std::function<void()> lookUpTarget;
    std::function<HWND()> target;
    std::function<bool()> taskbarHidden;
    // A file dialog in front shows another folder.
    std::function<bool(HWND)> folderChanged;
    std::function<void()> windowCountChanged;
    // At an edge, before the state lists: the features forget the windows that went.
    std::function<void()> dropVanished;
    // Whether the program keeps this window hidden (its undo entry then waits for it).
    std::function<bool(HWND)> hiddenByProgram;
    std::function<void()> dropVanishedUndo;
    std::function<void()> hiddenCleanUp;
    std::function<void()> runPass;
    std::function<void()> tabletModeEntered;
    std::function<void()> tabletModeLeft;
    // The taskbar stayed away for the whole grace: the program ends through its normal close.
    std::function<void()> taskbarGone;
    std::function<void()> ticked;
};

class MainTimer {
public:
    explicit MainTimer(MainTimerContext context);
    MainTimer(const MainTimer&) = delete;
    MainTimer& operator=(const MainTimer&) = delete;

    // Starts the timer with the slow first tick of the start-up.
    void Start();
    void SetRunning(bool running) { TimerMain.SetEnabled(running); }
    bool Running() const { return TimerMain.Enabled(); }
    ui::Timer& Timer() { return TimerMain; }

    bool TabletMode() const { return FTabletMode; }
    // The program's own windows are active: the foreground and its rectangle count at each tick.
    void SetProgramActive(bool active) { FActMe = active; }
    // After a display change the foreground, the target and the taskbar are looked at afresh.
    void ForgetForeground();
    // A window was created; the early step runs when it shows.
    void WindowCreated(HWND window);

    void TimerMainTimer();
    void Proc_DeleteState();

private:
    void EarlyStep();
    void ProcessingStep();
    bool TabletModeStep();
    bool TaskbarVanished();
    void TrackForeground();
    void TrackEventList();

    MainTimerContext context_;
    ui::Timer TimerMain;
    // Windows created lately; the early step runs when they show.
    rules::ShownWatch newWindows_;
    bool FNewWindowShown = false;
    bool FTabletMode = false;
    bool FProcEdge = false;
    bool FActMe = false;
    bool FTaskBarB = false; // whether the program hid the taskbar, at the last tick
    int MProcessC = 0;
    HWND MActWinB = nullptr;
    common::Rect MActRectB;
    std::wstring MActCap;
    HWND MNowHandleB = nullptr;
    // Windows that raised events and were not handled yet, newest first.
    std::vector<HWND> ListBoxEvent;
    TaskbarGrace taskbarGrace_;
};

} // namespace velmado::app
