#include "commands/win/placement_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/win/monitor_areas.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "rules/test_window.h"
#include "workarea/win/snap_engine.h"

namespace velmado::commands {
namespace {

using common::XYWH;

class PlacementCommandTest : public ::testing::Test {
protected:
    // The target record as a lookup makes it now.
    TargetWindow Target() const {
        const win::WindowIdentity identity = win::GetWindowIdentity(window_.get());
        return {window_.get(), identity.programPath, identity.caption, identity.className,
                win::GetWindowXYWH(window_.get()).value_or(XYWH{})};
    }
    XYWH Now() const { return win::GetWindowXYWH(window_.get()).value_or(XYWH{}); }
    // The area of the monitor the window is on, as the window menu checks it.
    void Run(TargetWindow& target, int tag, const wchar_t* command) {
        RunPlacementCommand(screen_, target, tag, command, 0, area_, place_, undo_);
    }

    rules::test::TestWindow window_{L"配置する窓"};
    win::Screen screen_;
    workarea::WorkAreas areas_{screen_};
    common::Rect area_ = PlacementArea(areas_, 0, false, false);
    workarea::SnapSettings settings_;
    std::vector<std::wstring> disabled_;
    std::vector<std::wstring> executed_;
    workarea::SnapEngine engine_{areas_, settings_, disabled_, executed_};
    Placer place_ = [this](HWND window, int type, const common::Rect& area) {
        return engine_.Func_SetPosWindow(window, type, area);
    };
    UndoList undo_;
};

TEST_F(PlacementCommandTest, LeftHalfAndBackAgainOnce) {
    const XYWH before = Now();
    TargetWindow target = Target();
    Run(target, 18, L"左1/2(&3)");
    EXPECT_EQ(Now(), (XYWH{area_.left, area_.top, area_.Width() / 2, area_.Height()}));
    const UndoEntry* entry = undo_.Find(reinterpret_cast<std::intptr_t>(window_.get()));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->command, L"左1/2(&3)");
    EXPECT_EQ(entry->caption, L"配置する窓");
    EXPECT_EQ(entry->rect, before);
    EXPECT_FALSE(entry->maximized);

    UndoPlacement(undo_, window_.get(), false);
    EXPECT_EQ(Now(), before);
    EXPECT_TRUE(undo_.Entries().empty());
    MoveWindow(window_.get(), 10, 10, 200, 100, TRUE);
    UndoPlacement(undo_, window_.get(), false);
    EXPECT_EQ(Now(), (XYWH{10, 10, 200, 100})) << "an undo is done once";
}

TEST_F(PlacementCommandTest, AMaximisedWindowStartsFromItsRectangleAndIsMaximisedAgainByTheUndo) {
    ShowWindow(window_.get(), SW_MAXIMIZE);
    ASSERT_TRUE(IsZoomed(window_.get()));
    TargetWindow target = Target();
    Run(target, 2, L"上(&8)");
    EXPECT_FALSE(IsZoomed(window_.get()));
    EXPECT_EQ(Now().top, area_.top);
    ASSERT_NE(undo_.Find(reinterpret_cast<std::intptr_t>(window_.get())), nullptr);
    EXPECT_TRUE(undo_.Find(reinterpret_cast<std::intptr_t>(window_.get()))->maximized);
    UndoPlacement(undo_, window_.get(), false);
    EXPECT_TRUE(IsZoomed(window_.get()));
}

TEST_F(PlacementCommandTest, SizeStepsAddUpWithoutANewLookupAndTheirUndoKeepsThePlace) {
    const XYWH before = Now();
    TargetWindow target = Target();
    Run(target, 7, L"  縦 +10(&2)");
    Run(target, 7, L"  縦 +10(&2)");
    EXPECT_EQ(Now(), (XYWH{before.left, before.top, before.width, before.height + 20}));
    MoveWindow(window_.get(), before.left + 50, before.top + 40, before.width, before.height + 20,
               TRUE);
    UndoPlacement(undo_, window_.get(), false);
    // The entry of the second step, taken after the first, and only the size comes back.
    EXPECT_EQ(Now(), (XYWH{before.left + 50, before.top + 40, before.width, before.height + 10}));
}

TEST_F(PlacementCommandTest, AnEmptyAreaMovesNothingAndLeavesNoEntry) {
    const XYWH before = Now();
    TargetWindow target = Target();
    RunPlacementCommand(screen_, target, 18, L"左1/2(&3)", 0, {}, place_, undo_);
    EXPECT_EQ(Now(), before);
    EXPECT_TRUE(undo_.Entries().empty());
}

// The commands place windows by the monitors they are handed: here a work area that the system
// does not report, on the real primary monitor.
TEST(PlacementOnAGivenScreen, TheAreasAndPlacementsFollowTheScreenHandedIn) {
    const win::Screen system;
    const int primary = system.PrimaryIndex();
    const common::Rect bounds = system.Bounds(primary);
    const common::Rect work{bounds.left + 100, bounds.top + 50, bounds.left + 740,
                            bounds.top + 530};
    ASSERT_NE(system.WorkArea(primary), work);
    const auto text = [](const common::Rect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," +
               std::to_string(r.right) + "," + std::to_string(r.bottom);
    };
    const std::string simulation = text(bounds) + "=" + text(work);
    win::Screen screen([simulation] { return simulation; });
    const workarea::WorkAreas areas(screen);

    EXPECT_EQ(PlacementArea(areas, primary, false, false), work) << "the system's work area";
    EXPECT_EQ(PlacementArea(areas, primary, false, true), work) << "the program's, by default";
    EXPECT_EQ(PlacementArea(areas, primary, true, true), bounds) << "the taskbar hidden";

    const rules::test::TestWindow window(L"渡された画面の窓");
    const win::WindowIdentity identity = win::GetWindowIdentity(window.get());
    TargetWindow target{window.get(), identity.programPath, identity.caption, identity.className,
                        win::GetWindowXYWH(window.get()).value_or(XYWH{})};
    const workarea::SnapSettings settings;
    const std::vector<std::wstring> disabled;
    std::vector<std::wstring> executed;
    workarea::SnapEngine engine(areas, settings, disabled, executed);
    UndoList undo;
    RunPlacementCommand(
        screen, target, 18, L"左1/2(&3)", primary, PlacementArea(areas, primary, false, true),
        [&engine](HWND placed, int type, const common::Rect& area) {
            return engine.Func_SetPosWindow(placed, type, area);
        },
        undo);
    EXPECT_EQ(win::GetWindowXYWH(window.get()),
              (XYWH{work.left, work.top, work.Width() / 2, work.Height()}));
}

} // namespace
} // namespace velmado::commands
