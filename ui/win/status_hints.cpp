#include "ui/win/status_hints.h"

#include <commctrl.h>

namespace velmado::ui {

void StatusHints::Attach(HWND form, HWND statusBar, HintOf hintOf) {
    form_ = form;
    statusBar_ = statusBar;
    hintOf_ = std::move(hintOf);
}

void StatusHints::Show(HWND control) {
    while (control != nullptr && GetParent(control) != form_) {
        control = GetParent(control);
    }
    if (control == control_) {
        return;
    }
    control_ = control;
    std::wstring hint = control != nullptr && hintOf_ ? hintOf_(GetDlgCtrlID(control)) : L"";
    if (hint != shown_) {
        shown_ = std::move(hint);
        SendMessageW(statusBar_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(shown_.c_str()));
    }
}

} // namespace velmado::ui
