// The hotkey page: twenty fields that take the combination typed into them.
#include "input/win/hotkey_form.h"

#include <commctrl.h>

#include <algorithm>

#include "ui/shortcut_entry.h"

namespace velmado::input {

namespace {

constexpr int kColumns = 2;
constexpr UINT_PTR kHotkeyFieldSubclass = 1;

bool Held(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

// Plain Tab and Shift+Tab still go from field to field.
bool IsTabNavigation(const MSG* message) {
    return message != nullptr && message->message == WM_KEYDOWN && message->wParam == VK_TAB &&
           !Held(VK_CONTROL) && !Held(VK_MENU);
}

} // namespace

void HotkeyForm::CreateHotkeyPage() {
    for (std::size_t i = 0; i < config::kHotkeys.size(); ++i) {
        const ui::ControlRow rows[] = {
            {&LabelHTK[i], -1, ui::ControlKind::Label, config::kHotkeys[i].label},
            {&HTK[i], kHTK + static_cast<int>(config::kHotkeys[i].id), ui::ControlKind::Edit, L"",
             ES_AUTOHSCROLL | ES_READONLY | WS_GROUP},
        };
        form_.CreateControls(rows);
        SetWindowSubclass(HTK[i], HotkeyEditProc, kHotkeyFieldSubclass, 0);
    }
}

// A field takes every key: it shows the combination of the key with the modifiers held, a
// complete one with a modifier or nothing, and the key never reaches the field itself.
LRESULT CALLBACK HotkeyForm::HotkeyEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR, DWORD_PTR) {
    switch (message) {
    case WM_GETDLGCODE:
        if (IsTabNavigation(reinterpret_cast<const MSG*>(lParam))) {
            break;
        }
        return DefSubclassProc(edit, message, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        WORD key = static_cast<WORD>(wParam);
        ui::ShowShortcutText(edit, key, {Held(VK_SHIFT), Held(VK_CONTROL), Held(VK_MENU)});
        return 0;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR:
        return 0;
    case WM_NCDESTROY:
        RemoveWindowSubclass(edit, HotkeyEditProc, kHotkeyFieldSubclass);
        break;
    default:
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

// Two columns, each with its labels as wide as its longest one.
void HotkeyForm::LayoutHotkeyPage(const RECT& page) {
    const int gap = Scale(6);
    const int columnGap = Scale(20);
    const int rowHeight = RowHeight();
    const int rows = (config::kHotkeyCount + kColumns - 1) / kColumns;
    const int step = std::min<int>(rowHeight + Scale(8), (page.bottom - page.top) / rows);
    const int columnWidth = (page.right - page.left - columnGap) / kColumns;
    for (int column = 0; column < kColumns; ++column) {
        const int first = column * rows;
        const int last = std::min(first + rows, config::kHotkeyCount);
        int labelWidth = 0;
        for (int i = first; i < last; ++i) {
            const HWND label = LabelHTK[static_cast<std::size_t>(i)];
            labelWidth = std::max(labelWidth, ui::TextWidth(label, ui::ControlText(label)));
        }
        labelWidth += gap;
        const int x = page.left + column * (columnWidth + columnGap);
        for (int i = first; i < last; ++i) {
            const int y = page.top + (i - first) * step;
            ui::PlaceControl(LabelHTK[static_cast<std::size_t>(i)], x, y, labelWidth, rowHeight);
            ui::PlaceControl(HTK[static_cast<std::size_t>(i)], x + labelWidth, y,
                             columnWidth - labelWidth, rowHeight);
        }
    }
}

void HotkeyForm::LoadHotkeys() {
    for (std::size_t i = 0; i < config::kHotkeys.size(); ++i) {
        ui::SetControlText(HTK[i], ctx_.config.hotkeys[i]);
    }
}

void HotkeyForm::SaveHotkeys() {
    for (std::size_t i = 0; i < config::kHotkeys.size(); ++i) {
        ctx_.config.hotkeys[i] = ui::ControlText(HTK[i]);
    }
}

} // namespace velmado::input
