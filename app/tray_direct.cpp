// The direct editor: opened from the tray menu, filled by the window pass in its list mode, and
// asking the window commands for the window menu of a row's window.
#include "app/tray_form.h"
#include "app/program.h"

namespace velmado::app {

direct::DirectFormContext TrayForm::DirectEditorContext() {
    return {
        .screen = screen_,
        .files = program_.files,
        .listWindows =
            [this](const rules::WindowStep& step) { pass_.Run(rules::pass::WindowDirect{step}); },
        .windowMenu = [this](HWND window) { windowCommands_.Proc_DirectPopUp(window); },
        .snapRange = [this] { return snapForm_.Settings().snapRange; },
        .errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); }};
}

} // namespace velmado::app
