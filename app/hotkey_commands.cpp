// The hotkeys' switchboard: each runs the command of its id on the window in front, as the menus
// would.
#include "app/tray_form.h"

#include "common/win/foreground.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "input/hotkeys.h"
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
        PopupAtTarget(true, cursor);
        break;
    case RightMenu:
        PopupAtTarget(false, cursor);
        break;
    case SnapEnabled:
        ToggleOption(TrayItem::PPSnapEnable);
        break;
    case TaskBar:
        PPHideTaskBarClick();
        break;
    case Hide:
        if (const auto target = Proc_SelectTarget(nullptr); target && target->window != nullptr) {
            PPHideClick(*target);
        }
        break;
    case HideWindow:
        PPShowHideClick();
        break;
    case AllHide:
        PPAllHideClick();
        break;
    case AllShow:
        hiddenWindows_.Proc_ShowAllHide();
        break;
    case DualWindow:
        // The list of the set that does not show.
        if (config_.PPDualDeskTop) {
            hideForm_.ShowList(hidden::OtherDeskTop(MDeskTopC));
        }
        break;
    case DualDeskTop:
        if (config_.PPDualDeskTop) {
            Proc_ChangeDeskTop();
        }
        break;
    case Tray:
        if (const auto target = Proc_SelectTarget(nullptr); target && target->window != nullptr) {
            PPTaskTrayClick(*target);
        }
        break;
    case WindowList:
        windowList_.Proc_WindowListPopup(form_.Handle(), input::WindowListMode::Activation);
        break;
    case MonitorNext:
    case MonitorPrev:
        MonitorHotKey(*id == MonitorNext);
        break;
    case MonitorMain:
        PPMonitorAllClick(win::TaskbarMonitorIndex());
        break;
    case DeskTopIcon:
        HotkeyDeskTopIcons();
        break;
    case WindowListW:
        // The target the last lookup found (the main timer keeps it up to date).
        windowList_.Proc_WindowListPopup(target_.window, input::WindowListMode::WindowMenu);
        break;
    case Direct:
        PPDirectClick();
        break;
    case MonitorSwap:
        // As the tray menu offers it: with exactly two monitors.
        Item(TrayItem::PPMonitorSwap).visible = win::Screen::Get().MonitorCount() == 2;
        if (Item(TrayItem::PPMonitorSwap).visible) {
            PPMonitorSwapClick();
        }
        break;
    case DeskTopIconLoad:
        HotkeyDTPIconLoad();
        break;
    }
}

void TrayForm::PopupAtTarget(bool windowMenu, POINT cursor) {
    const std::optional<commands::TargetWindow> target = Proc_SelectTarget(nullptr);
    if (!target) {
        return;
    }
    POINT at = cursor;
    if (target->window != nullptr) {
        at = {target->rect.left + 16, target->rect.top + GetSystemMetrics(SM_CYCAPTION)};
        if (windowMenu) {
            SetCursorPos(at.x, at.y);
        }
    }
    if (windowMenu) {
        PopupWindowMenu(*target, false, at);
    } else {
        PPRMenu.Popup(at.x, at.y);
    }
}

// The target moves to the farthest monitor after (or before) its own among those the window menu
// offers.
void TrayForm::MonitorHotKey(bool next) {
    const std::optional<commands::TargetWindow> target = Proc_SelectTarget(nullptr);
    if (!target || target->window == nullptr) {
        return;
    }
    std::vector<bool> offered;
    for (const ui::MenuItem* entry : windowMenuArrays_.MPPMon) {
        offered.push_back(entry->visible);
    }
    const int current = win::MonitorIndexOfWindow(target->window);
    const std::optional<int> monitor =
        next ? input::NextMonitor(current, offered, win::Screen::Get().MonitorCount())
             : input::PreviousMonitor(current, offered);
    if (monitor) {
        PPMonClick(*monitor, *target);
    }
}

} // namespace velmado::app
