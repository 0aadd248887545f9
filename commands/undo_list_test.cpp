#include "commands/undo_list.h"

#include <gtest/gtest.h>

namespace velmado::commands {
namespace {

UndoEntry Entry(std::intptr_t window, const wchar_t* command, common::XYWH rect, UndoKind kind) {
    UndoEntry entry;
    entry.window = window;
    entry.command = command;
    entry.rect = rect;
    entry.kind = kind;
    return entry;
}

TEST(UndoListTest, OneEntryPerWindowTheNewestReplacingTheOlder) {
    UndoList undo;
    undo.Record(Entry(1, L"左(&4)", {10, 10, 100, 100}, UndoKind::Position));
    undo.Record(Entry(2, L"上(&8)", {20, 20, 100, 100}, UndoKind::Position));
    undo.Record(Entry(1, L"左1/2(&3)", {30, 30, 100, 100}, UndoKind::PositionAndSize));
    ASSERT_EQ(undo.Entries().size(), 2u);
    EXPECT_EQ(undo.Entries().back().window, 1);
    ASSERT_NE(undo.Find(1), nullptr);
    EXPECT_EQ(undo.Find(1)->command, L"左1/2(&3)");
    EXPECT_EQ(undo.Find(3), nullptr);

    // An undo is done once.
    EXPECT_TRUE(undo.Take(1).has_value());
    EXPECT_FALSE(undo.Take(1).has_value());
    undo.RemoveIf([](std::intptr_t window) { return window == 2; });
    EXPECT_TRUE(undo.Entries().empty());
}

TEST(UndoListTest, TheKindDecidesWhatComesBack) {
    const common::XYWH before{100, 100, 800, 600};
    const common::XYWH now{0, 0, 960, 1040};
    EXPECT_EQ(UndoRectangle(Entry(1, L"", before, UndoKind::PositionAndSize), now), before);
    EXPECT_EQ(UndoRectangle(Entry(1, L"", before, UndoKind::Position), now),
              (common::XYWH{100, 100, 960, 1040}));
    EXPECT_EQ(UndoRectangle(Entry(1, L"", before, UndoKind::Size), now),
              (common::XYWH{0, 0, 800, 600}));
}

} // namespace
} // namespace velmado::commands
