#include "direct/win/number_edit.h"

#include <commctrl.h>

#include <string>

#include "common/win/text_tools.h"
#include "ui/win/controls.h"

namespace velmado::direct {

namespace {

constexpr UINT_PTR kSubclassId = 1;

} // namespace

SaNumEdit::~SaNumEdit() {
    if (edit_ != nullptr && IsWindow(edit_)) {
        RemoveWindowSubclass(edit_, Procedure, kSubclassId);
    }
}

bool SaNumEdit::Create(HWND parent, int id, HFONT font) {
    edit_ = ui::CreateControl(parent, WC_EDITW, L"0", ES_RIGHT | ES_AUTOHSCROLL | WS_TABSTOP, id,
                              font, WS_EX_CLIENTEDGE);
    if (edit_ == nullptr) {
        return false;
    }
    return SetWindowSubclass(edit_, Procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this)) !=
           FALSE;
}

int SaNumEdit::Value() const {
    return NumberValue(ui::ControlText(edit_));
}

void SaNumEdit::SetValue(int value) {
    const std::wstring text = std::to_wstring(value);
    if (ui::ControlText(edit_) != text) {
        ui::SetControlText(edit_, text);
    }
}

void SaNumEdit::Insert(const std::wstring& typed) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    if (!IsNumberText(ReplaceRange(ui::ControlText(edit_), start, end, typed), rules_)) {
        MessageBeep(MB_OK);
        return;
    }
    SendMessageW(edit_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(typed.c_str()));
}

LRESULT CALLBACK SaNumEdit::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self) {
    auto& edit = *reinterpret_cast<SaNumEdit*>(self);
    switch (message) {
    case WM_CHAR:
        // Control characters (backspace, the clipboard keys) keep their usual meaning.
        if (wParam < L' ') {
            break;
        }
        edit.Insert(std::wstring(1, static_cast<wchar_t>(wParam)));
        return 0;
    case WM_PASTE:
        edit.Insert(win::ClipboardText(window));
        return 0;
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, Procedure, kSubclassId);
        edit.edit_ = nullptr;
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace velmado::direct
