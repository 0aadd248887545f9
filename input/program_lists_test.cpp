#include "input/program_lists.h"

#include <gtest/gtest.h>

namespace velmado::input {
namespace {

TEST(ProgramLists, EntriesAreFoundWithoutRegardToCaseAndAddedOnlyOnce) {
    ProgramList list = {L"C:\\Tools\\Edit.exe"};
    EXPECT_EQ(IndexOf(list, L"c:\\tools\\EDIT.EXE"), 0);
    EXPECT_FALSE(InsertAtTop(list, L"C:\\TOOLS\\edit.exe"));
    EXPECT_TRUE(InsertAtTop(list, L"C:\\Tools\\Paint.exe"));
    EXPECT_EQ(list, (ProgramList{L"C:\\Tools\\Paint.exe", L"C:\\Tools\\Edit.exe"}));
    EXPECT_FALSE(Contains(list, L"C:\\Tools\\Edit"));
}

TEST(ProgramLists, TheWheelsFormsMoveToTheTopWithTheFullestOneFirst) {
    ProgramList wheel = {L"C:\\b.exe", L"C:\\a.exe,Edit", L"C:\\other.exe"};
    MoveToTop(wheel, WheelEntryForms(L"C:\\a.exe", L"Edit", L"Frame"));
    EXPECT_EQ(wheel, (ProgramList{L"C:\\a.exe,Frame,Edit", L"C:\\a.exe,Frame", L"C:\\a.exe,Edit",
                                  L"C:\\a.exe", L"C:\\b.exe", L"C:\\other.exe"}));
    EXPECT_EQ(WheelStartForms(L"C:\\a.exe", L"Edit", L"Frame"),
              (ProgramList{L"C:\\a.exe", L"C:\\a.exe,Frame,Edit"}));
}

TEST(ProgramLists, OnlyProgramFilesAreAddedFromTheFileDialog) {
    EXPECT_TRUE(IsProgramFile(L"C:\\Tools\\Edit.EXE"));
    EXPECT_FALSE(IsProgramFile(L"C:\\Tools\\Edit.exe.lnk"));
    EXPECT_FALSE(IsProgramFile(L".exe"));
}

} // namespace
} // namespace velmado::input
