#include "ui/win/status_hints.h"

#include <commctrl.h>

namespace velmado::ui {

std::wstring HintIn(std::span<const ControlHint> hints, int id) {
    for (const ControlHint& hint : hints) {
        if (id >= hint.id && id < hint.id + hint.count) {
            return hint.text;
        }
    }
    return {};
}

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
    std::wstring hint;
    if (control != nullptr && hintOf_) {
        hint = hintOf_(GetDlgCtrlID(control));
    }
    if (hint != shown_) {
        shown_ = std::move(hint);
        SendMessageW(statusBar_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(shown_.c_str()));
    }
}

bool StatusHints::ShowOnFocus(int code, HWND control) {
    if (code != BN_SETFOCUS && code != EN_SETFOCUS && code != CBN_SETFOCUS &&
        code != LBN_SETFOCUS) {
        return false;
    }
    Show(control);
    return true;
}

} // namespace velmado::ui
