#include "commands/placement_commands.h"

#include <algorithm>
#include <stdexcept>

#include "common/placement.h"

namespace velmado::commands {

namespace {

constexpr PlacementCommand Place(int type, UndoKind undo) {
    return {{type, kNoPlacement}, SizeStep::None, undo};
}

constexpr PlacementCommand Step(SizeStep step) {
    return {{kNoPlacement, kNoPlacement}, step, UndoKind::Size};
}

constexpr UndoKind kBoth = UndoKind::PositionAndSize;
constexpr UndoKind kPosition = UndoKind::Position;

constexpr std::array<PlacementCommand, kPlacementCommandCount> kCommands = {{
    Place(common::kMaximizeVertically, kBoth),
    Place(common::kMaximizeHorizontally, kBoth),
    Place(common::kTopEdge, kPosition),
    Place(common::kBottomEdge, kPosition),
    Place(common::kLeftEdge, kPosition),
    Place(common::kRightEdge, kPosition),
    Place(common::kCentre, kPosition),
    Step(SizeStep::Taller),
    Step(SizeStep::Shorter),
    Step(SizeStep::Wider),
    Step(SizeStep::Narrower),
    {{common::kMaximizeVertically, common::kMaximizeHorizontally}, SizeStep::None, kBoth},
    Place(common::kTopLeftCorner, kPosition),
    Place(common::kTopRightCorner, kPosition),
    Place(common::kBottomLeftCorner, kPosition),
    Place(common::kBottomRightCorner, kPosition),
    Place(common::kTopHalf, kBoth),
    Place(common::kBottomHalf, kBoth),
    Place(common::kLeftHalf, kBoth),
    Place(common::kRightHalf, kBoth),
    Place(common::kTopLeftQuarter, kBoth),
    Place(common::kTopRightQuarter, kBoth),
    Place(common::kBottomLeftQuarter, kBoth),
    Place(common::kBottomRightQuarter, kBoth),
}};

} // namespace

const PlacementCommand& PlacementCommandOf(int tag) {
    if (tag < 0 || tag >= kPlacementCommandCount) {
        throw std::out_of_range("no placement command has this tag");
    }
    return kCommands[static_cast<std::size_t>(tag)];
}

common::XYWH StepSize(const common::XYWH& window, SizeStep step, const common::Rect& area) {
    common::XYWH r = window;
    switch (step) {
    case SizeStep::Taller:
        r.height += kSizeStepPixels;
        break;
    case SizeStep::Shorter:
        r.height = std::max(0, r.height - kSizeStepPixels);
        break;
    case SizeStep::Wider:
        r.width += kSizeStepPixels;
        break;
    case SizeStep::Narrower:
        r.width = std::max(0, r.width - kSizeStepPixels);
        break;
    case SizeStep::None:
        break;
    }
    if (r.top + r.height > area.bottom) {
        r.top = area.bottom - r.height;
    }
    if (r.height > area.Height()) {
        r.top = area.top;
        r.height = area.Height();
    }
    if (r.left + r.width > area.right) {
        r.left = area.right - r.width;
    }
    if (r.width > area.Width()) {
        r.left = area.left;
        r.width = area.Width();
    }
    return r;
}

} // namespace velmado::commands
