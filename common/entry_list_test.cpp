#include "common/entry_list.h"

#include <gtest/gtest.h>

namespace velmado::common {
namespace {

using List = std::vector<std::wstring>;

TEST(EntryListTest, NewEntriesGoOnTopOnceInAnyLetterCase) {
    List list{L"b.exe,"};
    EXPECT_TRUE(AddAtTop(list, L"a.exe,"));
    EXPECT_FALSE(AddAtTop(list, L"B.EXE,"));
    EXPECT_EQ(list, (List{L"a.exe,", L"b.exe,"}));
    EXPECT_EQ(EntryIndex(list, L"B.exe,"), 1);
    EXPECT_EQ(EntryIndex(list, L"c.exe,"), -1);
    EXPECT_FALSE(ContainsEntry(list, L"b.exe"));
}

TEST(EntryListTest, EntriesMovedToTheTopEndInReverseOrderWithoutDoubles) {
    List list{L"b", L"A,1", L"c"};
    MoveToTop(list, {L"a", L"a,1", L"a,2"});
    EXPECT_EQ(list, (List{L"a,2", L"a,1", L"a", L"b", L"c"}));
}

} // namespace
} // namespace velmado::common
