#include "commands/win/history_commands.h"

#include <gtest/gtest.h>

#include "common/win/test_scratch.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "rules/test_window.h"
#include "storage/win/file_io.h"

namespace velmado::commands {
namespace {

using common::XYWH;

class HistoryCommandsTest : public win::test::ScratchTest {
protected:
    TargetWindow Target() const {
        const win::WindowIdentity identity = win::GetWindowIdentity(window_.get());
        return {window_.get(), identity.programPath, identity.caption, identity.className,
                win::GetWindowXYWH(window_.get()).value_or(XYWH{})};
    }
    XYWH Now() const { return win::GetWindowXYWH(window_.get()).value_or(XYWH{}); }
    void Move(const XYWH& r) const {
        MoveWindow(window_.get(), r.left, r.top, r.width, r.height, TRUE);
    }

    rules::test::TestWindow window_{L"履歴の窓"};
    win::Screen screen_;
    workarea::WorkAreas areas_{screen_};
    PositionHistory history_;
};

TEST_F(HistoryCommandsTest, APlaceLeftByTheUserCanBeChosenAgainAndTheOneLeftForItToo) {
    const XYWH first{100, 120, 320, 240};
    Move(first);
    RecordHistory(history_, window_.get()); // the user starts moving it
    Move({400, 300, 320, 240});
    RestoreHistory(history_, areas_, Target(), 1);
    EXPECT_EQ(Now(), first);
    // Where it came from is now slot 1, the first place slot 2.
    const HistoryEntry* entry = history_.Find(HistoryKey(Target().program, Target().className));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->slots[0], (XYWH{400, 300, 320, 240}));
    EXPECT_EQ(entry->slots[1], first);

    // An empty slot and a slot off all monitors move nothing.
    RestoreHistory(history_, areas_, Target(), 3);
    EXPECT_EQ(Now(), first);
    history_.Record(HistoryKey(Target().program, Target().className), {-9000, -9000, 300, 200});
    RestoreHistory(history_, areas_, Target(), 1);
    EXPECT_EQ(Now(), first);
}

TEST_F(HistoryCommandsTest, MaximisedWindowsAreNotRecorded) {
    ShowWindow(window_.get(), SW_MAXIMIZE);
    RecordHistory(history_, window_.get());
    EXPECT_TRUE(history_.Entries().empty());
}

TEST_F(HistoryCommandsTest, TheFileKeepsTheHistoryAndADamagedOneStaysUntilThereIsHistory) {
    const std::wstring path = Folder() + L"History.xml";
    history_.Record(L"C:\\a&b\\<x>.exe,Class", {1, 2, 3, 4});
    history_.Record(L"C:\\a&b\\<x>.exe,Class", {5, 6, 7, 8});
    history_.Record(L"D:\\other.exe,", {-10, 0, 640, 480});
    EXPECT_EQ(SaveHistory(history_, path), L"");
    PositionHistory loaded;
    EXPECT_EQ(LoadHistory(loaded, path), L"");
    ASSERT_EQ(loaded.Entries().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(loaded.Entries()[i].key, history_.Entries()[i].key);
        EXPECT_EQ(loaded.Entries()[i].slots, history_.Entries()[i].slots);
    }

    const std::string damaged = "<root><Window><Count Type=\"9\">1</Count>";
    ASSERT_TRUE(storage::WriteFileAtomic(path, damaged));
    PositionHistory none;
    EXPECT_NE(LoadHistory(none, path), L"");
    EXPECT_TRUE(none.Entries().empty());
    EXPECT_EQ(SaveHistory(none, path), L"");
    EXPECT_EQ(storage::ReadFileBytes(path).bytes, damaged) << "nothing to put in its place";
    EXPECT_EQ(SaveHistory(history_, path), L"");
    EXPECT_EQ(LoadHistory(none, path), L"");
    EXPECT_EQ(none.Entries().size(), 2u);
}

} // namespace
} // namespace velmado::commands
