// The hotkeys' switchboard: each runs the command of its id on the window in front, as the menus
// would.
#include "app/tray_form.h"
#include "app/program.h"

#include "common/win/foreground.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "ui/win/application.h"

namespace velmado::app {

// A hotkey while one of the program's menus is open only closes that menu.
void TrayForm::HookHotKeyHotKey(int index) {
    if (menus_.AnyOpen()) {
        menus_.CloseAll();
        return;
    }
    // As for a click on the tray icon, the program's windows come to the front, so that the
    // target lookup finds the window that was in front below them.
    win::ForceForeground(ui::Application::Instance().Handle());
    win::ForceForeground(form_.Handle());
    POINT cursor{};
    GetCursorPos(&cursor);
    const std::optional<config::HotkeyId> id = config::HotkeyFromId(index);
    if (!id) {
        return;
    }
    using enum config::HotkeyId;
    switch (*id) {
    case Menu:
        windowCommands_.PopupAtTarget(cursor);
        break;
    case RightMenu:
        if (const std::optional<POINT> at = windowCommands_.HotkeyMenuPoint(cursor)) {
            tray_.Menu().Popup(at->x, at->y);
        }
        break;
    case SnapEnabled:
        tray_.ToggleOption(TrayItem::PPSnapEnable);
        break;
    case TaskBar:
        desktop_.PPHideTaskBarClick();
        break;
    case Hide:
        windowCommands_.ActOnTarget(
            nullptr, [this](const commands::TargetWindow& target) { hidden_.PPHideClick(target); });
        break;
    case HideWindow:
        hidden_.PPShowHideClick();
        break;
    case AllHide:
        hidden_.PPAllHideClick();
        break;
    case AllShow:
        hidden_.PPShowAllHideClick();
        break;
    case DualWindow:
        // The list of the set that does not show.
        if (config_.PPDualDeskTop) {
            hidden_.ShowOtherDeskTopList();
        }
        break;
    case DualDeskTop:
        if (config_.PPDualDeskTop) {
            hidden_.Proc_ChangeDeskTop();
        }
        break;
    case Tray:
        windowCommands_.ActOnTarget(nullptr, [this](const commands::TargetWindow& target) {
            hidden_.PPTaskTrayClick(target);
        });
        break;
    case WindowList:
        windowList_.Proc_WindowListPopup(form_.Handle(), input::WindowListMode::Activation);
        break;
    case MonitorNext:
    case MonitorPrev:
        windowCommands_.MonitorHotKey(*id == MonitorNext);
        break;
    case MonitorMain:
        windowCommands_.PPMonitorAllClick(win::TaskbarMonitorIndex(screen_));
        break;
    case DeskTopIcon:
        tray_.ToggleOption(TrayItem::PPDeskTopHide);
        break;
    case WindowListW:
        // The target the last lookup found (the main timer keeps it up to date).
        windowList_.Proc_WindowListPopup(windowCommands_.TargetRecord().window,
                                         input::WindowListMode::WindowMenu);
        break;
    case Direct:
        directForm_.PPDirectClick();
        break;
    case MonitorSwap:
        // As the tray menu offers it: with exactly two monitors.
        tray_.Item(TrayItem::PPMonitorSwap).visible = screen_.MonitorCount() == 2;
        if (tray_.Item(TrayItem::PPMonitorSwap).visible) {
            windowCommands_.PPMonitorSwapClick();
        }
        break;
    case DeskTopIconLoad:
        desktop_.HotkeyDTPIconLoad();
        break;
    }
}

} // namespace velmado::app
