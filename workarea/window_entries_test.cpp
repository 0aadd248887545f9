#include "workarea/window_entries.h"

#include <gtest/gtest.h>

namespace velmado::workarea {
namespace {

TEST(WindowEntriesTest, AWindowIsExcludedByItsProgramItsClassOrItselfInAnyLetterCase) {
    const auto entries = WindowEntryForms(L"C:\\Tools\\Edit.exe", L"EditMain", L"無題 - Edit");
    EXPECT_EQ(entries[0], L"C:\\Tools\\Edit.exe,");
    EXPECT_EQ(entries[1], L"C:\\Tools\\Edit.exe,EditMain,");
    EXPECT_EQ(entries[2], L"C:\\Tools\\Edit.exe,EditMain,無題 - Edit");
    // Without a caption the window's entry is its class entry.
    EXPECT_EQ(WindowEntryForms(L"a.exe", L"C", L"")[2], L"a.exe,C,");

    struct Case {
        std::vector<std::wstring> list;
        bool excluded;
    };
    const Case cases[] = {
        {{}, false},
        {{L"c:\\tools\\EDIT.EXE,"}, true},
        {{L"C:\\Tools\\Edit.exe,EDITMAIN,"}, true},
        {{L"C:\\Tools\\Edit.exe,EditMain,無題 - edit"}, true},
        {{L"C:\\Tools\\Edit.exe,EditMain,別の窓"}, false},
        {{L"C:\\Tools\\Edit.exe,Other,"}, false},
        {{L"C:\\Tools\\Edit.exe"}, false},
        {{L"D:\\Edit.exe,", L"C:\\Tools\\Edit.exe,EditMain,"}, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(IsExcluded(cases[i].list, entries), cases[i].excluded) << "case " << i;
    }
}

TEST(WindowEntriesTest, NewEntriesGoOnTopOnce) {
    std::vector<std::wstring> list{L"b.exe,"};
    EXPECT_TRUE(AddAtTop(list, L"a.exe,"));
    EXPECT_FALSE(AddAtTop(list, L"B.EXE,"));
    EXPECT_EQ(list, (std::vector<std::wstring>{L"a.exe,", L"b.exe,"}));
    EXPECT_EQ(EntryIndex(list, L"B.exe,"), 1);
    EXPECT_EQ(EntryIndex(list, L"c.exe,"), -1);
}

TEST(WindowEntriesTest, LinesWithoutACommaAreDroppedWhenTheListIsRead) {
    EXPECT_EQ(EntryLines({L"a.exe,", L"", L"junk", L"b.exe,C,", L"c.exe,C,t"}),
              (std::vector<std::wstring>{L"a.exe,", L"b.exe,C,", L"c.exe,C,t"}));
}

} // namespace
} // namespace velmado::workarea
