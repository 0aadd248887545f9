#pragma once
// The hidden-window lists keep handles as plain values; this turns one back into a handle.
#include <windows.h>

#include "hidden/hidden_lists.h"

namespace velmado::hidden {

inline HWND ToHandle(WindowId window) {
    return reinterpret_cast<HWND>(window);
}

} // namespace velmado::hidden
