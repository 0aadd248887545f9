// The scroll page: what the wheel does through the mouse hook, the window list it opens, the
// system's own wheel settings, and the programs and classes the wheel leaves alone.
#include "input/win/hotkey_form.h"

#include <commctrl.h>

#include <algorithm>

namespace velmado::input {

namespace {

constexpr int kLineItems = 100;
// The system's wheel routing: 2 sends the wheel to the window under the cursor.
constexpr UINT kGetMouseWheelRouting = 0x201C;
constexpr UINT kSetMouseWheelRouting = 0x201D;
constexpr DWORD kRoutingToHovered = 2;

std::vector<std::wstring> LineItems(std::vector<std::wstring> items) {
    for (int lines = 1; lines <= kLineItems; ++lines) {
        items.push_back(std::to_wstring(lines) + L"行");
    }
    return items;
}

// The hourglass while a system setting is broadcast to every window.
class WaitCursor {
public:
    WaitCursor() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { SetCursor(previous_); }

private:
    HCURSOR previous_;
};

} // namespace

void HotkeyForm::CreateScrollPage() {
    using Kind = ui::ControlKind;
    const auto font = form_.Font();
    const ui::ControlRow wheel[] = {
        {&LabelScroll, kLabelScroll, Kind::Label, L"スクロール量(&L)："},
        {&CBScroll, kCBScroll, Kind::DropDownList, L"", WS_GROUP,
         L"ホイールを回したときにスクロールする量です"},
        {&CHKCapWheel, kCHKCapWheel, Kind::CheckBox,
         L"タイトルバー、デスクトップ、タスクバーをホイール回転でウィンドウリストを表示(&B)"},
        {&CHKWinListIcon, kCHKWinListIcon, Kind::CheckBox,
         L"ウィンドウリストにプログラムアイコンを表示(&C)"},
        {&CHKWinListIconBig, kCHKWinListIconBig, Kind::CheckBox, L"大きいアイコンを表示(&E)"},
    };
    form_.CreateControls(wheel);
    ui::SetComboItems(CBScroll, LineItems({L"無効", L"1ページ"}));
    RGCapCursorPos.Create(Handle(), L"マウスカーソル位置(&M)", {L"左端", L"中央", L"右端"},
                          kRGCapCursorPos, font);
    const ui::ControlRow more[] = {
        {&CHKCapCursorPos, kCHKCapCursorPos, Kind::CheckBox, L"EDIT,TEXTのキャレット優先(&G)"},
        {&CHKBorderWheel, kCHKBorderWheel, Kind::CheckBox,
         L"大きさ変更が可能なウィンドウの境界をホイール回転で大きさを±10(&A)"},
        {&CHKIconWheel, kCHKIconWheel, Kind::CheckBox,
         L"タイトルバーのアイコンをホイール回転で半透明度を±5(&H)"},
        {&CHKCapDisable, kCHKCapDisable, Kind::CheckBox, L"タイトルバーが無いウィンドウは無効(&N)"},
        {&CHKWheelAct, kCHKWheelAct, Kind::CheckBox, L"ホイール回転でアクティブ(&V)"},
        {&GroupSystem, kGroupSystem, Kind::GroupBox, L"システム設定(&F)"},
        {&CBSystemScroll, kCBSystemScroll, Kind::DropDownList, L"", WS_GROUP,
         L"システムのホイールのスクロール量です"},
        {&BtnSystemScroll, kBtnSystemScroll, Kind::Button, L"更新", WS_GROUP,
         L"システムのスクロール量を変更します"},
        {&CHKNoActiveWheel, kCHKNoActiveWheel, Kind::CheckBox,
         L"ホバーしたときに非アクティブウィンドウをスクロールする", WS_GROUP,
         L"システムの設定をすぐに変更します"},
    };
    form_.CreateControls(more);
    ui::SetComboItems(CBSystemScroll, LineItems({L"1ページ"}));
    wheelLists_.Create(
        Handle(), kListBoxWheel, kListBoxScroll,
        {L"[無効にできるプログラム、クラス(&D)]", L"[無効にするプログラム、クラス(&P)]"}, font);
    ui::EnableControl(CHKNoActiveWheel, common::IsWin10Family(ctx_.version));
}

void HotkeyForm::LayoutScrollPage(const RECT& page) {
    const int gap = Scale(6);
    const int rowHeight = RowHeight();
    const int width = page.right - page.left;
    int y = page.top;
    const int labelWidth = ui::TextWidth(LabelScroll, ui::ControlText(LabelScroll)) + gap;
    ui::PlaceControl(LabelScroll, page.left, y, labelWidth, rowHeight);
    ui::PlaceControl(CBScroll, page.left + labelWidth, y, Scale(120), Scale(240));
    y += rowHeight + gap;

    const int indent = Scale(20);
    for (const HWND option : {CHKCapWheel, CHKWinListIcon, CHKWinListIconBig, CHKBorderWheel,
                              CHKIconWheel, CHKCapDisable, CHKWheelAct}) {
        const int left = option == CHKWinListIconBig ? page.left + indent : page.left;
        ui::PlaceControl(option, left, y, std::min(ui::CheckWidth(option, form_.Dpi()), width),
                         rowHeight);
        y += rowHeight;
    }
    y += gap;

    // Where the cursor goes on a window chosen from the list, beside the caret preference.
    const SIZE cursor = RGCapCursorPos.PreferredSize(3, form_.Dpi());
    RGCapCursorPos.Place(page.left, y, cursor.cx, cursor.cy, 3, form_.Dpi());
    ui::PlaceControl(CHKCapCursorPos, page.left + cursor.cx + Scale(12),
                     y + cursor.cy - rowHeight - Scale(4),
                     ui::CheckWidth(CHKCapCursorPos, form_.Dpi()), rowHeight);
    y += cursor.cy + gap;

    // The system's settings in a group of one row.
    const int header = ui::TextHeight(GroupSystem) + Scale(6);
    const int inset = Scale(10);
    const int comboWidth = Scale(110);
    const int buttonWidth = std::max(ui::ButtonWidth(BtnSystemScroll, form_.Dpi()), Scale(64));
    const int row = y + header;
    int x = page.left + inset;
    ui::PlaceControl(CBSystemScroll, x, row, comboWidth, Scale(240));
    x += comboWidth + gap;
    ui::PlaceControl(BtnSystemScroll, x, row, buttonWidth, rowHeight);
    x += buttonWidth + Scale(16);
    ui::PlaceControl(
        CHKNoActiveWheel, x, row,
        std::min<int>(ui::CheckWidth(CHKNoActiveWheel, form_.Dpi()), page.right - inset - x),
        rowHeight);
    const int groupBottom = row + rowHeight + inset;
    ui::PlaceControl(GroupSystem, page.left, y, width, groupBottom - y);
    y = groupBottom + gap;

    wheelLists_.Place({page.left, y, page.right, page.bottom}, Scale(8),
                      ui::TextHeight(BtnOK) + Scale(8), Scale(8));
}

void HotkeyForm::LoadScroll() {
    const config::MainConfig& c = ctx_.config;
    ui::SetComboItemIndex(CBScroll, c.MScroll);
    ui::EnableControl(CBScroll, ctx_.hookEnabled);
    ui::EnableControl(LabelScroll, ctx_.hookEnabled);
    ui::SetChecked(CHKCapWheel, c.FCapWheel);
    ui::SetChecked(CHKWinListIcon, c.FWinListIcon);
    ui::SetChecked(CHKWinListIconBig, c.FWinListIconBig);
    RGCapCursorPos.SetItemIndex(c.MCapCursorPos);
    ui::SetChecked(CHKCapCursorPos, c.FCapCursorPos);
    ui::SetChecked(CHKBorderWheel, c.FBorderWheel);
    ui::SetChecked(CHKIconWheel, c.FIconWheel);
    ui::SetChecked(CHKCapDisable, c.FCapDisable);
    ui::SetChecked(CHKWheelAct, c.FWheelAct);
    wheelLists_.SetExclusions(ctx_.scrollList);
    CBScrollChange();
}

void HotkeyForm::SaveScroll() {
    config::MainConfig& c = ctx_.config;
    c.MScroll = std::max(ui::ComboItemIndex(CBScroll), 0);
    c.FCapWheel = ui::IsChecked(CHKCapWheel);
    c.FWinListIcon = ui::IsChecked(CHKWinListIcon);
    c.FWinListIconBig = ui::IsChecked(CHKWinListIconBig);
    c.MCapCursorPos = std::max(RGCapCursorPos.ItemIndex(), 0);
    c.FCapCursorPos = ui::IsChecked(CHKCapCursorPos);
    c.FBorderWheel = ui::IsChecked(CHKBorderWheel);
    c.FIconWheel = ui::IsChecked(CHKIconWheel);
    c.FCapDisable = ui::IsChecked(CHKCapDisable);
    c.FWheelAct = ui::IsChecked(CHKWheelAct);
}

// The wheel's options count only while the hook scrolls at all.
void HotkeyForm::CBScrollChange() {
    const bool wheel = ctx_.hookEnabled && ui::ComboItemIndex(CBScroll) > 0;
    for (const HWND control :
         {CHKCapWheel, CHKCapDisable, CHKBorderWheel, CHKWheelAct, CHKCapCursorPos}) {
        ui::EnableControl(control, wheel);
    }
    RGCapCursorPos.Enable(wheel);
    for (const HWND control : wheelLists_.Controls()) {
        ui::EnableControl(control, wheel);
    }
    ui::EnableControl(CHKIconWheel, wheel && common::IsXPOrLater(ctx_.version));
}

// The system's own scroll amount (one page shows as the first item) and wheel routing.
void HotkeyForm::ShowSystemScroll() {
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int index = lines == WHEEL_PAGESCROLL ? 0
                      : lines >= 1 && lines <= static_cast<UINT>(kLineItems)
                          ? static_cast<int>(lines)
                          : -1;
    ui::SetComboItemIndex(CBSystemScroll, index);
    if (IsWindowEnabled(CHKNoActiveWheel)) {
        DWORD routing = 0;
        SystemParametersInfoW(kGetMouseWheelRouting, 0, &routing, 0);
        ui::SetChecked(CHKNoActiveWheel, routing == kRoutingToHovered);
    }
}

void HotkeyForm::BtnSystemScrollClick() {
    const int index = ui::ComboItemIndex(CBSystemScroll);
    if (index < 0) {
        return;
    }
    const WaitCursor wait;
    const UINT lines = index == 0 ? WHEEL_PAGESCROLL : static_cast<UINT>(index);
    SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr,
                          SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

void HotkeyForm::CHKNoActiveWheelClick() {
    DWORD routing = 0;
    SystemParametersInfoW(kGetMouseWheelRouting, 0, &routing, 0);
    const bool hovered = ui::IsChecked(CHKNoActiveWheel);
    if (hovered == (routing == kRoutingToHovered)) {
        return;
    }
    const WaitCursor wait;
    SystemParametersInfoW(
        kSetMouseWheelRouting, 0,
        reinterpret_cast<void*>(static_cast<UINT_PTR>(hovered ? kRoutingToHovered : 0)),
        SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

// Activation by the wheel and by the cursor (X-Mouse) exclude each other.
void HotkeyForm::CHKWheelActClick() {
    if (ui::IsChecked(CHKWheelAct)) {
        ui::SetChecked(ChkAct, false);
        ui::SetChecked(CHKFocus, false);
        ChkActClick();
    }
}

} // namespace velmado::input
