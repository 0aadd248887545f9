#pragma once
// The monitors and areas the window commands work with. Until the program keeps work areas of its
// own, these are the system's: every monitor takes part and its area is its system work area.
#include "common/geometry.h"

namespace velmado::commands {

// The monitor takes part in the window commands.
bool MonitorEnabled(int index);
// The work area shown in a monitor's menu entry.
common::Rect MonitorWorkArea(int index);
// The area the placement commands use on a monitor: its full bounds while this program hides the
// taskbar, else its work area. Empty for a monitor that does not exist.
common::Rect PlacementArea(int index, bool taskbarHidden);

} // namespace velmado::commands
