#pragma once
// Moving a window to another monitor so that it keeps its place and size in proportion.
#include <windows.h>

#include <functional>

#include "common/geometry.h"

namespace velmado::rules {

// Moves the window from the `source` area to the `destination` area by the work-area mapping.
// A maximised window is restored first and maximised again afterwards, so that it fills its new
// monitor; `afterMove` runs in between. A minimised window, whose parked rectangle says nothing
// about its place, and a source without extent leave the window where it is: false then.
bool MoveBetweenAreas(HWND window, const common::Rect& source, const common::Rect& destination,
                      const std::function<void()>& afterMove = {});

} // namespace velmado::rules
