// The work areas and snapping from the main form: the watch in the pass, the drag behaviours at
// the ends of moves and resizes, the settings dialog and the per-monitor switches of the tray
// menu, and the question about a changed system work area.
#include "app/tray_form.h"

#include "app/tray/tray_text.h"
#include "common/win/foreground.h"
#include "common/win/shell_windows.h"
#include "rules/rule_matcher.h"
#include "workarea/win/work_areas.h"

namespace velmado::app {

void TrayForm::BindWorkAreas() {
    workarea::SnapEngine& engine = snapForm_.Engine();
    engine.hooks.watchOn = [this] { return config_.PPSnapEnable; };
    engine.hooks.offscreenCheck = [this] { return config_.PPDisableDeskTop; };
    engine.hooks.taskbarHidden = [this] { return FTaskBar; };
    engine.hooks.ruleFixesPlace = [this](HWND window, const std::wstring& program,
                                         const std::wstring& caption,
                                         const std::wstring& className) {
        return RuleFixesPlace(window, program, caption, className);
    };
    engine.hooks.workAreaApplied = [this] { Proc_ActionTrayIcon(kTrayImageWorkAreaApplied); };
    engine.hooks.snapped = [this] { Proc_ActionTrayIcon(kTrayImageSnap); };
    ruleEngine_.hooks.workAreaEnabled = [](int monitor) {
        return workarea::WorkAreas::Get().Enabled(monitor);
    };
    snapForm_.question = {
        .watchOn = [this] { return config_.PPSnapEnable; },
        .pause =
            [this](bool paused) {
                TrayIcon.SetEnabled(!paused);
                TimerMain.SetEnabled(!paused);
            },
        .openWorkAreaPage =
            [this] {
                config_.MSnapPage = workarea::SnapForm::kWorkAreaPage;
                PPConfigSnapClick();
            },
    };
}

// Rules that hold a window's place keep it from the watch while they are switched on.
bool TrayForm::RuleFixesPlace(HWND window, const std::wstring& program, const std::wstring& caption,
                              const std::wstring& className) {
    if (!config_.PPWindowEnable) {
        return false;
    }
    const auto style = static_cast<std::uint32_t>(GetWindowLongPtrW(window, GWL_STYLE));
    ruleEngine_.Func_FindItemWindow(program, caption, className, rules::WindowStyleText(style));
    return rules::RuleFixesPlace(ruleList_, ruleEngine_.FWindowListNUM);
}

// "設定" of the work areas, in the frame of the settings dialogs; it remembers its page.
void TrayForm::PPConfigSnapClick() {
    if (snapForm_.Visible()) {
        return;
    }
    ModalSettingsDialog([this] { config_.MSnapPage = snapForm_.ShowModal(config_.MSnapPage); });
    windowCommands_.Proc_MonitorCaption();
}

// A monitor's work area switched on or off from the tray menu; the primary monitor and the
// taskbar's cannot be switched off.
void TrayForm::PPMonEnabledClick(const ui::MenuItem& sender) {
    const storage::FileStatus saved = workarea::WorkAreas::Get().StoreEnabled(
        sender.tag, sender.Checked(), program_.files.workAreaIni);
    if (!saved) {
        Proc_ErrorLog(saved.error);
    }
    windowCommands_.Proc_MonitorCaption();
    win::ForceForeground(win::Shell().desktopHost != nullptr ? win::Shell().desktopHost
                                                             : GetDesktopWindow());
}

} // namespace velmado::app
