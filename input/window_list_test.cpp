#include "input/window_list.h"

#include <gtest/gtest.h>

#include "common/placement.h"

namespace velmado::input {
namespace {

using enum SpecialEntry;

TEST(WindowList, TheSpecialEntriesFollowTheSystemInTheActivationModeOnly) {
    const common::WindowsVersion win7{6, 1, 7601};
    const common::WindowsVersion win8{6, 2, 9200};
    const common::WindowsVersion win81{6, 3, 9600};
    const common::WindowsVersion win10{10, 0, 19045};
    const common::WindowsVersion win11{10, 0, 22631};
    const struct {
        common::WindowsVersion version;
        std::vector<SpecialEntry> entries;
    } cases[] = {{win7, {StartMenu}},
                 {win8, {}},
                 {win81, {StartMenu}},
                 {win10, {TaskView, StartMenu}},
                 {win11, {TaskView}}};
    for (const auto& c : cases) {
        EXPECT_EQ(SpecialEntries(c.version, WindowListMode::Activation), c.entries)
            << c.version.major << "." << c.version.minor << "." << c.version.build;
        EXPECT_TRUE(SpecialEntries(c.version, WindowListMode::WindowMenu).empty());
    }
}

TEST(WindowList, TheSpecialEntriesKeepItemsOfTheirOwnBeyondTheWindows) {
    EXPECT_EQ(WindowCapacity({TaskView, StartMenu}), 98);
    EXPECT_EQ(WindowCapacity({}), 100);
}

TEST(WindowList, OverATaskbarTheListOpensAtItsInnerEdge) {
    const common::Point cursor{500, 1070};
    const common::Rect bottom{0, 1040, 1920, 1080};
    EXPECT_EQ(TaskbarInnerEdgePoint(cursor, common::kAppBarBottom, bottom),
              (common::Point{500, 1040}));
    const common::Rect top{0, 0, 1920, 40};
    EXPECT_EQ(TaskbarInnerEdgePoint({500, 10}, common::kAppBarTop, top), (common::Point{500, 40}));
    const common::Rect left{0, 0, 60, 1080};
    EXPECT_EQ(TaskbarInnerEdgePoint({20, 300}, common::kAppBarLeft, left),
              (common::Point{60, 300}));
    const common::Rect right{1860, 0, 1920, 1080};
    EXPECT_EQ(TaskbarInnerEdgePoint({1900, 300}, common::kAppBarRight, right),
              (common::Point{1860, 300}));
    EXPECT_EQ(TaskbarInnerEdgePoint(cursor, common::kAppBarUnknown, bottom), cursor);
}

} // namespace
} // namespace velmado::input
