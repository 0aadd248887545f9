#include "input/wheel_actions.h"

#include <algorithm>
#include <cstdlib>

namespace velmado::input {

namespace {

// The scroll-bar codes of WM_VSCROLL and WM_HSCROLL.
constexpr int kLineUp = 0;
constexpr int kLineDown = 1;
constexpr int kPageUp = 2; // also page left
constexpr int kPageDown = 3;
constexpr int kTop = 6;
constexpr int kBottom = 7;
constexpr int kEndScroll = 8;
constexpr int kWheelDelta = 120;

constexpr int kBorderStep = 10;

bool RealRange(int maximum) {
    return maximum != 0 && maximum != 100;
}

bool Near(int value, int edge, int distance) {
    return std::abs(value - edge) < distance;
}

} // namespace

ScrollShape ClassifyScroll(const ScrollTarget& t) {
    const int s = t.barSize;
    const common::Rect& w = t.window;
    ScrollShape shape;
    if (t.scrollBarClass || t.hitCode == 7 || t.hitCode == 6) {
        if (t.clientWidth == s || t.hitCode == 7) {
            shape.vertical = true;
            shape.region = Near(t.y, w.top, s) || Near(t.y, w.bottom, s) ? ScrollRegion::Ends
                                                                         : ScrollRegion::Page;
        }
        if (t.clientHeight == s || t.hitCode == 6) {
            shape.horizontal = true;
            if (w.bottom - t.y <= s && t.x < w.right - s) {
                shape.region = ScrollRegion::Horizontal;
            }
        }
        return shape;
    }
    const bool inRightStrip = t.x >= w.right - s && t.x <= w.right;
    shape.vertical = (RealRange(t.verticalMax) && w.Width() != t.clientWidth) || inRightStrip;
    shape.horizontal = RealRange(t.horizontalMax) && w.Height() != t.clientHeight;
    if (inRightStrip) {
        const int bottomStrip = shape.horizontal ? 2 * s : s;
        shape.region = Near(t.y, w.top, s) || Near(t.y, w.bottom, bottomStrip) ? ScrollRegion::Ends
                                                                               : ScrollRegion::Page;
    } else if (w.bottom - t.y <= s && t.x < w.right - s) {
        shape.region = ScrollRegion::Horizontal;
    }
    return shape;
}

std::vector<ScrollRequest> ScrollRequests(const ScrollShape& shape, bool forward, int scroll) {
    const bool capable =
        shape.region == ScrollRegion::Horizontal ? shape.horizontal : shape.vertical;
    if (!capable) {
        return {{ScrollStep::Wheel, forward ? kWheelDelta : -kWheelDelta}};
    }
    std::vector<ScrollRequest> requests;
    const ScrollStep bar =
        shape.region == ScrollRegion::Horizontal ? ScrollStep::HScroll : ScrollStep::VScroll;
    const int page = forward ? kPageUp : kPageDown;
    switch (shape.region) {
    case ScrollRegion::Plain:
        if (scroll == 1) {
            requests.push_back({bar, page});
        } else {
            requests.insert(requests.end(), static_cast<std::size_t>(std::max(scroll - 1, 0)),
                            {bar, forward ? kLineUp : kLineDown});
        }
        break;
    case ScrollRegion::Horizontal:
    case ScrollRegion::Page:
        requests.push_back({bar, page});
        break;
    case ScrollRegion::Ends:
        requests.push_back({bar, forward ? kTop : kBottom});
        break;
    }
    requests.push_back({bar, kEndScroll});
    return requests;
}

ScrollKeys FallbackKeys(const ScrollShape& shape, bool noScrollBars, bool browserControl) {
    if (!noScrollBars || !shape.vertical) {
        return ScrollKeys::None;
    }
    switch (shape.region) {
    case ScrollRegion::Page:
        return browserControl ? ScrollKeys::Page : ScrollKeys::None;
    case ScrollRegion::Ends:
        return ScrollKeys::CtrlEnds;
    case ScrollRegion::Plain:
    case ScrollRegion::Horizontal:
        break;
    }
    return ScrollKeys::None;
}

std::optional<BorderStep> StepBorder(const common::Rect& window, int hitCode, bool forward,
                                     int cursorX, int cursorY, int borderX, int borderY) {
    // Per border: how far each edge moves on a forward notch (a backward one moves it back).
    struct Edges {
        int left, top, right, bottom;
    };
    Edges edges{};
    switch (hitCode) {
    case 10:
        edges = {-1, 0, 0, 0};
        break;
    case 11:
        edges = {0, 0, -1, 0};
        break;
    case 12:
        edges = {0, -1, 0, 0};
        break;
    case 13:
        edges = {-1, -1, 0, 0};
        break;
    case 14:
        edges = {0, -1, 1, 0};
        break;
    case 15:
        edges = {0, 0, 0, -1};
        break;
    case 16:
        edges = {1, 0, 0, -1};
        break;
    case 17:
        edges = {0, 0, -1, -1};
        break;
    default:
        return std::nullopt;
    }
    const int step = forward ? kBorderStep : -kBorderStep;
    BorderStep result;
    result.window = {window.left + edges.left * step, window.top + edges.top * step,
                     window.right + edges.right * step, window.bottom + edges.bottom * step};
    result.cursorX = cursorX;
    result.cursorY = cursorY;
    if (edges.left != 0) {
        result.cursorX = result.window.left;
    } else if (edges.right != 0) {
        result.cursorX = result.window.right - borderX;
    }
    if (edges.top != 0) {
        result.cursorY = result.window.top;
    } else if (edges.bottom != 0) {
        result.cursorY = result.window.bottom - borderY;
    }
    return result;
}

int OpacityItemAfterNotch(int percent, bool forward) {
    const int lowered = percent - percent % 5;
    return std::clamp(lowered / 5 - 1 + (forward ? 1 : -1), 1, 19);
}

} // namespace velmado::input
