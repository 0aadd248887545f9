// The mouse hook page: the programs for which the whole hook is off, the wheel included.
#include "input/win/hotkey_form.h"

namespace velmado::input {

void HotkeyForm::CreateHookPage() {
    hookLists_.Create(Handle(), kListBoxHookAdd, kListBoxHookDisable,
                      {L"[無効にできるプログラム(&D)]", L"[無効にするプログラム(&P)]"},
                      form_.Font());
}

void HotkeyForm::LayoutHookPage(const RECT& page) {
    hookLists_.Place(page, Scale(8), ui::TextHeight(BtnOK) + Scale(8), Scale(8));
}

} // namespace velmado::input
