#pragma once
// The 24 placement commands of the window menu: which standard placements each applies, or which
// side it grows or shrinks by 10 pixels, and what its undo restores.
#include <array>

#include "common/geometry.h"

namespace velmado::commands {

// What undoing a command restores; the numbers are those of the undo entries.
enum class UndoKind : int {
    PositionAndSize = 0,
    Position = 1,
    Size = 2,
};

enum class SizeStep {
    None,
    Taller,   // height + 10
    Shorter,  // height - 10
    Wider,    // width + 10
    Narrower, // width - 10
};

inline constexpr int kNoPlacement = -1;

struct PlacementCommand {
    // Placement types (common/placement.h) applied in this order; kNoPlacement for none.
    std::array<int, 2> types{kNoPlacement, kNoPlacement};
    SizeStep step = SizeStep::None;
    UndoKind undo = UndoKind::PositionAndSize;
};

inline constexpr int kPlacementCommandCount = 24;
inline constexpr int kSizeStepPixels = 10;

// The command of a menu tag 0..23; std::out_of_range for any other tag.
const PlacementCommand& PlacementCommandOf(int tag);

// A window grown or shrunk by one step and then kept inside `area`: pushed back in where it sticks
// out past the right or bottom edge, and cut to the area's size where it is larger. A side never
// becomes negative; below that the system's minimum window size decides.
common::XYWH StepSize(const common::XYWH& window, SizeStep step, const common::Rect& area);

} // namespace velmado::commands
