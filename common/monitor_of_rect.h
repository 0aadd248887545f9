#pragma once
// Which monitor a window's rectangle belongs to, from the monitors' rectangles alone: the system's
// own answer costs a round trip per window, which a pass over every window feels.
#include <vector>

#include "common/geometry.h"

namespace velmado::common {

// The monitor that holds the largest part of the rectangle, the first of equals; -1 when the
// rectangle lies on none.
int MonitorWithLargestPart(const std::vector<Rect>& monitors, const Rect& rect);

// As the system picks a window's monitor: the one with its largest part, else the nearest one;
// -1 without monitors.
int NearestMonitor(const std::vector<Rect>& monitors, const Rect& rect);

} // namespace velmado::common
