#pragma once
// Where a window lies, moving it to standard places (through OtherWindow), Z order and window
// relations.
#include <windows.h>

#include <optional>

#include "common/geometry.h"

namespace velmado::win {

class Screen;

// The window rectangle; nothing for a vanished or minimised window.
std::optional<common::Rect> GetWindowRectChecked(HWND window);
std::optional<common::XYWH> GetWindowXYWH(HWND window);

// None of the corners and the centre lies on a monitor.
bool IsRectOffscreen(int left, int top, int width, int height);

// Places the window in the monitor's work area (or its full bounds) by placement type 0..18.
// True when it was moved (a window that does not answer is only asked to move); minimised
// windows, unknown monitors and results no larger than a caption bar are left alone.
bool PlaceOnMonitor(const Screen& screen, HWND window, int type, int monitorIndex, bool fullBounds);
// A placement is made only when the rectangle lies at least partly on a monitor and both its
// sides are larger than a caption button.
bool PlacementFits(const common::XYWH& placed);
// Brings the window to the foreground and moves it; true when it then lies exactly there (never
// for a window that does not answer).
bool MoveAndConfirm(HWND window, const common::XYWH& placed);
// Places the window by type on the primary screen including the taskbar's strip (no size guard).
bool PlaceOnPrimary(HWND window, int type);
// Centres a window that is entirely off-screen on the primary screen; true when it was moved.
bool RescueOffscreenWindow(HWND window);

// A window's placement as the system keeps it: the rectangle it has when neither maximised nor
// minimised (in the system's placement coordinates) and how it shows.
struct ShownPlacement {
    common::Rect normal;
    common::ShowState state = common::ShowState::Normal;
};
// Nothing for a vanished window.
std::optional<ShownPlacement> ReadPlacement(HWND window);

// The next window below in Z order that is visible; null at the end.
HWND NextVisibleWindow(HWND window);
// The last window up the parent chain.
HWND RootParent(HWND window);
// The first window up the parent chain that is visible and has a caption; else the last reached.
HWND CaptionedAncestor(HWND window);
HWND WindowAtCursor();

} // namespace velmado::win
