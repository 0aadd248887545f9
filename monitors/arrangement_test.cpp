#include "monitors/arrangement.h"

#include <gtest/gtest.h>

namespace velmado::monitors {
namespace {

TEST(ArrangementTest, AWindowBelongsToTheMonitorWithItsLargestPart) {
    const Arrangement docked{{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
    const struct {
        common::Rect rect;
        int monitor;
    } cases[] = {
        {{100, 100, 700, 500}, 0},   {{2100, 100, 2700, 500}, 1},
        {{1916, -4, 3204, 1028}, 1}, // maximised: its frame overhangs
        {{1700, 0, 2300, 400}, 1},   // more on the second
        {{1820, 0, 2020, 400}, 0},   // halves: the first
        {{4000, 0, 4400, 400}, -1},  // on none
        {{500, 500, 500, 900}, -1},  // no extent
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MonitorIndexOf(docked, c.rect), c.monitor)
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
    }
    EXPECT_EQ(MonitorIndexOf({}, {0, 0, 10, 10}), -1);
}

} // namespace
} // namespace velmado::monitors
