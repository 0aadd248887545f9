#include "rules/win/window_sub_form.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "rules/rule_parser.h"
#include "ui/win/controls.h"
#include "ui/win/modal.h"

namespace velmado::rules {

namespace {

constexpr int kTransHundred = 9; // the item "100" of CBTransA

const wchar_t* CaptionOf(int proc) {
    switch (proc) {
    case WindowSubForm::kPriority:
        return L"優先度の設定";
    case WindowSubForm::kOpacity:
        return L"半透明の設定";
    default:
        return L"[キー]の設定";
    }
}

// The levels in the order of kPriorityLevels, which is the order of the list's items.
std::vector<std::wstring> PriorityItems() {
    std::vector<std::wstring> items;
    for (const PriorityLevelClass& entry : kPriorityLevels) {
        items.push_back(PriorityLevelText(entry.level));
    }
    return items;
}

} // namespace

WindowSubForm::WindowSubForm()
    : form_({.className = L"TWindowSubForm",
             .caption = L"[キー]の設定",
             .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
             .exStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_CONTROLPARENT}) {
    form_.OnLayout = [this] { Layout(); };
    form_.OnMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(message, wParam, lParam);
    };
}

bool WindowSubForm::Create() {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_HOTKEY_CLASS};
    InitCommonControlsEx(&classes);
    return form_.Create([this] { CreateControls(); });
}

void WindowSubForm::CreateControls() {
    using Kind = ui::ControlKind;
    const ui::ControlRow rows[] = {
        {&CBPriority, kPriorityId, Kind::DropDownList, L""},
        {&CBTransA, kTransAId, Kind::DropDownList, L""},
        {&LabelPlus, -1, Kind::Label, L"＋", SS_CENTER},
        {&CBTransB, kTransBId, Kind::DropDownList, L""},
        {&LabelPercent, -1, Kind::Label, L"%", 0},
        {&BtnOK, IDOK, Kind::DefaultButton, L"OK"},
        {&BtnCancel, IDCANCEL, Kind::Button, L"キャンセル"},
    };
    HotKeySend = ui::CreateControl(form_.Handle(), HOTKEY_CLASSW, L"", WS_TABSTOP | WS_GROUP,
                                   kHotKeyId, form_.Font(), WS_EX_CLIENTEDGE);
    form_.CreateControls(rows);
    ui::SetComboItems(CBPriority, PriorityItems());
    std::vector<std::wstring> tens;
    for (int value = 10; value <= 100; value += 10) {
        tens.push_back(std::to_wstring(value));
    }
    std::vector<std::wstring> units;
    for (int value = 0; value <= 9; ++value) {
        units.push_back(std::to_wstring(value));
    }
    ui::SetComboItems(CBTransA, tens);
    ui::SetComboItems(CBTransB, units);
}

int WindowSubForm::ButtonWidth() const {
    return std::max({ui::ButtonWidth(BtnOK, form_.Dpi()), ui::ButtonWidth(BtnCancel, form_.Dpi()),
                     form_.Scale(84)});
}

SIZE WindowSubForm::ClientSize() const {
    const auto s = [this](int value) { return form_.Scale(value); };
    const int buttonWidth = ButtonWidth();
    return {std::max(s(kInputWidth), 2 * buttonWidth + s(8)) + 2 * s(kMargin),
            s(kMargin) + s(kRowHeight) + s(16) + s(kButtonHeight) + s(kMargin)};
}

void WindowSubForm::Layout() {
    const auto s = [this](int value) { return form_.Scale(value); };
    const int margin = s(kMargin);
    const int rowHeight = s(kRowHeight);
    const int buttonHeight = s(kButtonHeight);
    const int buttonWidth = ButtonWidth();
    const int inputWidth = s(kInputWidth);
    const SIZE client = ClientSize();
    const int clientWidth = client.cx;
    const int clientHeight = client.cy;
    const int x = margin;
    const int y = margin;
    ui::PlaceControl(HotKeySend, x, y, inputWidth, rowHeight);
    ui::PlaceControl(CBPriority, x, y, inputWidth, s(200));
    const int plusWidth = ui::TextWidth(LabelPlus, L"＋") + s(12);
    const int percentWidth = ui::TextWidth(LabelPercent, L"%") + s(4);
    const int comboWidth = (inputWidth - plusWidth - percentWidth - s(4)) / 2;
    ui::PlaceControl(CBTransA, x, y, comboWidth, s(240));
    ui::PlaceControl(LabelPlus, x + comboWidth, y, plusWidth, rowHeight);
    ui::PlaceControl(CBTransB, x + comboWidth + plusWidth, y, comboWidth, s(240));
    ui::PlaceControl(LabelPercent, x + 2 * comboWidth + plusWidth + s(4), y, percentWidth,
                     rowHeight);
    const int buttonTop = clientHeight - margin - buttonHeight;
    ui::PlaceControl(BtnCancel, clientWidth - margin - buttonWidth, buttonTop, buttonWidth,
                     buttonHeight);
    ui::PlaceControl(BtnOK, clientWidth - margin - 2 * buttonWidth - s(8), buttonTop, buttonWidth,
                     buttonHeight);
}

