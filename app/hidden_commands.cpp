// The wiring of the hidden windows, the dual desktop, the window shade and the tray: their menu
// items, and where the rules and the event hook reach them.
#include "app/tray_form.h"
#include "app/program.h"
#include "workarea/win/work_areas.h"

#include "app/tray/tray_text.h"

namespace velmado::app {

hidden::HiddenCommandsContext TrayForm::HiddenContext() {
    return {.config = config_,
            .workAreas = areas_,
            .files = program_.files,
            .lookUpTarget = [this](HWND aimed) { return windowCommands_.Proc_SelectTarget(aimed); },
            .runPass = [this](const rules::PassRequest& request) { return RunPass(request); },
            .errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); },
            .actionFlash = [this](int image) { tray_.Proc_ActionTrayIcon(image); },
            .trayImage = [this](int image) { return tray_.Image(image); },
            .fallbackImage = kTrayImageDualDeskTop,
            .shadeImage = kTrayImageShade,
            .trayIconStateChanged = [this] { tray_.Proc_TrayIconState(); }};
}

void TrayForm::BindHiddenCommands() {
    using enum commands::WindowMenuItem;
    auto onWindowMenu = [this](commands::WindowMenuItem id, void (hidden::HiddenCommands::*command)(
                                                                const commands::TargetWindow&)) {
        windowCommands_.Bind(id,
                             [this, command](ui::MenuItem&, const commands::TargetWindow& target) {
                                 (hidden_.*command)(target);
                             });
    };
    onWindowMenu(PPHide, &hidden::HiddenCommands::PPHideClick);
    onWindowMenu(PPTaskTray, &hidden::HiddenCommands::PPTaskTrayClick);
    onWindowMenu(PPShade, &hidden::HiddenCommands::PPShadeClick);
    windowCommands_.Bind(PPMinTray,
                         [this](ui::MenuItem& sender, const commands::TargetWindow& target) {
                             hidden_.PPMinTrayClick(sender.Checked(), target);
                         });

    auto onTray = [this](TrayItem id, void (hidden::HiddenCommands::*command)()) {
        tray_.Item(id).OnClick = [this, command](ui::MenuItem&) { (hidden_.*command)(); };
    };
    onTray(TrayItem::PPShowHide, &hidden::HiddenCommands::PPShowHideClick);
    onTray(TrayItem::PPAllHide, &hidden::HiddenCommands::PPAllHideClick);
    onTray(TrayItem::PPShowAllHide, &hidden::HiddenCommands::PPShowAllHideClick);
    onTray(TrayItem::PPShowAllHideTW, &hidden::HiddenCommands::PPShowAllHideTWClick);
    onTray(TrayItem::PPDualDeskTop, &hidden::HiddenCommands::PPDualDeskTopClick);

    eventHook_.OnMinimizeStart = [this](HWND window) { hidden_.Proc_MinTray(window); };
    rules_.engine.hooks.hideWindow = [this](HWND window, const common::XYWH& rect,
                                            const std::wstring& className,
                                            const std::wstring& caption) {
        hidden_.Proc_HideWindow(window, caption, className, rect);
    };
    rules_.engine.hooks.isHiddenByProgram = [this](HWND window) {
        return hidden_.Func_FindItemHide(window) != -1;
    };
    rules_.engine.hooks.isInHideLog = [this](HWND window) { return hidden_.InHideLog(window); };
}

} // namespace velmado::app
