#include "workarea/snap_geometry.h"

#include <gtest/gtest.h>

#include "common/placement.h"

namespace velmado::workarea {
namespace {

using common::Point;
using common::Rect;
using common::XYWH;

const Rect kArea{0, 0, 1920, 1040};

TEST(SnapGeometryTest, MinimumSizeTypesSetOneSideToAPartOfTheArea) {
    const XYWH w{100, 50, 300, 200};
    EXPECT_EQ(PositionInArea(kMinimumWidthHalf, kArea, w), (XYWH{100, 50, 960, 200}));
    EXPECT_EQ(PositionInArea(kMinimumWidthThird, kArea, w), (XYWH{100, 50, 640, 200}));
    EXPECT_EQ(PositionInArea(kMinimumWidthQuarter, kArea, w), (XYWH{100, 50, 480, 200}));
    EXPECT_EQ(PositionInArea(kMinimumHeightHalf, kArea, w), (XYWH{100, 50, 300, 520}));
    EXPECT_EQ(PositionInArea(kMinimumHeightThird, kArea, w), (XYWH{100, 50, 300, 346}));
    EXPECT_EQ(PositionInArea(kMinimumHeightQuarter, kArea, w), (XYWH{100, 50, 300, 260}));
    // The standard placements as everywhere, and any other number leaves the window.
    EXPECT_EQ(PositionInArea(common::kBottomRightCorner, kArea, w), (XYWH{1620, 840, 300, 200}));
    for (const int other : {-1, 19, 23, 29, 33}) {
        EXPECT_EQ(PositionInArea(other, kArea, w), w) << other;
    }
}

TEST(SnapGeometryTest, AWindowThatSticksOutGoesBackToTheEdgeItCrossesOrFillsTheArea) {
    struct Case {
        Rect window;
        std::vector<int> types;
    };
    const Case cases[] = {
        {{100, 100, 500, 400}, {}},
        {{-200, 100, 200, 400}, {common::kLeftEdge}},
        {{1800, 900, 2100, 1100}, {common::kBottomEdge, common::kRightEdge}},
        {{100, -10, 500, 400}, {common::kTopEdge}},
        // Taller than the area: full height, once for each edge it crosses.
        {{100, -50, 500, 1150}, {common::kMaximizeVertically, common::kMaximizeVertically}},
        {{100, 200, 500, 1300}, {common::kMaximizeVertically}},
        {{-10, 100, 1930, 300}, {common::kMaximizeHorizontally, common::kMaximizeHorizontally}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlacementsIntoArea(c.window, kArea), c.types)
            << c.window.left << "," << c.window.top;
    }
}

TEST(SnapGeometryTest, AMaximisedWindowIsRefittedOnlyWhenItOverhangsMoreThanItsFrame) {
    EXPECT_FALSE(MaximisedNeedsRefit({-4, -4, 1924, 1044}, kArea, 4));
    EXPECT_TRUE(MaximisedNeedsRefit({-4, -4, 1924, 1044}, {0, 30, 1920, 1040}, 4));
    EXPECT_TRUE(MaximisedNeedsRefit({-4, -4, 1924, 1044}, {0, 0, 1900, 1040}, 4));
}

// A hidden taskbar's strip is given to the area by the taskbar's own thickness, wherever the
// monitor lies in the desktop.
TEST(SnapGeometryTest, TheAreaWidensOverAHiddenTaskbarByItsThickness) {
    struct Case {
        int edge;
        Rect area;
        Rect taskbar;
        Rect widened;
    };
    const Case cases[] = {
        {common::kAppBarBottom, {0, 0, 1920, 1040}, {0, 1040, 1920, 1080}, {0, 0, 1920, 1080}},
        {common::kAppBarTop, {0, 40, 1920, 1080}, {0, 0, 1920, 40}, {0, 0, 1920, 1080}},
        {common::kAppBarLeft, {60, 0, 1920, 1080}, {0, 0, 60, 1080}, {0, 0, 1920, 1080}},
        {common::kAppBarRight, {0, 0, 1860, 1080}, {1860, 0, 1920, 1080}, {0, 0, 1920, 1080}},
        // A monitor above or left of the primary one: negative coordinates.
        {common::kAppBarTop, {0, -1040, 1920, 0}, {0, -1080, 1920, -1040}, {0, -1080, 1920, 0}},
        {common::kAppBarLeft, {-1860, 0, 0, 1080}, {-1920, 0, -1860, 1080}, {-1920, 0, 0, 1080}},
        // A monitor right of or below the primary one.
        {common::kAppBarTop, {1920, 40, 3200, 1024}, {1920, 0, 3200, 40}, {1920, 0, 3200, 1024}},
        {common::kAppBarLeft, {1980, 0, 3200, 1024}, {1920, 0, 1980, 1024}, {1920, 0, 3200, 1024}},
        {common::kAppBarBottom,
         {0, 1080, 1280, 2064},
         {0, 2064, 1280, 2104},
         {0, 1080, 1280, 2104}},
        {common::kAppBarRight, {-1280, 0, -60, 1024}, {-60, 0, 0, 1024}, {-1280, 0, 0, 1024}},
        {common::kAppBarUnknown, {0, 0, 1920, 1040}, {0, 1040, 1920, 1080}, {0, 0, 1920, 1040}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WidenOverTaskbar(c.area, c.edge, c.taskbar), c.widened)
            << "edge " << c.edge << " at " << c.taskbar.left << "," << c.taskbar.top;
    }
}

TEST(SnapGeometryTest, AMoveSnapsToTheEdgeItWentTowardsWhenItEndsWithinTheRange) {
    const Rect area{0, 0, 1280, 1024};
    const int range = 30;
    struct Case {
        const char* what;
        Rect before;
        Rect now;
        std::optional<int> edge;
    };
    const Case cases[] = {
        {"10 px inside the left edge after moving left",
         {200, 300, 600, 600},
         {10, 300, 410, 600},
         common::kLeftEdge},
        {"40 px inside it", {200, 300, 600, 600}, {40, 300, 440, 600}, std::nullopt},
        {"on the edge already", {200, 300, 600, 600}, {0, 300, 400, 600}, std::nullopt},
        {"outside it", {200, 300, 600, 600}, {-10, 300, 390, 600}, std::nullopt},
        {"moved right, near the left edge", {5, 300, 405, 600}, {20, 300, 420, 600}, std::nullopt},
        {"moved by the tolerance only", {12, 300, 412, 600}, {10, 300, 410, 600}, std::nullopt},
        {"near the top", {200, 300, 600, 600}, {200, 29, 600, 329}, common::kTopEdge},
        {"near the bottom", {200, 300, 600, 600}, {200, 700, 600, 1000}, common::kBottomEdge},
        {"near the right", {200, 300, 600, 600}, {870, 300, 1270, 600}, common::kRightEdge},
        {"diagonally to the top-left corner",
         {200, 300, 600, 600},
         {10, 10, 410, 310},
         common::kLeftEdge},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SnapAfterMove(c.now, c.before, area, range), c.edge) << c.what;
    }
    EXPECT_EQ(SnapAfterMove({10, 300, 410, 600}, {200, 300, 600, 600}, area, 0), std::nullopt)
        << "range 0 turns snapping off";
}

TEST(SnapGeometryTest, AResizeExtendsEveryGrownEdgeThatEndsNearTheArea) {
    const Rect area{0, 0, 1280, 1024};
    // The bottom-right corner dragged to 10 and 20 px inside.
    EXPECT_EQ(SnapAfterResize({100, 100, 1270, 1004}, {100, 100, 600, 500}, area, 30),
              (Rect{100, 100, 1280, 1024}));
    // Only the height grew: the right edge near the area stays.
    EXPECT_EQ(SnapAfterResize({100, 100, 1275, 1004}, {100, 100, 1275, 500}, area, 30),
              (Rect{100, 100, 1275, 1024}));
    // The top edge pulled up to 5 px inside.
    EXPECT_EQ(SnapAfterResize({100, 5, 600, 500}, {100, 100, 600, 500}, area, 30),
              (Rect{100, 0, 600, 500}));
    EXPECT_EQ(SnapAfterResize({100, 100, 500, 400}, {100, 100, 600, 500}, area, 30), std::nullopt)
        << "shrunk";
    EXPECT_EQ(SnapAfterResize({100, 100, 1200, 900}, {100, 100, 600, 500}, area, 30), std::nullopt)
        << "ends far from the edges";
}

TEST(SnapGeometryTest, AQuickDragGoesOnByAMultipleOfItsDistance) {
    struct Case {
        long long ms;
        std::optional<int> factor;
    };
    const Case cases[] = {{0, 4},
                          {200, 4},
                          {249, 4},
                          {250, 2},
                          {300, 2},
                          {499, 2},
                          {500, 1},
                          {501, std::nullopt},
                          {600, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(InertiaFactor(c.ms), c.factor) << c.ms << " ms";
    }
    // 100 px to the right in 200 ms: 400 px further.
    EXPECT_EQ(InertiaTarget({300, 200, 700, 500}, {200, 200, 600, 500}, 4), (Point{700, 200}));
    // The left edge dragged 30 px to the left: the resized window goes 120 px further left.
    EXPECT_EQ(InertiaTarget({170, 200, 600, 500}, {200, 200, 600, 500}, 4), (Point{50, 200}));
    // A resize by the right or bottom edge leaves the top-left corner where it is.
    EXPECT_EQ(InertiaTarget({200, 200, 700, 600}, {200, 200, 600, 500}, 4), (Point{200, 200}));
}

TEST(SnapGeometryTest, TheCornerAfterADragStaysInsideTheArea) {
    const Rect area{0, 0, 1280, 1024};
    struct Case {
        Point corner;
        Point kept;
    };
    const Case cases[] = {
        {{700, 200}, {700, 200}},  {{-300, -50}, {0, 0}},      {{1500, 200}, {880, 200}},
        {{200, 1100}, {200, 724}}, {{1000, 900}, {1000, 900}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeepCornerInArea(c.corner, area, 400, 300), c.kept)
            << c.corner.x << "," << c.corner.y;
    }
}

TEST(SnapGeometryTest, AWindowSmallerThanTheLimitGetsTheLimitsWidthOrHeight) {
    const Rect system{0, 0, 1920, 1040};
    EXPECT_EQ(MinimumSizePlacements({0, 0, 600, 400}, system, 2),
              (std::vector<int>{kMinimumWidthThird}));
    EXPECT_EQ(MinimumSizePlacements({0, 0, 600, 300}, system, 2),
              (std::vector<int>{kMinimumWidthThird, kMinimumHeightThird}));
    EXPECT_EQ(MinimumSizePlacements({0, 0, 960, 520}, system, 1), std::vector<int>{});
    EXPECT_EQ(MinimumSizePlacements({0, 0, 400, 200}, system, 3),
              (std::vector<int>{kMinimumWidthQuarter, kMinimumHeightQuarter}));
    EXPECT_EQ(MinimumSizePlacements({0, 0, 10, 10}, system, 0), std::vector<int>{}) << "no limit";
}

TEST(SnapGeometryTest, ADragEndsOnlyTheStartOfItsOwnWindowAndOnlyOnce) {
    using namespace std::chrono_literals;
    constexpr std::uintptr_t a = 0x1000;
    constexpr std::uintptr_t b = 0x2000;
    const Rect ra{10, 20, 110, 120};
    const Rect rb{300, 20, 400, 120};
    struct Step {
        bool start;
        std::uintptr_t window;
        std::chrono::milliseconds at;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps; // the last one is an end
        std::optional<FinishedDrag> drag;
    };
    const Case cases[] = {
        {"its own start", {{true, a, 0ms}, {false, a, 180ms}}, FinishedDrag{ra, 180}},
        {"no start at all", {{false, a, 180ms}}, std::nullopt},
        {"another window's start", {{true, b, 0ms}, {false, a, 180ms}}, std::nullopt},
        {"the start it had was ended",
         {{true, a, 0ms}, {false, a, 100ms}, {false, a, 300ms}},
         std::nullopt},
        {"another window's end cleared it",
         {{true, a, 0ms}, {false, b, 100ms}, {false, a, 300ms}},
         std::nullopt},
        {"the latest start counts",
         {{true, a, 0ms}, {true, b, 50ms}, {false, b, 650ms}},
         FinishedDrag{rb, 600}},
    };
    for (const Case& c : cases) {
        DragPairing pairing;
        std::optional<FinishedDrag> last;
        for (const Step& step : c.steps) {
            const auto at = DragPairing::Clock::time_point{} + step.at;
            if (step.start) {
                pairing.Started(step.window, step.window == a ? ra : rb, at);
            } else {
                last = pairing.Ended(step.window, at);
            }
        }
        EXPECT_EQ(last, c.drag) << c.what;
    }
}

TEST(SnapGeometryTest, AWindowThatRefusesItsPlaceSixTimesIsLeftAloneUntilAnotherOneTries) {
    RetryBudget budget;
    constexpr std::uintptr_t stubborn = 0x1234;
    constexpr std::uintptr_t other = 0x5678;
    int attempts = 0;
    for (int pass = 0; pass < 10; ++pass) {
        if (budget.Allows(stubborn)) {
            ++attempts;
            budget.Failed(stubborn);
        }
    }
    EXPECT_EQ(attempts, 6);
    EXPECT_TRUE(budget.Allows(other));
    budget.Succeeded();
    EXPECT_TRUE(budget.Allows(stubborn)) << "another window's success starts afresh";
    budget.Failed(stubborn);
    budget.Failed(other);
    EXPECT_EQ(budget.Window(), other);
    EXPECT_EQ(budget.Left(), RetryBudget::kAttempts);
}

} // namespace
} // namespace velmado::workarea
