// The work areas and snapping wired to the main form: the rules, the hidden taskbar, the action
// flashes, the main timer's pause while the question about a changed work area is open, and the
// window menu's monitor entries.
#include "app/tray_form.h"
#include "app/program.h"
#include "workarea/win/work_areas.h"

#include "app/tray/tray_text.h"

namespace velmado::app {

workarea::WorkAreaContext TrayForm::WorkAreaContext() {
    return {
        .config = config_,
        .workAreas = areas_,
        .snapForm = snapForm_,
        .ruleEngine = rules_.engine,
        .rules = rules_.list,
        .workAreaIni = program_.files.workAreaIni,
        .taskbarHidden = [this] { return desktop_.TaskbarHidden(); },
        .workAreaApplied = [this] { tray_.Proc_ActionTrayIcon(kTrayImageWorkAreaApplied); },
        .snapped = [this] { tray_.Proc_ActionTrayIcon(kTrayImageSnap); },
        .pause = [this](bool paused) { PauseProcessing(paused); },
        .monitorCaptions = [this] { windowCommands_.Proc_MonitorCaption(); },
        .modalDialog = [this](const std::function<void()>& dialog) { ModalSettingsDialog(dialog); },
        .errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); }};
}

// The main timer and the tray icon's clicks stop while the program waits for the user or for
// the monitors.
void TrayForm::PauseProcessing(bool paused) {
    tray_.Icon().SetEnabled(!paused);
    mainTimer_.SetRunning(!paused);
}

} // namespace velmado::app
