#include "ui/menu_ids.h"

#include <gtest/gtest.h>

using velmado::ui::MenuItem;

namespace {

#define TEST_ITEMS(X) X(PPOpen) X(PPGone) X(PPClose)
VELMADO_MENU_IDS(TestItem, TEST_ITEMS)

} // namespace

TEST(MenuIds, BindsItemsByNameAndGivesAMissingOneADetachedStandIn) {
    MenuItem root;
    MenuItem& open = root.Add(L"", L"submenu").Add(L"PPOpen", L"開く");
    MenuItem& close = root.Add(L"PPClose", L"閉じる");

    const TestItemIds ids(root, kTestItemNames);
    EXPECT_EQ(&ids[TestItem::PPOpen], &open);
    EXPECT_EQ(&ids[TestItem::PPClose], &close);
    EXPECT_EQ(ids.Missing(), std::vector<std::wstring>{L"PPGone"});

    // Whatever is done to the stand-in reaches no item of the tree.
    MenuItem& gone = ids[TestItem::PPGone];
    gone.visible = false;
    gone.caption = L"x";
    EXPECT_EQ(gone.Parent(), nullptr);
    EXPECT_TRUE(open.visible);
    EXPECT_TRUE(close.visible);

    // Moving the ids keeps every binding.
    TestItemIds source(root, kTestItemNames);
    const TestItemIds moved = std::move(source);
    EXPECT_EQ(&moved[TestItem::PPClose], &close);
    EXPECT_EQ(moved[TestItem::PPGone].caption, L"");
}
