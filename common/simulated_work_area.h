#pragma once
// Tests need monitors whose system work area differs from their bounds, which the system they run
// on never reports. A text of lines "left,top,right,bottom=left,top,right,bottom" gives the
// monitor with the bounds before "=" the work area after it. Tests also need monitors that come
// and go while the program runs: lines "left,top,right,bottom" alone name the monitors that are
// attached, and the others count as detached.
#include <optional>
#include <string_view>
#include <vector>

#include "common/geometry.h"

namespace velmado::common {

// The work area the text gives the monitor with these bounds; nothing when no line names them.
// Lines that are not of the form are skipped.
std::optional<Rect> SimulatedWorkArea(std::string_view text, const Rect& bounds);

// The bounds of the monitors the text names as attached; none when every monitor is.
std::vector<Rect> SimulatedMonitors(std::string_view text);

} // namespace velmado::common
