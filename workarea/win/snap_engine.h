#pragma once
// The work-area watch and the drag behaviours on other programs' windows: the pass hands every
// window to the watch, which keeps it inside its monitor's configured work area; the end of an
// interactive move or resize continues a quick drag, enforces the minimum size and snaps to the
// work area's edges. Func_SetPosWindow is the one placement of a window inside an area, for the
// window commands too.
#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "workarea/snap_geometry.h"
#include "workarea/snap_settings.h"
#include "workarea/win/work_areas.h"

namespace velmado::workarea {

// What the engine reads from and tells the main form; an empty hook counts as false.
struct SnapEngineHooks {
    std::function<bool()> watchOn;        // the work-area watch is switched on
    std::function<bool()> offscreenCheck; // ignore windows that lie off all monitors
    std::function<bool()> taskbarHidden;  // this program hides the taskbar
    // An enabled rule fixes the window's place or shows it full screen (only while the rules are
    // switched on).
    std::function<bool(HWND, const std::wstring& program, const std::wstring& caption,
                       const std::wstring& className)>
        ruleFixesPlace;
    std::function<void()> workAreaApplied; // the watch or the minimum size moved a window
    std::function<void()> snapped;         // a window snapped to an edge
    std::function<void()> executedChanged; // the list of processed windows grew
};

class SnapEngine {
public:
    // The settings and lists belong to the settings dialog, which outlives the engine's use.
    SnapEngine(const WorkAreas& areas, const SnapSettings& settings,
               const std::vector<std::wstring>& disabled, std::vector<std::wstring>& executed)
        : areas_(areas), settings_(settings), disabled_(disabled), executed_(executed) {}
    SnapEngine(const SnapEngine&) = delete;
    SnapEngine& operator=(const SnapEngine&) = delete;

    SnapEngineHooks hooks;
    // The clock that times a drag; the system's steady clock by default.
    std::function<std::chrono::steady_clock::time_point()> clock = std::chrono::steady_clock::now;

    // Places the window by type (placement types 0..18, the minimum sizes 20..22 and 30..32)
    // inside `area` (left, top, right, bottom). True when it then lies exactly there. A window
    // that refused its place six times in a row is not tried again until another window's
    // attempt starts the count afresh.
    bool Func_SetPosWindow(HWND window, int type, const common::Rect& area);

    // The watch for one window that the pass has just found visible, titled and not minimised,
    // `rect` being its window rectangle.
    void Proc_MoveWindow(HWND window, const std::wstring& program, const std::wstring& caption,
                         const std::wstring& className, const common::Rect& rect);

    // An interactive move or resize of the window starts with it at `rect`.
    void MoveSizeStart(HWND window, const common::Rect& rect);
    // It ended: the inertial move, the minimum size and the snap, in this order; nothing for an
    // end without a start of the same window.
    void MoveSizeEnd(HWND window);

    const RetryBudget& Budget() const { return budget_; }

private:
    void Proc_MoveWindowSpeed(HWND window, const FinishedDrag& drag);
    void Proc_Constraints(HWND window);
    void Proc_Snap(HWND window, const common::Rect& before);

    bool WatchOn() const { return hooks.watchOn && hooks.watchOn(); }
    bool Skipped(const std::wstring& program, const common::Rect& rect, LONG_PTR style) const;
    bool HeldByRule(HWND window, const std::wstring& program, const std::wstring& caption,
                    const std::wstring& className, const common::Rect& rect) const;
    // The configured work area of the monitor (the primary one's for a switched-off monitor),
    // widened over a taskbar that this program hides.
    common::Rect AreaOf(int monitor) const;
    void NoteExecuted(const std::wstring& program, const std::wstring& caption,
                      const std::wstring& className);

    const WorkAreas& areas_;
    const SnapSettings& settings_;
    const std::vector<std::wstring>& disabled_;
    std::vector<std::wstring>& executed_;
    RetryBudget budget_;
    // The move or resize under way: which window, its rectangle then (MSnapRectB) and when.
    DragPairing drag_;
};

} // namespace velmado::workarea
