#include "commands/placement_commands.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common/placement.h"

namespace velmado::commands {
namespace {

using common::Rect;
using common::XYWH;

// Where a command puts a window: its placements one after the other, or its step.
XYWH Planned(int tag, const XYWH& window, const Rect& area) {
    const PlacementCommand& command = PlacementCommandOf(tag);
    if (command.step != SizeStep::None) {
        return StepSize(window, command.step, area);
    }
    XYWH r = window;
    for (const int type : command.types) {
        if (type != kNoPlacement) {
            r = common::PlaceInArea(type, area, r);
        }
    }
    return r;
}

TEST(PlacementCommandsTest, EachMenuCommandPlacesAsItsCaptionSaysAndRestoresWhatItChanged) {
    const Rect area{0, 0, 1920, 1040};
    const XYWH w{100, 50, 300, 200};
    struct Case {
        int tag;
        const char* caption;
        XYWH expected;
        UndoKind undo;
    };
    const std::vector<Case> cases = {
        {0, "縦に最大化", {100, 0, 300, 1040}, UndoKind::PositionAndSize},
        {1, "横に最大化", {0, 50, 1920, 200}, UndoKind::PositionAndSize},
        {2, "上", {100, 0, 300, 200}, UndoKind::Position},
        {3, "下", {100, 840, 300, 200}, UndoKind::Position},
        {4, "左", {0, 50, 300, 200}, UndoKind::Position},
        {5, "右", {1620, 50, 300, 200}, UndoKind::Position},
        {6, "中央", {810, 420, 300, 200}, UndoKind::Position},
        {7, "縦 +10", {100, 50, 300, 210}, UndoKind::Size},
        {8, "縦 -10", {100, 50, 300, 190}, UndoKind::Size},
        {9, "横 +10", {100, 50, 310, 200}, UndoKind::Size},
        {10, "横 -10", {100, 50, 290, 200}, UndoKind::Size},
        {11, "縦横最大化", {0, 0, 1920, 1040}, UndoKind::PositionAndSize},
        {12, "左上", {0, 0, 300, 200}, UndoKind::Position},
        {13, "右上", {1620, 0, 300, 200}, UndoKind::Position},
        {14, "左下", {0, 840, 300, 200}, UndoKind::Position},
        {15, "右下", {1620, 840, 300, 200}, UndoKind::Position},
        {16, "上1/2", {0, 0, 1920, 520}, UndoKind::PositionAndSize},
        {17, "下1/2", {0, 520, 1920, 520}, UndoKind::PositionAndSize},
        {18, "左1/2", {0, 0, 960, 1040}, UndoKind::PositionAndSize},
        {19, "右1/2", {960, 0, 960, 1040}, UndoKind::PositionAndSize},
        {20, "左上1/4", {0, 0, 960, 520}, UndoKind::PositionAndSize},
        {21, "右上1/4", {960, 0, 960, 520}, UndoKind::PositionAndSize},
        {22, "左下1/4", {0, 520, 960, 520}, UndoKind::PositionAndSize},
        {23, "右下1/4", {960, 520, 960, 520}, UndoKind::PositionAndSize},
    };
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(kPlacementCommandCount));
    for (const Case& c : cases) {
        EXPECT_EQ(Planned(c.tag, w, area), c.expected) << c.caption;
        EXPECT_EQ(PlacementCommandOf(c.tag).undo, c.undo) << c.caption;
    }
    EXPECT_THROW(PlacementCommandOf(24), std::out_of_range);
    EXPECT_THROW(PlacementCommandOf(-1), std::out_of_range);
}

TEST(PlacementCommandsTest, StepsStayInsideTheArea) {
    const Rect area{1920, 0, 3200, 1000};
    struct Case {
        XYWH window;
        SizeStep step;
        XYWH expected;
    };
    const std::vector<Case> cases = {
        // Shrinks without a lower limit of its own, but never below nothing.
        {{2000, 100, 400, 15}, SizeStep::Shorter, {2000, 100, 400, 5}},
        {{2000, 100, 400, 5}, SizeStep::Shorter, {2000, 100, 400, 0}},
        // As tall as the area: stays that tall and goes to the top.
        {{2000, 50, 400, 1000}, SizeStep::Taller, {2000, 0, 400, 1000}},
        // Growing past the bottom edge pushes the window up.
        {{2000, 800, 400, 200}, SizeStep::Taller, {2000, 790, 400, 210}},
        // Growing past the right edge pushes it left; wider than the area, it is cut.
        {{2900, 100, 300, 200}, SizeStep::Wider, {2890, 100, 310, 200}},
        {{1920, 100, 1280, 200}, SizeStep::Wider, {1920, 100, 1280, 200}},
        {{2500, 100, 300, 200}, SizeStep::Narrower, {2500, 100, 290, 200}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepSize(c.window, c.step, area), c.expected)
            << c.window.left << "," << c.window.top << " " << c.window.width << "x"
            << c.window.height;
    }
}

} // namespace
} // namespace velmado::commands
