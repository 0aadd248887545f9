#pragma once
// The one way this program changes and reads a window's opacity.
#include <windows.h>

#include "common/win/other_window.h"

namespace velmado::rules {

// Sets the opacity in percent through the layered style: 100 % is fully opaque and drops the
// layered style again; below that alpha is percent x 263 / 100, kept within 8 ... 255, so that
// no window ever becomes invisible. The log, if any, names the window before it changes.
win::Change SetWindowOpacity(HWND window, int percent, win::ChangeLog* log = nullptr);
// The opacity in percent: 100 for a window without the layered style or without an alpha of its
// own, else alpha x 100 / 255 rounded down (100 instead of 0).
int GetWindowOpacity(HWND window);

} // namespace velmado::rules
