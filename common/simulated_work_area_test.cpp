#include "common/simulated_work_area.h"

#include <gtest/gtest.h>

namespace velmado::common {
namespace {

TEST(SimulatedWorkAreaTest, TheLineOfTheMonitorsBoundsGivesItsWorkArea) {
    const std::string_view text = "0,0,1280,1024=0,0,1280,984\r\n"
                                  "junk\n"
                                  "1280,0,2304,768 = 1280, 40, 2304, 768\n"
                                  "1,2,3=4,5,6,7\n";
    EXPECT_EQ(SimulatedWorkArea(text, {0, 0, 1280, 1024}), (Rect{0, 0, 1280, 984}));
    EXPECT_EQ(SimulatedWorkArea(text, {1280, 0, 2304, 768}), (Rect{1280, 40, 2304, 768}));
    EXPECT_EQ(SimulatedWorkArea(text, {0, 0, 1920, 1080}), std::nullopt);
    EXPECT_EQ(SimulatedWorkArea("", {0, 0, 1280, 1024}), std::nullopt);
    EXPECT_EQ(SimulatedWorkArea("0,0,1280,1024=0,0,1280", {0, 0, 1280, 1024}), std::nullopt);
    EXPECT_EQ(SimulatedWorkArea("0,0,1280,1024=0,0,1280,984x", {0, 0, 1280, 1024}), std::nullopt);
}

TEST(SimulatedWorkAreaTest, LinesWithoutAWorkAreaNameTheAttachedMonitors) {
    EXPECT_EQ(SimulatedMonitors("0,0,1280,1024=0,0,1280,984\n0,0,1280,1024\r\njunk\n"
                                "1280, 0, 2304, 768\n1,2,3\n"),
              (std::vector<Rect>{{0, 0, 1280, 1024}, {1280, 0, 2304, 768}}));
    EXPECT_TRUE(SimulatedMonitors("0,0,1280,1024=0,0,1280,984\n").empty());
    EXPECT_TRUE(SimulatedMonitors("").empty());
}

} // namespace
} // namespace velmado::common
