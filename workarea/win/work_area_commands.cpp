#include "workarea/win/work_area_commands.h"

#include <cstdint>

#include "common/placement.h"
#include "common/win/foreground.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "rules/rule_matcher.h"
#include "workarea/win/work_areas.h"

namespace velmado::workarea {

WorkAreaCommands::WorkAreaCommands(WorkAreaContext context) : context_(std::move(context)) {
    BindWorkAreas();
}

void WorkAreaCommands::BindWorkAreas() {
    SnapEngineHooks& hooks = context_.snapForm.Engine().hooks;
    const config::MainConfig& config = context_.config;
    hooks.watchOn = [&config] { return config.PPSnapEnable; };
    hooks.offscreenCheck = [&config] { return config.PPDisableDeskTop; };
    hooks.taskbarHidden = context_.taskbarHidden;
    hooks.ruleFixesPlace = [this](HWND window, const std::wstring& program,
                                  const std::wstring& caption, const std::wstring& className) {
        return RuleFixesPlace(window, program, caption, className);
    };
    hooks.workAreaApplied = context_.workAreaApplied;
    hooks.snapped = context_.snapped;
    context_.ruleEngine.hooks.workAreaEnabled = [&areas = context_.workAreas](int monitor) {
        return areas.Enabled(monitor);
    };
    context_.snapForm.question = {
        .watchOn = [&config] { return config.PPSnapEnable; },
        .pause = context_.pause,
        .openWorkAreaPage =
            [this] {
                context_.config.MSnapPage = SnapForm::kWorkAreaPage;
                PPConfigSnapClick();
            },
    };
}

bool WorkAreaCommands::RuleFixesPlace(HWND window, const std::wstring& program,
                                      const std::wstring& caption, const std::wstring& className) {
    if (!context_.config.PPWindowEnable) {
        return false;
    }
    const auto style = static_cast<std::uint32_t>(GetWindowLongPtrW(window, GWL_STYLE));
    rules::RuleEngine& engine = context_.ruleEngine;
    engine.Func_FindItemWindow(program, caption, className, style);
    return rules::RuleFixesPlace(context_.rules, engine.FWindowListNUM);
}

// It does nothing while the dialog is open; the window menu's monitors follow what it changed.
void WorkAreaCommands::PPConfigSnapClick() {
    SnapForm& form = context_.snapForm;
    if (form.Visible()) {
        return;
    }
    context_.modalDialog(
        [this, &form] { context_.config.MSnapPage = form.ShowModal(context_.config.MSnapPage); });
    context_.monitorCaptions();
}

// The primary monitor and the taskbar's cannot be switched off.
void WorkAreaCommands::PPMonEnabledClick(int monitor, bool enabled) {
    const storage::FileStatus saved =
        context_.workAreas.StoreEnabled(monitor, enabled, context_.workAreaIni);
    if (!saved) {
        context_.errorLog(saved.error);
    }
    context_.monitorCaptions();
    win::ForceForeground(win::Shell().desktopHost != nullptr ? win::Shell().desktopHost
                                                             : GetDesktopWindow());
}

void WorkAreaCommands::CentreDialog(HWND dialog) {
    const WorkAreas& areas = context_.workAreas;
    int monitor = areas.Screen().IndexOfWindow(dialog);
    if (!areas.Enabled(monitor)) {
        monitor = 0;
    }
    context_.snapForm.Engine().Func_SetPosWindow(dialog, common::kCentre, areas.Area(monitor));
}

} // namespace velmado::workarea
