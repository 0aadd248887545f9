// Display changes and profiles wired to the main form: the input and the main timer stop while
// the monitors change, and the re-initialization runs the other features' steps; the profiles
// take their rule file through the rule editor.
#include "app/tray_form.h"
#include "app/program.h"
#include "workarea/win/work_areas.h"

#include "common/win/screen.h"

namespace velmado::app {

monitors::DisplayContext TrayForm::DisplayContext() {
    return {
        .config = config_,
        .screen = screen_,
        .workAreas = areas_,
        .files = program_.files,
        .resident = Resident(),
        .tabletMode = [this] { return mainTimer_.TabletMode(); },
        .steps = {.pauseProcessing = [this](bool paused) { PauseProcessing(paused); },
                  .suspendInput = [this] { SuspendInput(); },
                  .forgetForeground = [this] { mainTimer_.ForgetForeground(); },
                  .initialWorkAreas = [this] { snapForm_.Proc_MonitorInitial(); },
                  .monitorCaptions = [this] { windowCommands_.Proc_MonitorCaption(); },
                  .checkWorkAreas = [this] { snapForm_.Func_CheckDesktop(false); },
                  .restoreIcons = [this] { desktop_.RestoreIconsForDesktopSize(); },
                  .resumeInput = [this] { ResumeInput(); },
                  .rulesAfresh = [this] { rules_.engine.Proc_AllDeleteWindow(); }},
        .ruleFile = {.current = program_.ruleFilePath,
                     .use =
                         [this](const std::wstring& path) {
                             if (!path.empty()) {
                                 program_.ruleFilePath = path;
                                 rules_.store.AddRecent(path);
                             }
                             windowForm_.Proc_WindowFileChange(0);
                         },
                     .choose = [this] { windowForm_.TBOpenClick(); },
                     .forDesktop =
                         [this] { return rules_.store.RuleFileForDesktop(screen_.DesktopRect()); }},
        .positionFixed =
            [this](HWND window) {
                return config_.PPWindowEnable && rules_.engine.PositionFixed(window);
            },
        .owner = [this] { return form_.Handle(); },
        .modalDialog = [this](const std::function<void()>& dialog) { ModalSettingsDialog(dialog); },
        .errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); }};
}

void TrayForm::BindDisplayChange() {
    tray_.Item(TrayItem::PPMonitorInitial).OnClick = [this](ui::MenuItem&) {
        display_.PPMonitorInitialClick();
    };
    for (ui::MenuItem* item : tray_.Arrays().MPPDisplayChange) {
        item->OnClick = [this](ui::MenuItem& sender) { display_.PPDisplayChangeClick(sender.tag); };
    }
}

void TrayForm::BindProfileCommands() {
    for (ui::MenuItem* item : tray_.Arrays().MPPProfile) {
        item->OnClick = [this](ui::MenuItem& sender) { display_.PPProfileClick(sender.tag); };
    }
    tray_.Item(TrayItem::PPProfileSave).OnClick = [this](ui::MenuItem&) {
        display_.PPProfileSaveClick();
    };
    tray_.Item(TrayItem::PPProfileLoad).OnClick = [this](ui::MenuItem&) {
        display_.PPProfileLoadClick();
    };
    tray_.Item(TrayItem::PPAutoProfile).OnClick = [this](ui::MenuItem&) {
        display_.PPAutoProfileClick();
    };
}

// The hooks (the event hook and the mouse hook) and the hotkeys are taken away and put back here.
void TrayForm::SuspendInput() {
    hotkeys_.Proc_UnregisterHotKeys();
    mouse_.Proc_HookUninstall();
    eventHook_.Uninstall();
}

// A re-initialization need not follow a suspension ("モニタ情報を再取得"): the hotkeys are
// registered afresh rather than twice.
void TrayForm::ResumeInput() {
    hotkeys_.Proc_UnregisterHotKeys();
    hotkeys_.Proc_RegisterHotKeys();
    mouse_.Proc_HookInstall();
    if (!eventHook_.Installed()) {
        eventHook_.Install();
    }
}

// An error that reached the message loop; one that broke off a re-initialization runs it again.
void TrayForm::ApplicationEventsException(const std::wstring& message) {
    Proc_ErrorLog(message);
    display_.RetryAfterException();
}

} // namespace velmado::app
