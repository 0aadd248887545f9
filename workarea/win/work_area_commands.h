#pragma once
// The work areas and snapping from the main form: what the watch and the snap ask of the rules
// and the taskbar, the settings dialog, the per-monitor switches of the tray menu, the question
// about a changed system work area, and dialogs centred in the program's work areas.
//
//   workarea::WorkAreaCommands workAreas(context); // binds the engine's and the question's hooks
//   workAreas.PPConfigSnapClick();
#include <windows.h>

#include <functional>
#include <string>

#include "config/main_config.h"
#include "rules/rule_set.h"
#include "rules/win/rule_engine.h"
#include "workarea/win/snap_form.h"

namespace velmado::workarea {

struct WorkAreaContext {
    config::MainConfig& config;
    WorkAreas& workAreas;
    SnapForm& snapForm;
    // The rules that may hold a window's place, and the engine that matches them.
    rules::RuleEngine& ruleEngine;
    const rules::RuleSet& rules;
    const std::wstring& workAreaIni;
    // The program hides the taskbar: the areas widen over it.
    std::function<bool()> taskbarHidden;
    // The action flashes: the watch moved a window, a window snapped.
    std::function<void()> workAreaApplied;
    std::function<void()> snapped;
    // The main timer and the tray icon stop while the question is open, and go on afterwards.
    std::function<void(bool paused)> pause;
    // The window menu's monitor entries follow the areas in use.
    std::function<void()> monitorCaptions;
    // The frame of the modal settings dialogs.
    std::function<void(const std::function<void()>&)> modalDialog;
    std::function<void(const std::wstring&)> errorLog;
};

class WorkAreaCommands {
public:
    explicit WorkAreaCommands(WorkAreaContext context);
    WorkAreaCommands(const WorkAreaCommands&) = delete;
    WorkAreaCommands& operator=(const WorkAreaCommands&) = delete;

    // Rules that hold a window's place keep it from the watch while they are switched on.
    bool RuleFixesPlace(HWND window, const std::wstring& program, const std::wstring& caption,
                        const std::wstring& className);
    // "設定": the settings dialog, modal, on the page it was left at.
    void PPConfigSnapClick();
    // A monitor's work area switched on or off from the tray menu.
    void PPMonEnabledClick(int monitor, bool enabled);
    // In the middle of the program's work area of its monitor, or of the first monitor when its
    // own is switched off.
    void CentreDialog(HWND dialog);

private:
    void BindWorkAreas();

    WorkAreaContext context_;
};

} // namespace velmado::workarea
