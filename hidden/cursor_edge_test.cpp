#include "hidden/cursor_edge.h"

#include <gtest/gtest.h>

namespace velmado::hidden {
namespace {

// Rests the cursor at `at` until the switch answers or `ticks` ticks have gone by; the first tick
// only notices where the cursor is.
std::optional<common::Point> Rest(CursorEdgeSwitch& edge, common::Point at,
                                  const CursorEdgeSettings& settings, int ticks, int& used) {
    for (used = 1; used <= ticks; ++used) {
        if (auto moved = edge.Tick(at, settings)) {
            return moved;
        }
    }
    return std::nullopt;
}

TEST(CursorEdgeTest, TheCursorMustRestAtTheEdgeFacingTheOtherDesktop) {
    const struct {
        int mode, hideList;
        common::Point at;
        std::optional<common::Point> to;
    } cases[] = {
        {1, 1, {0, 300}, common::Point{700, 300}},   // desktop 2 shows: back to the left
        {1, 1, {798, 300}, std::nullopt},            // the right edge leads nowhere from it
        {1, 0, {798, 300}, common::Point{100, 300}}, // desktop 1 shows: on to the right
        {1, 2, {2, 300}, std::nullopt},
        {2, 1, {400, 2}, common::Point{400, 525}},
        {2, 2, {400, 598}, common::Point{400, 75}},
        {2, 2, {400, 590}, std::nullopt}, // not close enough
        {0, 1, {0, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        CursorEdgeSwitch edge;
        int used = 0;
        const auto moved = Rest(edge, c.at, {c.mode, 1000, c.hideList, 800, 600}, 8, used);
        EXPECT_EQ(moved, c.to) << c.mode << " " << c.hideList << " " << c.at.x << "," << c.at.y;
        if (c.to) {
            EXPECT_EQ(used, 5) << "one tick to notice, then four of 250 ms";
        }
    }
}

TEST(CursorEdgeTest, MovingOrResettingStartsTheRestAnew) {
    const CursorEdgeSettings settings{1, 500, 1, 800, 600};
    CursorEdgeSwitch edge;
    EXPECT_FALSE(edge.Tick({0, 10}, settings));
    EXPECT_FALSE(edge.Tick({0, 11}, settings)); // moved
    EXPECT_FALSE(edge.Tick({0, 11}, settings));
    edge.ResetRest();
    EXPECT_FALSE(edge.Tick({0, 11}, settings));
    EXPECT_TRUE(edge.Tick({0, 11}, settings));
}

} // namespace
} // namespace velmado::hidden
