#pragma once
// Moving a window to another monitor so that it keeps its place and size in proportion.
#include <windows.h>

#include <functional>

#include "common/geometry.h"

namespace velmado::rules {

// Moves the window from the `source` area to the `destination` area by the work-area mapping.
// A maximised window is restored first and maximised again afterwards, so that it fills its new
// monitor; `afterMove` runs in between, once the move is made. A minimised window, whose parked
// rectangle says nothing about its place, a maximised one that does not answer (its restored
// rectangle cannot be read yet) and a source without extent leave the window where it is: false
// then. Any other window that does not answer is only asked to move.
bool MoveBetweenAreas(HWND window, const common::Rect& source, const common::Rect& destination,
                      const std::function<void()>& afterMove = {});

} // namespace velmado::rules
