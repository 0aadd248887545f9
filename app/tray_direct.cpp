// The direct editor: opened from the tray menu, filled by the window pass in its list mode, and
// asking the main form for the window menu of a row's window.
#include "app/tray_form.h"
#include "common/win/foreground.h"
#include "ui/win/application.h"

namespace velmado::app {

direct::DirectFormContext TrayForm::DirectEditorContext() {
    return {
        .files = program_.files,
        .listWindows =
            [this](const rules::WindowStep& step) { pass_.Run(rules::pass::WindowDirect{step}); },
        .windowMenu = [this](HWND window) { Proc_DirectPopUp(window); },
        .snapRange = [this] { return snapForm_.Settings().snapRange; },
        .errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); }};
}

void TrayForm::Proc_DirectPopUp(HWND window) {
    const std::optional<commands::TargetWindow> target = Proc_SelectTarget(window);
    if (!target || target->window == nullptr) {
        return;
    }
    win::ForceForeground(ui::Application::Instance().Handle());
    win::ForceForeground(form_.Handle());
    POINT cursor{};
    GetCursorPos(&cursor);
    PopupWindowMenu(*target, true, cursor);
}

} // namespace velmado::app
