#pragma once
// The window pass: one walk over all top-level windows, top of the Z order first. The timer's
// normal pass hands each eligible window to dialog placement, the rules and the work-area watch,
// and in the resident run ends right after the window that raised the last event. A command that
// needs every window asks for a pass of its own kind, which carries the command's per-window step
// and returns what the walk collected; no mode outlives its pass.
#include <windows.h>

#include <array>
#include <exception>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "common/geometry.h"
#include "common/win/screen.h"
#include "ui/win/timer.h"

namespace velmado::rules {

// A per-window step: window, program path, caption, class, rectangle (left, top, width, height).
using WindowStep =
    std::function<void(HWND, const std::wstring& program, const std::wstring& caption,
                       const std::wstring& className, const common::XYWH&)>;
// The work-area watch takes the rectangle as left, top, right, bottom.
using WorkAreaStep =
    std::function<void(HWND, const std::wstring& program, const std::wstring& caption,
                       const std::wstring& className, const common::Rect&)>;

// What the pass reads from the main form; an empty accessor counts as false / none.
struct PassSettings {
    std::function<bool()> rulesEnabled;      // "rules enabled" menu check
    std::function<bool()> workAreasEnabled;  // "work areas enabled" menu check
    std::function<bool()> disableDeskTop;    // ignore windows that lie off all monitors
    std::function<bool()> ruleEditorVisible; // the rule editor is open
    std::function<HWND()> eventWindow;       // the window of the last event (none: all windows)
    // Work area of a monitor index for the monitor moves; the system's when empty.
    std::function<common::Rect(int)> workArea;
    // False for the one-shot run ("/Q"), which covers all windows and then ends.
    bool resident = true;
    // This program's executable; windows of the same file name belong to this program.
    std::wstring ownProgram;
};

// Where the normal pass hands windows; an empty target is skipped.
struct PassTargets {
    WindowStep moveDialog;
    WindowStep moveWindow;
    WorkAreaStep snapMoveWindow;
    // True when an enabled rule fixes the window's position (a fixed size alone does not count).
    std::function<bool(HWND)> positionFixed;
    // Closes the main form, 500 ms after a one-shot run's pass (on a timer; the loop runs on).
    std::function<void()> closeMainForm;
    // Every window of the normal pass, minimised ones too, once the pass is done with it: where
    // it is, to be put back there when its monitors return.
    std::function<void(HWND, const std::wstring& program, const std::wstring& className)>
        keepPlacement;
};

// The kinds of pass, named after the modes they stand for.
namespace pass {

// The timer's pass. `countWindows` also counts other programs' ordinary windows (FWindowC).
struct Normal {
    bool countWindows = false;
};

// Collection modes: every window takes part, minimised ones with their parked rectangle.

// Minimises the windows on the monitor under the cursor (FTaskBarClk).
struct TaskBarClk {};
// Moves every window whose position no rule fixes to monitor `monitor` (FMonitorAll).
struct MonitorAll {
    int monitor = 0;
};
// Collects the windows of monitors 0 and 1 whose position no rule fixes (FMonitorSwap).
struct MonitorSwap {};
// The window list menu's entries, at most `capacity` windows in stacking order (FPPMenuWinList).
struct MenuWinList {
    int capacity = 0;
    std::function<void(HWND, const std::wstring& program, const std::wstring& caption)> add;
};
// The desktop window layout (FDeskTopWindow).
struct DeskTopWindow {
    WindowStep record;
};
// Other programs' windows swap between the dual desktop's sets (FDualDeskTop).
struct DualDeskTop {
    WindowStep swap;
};
// Hides other programs' windows (FAllHide).
struct AllHide {
    WindowStep hide;
};

// List modes: other programs' ordinary windows that are not minimised.

// The rule editor's window list (FWindowList).
struct WindowList {
    WindowStep add;
};
// The direct editor's window list (FWindowDirect).
struct WindowDirect {
    WindowStep add;
};

} // namespace pass

using PassRequest =
    std::variant<pass::Normal, pass::TaskBarClk, pass::MonitorAll, pass::MonitorSwap,
                 pass::MenuWinList, pass::DeskTopWindow, pass::DualDeskTop, pass::AllHide,
                 pass::WindowList, pass::WindowDirect>;

struct PassResult {
    int windowCount = 0; // pass::Normal with countWindows (MWindowC)
    // pass::MonitorSwap: the windows of monitor 0 and of monitor 1 (MMonitorSwapList).
    std::array<std::vector<HWND>, 2> monitorSwap;
};

class WindowPass {
public:
    WindowPass(const win::Screen& screen, PassSettings settings, PassTargets targets);
    WindowPass(const WindowPass&) = delete;
    WindowPass& operator=(const WindowPass&) = delete;

    // The pass (Proc_MoveWindowMain). An exception inside it leaves the process at normal
    // priority (and a one-shot run still ends), then goes on to the caller.
    PassResult Run(const PassRequest& request);

    // After a swap pass: moves the collected windows of monitor 0 to monitor 1 and back.
    void Proc_MonitorSwapMove(const std::array<std::vector<HWND>, 2>& windows);

private:
    // One walk's request and what it collects so far.
    struct Walk {
        WindowPass* pass;
        const PassRequest& request;
        PassResult result;
        int listed = 0; // window-list entries so far
        std::exception_ptr error;
    };

    static BOOL CALLBACK EnumProc(HWND window, LPARAM parameter);
    // One window; false ends the walk.
    bool Func_EnumWindowMain(HWND window, Walk& walk);
    void CollectionStep(HWND window, const std::wstring& program, const std::wstring& caption,
                        const std::wstring& className, bool other, Walk& walk);
    bool NormalStep(HWND window, const std::wstring& program, const std::wstring& caption,
                    const std::wstring& className, const common::XYWH& rect);
    bool Flag(const std::function<bool()>& setting) const { return setting && setting(); }
    bool BelongsToOtherProgram(const std::wstring& program) const;
    bool PositionFixed(HWND window) const;
    common::Rect WorkAreaOf(int monitor) const;
    // Restores a maximised window, moves it by the work-area mapping, maximises it again.
    void MoveBetweenMonitors(HWND window, int source, int destination, bool centreIfMissed);
    void Proc_TaskBarClkWindow(HWND window);
    void Proc_MonitorAllWindow(HWND window, int monitor);
    void Proc_MonitorSwapWindow(HWND window, PassResult& result);
    // Normal priority, and the end of a one-shot run set going.
    void EndPass() noexcept;

    const win::Screen& screen_;
    PassSettings settings_;
    PassTargets targets_;
    ui::Timer endTimer_;
};

} // namespace velmado::rules
