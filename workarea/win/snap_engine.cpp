#include "workarea/win/snap_engine.h"

#include <algorithm>
#include <string_view>

#include "common/entry_list.h"
#include "common/text.h"
#include "common/win/other_window.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "workarea/win/work_areas.h"
#include "workarea/window_entries.h"

namespace velmado::workarea {

namespace {

constexpr int kFarCoordinate = 9999;
// The processed windows are kept for the run, newest first; the oldest go beyond this many
// entries (three per window), so that a long session does not grow the list without end.
constexpr std::size_t kMaxExecuted = 999;
// Style bits below the state byte (visible, minimised, disabled ...): all clear in windows that
// are no frame at all.

bool MouseButtonDown() {
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 ||
           (GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0;
}

// A screen saver's window: its program's extension.
bool IsScreenSaver(std::wstring_view program) {
    return program.size() >= 4 &&
           common::EqualIgnoringAsciiCase(program.substr(program.size() - 4), L".SCR");
}

bool OnAMonitor(int x, int y) {
    return MonitorFromPoint({x, y}, MONITOR_DEFAULTTONULL) != nullptr;
}

// The monitor nearest to the window's rectangle, as Screen::IndexOfWindow finds it.
int MonitorOf(const win::Screen& screen, const common::Rect& rect) {
    return std::max(screen.IndexOfRect(rect), 0);
}

} // namespace

bool SnapEngine::Func_SetPosWindow(HWND window, int type, const common::Rect& area) {
    const auto id = reinterpret_cast<std::uintptr_t>(window);
    if (!budget_.Allows(id)) {
        return false;
    }
    const std::optional<common::XYWH> current = win::GetWindowXYWH(window);
    if (!current) {
        return false;
    }
    const common::XYWH placed = PositionInArea(type, area, *current);
    if (!win::PlacementFits(placed)) {
        return false;
    }
    if (win::MoveAndConfirm(window, placed)) {
        budget_.Succeeded();
        return true;
    }
    budget_.Failed(id);
    return false;
}

// Windows the watch never touches: while a mouse button is down (the user is at work), hidden,
// minimised, disabled, off the monitors, tiny, a screen saver, no frame at all, or a full-screen
// program. The pass has found the window visible, titled and not minimised just now; its style,
// read once, tells whether that still holds.
bool SnapEngine::Skipped(const std::wstring& program, const common::Rect& rect,
                         LONG_PTR style) const {
    if (MouseButtonDown() || (style & WS_VISIBLE) == 0 || (style & WS_MINIMIZE) != 0 ||
        (style & WS_DISABLED) != 0 || win::IsBareStyle(style)) {
        return true;
    }
    const RECT r = win::ToRECT(rect);
    if (hooks.offscreenCheck && hooks.offscreenCheck() &&
        (MonitorFromRect(&r, MONITOR_DEFAULTTONULL) == nullptr ||
         ((style & WS_MAXIMIZE) == 0 &&
          win::IsRectOffscreen(rect.left, rect.top, rect.Width(), rect.Height())))) {
        return true;
    }
    if (rect.left < -kFarCoordinate || rect.left > kFarCoordinate || rect.top < -kFarCoordinate ||
        rect.top > kFarCoordinate || rect.Height() < GetSystemMetrics(SM_CYSIZE) ||
        rect.Width() < GetSystemMetrics(SM_CXSIZE) || IsScreenSaver(program)) {
        return true;
    }
    // Covering its whole monitor without a sizing border: a full-screen program.
    if ((style & WS_THICKFRAME) != 0) {
        return false;
    }
    const common::Rect monitor = areas_.Screen().Bounds(MonitorOf(areas_.Screen(), rect));
    return rect.Width() >= monitor.Width() && rect.Height() >= monitor.Height();
}

// A window whose place a rule fixes stays where the rule puts it, as long as that lies on
// switched-on monitors.
bool SnapEngine::HeldByRule(HWND window, const std::wstring& program, const std::wstring& caption,
                            const std::wstring& className, const common::Rect& rect) const {
    if (!hooks.ruleFixesPlace || !hooks.ruleFixesPlace(window, program, caption, className)) {
        return false;
    }
    if (!OnAMonitor(rect.left, rect.top)) {
        return true;
    }
    if (!areas_.Enabled(MonitorOf(areas_.Screen(), rect))) {
        return false;
    }
    const int corner = areas_.Screen().IndexAtPoint({rect.right, rect.bottom});
    return corner == -1 || areas_.Enabled(corner);
}

common::Rect SnapEngine::AreaOf(int monitor) const {
    if (!areas_.Enabled(monitor)) {
        monitor = areas_.Model().Primary();
    }
    const common::Rect area = areas_.Area(monitor);
    if (hooks.taskbarHidden && hooks.taskbarHidden() && !win::IsTaskbarAutoHide() &&
        win::IsTaskbarAlwaysOnTop()) {
        const win::TaskbarPosition taskbar = win::GetTaskbarEdge();
        return WidenOverTaskbar(area, taskbar.edge, taskbar.rect);
    }
    return area;
}

void SnapEngine::NoteExecuted(const std::wstring& program, const std::wstring& caption,
                              const std::wstring& className) {
    const auto entries = WindowEntryForms(program, className, caption);
    bool added = false;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        added = common::AddAtTop(executed_, *it) || added;
    }
    if (executed_.size() > kMaxExecuted) {
        executed_.resize(kMaxExecuted);
    }
    if (added && hooks.executedChanged) {
        hooks.executedChanged();
    }
}

void SnapEngine::Proc_MoveWindow(HWND window, const std::wstring& program,
                                 const std::wstring& caption, const std::wstring& className,
                                 const common::Rect& rect) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    if (Skipped(program, rect, style) ||
        (!disabled_.empty() &&
         IsExcluded(disabled_, WindowEntryForms(program, className, caption))) ||
        HeldByRule(window, program, caption, className, rect)) {
        return;
    }
    const int monitor = MonitorOf(areas_.Screen(), rect);
    bool remaximise = false;
    if ((style & WS_MAXIMIZE) != 0) {
        if (!areas_.Enabled(monitor)) {
            // It fills a monitor that is off limits: it is maximised again on the primary one.
            win::OtherWindow(window).Show(win::ShowCommand::Restore);
            remaximise = true;
        } else if (settings_.maxDisable) {
            return;
        }
    }
    const common::Rect area = AreaOf(monitor);
    bool moved = false;
    if ((style & WS_MAXIMIZE) != 0 && !remaximise) {
        if (MaximisedNeedsRefit(rect, area, GetSystemMetrics(SM_CYFRAME))) {
            win::OtherWindow(window).MoveTo({area.left, area.top, area.Width(), area.Height()});
            moved = true;
        }
    } else {
        for (const int type : PlacementsIntoArea(rect, area)) {
            moved = Func_SetPosWindow(window, type, area);
        }
    }
    if (moved) {
        if (hooks.workAreaApplied) {
            hooks.workAreaApplied();
        }
        NoteExecuted(program, caption, className);
    }
    // Also when the move was refused: the window is not left restored where it was.
    if (remaximise) {
        win::OtherWindow(window).Show(win::ShowCommand::Maximize);
    }
}

