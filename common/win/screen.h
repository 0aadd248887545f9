#pragma once
// The program's one model of the attached monitors. The order of its list is the monitor index
// used everywhere (menus, rules, files): the order in which EnumDisplayMonitors reports them,
// read once and kept until Refresh() after a display change. Callers use at most the first ten.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/geometry.h"

namespace velmado::win {

inline constexpr int kMaxMonitors = 10;

struct Monitor {
    HMONITOR handle = nullptr;
    common::Rect bounds;
    common::Rect workArea;
    bool primary = false;
};

using MonitorSimulation = std::function<std::string()>;

class Screen {
public:
    // Reads the monitors. The end-to-end tests need work areas and monitors that come and go,
    // which the system they run on cannot show: their own entry point gives `simulation`, the
    // text of simulated_work_area.h, read again at each refresh and work-area read.
    explicit Screen(MonitorSimulation simulation = {});
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Reads the monitor list again (after a display change).
    void Refresh();

    int MonitorCount() const { return static_cast<int>(monitors_.size()); }
    const std::vector<Monitor>& Monitors() const { return monitors_; }
    // Index of the primary monitor; 0 when none is marked.
    int PrimaryIndex() const;
    // Index of the monitor containing the point; -1 when it lies on none.
    int IndexAtPoint(common::Point point) const;
    // Index of the monitor nearest to the window; 0 when none matches.
    int IndexOfWindow(HWND window) const;
    // Index of the monitor a rectangle belongs to, as the system picks it (its largest part, else
    // the nearest), from the list as last refreshed, without asking the system; -1 without
    // monitors.
    int IndexOfRect(const common::Rect& rect) const;
    // Index of a monitor handle; -1 when it is not in the list.
    int IndexOf(HMONITOR monitor) const;
    // Bounds and work area of a monitor, read now; an empty rectangle for an unknown index.
    common::Rect Bounds(int index) const;
    common::Rect WorkArea(int index) const;
    // The rectangle around all monitors.
    common::Rect DesktopRect() const;
    // The monitor count and virtual screen now (where tests detach monitors, those of the list
    // as last refreshed).
    common::ScreenMetrics ReadMetrics() const;

private:
    // The simulation's text as it is now; empty without one.
    std::string SimulationText() const;

    MonitorSimulation simulation_;
    std::vector<Monitor> monitors_;
    std::vector<common::Rect> bounds_; // of monitors_, in their order
    bool simulated_ = false;
};

common::Rect ToRect(const RECT& r);
RECT ToRECT(const common::Rect& r);

} // namespace velmado::win
