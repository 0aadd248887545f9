#pragma once
// The geometry of the work-area watch and of the drag behaviours: where a window goes when it
// sticks out of its work area, snaps to an edge, goes on after a quick drag or is held at a
// minimum size, and the budget of attempts for a window that refuses its place.
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/geometry.h"

namespace velmado::workarea {

// Beyond the placement types 0..18 (common/placement.h): the minimum width of a half, a third or
// a quarter of the area, and the same for the height.
enum MinimumSizeType : int {
    kMinimumWidthHalf = 20,
    kMinimumWidthThird = 21,
    kMinimumWidthQuarter = 22,
    kMinimumHeightHalf = 30,
    kMinimumHeightThird = 31,
    kMinimumHeightQuarter = 32,
};

// The window's rectangle after placement `type` inside `area`; other types keep it.
common::XYWH PositionInArea(int type, const common::Rect& area, const common::XYWH& window);

// The placements that bring a window back inside its work area, in the order they are made: a
// window taller (wider) than the area fills its height (width), another goes to the edge it
// crosses.
std::vector<int> PlacementsIntoArea(const common::Rect& window, const common::Rect& area);
// A maximised window is fitted to the area when it sticks out by more than `frame` on a side.
bool MaximisedNeedsRefit(const common::Rect& window, const common::Rect& area, int frame);

// The work area widened over the strip of a taskbar this program hides, on the taskbar's edge
// (common::AppBarEdge) by the taskbar's height or width; another edge leaves it as it is.
common::Rect WidenOverTaskbar(const common::Rect& area, int appBarEdge,
                              const common::Rect& taskbar);

// Snapping at the end of a move: the edge placement (2 top, 3 bottom, 4 left, 5 right) for a
// window that was moved towards an edge and came to rest less than `range` pixels inside it.
// Where several edges qualify, left and right win over top and bottom.
std::optional<int> SnapAfterMove(const common::Rect& now, const common::Rect& before,
                                 const common::Rect& area, int range);
// Snapping at the end of a resize that made the window taller or wider: the grown edges that came
// to rest near the area's edges are extended to them, together. Nothing when none qualifies.
std::optional<common::Rect> SnapAfterResize(const common::Rect& now, const common::Rect& before,
                                            const common::Rect& area, int range);

// The inertial move: how far a drag of `elapsedMs` goes on, as a multiple of the distance
// dragged; nothing for a drag slower than half a second.
std::optional<int> InertiaFactor(long long elapsedMs);
// Where the top-left corner goes: on by `factor` times the drag.
common::Point InertiaTarget(const common::Rect& now, const common::Rect& before, int factor);
// The corner kept inside the area of the monitor it lands on: never above or left of it, and
// flush with the bottom or right edge when it would pass that edge.
common::Point KeepCornerInArea(common::Point corner, const common::Rect& area, int width,
                               int height);

// The minimum-size placements for a window in `systemArea` with the limit of 1 / (divisor + 1)
// (divisor 1 half, 2 third, 3 quarter): the width type first, then the height type.
std::vector<int> MinimumSizePlacements(const common::XYWH& window, const common::Rect& systemArea,
                                       int divisor);

// An interactive move or resize: the end belongs to the start only when the same window started
// it, and each start is ended once. An end whose start went unseen (a minimised window, a
// rectangle that could not be read, the hook off for a moment) is no drag.
struct FinishedDrag {
    common::Rect before; // the window's rectangle when the drag started
    long long milliseconds = 0;
    bool operator==(const FinishedDrag&) const = default;
};

class DragPairing {
public:
    using Clock = std::chrono::steady_clock;

    void Started(std::uintptr_t window, const common::Rect& rect, Clock::time_point at);
    // The drag `window` ended at `at`, or nothing when it has no start of its own.
    std::optional<FinishedDrag> Ended(std::uintptr_t window, Clock::time_point at);

private:
    struct Start {
        std::uintptr_t window;
        common::Rect rect;
        Clock::time_point at;
    };
    std::optional<Start> start_;
};

// Attempts left for the window whose last placement failed: a window that refuses its place six
// times in a row is left alone until another window's attempt starts the count afresh.
class RetryBudget {
public:
    static constexpr int kAttempts = 5;

    bool Allows(std::uintptr_t window) const { return window != window_ || left_ > 0; }
    void Succeeded() {
        window_ = 0;
        left_ = kAttempts;
    }
    void Failed(std::uintptr_t window);
    std::uintptr_t Window() const { return window_; }
    int Left() const { return left_; }

private:
    std::uintptr_t window_ = 0;
    int left_ = kAttempts;
};

} // namespace velmado::workarea
