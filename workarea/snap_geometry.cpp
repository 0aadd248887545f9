#include "workarea/snap_geometry.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "common/placement.h"

namespace velmado::workarea {

common::XYWH PositionInArea(int type, const common::Rect& area, const common::XYWH& window) {
    const int width = std::abs(area.right - area.left);
    const int height = std::abs(area.bottom - area.top);
    common::XYWH r = window;
    switch (type) {
    case kMinimumWidthHalf:
    case kMinimumWidthThird:
    case kMinimumWidthQuarter:
        r.width = width / (type - kMinimumWidthHalf + 2);
        return r;
    case kMinimumHeightHalf:
    case kMinimumHeightThird:
    case kMinimumHeightQuarter:
        r.height = height / (type - kMinimumHeightHalf + 2);
        return r;
    default:
        return common::PlaceInArea(type, area, window);
    }
}

std::vector<int> PlacementsIntoArea(const common::Rect& window, const common::Rect& area) {
    const bool taller = window.Height() > area.Height();
    const bool wider = window.Width() > area.Width();
    std::vector<int> types;
    if (window.top < area.top) {
        types.push_back(taller ? common::kMaximizeVertically : common::kTopEdge);
    }
    if (window.bottom > area.bottom) {
        types.push_back(taller ? common::kMaximizeVertically : common::kBottomEdge);
    }
    if (window.left < area.left) {
        types.push_back(wider ? common::kMaximizeHorizontally : common::kLeftEdge);
    }
    if (window.right > area.right) {
        types.push_back(wider ? common::kMaximizeHorizontally : common::kRightEdge);
    }
    return types;
}

bool MaximisedNeedsRefit(const common::Rect& window, const common::Rect& area, int frame) {
    return window.top < area.top - frame || window.left < area.left - frame ||
           window.bottom > area.bottom + frame || window.right > area.right + frame;
}

common::Rect WidenOverTaskbar(const common::Rect& area, int appBarEdge,
                              const common::Rect& taskbar) {
    common::Rect r = area;
    switch (appBarEdge) {
    case common::kAppBarTop:
        r.top -= taskbar.Height();
        break;
    case common::kAppBarBottom:
        r.bottom += taskbar.Height();
        break;
    case common::kAppBarLeft:
        r.left -= taskbar.Width();
        break;
    case common::kAppBarRight:
        r.right += taskbar.Width();
        break;
    default:
        break;
    }
    return r;
}

namespace {

constexpr int kTolerance = 2;

// The window's edge moved (or grew) towards the area's edge past the tolerance and rests inside
// the area, less than `range` from its edge.
bool NearTop(const common::Rect& now, const common::Rect& before, const common::Rect& area,
             int range) {
    return now.top < before.top - kTolerance && area.top < now.top && now.top < area.top + range;
}
bool NearBottom(const common::Rect& now, const common::Rect& before, const common::Rect& area,
                int range) {
    return now.bottom > before.bottom + kTolerance && area.bottom - range < now.bottom &&
           now.bottom < area.bottom;
}
bool NearLeft(const common::Rect& now, const common::Rect& before, const common::Rect& area,
              int range) {
    return now.left < before.left - kTolerance && area.left < now.left &&
           now.left < area.left + range;
}
bool NearRight(const common::Rect& now, const common::Rect& before, const common::Rect& area,
               int range) {
    return now.right > before.right + kTolerance && area.right - range < now.right &&
           now.right < area.right;
}

} // namespace

std::optional<int> SnapAfterMove(const common::Rect& now, const common::Rect& before,
                                 const common::Rect& area, int range) {
    std::optional<int> edge;
    if (NearTop(now, before, area, range)) {
        edge = common::kTopEdge;
    }
    if (NearBottom(now, before, area, range)) {
        edge = common::kBottomEdge;
    }
    if (NearLeft(now, before, area, range)) {
        edge = common::kLeftEdge;
    }
    if (NearRight(now, before, area, range)) {
        edge = common::kRightEdge;
    }
    return edge;
}

std::optional<common::Rect> SnapAfterResize(const common::Rect& now, const common::Rect& before,
                                            const common::Rect& area, int range) {
    common::Rect r = now;
    bool snapped = false;
    if (now.Height() > before.Height()) {
        if (NearTop(now, before, area, range)) {
            r.top = area.top;
            snapped = true;
        }
        if (NearBottom(now, before, area, range)) {
            r.bottom = area.bottom;
            snapped = true;
        }
    }
    if (now.Width() > before.Width()) {
        if (NearLeft(now, before, area, range)) {
            r.left = area.left;
            snapped = true;
        }
        if (NearRight(now, before, area, range)) {
            r.right = area.right;
            snapped = true;
        }
    }
    return snapped ? std::optional<common::Rect>(r) : std::nullopt;
}

std::optional<int> InertiaFactor(long long elapsedMs) {
    if (elapsedMs < 0 || elapsedMs > 500) {
        return std::nullopt;
    }
    if (elapsedMs < 250) {
        return 4;
    }
    return elapsedMs < 500 ? 2 : 1;
}

common::Point InertiaTarget(const common::Rect& now, const common::Rect& before, int factor) {
    return {now.left + factor * (now.left - before.left),
            now.top + factor * (now.top - before.top)};
}

common::Point KeepCornerInArea(common::Point corner, const common::Rect& area, int width,
                               int height) {
    common::Point p = corner;
    p.y = std::max(p.y, area.top);
    p.x = std::max(p.x, area.left);
    if (p.y > area.bottom) {
        p.y = area.bottom - height;
    }
    if (p.x > area.right) {
        p.x = area.right - width;
    }
    return p;
}

std::vector<int> MinimumSizePlacements(const common::XYWH& window, const common::Rect& systemArea,
                                       int divisor) {
    std::vector<int> types;
    if (divisor < 1 || divisor > 3) {
        return types;
    }
    if (window.width < std::abs(systemArea.right - systemArea.left) / (divisor + 1)) {
        types.push_back(kMinimumWidthHalf + divisor - 1);
    }
    if (window.height < std::abs(systemArea.bottom - systemArea.top) / (divisor + 1)) {
        types.push_back(kMinimumHeightHalf + divisor - 1);
    }
    return types;
}

void DragPairing::Started(std::uintptr_t window, const common::Rect& rect, Clock::time_point at) {
    start_ = Start{window, rect, at};
}

std::optional<FinishedDrag> DragPairing::Ended(std::uintptr_t window, Clock::time_point at) {
    const std::optional<Start> start = std::exchange(start_, std::nullopt);
    if (!start || start->window != window) {
        return std::nullopt;
    }
    return FinishedDrag{
        start->rect, std::chrono::duration_cast<std::chrono::milliseconds>(at - start->at).count()};
}

void RetryBudget::Failed(std::uintptr_t window) {
    if (window != window_) {
        window_ = window;
        left_ = kAttempts;
    } else if (left_ > 0) {
        --left_;
    }
}

} // namespace velmado::workarea
