// The main tray icon wired to the main form: what its clicks and its menu ask of the features,
// the features' commands on its items, and the frame of the modal settings dialogs.
#include "app/tray_form.h"
#include "app/program.h"
#include "workarea/win/work_areas.h"

#include "app/tray/tray_text.h"
#include "app/win/about_box.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "ui/win/application.h"

namespace velmado::app {

app::TrayIconContext TrayForm::TrayIconContext() {
    return {
        .config = config_,
        .workAreas = areas_,
        .ruleFilePath = program_.ruleFilePath,
        .menus = menus_, // made after the tray menu it counts
        .form = [this] { return form_.Handle(); },
        .processing = [this] { return mainTimer_.Running(); },
        .tabletMode = [this] { return mainTimer_.TabletMode(); },
        .mouseHookInstalled = [this] { return mouse_.Installed(); },
        .countWindows =
            [this] { return RunPass(rules::pass::Normal{.countWindows = true}).windowCount; },
        .optionSwitched =
            [this](TrayItem item) {
                // Switching a new-window option lets it handle the open windows afresh.
                switch (item) {
                case TrayItem::PPMonCur:
                    windowCommands_.PPMonCurClick();
                    break;
                case TrayItem::PPMonMAX:
                    windowCommands_.PPMonMAXClick();
                    break;
                case TrayItem::PPHookEnabled:
                    mouse_.PPHookEnabledClick();
                    break;
                default:
                    break;
                }
            },
        .saveConfig = [this] { Proc_ConfigSave(); },
        .flashSound =
            [this](int image) {
                switch (image) {
                case kTrayImageRuleApplied:
                    return windowForm_.SoundWindow();
                case kTrayImageWorkAreaApplied:
                    return snapForm_.SoundWorkArea();
                case kTrayImageSnap:
                    return snapForm_.SoundSnap();
                case kTrayImageShade:
                    return windowForm_.SoundShade();
                default:
                    return std::wstring();
                }
            },
        .windowList =
            [this] {
                windowList_.Proc_WindowListPopup(win::Shell().desktopHost,
                                                 input::WindowListMode::WindowMenu);
            },
        .windowMenu = [this](POINT cursor) { windowCommands_.PopupAtCursor(cursor); },
        .prepareItems =
            [this](int windows) {
                hidden_.PrepareHiddenItems(windows,
                                           {.allHide = tray_.Item(TrayItem::PPAllHide),
                                            .showAllHide = tray_.Item(TrayItem::PPShowAllHide),
                                            .showAllHideTW = tray_.Item(TrayItem::PPShowAllHideTW),
                                            .dualDeskTop = tray_.Item(TrayItem::PPDualDeskTop)});
                PrepareDesktopEntries(tray_.Arrays(), config_, desktop_.PrepareDesktopItems());
            },
        .recentRuleFiles = [this]() -> std::vector<std::wstring>& { return rules_.store.Recent(); },
        .recentProfiles = [this]() -> std::vector<std::wstring>& {
            return display_.RecentProfiles();
        },
        .iconReturned =
            [this] {
                screen_.Refresh();
                display_.Proc_InitialMain();
            },
        .errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); }};
}

void TrayForm::BindTrayCommands() {
    rules_.engine.hooks.actionFlash = [this] { tray_.Proc_ActionTrayIcon(kTrayImageRuleApplied); };
    auto on = [this](TrayItem id, std::function<void(ui::MenuItem&)> action) {
        tray_.Item(id).OnClick = std::move(action);
    };
    OnEachClick(tray_.Arrays().MPPWindowFile, [this](ui::MenuItem& sender) {
        windowForm_.Proc_WindowFileChange(static_cast<std::size_t>(sender.tag));
    });
    OnEachClick(tray_.Arrays().MPPMonitorAll,
                [this](ui::MenuItem& sender) { windowCommands_.PPMonitorAllClick(sender.tag); });
    OnEachClick(tray_.Arrays().MPPMonEnabled, [this](ui::MenuItem& sender) {
        workAreas_.PPMonEnabledClick(sender.tag, sender.Checked());
    });
    on(TrayItem::PPConfigSnap, [this](ui::MenuItem&) { workAreas_.PPConfigSnapClick(); });
    on(TrayItem::PPMonitorSwap, [this](ui::MenuItem&) { windowCommands_.PPMonitorSwapClick(); });
    on(TrayItem::PPAllWindowLoad, [this](ui::MenuItem&) { rules_.engine.Proc_AllDeleteWindow(); });
    on(TrayItem::PPConfigWindow, [this](ui::MenuItem&) { ShowRuleEditor(0); });
    on(TrayItem::PPConfigHotkey, [this](ui::MenuItem&) { hotkeys_.PPConfigHotkeyClick(); });
    on(TrayItem::PPDirect, [this](ui::MenuItem&) { directForm_.PPDirectClick(); });
    on(TrayItem::PPVer, [this](ui::MenuItem&) {
        ModalSettingsDialog(
            [this] { ShowAboutBox(ui::Application::Instance().Handle(), program_.files.folder); },
            false);
    });
    on(TrayItem::PPClose, [this](ui::MenuItem&) { form_.Close(); });
    BindHiddenCommands();
    BindDesktopCommands();
    BindProfileCommands();
    BindDisplayChange();
    tray_.Finish(windowCommands_.MissingItems());
}

// The frame of every modal settings dialog: no hotkey fires and the tray icon takes no clicks
// while it is up, and the direct editor's taskbar button makes way for the dialog's.
void TrayForm::ModalSettingsDialog(const std::function<void()>& dialog, bool directEditorAside) {
    const input::HotkeyCommands::DialogHold hotkeysHeld = hotkeys_.HoldForDialog();
    tray_.Icon().SetEnabled(false);
    const bool aside = directEditorAside && directForm_.Visible();
    if (aside) {
        directForm_.RemoveTaskbarButton();
    }
    struct Reenable {
        TrayForm& form;
        bool aside;
        ~Reenable() {
            form.tray_.Icon().SetEnabled(true);
            if (aside) {
                form.directForm_.AddTaskbarButton();
            }
        }
    } reenable{*this, aside};
    dialog();
}

} // namespace velmado::app