void WindowSubForm::Show(int proc) {
    MProc = proc;
    const HWND form = form_.Handle();
    SetWindowTextW(form, CaptionOf(proc));
    form_.FollowWindowDpi();
    Clear();
    ui::ShowControl(HotKeySend, proc == kKey);
    ui::ShowControl(CBPriority, proc == kPriority);
    for (const HWND control : {CBTransA, LabelPlus, CBTransB, LabelPercent}) {
        ui::ShowControl(control, proc == kOpacity);
    }
    // Centred on the monitor of the mouse cursor, where the user is working.
    POINT cursor{};
    GetCursorPos(&cursor);
    const SIZE client = ClientSize();
    ui::CentreFormOnMonitor(form, client.cx, client.cy,
                            MonitorFromPoint(cursor, MONITOR_DEFAULTTOPRIMARY));
    Layout();
    UpdateOk();
    ShowWindow(form, SW_SHOW);
    SetForegroundWindow(form);
    SetFocus(proc == kKey ? HotKeySend : proc == kPriority ? CBPriority : CBTransA);
}

void WindowSubForm::ShowModal(int proc) {
    Show(proc);
    ui::RunModal(form_.Handle());
}

bool WindowSubForm::Visible() const {
    return form_.Handle() != nullptr && IsWindowVisible(form_.Handle());
}

ui::ShortCut WindowSubForm::Key() const {
    const auto value = static_cast<WORD>(SendMessageW(HotKeySend, HKM_GETHOTKEY, 0, 0));
    const int key = LOBYTE(value);
    const BYTE modifiers = HIBYTE(value);
    if (key == 0) {
        return 0;
    }
    return ui::MakeShortCut(key, (modifiers & HOTKEYF_SHIFT) != 0,
                            (modifiers & HOTKEYF_CONTROL) != 0, (modifiers & HOTKEYF_ALT) != 0);
}

int WindowSubForm::PriorityIndex() const {
    return ui::ComboItemIndex(CBPriority);
}

int WindowSubForm::TransAIndex() const {
    return ui::ComboItemIndex(CBTransA);
}

int WindowSubForm::TransBIndex() const {
    return ui::ComboItemIndex(CBTransB);
}

std::optional<PriorityLevel> WindowSubForm::Priority() const {
    const int index = PriorityIndex();
    if (index < 0 || index >= static_cast<int>(std::size(kPriorityLevels))) {
        return std::nullopt;
    }
    return kPriorityLevels[static_cast<std::size_t>(index)].level;
}

void WindowSubForm::UpdateOk() {
    bool chosen = false;
    switch (MProc) {
    case kKey:
        chosen = Key() != 0;
        break;
    case kPriority:
        chosen = PriorityIndex() >= 0;
        break;
    default:
        chosen = TransAIndex() >= 0;
        break;
    }
    ui::EnableControl(BtnOK, chosen);
    ui::EnableControl(CBTransB, TransAIndex() >= 0 && TransAIndex() < kTransHundred);
}

void WindowSubForm::Clear() {
    SendMessageW(HotKeySend, HKM_SETHOTKEY, 0, 0);
    ui::SetComboItemIndex(CBPriority, -1);
    ui::SetComboItemIndex(CBTransA, -1);
    ui::SetComboItemIndex(CBTransB, -1);
}

void WindowSubForm::Finish(bool ok) {
    if (!ok) {
        Clear();
    }
    ShowWindow(form_.Handle(), SW_HIDE);
}

std::optional<LRESULT> WindowSubForm::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_CLOSE:
        Finish(false);
        return 0;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        if (id == IDOK) {
            // Enter reaches here too, also while OK is disabled.
            if (IsWindowEnabled(BtnOK)) {
                Finish(true);
            }
        } else if (id == IDCANCEL) {
            Finish(false);
        } else if (id == kTransAId && code == CBN_SELCHANGE) {
            ui::SetComboItemIndex(CBTransB, 0);
            UpdateOk();
        } else if ((id == kHotKeyId && code == EN_CHANGE) ||
                   (id == kPriorityId && code == CBN_SELCHANGE)) {
            UpdateOk();
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace velmado::rules
