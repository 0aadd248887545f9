#include "commands/win/monitor_areas.h"

#include <algorithm>

#include "common/win/screen.h"

namespace velmado::commands {

bool MonitorEnabled(int index) {
    return index >= 0 && index < std::min(win::Screen::Get().MonitorCount(), win::kMaxMonitors);
}

common::Rect MonitorWorkArea(int index) {
    return win::Screen::Get().WorkArea(index);
}

common::Rect PlacementArea(int index, bool taskbarHidden) {
    return taskbarHidden ? win::Screen::Get().Bounds(index) : MonitorWorkArea(index);
}

} // namespace velmado::commands
