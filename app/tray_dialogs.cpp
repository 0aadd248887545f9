// Dialog placement and the file dialogs' view, wired to the tray menu's switches, the rules, the
// monitors' work areas and the rule editor, which keeps the last remembered rectangle with the
// rule file and whose closing writes Dialog.xml.
#include "app/tray/tray_text.h"
#include "app/tray_form.h"
#include "app/program.h"
#include "common/win/screen.h"
#include "rules/rule_file.h"

namespace velmado::app {

void TrayForm::BindDialogPlacement() {
    rules::DialogPlacementHooks& hooks = dialogPlacement_.hooks;
    hooks.options = [this] {
        return rules::DialogOptions{.center = config_.PPDialogCenter,
                                    .save = config_.PPDialogSave,
                                    .detail = config_.PPDialogDetail,
                                    .grid = config_.PPDialogGrid,
                                    .rowSelect = config_.PPDialogSel,
                                    .enabled = config_.PPDialogEnabled};
    };
    hooks.ruleMatches = [this](const std::wstring& program, const std::wstring& caption,
                               const std::wstring& className, std::uint32_t style) {
        return rules_.engine.Func_FindItemWindow(program, caption, className, style) >= 0;
    };
    hooks.centre = [this](HWND dialog) { workAreas_.CentreDialog(dialog); };
    hooks.desktopKey = [this] { return rules::DesktopKey(screen_.DesktopRect()); };
    hooks.actionFlash = [this] { tray_.Proc_ActionTrayIcon(kTrayImageRuleApplied); };
    hooks.lastRect = [this] { return windowForm_.DialogRect(); };
    hooks.setLastRect = [this](const common::XYWH& rect) { windowForm_.SetDialogRect(rect); };
}

void TrayForm::Proc_DialogLoad() {
    const std::wstring error =
        dialogPlacement_.Load(program_.files.dialogXml, rules::DesktopKey(screen_.DesktopRect()));
    if (!error.empty()) {
        Proc_ErrorLog(error);
    }
}

void TrayForm::Proc_DialogSave() {
    const std::wstring error = dialogPlacement_.Save(program_.files.dialogXml);
    if (!error.empty()) {
        Proc_ErrorLog(error);
    }
}

void TrayForm::ShowRuleEditor(int page) {
    ModalSettingsDialog([this, page] {
        windowForm_.ShowModal(page);
        Proc_DialogSave();
    });
}

} // namespace velmado::app
