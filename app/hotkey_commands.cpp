// The hotkeys: registered while the program runs resident and no dialog of it is open, each
// running the command of its id on the window in front, as the menus would; their settings dialog
// with the mouse hook's and the wheel's, and the system's X-Mouse behaviour.
#include "app/tray_form.h"

#include <tuple>

#include "config/win/system_settings.h"
#include "common/win/foreground.h"
#include "common/win/os_version.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "input/hotkeys.h"
#include "input/win/hotkey_form.h"
#include "storage/win/text_files.h"
#include "ui/win/application.h"

namespace velmado::app {

void TrayForm::BindHotKeys() {
    // The main form takes the foreground itself, after the open-menu check.
    HookHotKey.activate = false;
    HookHotKey.owner = form_.Handle();
    HookHotKey.OnHotKey = [this](int index) { HookHotKeyHotKey(index); };
}

void TrayForm::Proc_RegisterHotKeys() {
    if (!Resident()) {
        return;
    }
    for (const config::HotkeyEntry& hotkey : config::kHotkeys) {
        const std::wstring& text = config_.hotkeys[config::HotkeyIndex(hotkey.id)];
        if (!text.empty()) {
            HookHotKey.Add(static_cast<int>(hotkey.id), ui::TextToShortCut(text));
        }
    }
}

void TrayForm::Proc_UnregisterHotKeys() {
    if (!Resident()) {
        return;
    }
    for (const config::HotkeyEntry& hotkey : config::kHotkeys) {
        if (!config_.hotkeys[config::HotkeyIndex(hotkey.id)].empty()) {
            HookHotKey.Delete(static_cast<int>(hotkey.id));
        }
    }
}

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
        desktop_.PPHideTaskBarClick();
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
        Proc_WindowListPopup(form_.Handle(), input::WindowListMode::Activation);
        break;
    case MonitorNext:
    case MonitorPrev:
        MonitorHotKey(*id == MonitorNext);
        break;
    case MonitorMain:
        PPMonitorAllClick(win::TaskbarMonitorIndex());
        break;
    case DeskTopIcon:
        ToggleOption(TrayItem::PPDeskTopHide);
        break;
    case WindowListW:
        // The target the last lookup found (the main timer keeps it up to date).
        Proc_WindowListPopup(target_.window, input::WindowListMode::WindowMenu);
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
        desktop_.HotkeyDTPIconLoad();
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

// "ホットキーとマウス設定": the dialog works on the settings as they are, the X-Mouse values
// taken from the system unless the program keeps them; whatever it changed takes effect when it
// closes, the hotkeys first.
void TrayForm::PPConfigHotkeyClick() {
    Proc_XMouseUpkeep();
    if (!config_.FXAllways) {
        config::TakeXMouseFromSystem(config_, config::ReadXMouseSystem());
    }
    const auto xMouse = [this] {
        return std::tuple(config_.FXMouseAct, config_.FXMouseTop, config_.MXMouseSpeed,
                          config_.FFocus);
    };
    const auto xMouseBefore = xMouse();
    const bool shadeBefore = config_.FMBtnShade;
    ModalSettingsDialog([this] {
        input::HotkeyForm form(
            {.config = config_,
             .hookList = ListBoxHook,
             .mouseList = ListBoxMouse,
             .scrollList = ListBoxScroll,
             .files = program_.files,
             .hookEnabled = config_.PPHookEnabled,
             .version = win::SystemVersion(),
             .snapRange = snapForm_.Settings().snapRange,
             .lastWheeled = lastWheeled_,
             .errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); }});
        if (!form.Create(config_.MHotkeyPage)) {
            Proc_ErrorLog(L"ホットキーとマウス設定の画面を作成できませんでした");
            return;
        }
        FHotkeyWindow = true;
        hotkeyForm_ = &form;
        struct Closed {
            TrayForm& owner;
            ~Closed() {
                owner.FHotkeyWindow = false;
                owner.hotkeyForm_ = nullptr;
            }
        } closed{*this};
        config_.MHotkeyPage = form.ShowModal();
    });
    if (xMouse() != xMouseBefore) {
        Proc_ApplyXMouse();
    }
    // The shade switched off gives back what it shaded.
    if (shadeBefore && !config_.FMBtnShade) {
        windowShade_.GiveBackAll();
    }
    Proc_ConfigSave();
}

void TrayForm::Proc_ApplyXMouse() {
    config::ApplyXMouse(config_);
}

// The mouse hook's lists, from the files that exist.
void TrayForm::Proc_ProgramListsLoad() {
    const struct {
        std::vector<std::wstring>& list;
        const std::wstring& file;
    } lists[] = {{ListBoxScroll, program_.files.scrollIni},
                 {ListBoxMouse, program_.files.mouseIni},
                 {ListBoxHook, program_.files.hookIni}};
    for (const auto& [list, file] : lists) {
        list = storage::LoadListFromFile(file);
        std::erase_if(list, [](const std::wstring& entry) { return entry.empty(); });
    }
}

} // namespace velmado::app
