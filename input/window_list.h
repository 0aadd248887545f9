#pragma once
// The window list menu's entries beside the windows: the task view and the Start menu, offered
// in the activation mode by the systems that have them, after the windows.
#include <string>
#include <vector>

#include "common/geometry.h"
#include "common/windows_version.h"

namespace velmado::input {

enum class WindowListMode {
    Activation, // a chosen window is activated
    WindowMenu, // a chosen window gets the window menu
};

enum class SpecialEntry {
    TaskView,  // the Windows 10 family's task view
    StartMenu, // the Start menu, where the system has a start button
};

// The special entries the list ends with, in order.
std::vector<SpecialEntry> SpecialEntries(const common::WindowsVersion& version,
                                         WindowListMode mode);
const wchar_t* SpecialCaption(SpecialEntry entry);

// How many windows the list takes so that its special entries still find items of their own.
int WindowCapacity(const std::vector<SpecialEntry>& specials);

// Where the list opens over a taskbar: the cursor moved onto the taskbar's inner edge (its edge
// code as in common::AppBarEdge); elsewhere the cursor itself.
common::Point TaskbarInnerEdgePoint(common::Point cursor, int appBarEdge,
                                    const common::Rect& taskbar);

} // namespace velmado::input
