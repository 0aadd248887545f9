#include "rules/dialog_list.h"

#include <gtest/gtest.h>

namespace velmado::rules {
namespace {

constexpr wchar_t kTool[] = L"C:\\Tools\\Editor.exe";
constexpr wchar_t kWide[] = L"0,0x3840,1080";
constexpr wchar_t kSingle[] = L"0,0x1920,1080";

DialogEntry Seen(std::intptr_t handle, const std::wstring& program = kTool) {
    return {program, kWide, {10, 20, 300, 200}, false, handle};
}

TEST(DialogList, AFullListLetsItsOldestEntryGo) {
    DialogList list;
    for (std::intptr_t i = 1; i <= 101; ++i) {
        list.Record(Seen(i));
    }
    ASSERT_EQ(list.Entries().size(), kDialogListMax);
    EXPECT_EQ(list.Entries().front().handle, 2);
    EXPECT_EQ(list.Entries().back().handle, 101);
    list.Remember(kTool, kWide, {1, 2, 3, 4}, 500);
    EXPECT_EQ(list.Entries().size(), kDialogListMax);
    EXPECT_EQ(list.Entries().front().handle, 3) << "remembering makes room the same way";
}

TEST(DialogList, ARememberedRectangleIsFoundByProgramInAnyLetterCaseOnItsLayoutOnly) {
    DialogList list;
    list.Record(Seen(7));
    list.Remember(L"C:\\Other.exe", kWide, {1, 1, 1, 1}, 8);
    list.Remember(kTool, kSingle, {5, 6, 700, 500}, 9);
    EXPECT_EQ(list.FindRemembered(L"c:\\tools\\EDITOR.EXE", kWide), nullptr)
        << "a merely seen dialog is no remembered rectangle";
    const DialogEntry* found = list.FindRemembered(L"c:\\tools\\EDITOR.EXE", kSingle);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->rect, (common::XYWH{5, 6, 700, 500}));
    ASSERT_NE(list.FindHandle(7), nullptr);
    EXPECT_FALSE(list.FindHandle(7)->remembered);
    EXPECT_EQ(list.FindHandle(42), nullptr);
}

TEST(DialogList, RememberingReplacesTheProgramsRectangleOnThatLayoutAndTheDialogsOwnEntry) {
    DialogList list;
    list.Record(Seen(1));                             // a message box of the program, still open
    list.Record(Seen(2));                             // the file dialog, first seen
    list.Remember(kTool, kSingle, {0, 0, 10, 10}, 3); // the other layout
    list.Remember(kTool, kWide, {1, 1, 100, 100}, 2);
    list.Remember(kTool, kWide, {2, 2, 200, 200}, 2); // moved while in front
    const std::vector<DialogEntry> expected = {
        Seen(1),
        {kTool, kSingle, {0, 0, 10, 10}, true, 3},
        {kTool, kWide, {2, 2, 200, 200}, true, 2},
    };
    EXPECT_EQ(list.Entries(), expected);
}

TEST(DialogList, RememberingUnderAnotherLetterCaseReplacesTheRectangleFoundForTheProgram) {
    DialogList list;
    list.Append({kTool, kWide, {1, 1, 100, 100}, true, 0}); // as read from the file
    list.Remember(L"c:\\tools\\EDITOR.EXE", kWide, {3, 3, 300, 300}, 4);
    ASSERT_EQ(list.Entries().size(), 1u);
    EXPECT_EQ(list.FindRemembered(kTool, kWide)->rect, (common::XYWH{3, 3, 300, 300}));
}

TEST(DialogList, ClosedDialogsLeaveOnlyTheirRememberedRectangles) {
    DialogList list;
    list.Record(Seen(1));
    list.Record(Seen(2));
    list.Remember(kTool, kSingle, {0, 0, 10, 10}, 3);
    list.Append({L"C:\\Old.exe", kWide, {4, 4, 40, 40}, true, 0});
    list.ForgetClosed([](std::intptr_t handle) { return handle == 2; });
    const std::vector<DialogEntry> expected = {
        Seen(2),
        {kTool, kSingle, {0, 0, 10, 10}, true, 0},
        {L"C:\\Old.exe", kWide, {4, 4, 40, 40}, true, 0},
    };
    EXPECT_EQ(list.Entries(), expected);
    list.KeepRemembered();
    EXPECT_EQ(list.Entries(), (std::vector<DialogEntry>{expected[1], expected[2]}));
}

TEST(DialogList, EntriesReadFromTheFileStopAtTheLimit) {
    DialogList list;
    for (std::intptr_t i = 0; i < 100; ++i) {
        EXPECT_TRUE(list.Append(Seen(0)));
    }
    EXPECT_FALSE(list.Append(Seen(0)));
    EXPECT_EQ(list.Entries().size(), kDialogListMax);
}

TEST(DialogList, OnlyARectangleWithAnExtentCanBeApplied) {
    struct Case {
        common::XYWH rect;
        bool set;
    };
    for (const Case& c : {Case{{-100, -100, -100, -100}, false}, Case{{0, 0, 0, 300}, false},
                          Case{{10, 10, 300, -5}, false}, Case{{0, 0, 640, 480}, true},
                          Case{{-1600, -200, 640, 480}, true}}) {
        EXPECT_EQ(IsDialogRectSet(c.rect), c.set) << c.rect.left << "," << c.rect.width;
    }
}

} // namespace
} // namespace velmado::rules
