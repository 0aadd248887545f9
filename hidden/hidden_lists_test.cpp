#include "hidden/hidden_lists.h"

#include <gtest/gtest.h>

namespace velmado::hidden {
namespace {

HiddenEntry Entry(WindowId window) {
    return {L"窓" + std::to_wstring(window), L"Class", window};
}

TEST(HiddenListsTest, HiddenWindowsGoOnTopAndDesktopSetsKeepTheirOrder) {
    HiddenLists lists;
    lists.InsertTop(kHiddenList, Entry(1));
    lists.InsertTop(kHiddenList, Entry(2));
    lists.Append(kDeskTop1List, Entry(3));
    lists.Append(kDeskTop1List, Entry(4));
    lists.Append(kHideListCount, Entry(5)); // no such list

    EXPECT_EQ(lists.List(kHiddenList), (std::vector{Entry(2), Entry(1)}));
    EXPECT_EQ(lists.Find(1), 1);
    EXPECT_EQ(lists.Find(4), 1) << "its place in the desktop set";
    EXPECT_EQ(lists.Find(5), -1);
    EXPECT_EQ(lists.IndexIn(kDeskTop2List, 3), -1);
    EXPECT_TRUE(lists.List(-1).empty());

    EXPECT_TRUE(lists.RemoveIf(kDeskTop1List, [](WindowId w) { return w == 3; }));
    EXPECT_FALSE(lists.RemoveIf(kDeskTop1List, [](WindowId w) { return w == 3; }));
    EXPECT_EQ(lists.Take(kDeskTop1List), (std::vector{Entry(4)}));
    EXPECT_TRUE(lists.Empty(kDeskTop1List));
    lists.Erase(kHiddenList, 2);
    EXPECT_EQ(lists.List(kHiddenList), (std::vector{Entry(1)}));
}

TEST(HiddenListsTest, TheDesktopIconShowsTheDesktopAndTheEdgesThatSwitch) {
    const struct {
        int deskTop, cursorMode, image;
    } cases[] = {{1, 0, 9}, {2, 0, 10}, {1, 1, 9}, {2, 1, 10}, {1, 2, 11}, {2, 2, 12}, {2, 7, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(DualDeskTopImage(c.deskTop, c.cursorMode), c.image)
            << c.deskTop << " " << c.cursorMode;
    }
}

} // namespace
} // namespace velmado::hidden
