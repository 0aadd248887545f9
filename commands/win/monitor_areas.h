#pragma once
// The monitors and areas the window commands work with: the monitors switched on in the
// program's work-area set, and the program's own work area of a monitor while the work-area
// watch is on.
#include "common/geometry.h"
#include "workarea/win/work_areas.h"

namespace velmado::commands {

// The monitor exists and is switched on in the work-area set.
bool MonitorEnabled(const workarea::WorkAreas& areas, int index);
// The configured work area of a monitor, as its menu entries show it.
common::Rect MonitorWorkArea(const workarea::WorkAreas& areas, int index);
// The area the placement commands use on a monitor: its full bounds while this program hides the
// taskbar, else its configured work area while the work-area watch is on, else the system's work
// area. Empty for a monitor that does not exist.
common::Rect PlacementArea(const workarea::WorkAreas& areas, int index, bool taskbarHidden,
                           bool workAreasOn);

} // namespace velmado::commands
