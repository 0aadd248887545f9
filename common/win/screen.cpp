#include "common/win/screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/monitor_of_rect.h"
#include "common/simulated_work_area.h"

namespace velmado::win {

namespace {

common::Rect SystemWorkArea(const RECT& bounds, const RECT& work, const std::string& simulation) {
    if (const auto simulated = common::SimulatedWorkArea(simulation, ToRect(bounds))) {
        return *simulated;
    }
    return ToRect(work);
}

bool ReadMonitor(HMONITOR handle, const std::string& simulation, Monitor& monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(handle, &info)) {
        return false;
    }
    monitor.handle = handle;
    monitor.bounds = ToRect(info.rcMonitor);
    monitor.workArea = SystemWorkArea(info.rcMonitor, info.rcWork, simulation);
    monitor.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    return true;
}

struct Collection {
    const std::string& simulation;
    std::vector<Monitor> monitors;
};

BOOL CALLBACK CollectMonitor(HMONITOR handle, HDC, LPRECT, LPARAM parameter) {
    auto& collection = *reinterpret_cast<Collection*>(parameter);
    Monitor monitor;
    if (ReadMonitor(handle, collection.simulation, monitor)) {
        collection.monitors.push_back(monitor);
    }
    return TRUE;
}

} // namespace

common::Rect ToRect(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

RECT ToRECT(const common::Rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

Screen::Screen(MonitorSimulation simulation) : simulation_(std::move(simulation)) {
    Refresh();
}

std::string Screen::SimulationText() const {
    return simulation_ ? simulation_() : std::string();
}

void Screen::Refresh() {
    const std::string simulation = SimulationText();
    Collection collection{simulation, {}};
    EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&collection));
    std::vector<Monitor>& monitors = collection.monitors;
    simulated_ = false;
    const std::vector<common::Rect> attached = common::SimulatedMonitors(simulation);
    if (!attached.empty()) {
        std::erase_if(monitors, [&attached](const Monitor& monitor) {
            return std::find(attached.begin(), attached.end(), monitor.bounds) == attached.end();
        });
        simulated_ = true;
    }
    monitors_ = std::move(monitors);
    bounds_.clear();
    for (const Monitor& monitor : monitors_) {
        bounds_.push_back(monitor.bounds);
    }
}

common::ScreenMetrics Screen::ReadMetrics() const {
    if (!simulated_) {
        return {GetSystemMetrics(SM_CMONITORS), GetSystemMetrics(SM_YVIRTUALSCREEN),
                GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN),
                GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    }
    const common::Rect desktop = DesktopRect();
    return {MonitorCount(), desktop.top, desktop.left, desktop.right - desktop.left,
            desktop.bottom - desktop.top};
}

int Screen::PrimaryIndex() const {
    const auto it = std::find_if(monitors_.begin(), monitors_.end(),
                                 [](const Monitor& m) { return m.primary; });
    return it == monitors_.end() ? 0 : static_cast<int>(it - monitors_.begin());
}

int Screen::IndexOf(HMONITOR monitor) const {
    if (monitor == nullptr) {
        return -1;
    }
    const auto it = std::find_if(monitors_.begin(), monitors_.end(),
                                 [monitor](const Monitor& m) { return m.handle == monitor; });
    return it == monitors_.end() ? -1 : static_cast<int>(it - monitors_.begin());
}

int Screen::IndexOfRect(const common::Rect& rect) const {
    return common::NearestMonitor(bounds_, rect);
}

int Screen::IndexAtPoint(common::Point point) const {
    const int index = IndexOf(MonitorFromPoint({point.x, point.y}, MONITOR_DEFAULTTONULL));
    if (index >= 0) {
        return index;
    }
    // A handle the list does not know (the display changed since the last refresh): go by the
    // stored bounds so the answer still uses the program's numbering.
    const auto it = std::find_if(monitors_.begin(), monitors_.end(),
                                 [point](const Monitor& m) { return m.bounds.Contains(point); });
    return it == monitors_.end() ? -1 : static_cast<int>(it - monitors_.begin());
}

int Screen::IndexOfWindow(HWND window) const {
    const int index = IndexOf(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
    return index < 0 ? 0 : index;
}

common::Rect Screen::Bounds(int index) const {
    if (index < 0 || index >= MonitorCount()) {
        return {};
    }
    Monitor now;
    return ReadMonitor(monitors_[index].handle, SimulationText(), now) ? now.bounds
                                                                       : monitors_[index].bounds;
}

common::Rect Screen::WorkArea(int index) const {
    if (index < 0 || index >= MonitorCount()) {
        return {};
    }
    // The work area follows the taskbar; read it now rather than at the last refresh.
    Monitor now;
    return ReadMonitor(monitors_[index].handle, SimulationText(), now) ? now.workArea
                                                                       : monitors_[index].workArea;
}

common::Rect Screen::DesktopRect() const {
    if (monitors_.empty()) {
        return {};
    }
    common::Rect r = monitors_.front().bounds;
    for (const Monitor& m : monitors_) {
        r.left = std::min(r.left, m.bounds.left);
        r.top = std::min(r.top, m.bounds.top);
        r.right = std::max(r.right, m.bounds.right);
        r.bottom = std::max(r.bottom, m.bounds.bottom);
    }
    return r;
}

} // namespace velmado::win
