// The desktop and the shell wired to the tray menu, the rules and the main form: the desktop icon
// positions, the window layouts, the taskbar, the start button, the desktop icon view, the screen
// saver and the monitors' power.
#include "app/tray_form.h"
#include "app/program.h"
#include "workarea/win/work_areas.h"

#include "desktop/desktop_icons.h"

namespace velmado::app {

desktop::DesktopContext TrayForm::DesktopContext() {
    return {
        .config = config_,
        .workAreas = areas_,
        .files = program_.files,
        .items =
            [this] {
                return desktop::DesktopItems{.transTaskBar = tray_.Item(TrayItem::PPTransTaskBar),
                                             .transStartMenu =
                                                 tray_.Item(TrayItem::PPTransStartMenu),
                                             .startButton = tray_.Item(TrayItem::PPStartButton),
                                             .deskTopIcon = tray_.Item(TrayItem::PPDeskTopIcon),
                                             .dtpIconLoad = tray_.Item(TrayItem::PPDTPIconLoad),
                                             .deskTopTrans = tray_.Item(TrayItem::PPDeskTopTrans),
                                             .deskTopSmall = tray_.Item(TrayItem::PPDeskTopSmall),
                                             .deskTopColor = tray_.Item(TrayItem::PPDeskTopColor),
                                             .transTaskBarLevels = tray_.Arrays().MPPTransTaskBar,
                                             .startButtonModes = tray_.Arrays().MPPStartButton};
            },
        .translucentWindows = rules_.ListBoxTrans,
        .owner = [this] { return form_.Handle(); },
        .runPass = [this](const rules::PassRequest& request) { return RunPass(request); },
        .modalDialog = [this](const std::function<void()>& dialog) { ModalSettingsDialog(dialog); },
        .saveConfig = [this] { Proc_ConfigSave(); },
        .hideLog = [this](HWND window) { return hidden_.Proc_AddHideLog(window); },
        .errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); }};
}

void TrayForm::BindDesktopCommands() {
    auto on = [this](TrayItem id, std::function<void()> action) {
        tray_.Item(id).OnClick = [action = std::move(action)](ui::MenuItem&) { action(); };
    };
    on(TrayItem::PPDTPIconLoad, [this] { desktop_.PPDTPIconLoadClick(); });
    on(TrayItem::PPDTPIconSave, [this] { desktop_.PPDTPIconSaveClick(); });
    on(TrayItem::PPDTPIcondefaultSave,
       [this] { desktop_.Proc_DTPIcon(desktop::kDefaultIconSection, false); });
    on(TrayItem::PPDTPIcondefaultLoad,
       [this] { desktop_.Proc_DTPIcon(desktop::kDefaultIconSection, true); });
    on(TrayItem::PPDTPWinSave, [this] { desktop_.PPDTPWinSaveClick(); });
    on(TrayItem::PPDTPWinSaveAs, [this] { desktop_.PPDTPWinSaveAsClick(); });
    on(TrayItem::PPDTPWinLoadAs, [this] { desktop_.PPDTPWinLoadAsClick(); });
    auto onEach = [](const std::vector<ui::MenuItem*>& items, std::function<void(int tag)> action) {
        for (ui::MenuItem* item : items) {
            if (item != nullptr) {
                item->OnClick = [action](ui::MenuItem& sender) { action(sender.tag); };
            }
        }
    };
    onEach(tray_.Arrays().MPPDTPWinLoad, [this](int tag) { desktop_.PPDTPWinLoadClick(tag); });

    // The taskbar and the start button; switches whose check the click has turned.
    auto onCheck = [this](TrayItem id, std::function<void(bool)> action) {
        tray_.Item(id).OnClick = [action = std::move(action)](ui::MenuItem& sender) {
            action(sender.Checked());
        };
    };
    on(TrayItem::PPHideTaskBar, [this] { desktop_.PPHideTaskBarClick(); });
    onEach(tray_.Arrays().MPPTransTaskBar,
           [this](int tag) { desktop_.PPTransTaskBarSubClick(tag); });
    onCheck(TrayItem::PPTransStartMenu,
            [this](bool checked) { desktop_.PPTransStartMenuClick(checked); });
    onEach(tray_.Arrays().MPPStartButton, [this](int tag) { desktop_.PPStartButtonClick(tag); });

    // The desktop icon view.
    onCheck(TrayItem::PPDeskTopHide,
            [this](bool checked) { desktop_.PPDeskTopHideClick(checked); });
    onCheck(TrayItem::PPDeskTopSmall,
            [this](bool checked) { desktop_.PPDeskTopSmallClick(checked); });
    onCheck(TrayItem::PPDeskTopTrans,
            [this](bool checked) { desktop_.PPDeskTopTransClick(checked); });
    onCheck(TrayItem::PPDeskTopColorEnabled,
            [this](bool checked) { desktop_.PPDeskTopColorEnabledClick(checked); });
    on(TrayItem::PPDeskTopColor, [this] { desktop_.PPDeskTopColorClick(); });

    // The screen saver and the monitors.
    onCheck(TrayItem::PPSCREnabled, [this](bool checked) { desktop_.PPSCREnabledClick(checked); });
    on(TrayItem::PPScrExe,
       [this] { desktop_.RunSystemCommandLater(desktop::ScreenSaverCommand()); });
    on(TrayItem::PPMonPow,
       [this] { desktop_.RunSystemCommandLater(desktop::MonitorsOffCommand()); });
    rules_.engine.hooks.hideTaskbar = [this] { desktop_.HideTaskbarForRule(); };
}

} // namespace velmado::app
