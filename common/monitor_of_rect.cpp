#include "common/monitor_of_rect.h"

#include <algorithm>

namespace velmado::common {

namespace {

// How far apart two rectangles lie, squared; 0 when they touch or overlap.
long long GapSquared(const Rect& a, const Rect& b) {
    const long long dx = std::max(
        {0LL, static_cast<long long>(a.left) - b.right, static_cast<long long>(b.left) - a.right});
    const long long dy = std::max(
        {0LL, static_cast<long long>(a.top) - b.bottom, static_cast<long long>(b.top) - a.bottom});
    return dx * dx + dy * dy;
}

} // namespace

int MonitorWithLargestPart(const std::vector<Rect>& monitors, const Rect& rect) {
    int best = -1;
    long long bestArea = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const Rect& m = monitors[i];
        const long long width =
            static_cast<long long>(std::min(m.right, rect.right)) - std::max(m.left, rect.left);
        const long long height =
            static_cast<long long>(std::min(m.bottom, rect.bottom)) - std::max(m.top, rect.top);
        if (width > 0 && height > 0 && width * height > bestArea) {
            bestArea = width * height;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int NearestMonitor(const std::vector<Rect>& monitors, const Rect& rect) {
    if (const int holding = MonitorWithLargestPart(monitors, rect); holding >= 0) {
        return holding;
    }
    int best = -1;
    long long bestGap = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const long long gap = GapSquared(monitors[i], rect);
        if (best < 0 || gap < bestGap) {
            bestGap = gap;
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace velmado::common