void SnapEngine::MoveSizeStart(HWND window, const common::Rect& rect) {
    drag_.Started(reinterpret_cast<std::uintptr_t>(window), rect, clock());
}

void SnapEngine::MoveSizeEnd(HWND window) {
    const std::optional<FinishedDrag> drag =
        drag_.Ended(reinterpret_cast<std::uintptr_t>(window), clock());
    if (!drag) {
        return; // its start went unseen: another window's start would throw or snap it
    }
    Proc_MoveWindowSpeed(window, *drag);
    Proc_Constraints(window);
    Proc_Snap(window, drag->before);
}

void SnapEngine::Proc_MoveWindowSpeed(HWND window, const FinishedDrag& drag) {
    if (!settings_.inertia || !WatchOn()) {
        return;
    }
    const std::optional<common::Rect> now = win::GetWindowRectChecked(window);
    if (!now || win::IsCoreOrEmptyFrame(window, win::WindowClass(window))) {
        return;
    }
    const std::optional<int> factor = InertiaFactor(drag.milliseconds);
    if (!factor) {
        return;
    }
    const common::Point target = InertiaTarget(*now, drag.before, *factor);
    const int monitor =
        areas_.Screen().IndexOf(MonitorFromPoint({target.x, target.y}, MONITOR_DEFAULTTONEAREST));
    const common::Point corner =
        KeepCornerInArea(target, areas_.Area(std::max(monitor, 0)), now->Width(), now->Height());
    // Where a move was only requested, the window cannot be looked at there yet.
    if (win::OtherWindow(window).MoveTo({corner.x, corner.y, now->Width(), now->Height()}) ==
        win::Change::Done) {
        win::RescueOffscreenWindow(window);
    }
}

void SnapEngine::Proc_Constraints(HWND window) {
    if (!WatchOn() || settings_.minimumSize == MinimumSize::None) {
        return;
    }
    const std::optional<common::XYWH> now = win::GetWindowXYWH(window);
    if (!now || (GetWindowLongPtrW(window, GWL_STYLE) & WS_THICKFRAME) == 0) {
        return;
    }
    const win::WindowIdentity identity = win::GetWindowIdentity(window);
    if (IsExcluded(disabled_,
                   WindowEntryForms(identity.programPath, identity.className, identity.caption)) ||
        win::IsCoreOrEmptyFrame(window, win::WindowClass(window))) {
        return;
    }
    const win::Screen& screen = areas_.Screen();
    const common::Rect system = screen.WorkArea(screen.IndexOfWindow(window));
    bool done = false;
    for (const int type :
         MinimumSizePlacements(*now, system, static_cast<int>(settings_.minimumSize))) {
        done = Func_SetPosWindow(window, type, system) || done;
    }
    if (done && hooks.workAreaApplied) {
        hooks.workAreaApplied();
    }
}

void SnapEngine::Proc_Snap(HWND window, const common::Rect& before) {
    const int range = settings_.snapRange;
    const std::optional<common::Rect> now = win::GetWindowRectChecked(window);
    if (range <= 0 || !now || win::IsCoreOrEmptyFrame(window, win::WindowClass(window))) {
        return;
    }
    const common::Rect area = AreaOf(areas_.Screen().IndexOfWindow(window));
    bool snapped = false;
    if (now->Width() == before.Width() && now->Height() == before.Height()) {
        if (const std::optional<int> edge = SnapAfterMove(*now, before, area, range)) {
            snapped = Func_SetPosWindow(window, *edge, area);
        }
    } else if (const std::optional<common::Rect> extended =
                   SnapAfterResize(*now, before, area, range)) {
        snapped = win::OtherWindow(window).MoveTo({extended->left, extended->top, extended->Width(),
                                                   extended->Height()}) != win::Change::Failed;
    }
    if (snapped && hooks.snapped) {
        hooks.snapped();
    }
}

} // namespace velmado::workarea
