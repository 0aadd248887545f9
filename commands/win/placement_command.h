#pragma once
// The placement commands of the window menu on the target window, and their undo.
#include <windows.h>

#include <functional>
#include <string>

#include "commands/target_window.h"
#include "commands/undo_list.h"
#include "common/geometry.h"
#include "common/win/screen.h"

namespace velmado::commands {

// Places a window by placement type inside an area (the work-area form's one placement); true
// when the window lies there.
using Placer = std::function<bool(HWND window, int type, const common::Rect& area)>;

// The placement command `tag` 0..23 (`command` is its menu caption) on the target, inside `area`,
// the area of monitor `monitor`. The target's place before goes to the undo list. A maximised
// target is first restored to the rectangle it had at the lookup; a target on another monitor
// first goes to the area's top-left corner. The size steps change the target record's rectangle,
// so that repeated steps add up; the placements go through `place`. Nothing happens for an empty
// area.
void RunPlacementCommand(const win::Screen& screen, TargetWindow& target, int tag,
                         const std::wstring& command, int monitor, const common::Rect& area,
                         const Placer& place, UndoList& undo);

// Puts the target back as its undo entry says, once: its place, its size or both, maximised
// again when it was. Nothing for a window that is gone, hidden or minimised (or, with
// `offscreenCheck`, off all monitors).
void UndoPlacement(UndoList& undo, HWND target, bool offscreenCheck);

} // namespace velmado::commands
