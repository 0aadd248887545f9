#pragma once
// Windows go back to where they were when a monitor arrangement returns. The normal pass and the
// ends of interactive moves keep each window's placement under the arrangement of the moment; a
// display change or a suspend stops the keeping until the windows have gone back, once the
// re-initialization is over or the system has resumed with the same monitors.
//
//   MonitorReturn back({.enabled = ..., .positionFixed = ...});
//   back.PassStarts(); back.Keep(window, program, className); // in the pass
//   back.ChangeArrived(); ... back.ChangeSettled();            // around a display change
#include <windows.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "common/win/handles.h"
#include "common/win/screen.h"
#include "monitors/placement_memory.h"

namespace velmado::monitors {

struct MonitorReturnContext {
    // The program's model of the monitors, as taken at the last display change.
    const win::Screen& screen;
    // The tray menu's switch.
    std::function<bool()> enabled;
    // An enabled rule fixes the window's position: the rules place it afterwards.
    std::function<bool(HWND)> positionFixed;
};

// The monitors now, in the system's order.
Arrangement CurrentArrangement();

class MonitorReturn {
public:
    explicit MonitorReturn(MonitorReturnContext context);
    MonitorReturn(const MonitorReturn&) = delete;
    MonitorReturn& operator=(const MonitorReturn&) = delete;
    ~MonitorReturn();

    // A normal pass starts: its windows are kept under the monitors it starts with.
    void PassStarts();
    // A window of the pass, past its window checks.
    void Keep(HWND window, const std::wstring& program, const std::wstring& className);
    // An interactive move or resize of a window ended.
    void MoveSizeEnded(HWND window);

    // The monitors changed: from now on nothing is kept, and the user's own moves are watched.
    void ChangeArrived();
    // The re-initialization after the change is over: the windows go back to where they were in
    // the arrangement now.
    void ChangeSettled();
    // WM_POWERBROADCAST: the system goes to sleep, and comes back.
    void Suspending();
    void Resumed();

private:
    static void CALLBACK MoveSizeEndProc(HWINEVENTHOOK hook, DWORD event, HWND window,
                                         LONG objectId, LONG childId, DWORD thread, DWORD time);
    bool Keeping() const;
    std::optional<Placement> PlacementOf(HWND window, const Arrangement& arrangement) const;
    // Puts back the windows kept under the arrangement now, then keeps again.
    void ReturnWindows();
    void WatchUserMoves(bool on);

    MonitorReturnContext context_;
    PlacementMemory memory_;
    Arrangement passArrangement_;
    // Nothing is kept between a change or a suspend and the windows' return.
    bool held_ = false;
    std::optional<Arrangement> beforeSleep_;
    std::set<HWND> movedByUser_;
    win::UniqueWinEventHook moveHook_;
    // The out-of-context callback carries no context: it reaches the one watching instance.
    static MonitorReturn* watching_;
};

} // namespace velmado::monitors
