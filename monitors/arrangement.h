#pragma once
// Which monitor of an arrangement a window's rectangle belongs to.
#include "common/geometry.h"
#include "monitors/placement_memory.h"

namespace velmado::monitors {

// The monitor that holds the largest part of the rectangle, the first of equals; -1 when the
// rectangle lies on none.
int MonitorIndexOf(const Arrangement& arrangement, const common::Rect& rect);

} // namespace velmado::monitors
