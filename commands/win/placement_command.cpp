#include "commands/win/placement_command.h"

#include "commands/placement_commands.h"
#include "common/placement.h"
#include "common/win/foreground.h"
#include "common/win/other_window.h"
#include "common/win/screen.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"

namespace velmado::commands {

void RunPlacementCommand(const win::Screen& screen, TargetWindow& target, int tag,
                         const std::wstring& command, int monitor, const common::Rect& area,
                         const Placer& place, UndoList& undo) {
    const PlacementCommand& placement = PlacementCommandOf(tag);
    if (area.Width() <= 0 || area.Height() <= 0) {
        return;
    }
    const HWND window = target.window;
    const bool maximized = IsZoomed(window) != FALSE;
    undo.Record({command, target.program, target.caption, target.className, target.rect, maximized,
                 placement.undo, reinterpret_cast<std::intptr_t>(window)});
    win::OtherWindow other(window);
    if (maximized) {
        // The command starts from a normal window where the maximised one was.
        other.Show(win::ShowCommand::Restore);
        win::ForceForeground(window);
        other.MoveTo(target.rect);
    }
    if (screen.IndexOfWindow(window) != monitor) {
        place(window, common::kTopLeftCorner, area);
    }
    if (placement.step != SizeStep::None) {
        target.rect = StepSize(target.rect, placement.step, area);
        win::ForceForeground(window);
        other.MoveTo(target.rect);
        return;
    }
    for (const int type : placement.types) {
        if (type != kNoPlacement) {
            place(window, type, area);
        }
    }
}

void UndoPlacement(UndoList& undo, HWND target, bool offscreenCheck) {
    const UndoEntry* entry = undo.Find(reinterpret_cast<std::intptr_t>(target));
    if (entry == nullptr || !win::IsNormalTopWindow(target, offscreenCheck)) {
        return;
    }
    win::OtherWindow other(target);
    // A restore only requested leaves the maximised rectangle to read: the undo waits.
    if (IsZoomed(target) && other.Show(win::ShowCommand::Restore) != win::Change::Done) {
        return;
    }
    const auto current = win::GetWindowXYWH(target);
    if (!current) {
        return;
    }
    const UndoEntry taken = *undo.Take(reinterpret_cast<std::intptr_t>(target));
    win::ForceForeground(target);
    other.MoveTo(UndoRectangle(taken, *current));
    if (taken.maximized) {
        other.Show(win::ShowCommand::Maximize);
    }
}

} // namespace velmado::commands
