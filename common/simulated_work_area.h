#pragma once
// Tests need monitors whose system work area differs from their bounds, which the system they run
// on never reports. A text of lines "left,top,right,bottom=left,top,right,bottom" gives the
// monitor with the bounds before "=" the work area after it.
#include <optional>
#include <string_view>

#include "common/geometry.h"

namespace velmado::common {

// The work area the text gives the monitor with these bounds; nothing when no line names them.
// Lines that are not of the form are skipped.
std::optional<Rect> SimulatedWorkArea(std::string_view text, const Rect& bounds);

} // namespace velmado::common
