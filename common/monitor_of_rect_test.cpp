#include "common/monitor_of_rect.h"

#include <gtest/gtest.h>

namespace velmado::common {
namespace {

const std::vector<Rect> kDocked{{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};

TEST(MonitorOfRectTest, AWindowBelongsToTheMonitorWithItsLargestPartElseTheNearest) {
    const struct {
        Rect rect;
        int largest;
        int nearest;
    } cases[] = {
        {{100, 100, 700, 500}, 0, 0},      {{2100, 100, 2700, 500}, 1, 1},
        {{1916, -4, 3204, 1028}, 1, 1},    // maximised: its frame overhangs
        {{1700, 0, 2300, 400}, 1, 1},      // more on the second
        {{1820, 0, 2020, 400}, 0, 0},      // halves: the first
        {{4000, 0, 4400, 400}, -1, 1},     // right of both
        {{2000, 1050, 2400, 1300}, -1, 1}, // just below the second
        {{1940, 1090, 2000, 1200}, -1, 0}, // below both, nearer the first's corner
        {{-600, -500, -100, -50}, -1, 0},  // above and left of everything
        {{500, 500, 500, 900}, -1, 0},     // no extent, on the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.left << "," << c.rect.top << "," << c.rect.right
                                        << "," << c.rect.bottom);
        EXPECT_EQ(MonitorWithLargestPart(kDocked, c.rect), c.largest);
        EXPECT_EQ(NearestMonitor(kDocked, c.rect), c.nearest);
    }
    EXPECT_EQ(MonitorWithLargestPart({}, {0, 0, 10, 10}), -1);
    EXPECT_EQ(NearestMonitor({}, {0, 0, 10, 10}), -1);
}

} // namespace
} // namespace velmado::common
