#pragma once
// What a wheel notch does where the hook left it to the main form: the part of the window under
// the cursor it turned over (scroll bar ends, page area, horizontal bar or plain client area) and
// the scroll requests that follow, the 10-pixel steps on a border and the 5 % opacity steps on
// the system-menu icon.
#include <optional>
#include <vector>

#include "common/geometry.h"

namespace velmado::input {

// The window under the cursor as the scroll decision sees it.
struct ScrollTarget {
    bool scrollBarClass = false; // a "ScrollBar" control
    int hitCode = 0;             // the hook's last hit code
    int barSize = 0;             // SM_CXVSCROLL
    common::Rect window;         // its window rectangle
    int clientWidth = 0;
    int clientHeight = 0;
    int verticalMax = 0; // the scroll ranges' maxima
    int horizontalMax = 0;
    int x = 0, y = 0; // the cursor
};

enum class ScrollRegion { Plain, Horizontal, Page, Ends };

struct ScrollShape {
    ScrollRegion region = ScrollRegion::Plain;
    bool vertical = false;   // the window scrolls vertically
    bool horizontal = false; // ... horizontally
    bool operator==(const ScrollShape&) const = default;
};

ScrollShape ClassifyScroll(const ScrollTarget& target);

// One scroll request sent to the window (WM_VSCROLL or WM_HSCROLL with an SB_ code), or the
// notch passed on as a wheel message.
enum class ScrollStep { VScroll, HScroll, Wheel };
struct ScrollRequest {
    ScrollStep step = ScrollStep::VScroll;
    int code = 0; // SB_ code, or the wheel delta
    bool operator==(const ScrollRequest&) const = default;
};

// What to send for a notch: `scroll` is MScroll (1 one page, k + 1 k lines). A region the window
// cannot scroll in passes the notch on as a wheel message.
std::vector<ScrollRequest> ScrollRequests(const ScrollShape& shape, bool forward, int scroll);

// The keys that follow the scroll requests when the window has no scroll bars to take them
// (`noScrollBars`: reading its vertical scroll range failed for that reason): Page Up/Down in a
// browser control for a page, Ctrl+Home/End for the ends. None for a notch passed on.
enum class ScrollKeys { None, Page, CtrlEnds };
ScrollKeys FallbackKeys(const ScrollShape& shape, bool noScrollBars, bool browserControl);

// The window after a notch on border `hitCode` (10..17): 10 pixels outward or inward, and where the
// cursor goes to stay on the moved edge (`borderX`, `borderY`: SM_CXBORDER, SM_CYBORDER).
struct BorderStep {
    common::Rect window;
    int cursorX = 0;
    int cursorY = 0;
    bool operator==(const BorderStep&) const = default;
};
std::optional<BorderStep> StepBorder(const common::Rect& window, int hitCode, bool forward,
                                     int cursorX, int cursorY, int borderX, int borderY);

// The opacity menu item (1..19 = 5 x item + 5 percent) one notch gives from `percent`.
int OpacityItemAfterNotch(int percent, bool forward);

} // namespace velmado::input
