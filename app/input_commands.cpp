// The hotkeys, the mouse hook with its gestures and the wheel, and the window list, wired to the
// commands of the other features they trigger.
#include "app/tray_form.h"
#include "app/program.h"
#include "workarea/win/work_areas.h"

#include "app/tray/tray_text.h"
#include "commands/win/window_state_commands.h"

namespace velmado::app {

input::MouseCommandsContext TrayForm::MouseContext() {
    using commands::TargetWindow;
    return {.config = config_,
            .workAreas = areas_,
            .files = program_.files,
            .resident = Resident(),
            .form = [this] { return form_.Handle(); },
            .lookUpTarget = [this](HWND aimed) { return windowCommands_.Proc_SelectTarget(aimed); },
            .menus = menus_,
            .modalDialogOpen = [this] { return !tray_.Icon().Enabled(); },
            .windowMenu = [this](HWND window) { windowCommands_.Proc_DirectPopUp(window); },
            .placement =
                [this](int tag, const TargetWindow& target) {
                    windowCommands_.PPWinMenuClick(tag, target, true);
                },
            .hide = [this](const TargetWindow& target) { hidden_.PPHideClick(target); },
            .toggleTopmost =
                [this](const TargetWindow& target) {
                    commands::ToggleTopmost(target.window, rules_.ListBoxTop);
                },
            .trayMinimize = [this](const TargetWindow& target) { hidden_.PPTaskTrayClick(target); },
            .setTransparency =
                [this](const TargetWindow& target, int item) {
                    commands::SetTransparency(target.window, item, rules_.ListBoxTrans);
                },
            .shadeOrUnshade = [this](HWND aimed) { hidden_.ShadeOrUnshade(aimed); },
            .showDeskTop =
                [this] {
                    if (ui::MenuItem& item = tray_.Item(TrayItem::PPShowDeskTop); item.OnClick) {
                        item.OnClick(item);
                    }
                },
            .runPass = [this](const rules::PassRequest& request) { return RunPass(request); },
            .windowList =
                [this](HWND anchor, input::WindowListMode mode) {
                    return windowList_.Proc_WindowListPopup(anchor, mode);
                },
            .actionFlash = [this](int image) { tray_.Proc_ActionTrayIcon(image); },
            .actionFlashing = [this] { return tray_.ActionFlashing(); },
            .images = {.up = kTrayImageWheelUp,
                       .down = kTrayImageWheelDown,
                       .forwardedUp = kTrayImageWheelForwardedUp,
                       .forwardedDown = kTrayImageWheelForwardedDown},
            .settingsDialog = {.open = [this] { return hotkeys_.SettingsDialogOpen(); },
                               .offerProgram =
                                   [this](const std::wstring& program) {
                                       hotkeys_.OfferProgram(program);
                                   },
                               .offerWheeled =
                                   [this](const input::WheeledWindow& window) {
                                       hotkeys_.OfferWheeled(window);
                                   }},
            .errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); }};
}

input::WindowListCommandsContext TrayForm::WindowListContext() {
    return {.config = config_,
            .screen = screen_,
            .form = [this] { return form_.Handle(); },
            .menus = menus_,
            .mainTimer = mainTimer_.Timer(),
            .runPass = [this](const rules::PassRequest& request) { return RunPass(request); },
            .shadedBy = [this](HWND window) { return hidden_.ShadedBy(window); },
            .windowMenu = [this](HWND window) { windowCommands_.Proc_DirectPopUp(window); },
            .placement = [this] { return windowCommands_.CursorPlacementSetting(); }};
}

input::HotkeyCommandsContext TrayForm::HotkeyContext() {
    return {
        .config = config_,
        .screen = screen_,
        .files = program_.files,
        .resident = Resident(),
        .lists = mouse_.Lists(),
        .lastWheeled = mouse_.LastWheeled(),
        .snapRange = [this] { return snapForm_.Settings().snapRange; },
        .hotKey = [this](int id) { HookHotKeyHotKey(id); },
        .modalDialog = [this](const std::function<void()>& dialog) { ModalSettingsDialog(dialog); },
        .shadeSwitchedOff = [this] { hidden_.GiveBackShaded(); },
        .saveConfig = [this] { Proc_ConfigSave(); },
        .errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); }};
}

} // namespace velmado::app
