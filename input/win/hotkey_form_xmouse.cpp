// The X-Mouse page: the system activates the window under the cursor, after a delay, raising it
// or not, and other programs may not take the foreground.
#include "input/win/hotkey_form.h"

#include <algorithm>

namespace velmado::input {

namespace {

constexpr int kSpeedItems = 30; // 100 to 3000 ms in steps of 100

} // namespace

void HotkeyForm::CreateXMousePage() {
    using Kind = ui::ControlKind;
    const ui::ControlRow rows[] = {
        {&ChkAct, kChkAct, Kind::CheckBox, L"マウスカーソルの下のウィンドウをアクティブにする(&W)",
         WS_GROUP, L"システムのマウスの設定です"},
        {&LabelSpeed, kLabelSpeed, Kind::Label, L"反応速度(m&s)："},
        {&CBSpeed, kCBSpeed, Kind::DropDownList, L"", WS_GROUP,
         L"ウィンドウがアクティブになるまでの時間です"},
        {&ChkTop, kChkTop, Kind::CheckBox, L"ウィンドウを前面にする(&B)"},
        {&CHKFocus, kCHKFocus, Kind::CheckBox, L"フォーカスを横取りさせない(&F)"},
        {&CHKXAllways, kCHKXAllways, Kind::CheckBox, L"常に上記の設定を保持する(&D)", WS_GROUP,
         L"ほかのプログラムに変えられても戻し、終了後も設定を保持します"},
    };
    form_.CreateControls(rows);
    std::vector<std::wstring> speeds;
    for (int i = 0; i < kSpeedItems; ++i) {
        speeds.push_back(std::to_wstring((i + 1) * 100) + L"ms");
    }
    ui::SetComboItems(CBSpeed, speeds);
}

void HotkeyForm::LayoutXMousePage(const RECT& page) {
    const int rowHeight = RowHeight();
    const int indent = Scale(20);
    const int step = rowHeight + Scale(6);
    int y = page.top;
    ui::PlaceControl(ChkAct, page.left, y, ui::CheckWidth(ChkAct, form_.Dpi()), rowHeight);
    y += step;
    const int labelWidth = ui::TextWidth(LabelSpeed, ui::ControlText(LabelSpeed)) + Scale(6);
    ui::PlaceControl(LabelSpeed, page.left + indent, y, labelWidth, rowHeight);
    ui::PlaceControl(CBSpeed, page.left + indent + labelWidth, y, Scale(110), Scale(240));
    y += step;
    for (const HWND option : {ChkTop, CHKFocus}) {
        ui::PlaceControl(option, page.left + indent, y, ui::CheckWidth(option, form_.Dpi()),
                         rowHeight);
        y += step;
    }
    y += Scale(6);
    ui::PlaceControl(CHKXAllways, page.left, y, ui::CheckWidth(CHKXAllways, form_.Dpi()),
                     rowHeight);
}

void HotkeyForm::LoadXMouse() {
    const config::MainConfig& c = ctx_.config;
    ui::SetChecked(ChkAct, c.FXMouseAct);
    ui::SetComboItemIndex(CBSpeed, std::clamp(c.MXMouseSpeed, 0, kSpeedItems - 1));
    ui::SetChecked(ChkTop, c.FXMouseTop);
    ui::SetChecked(CHKFocus, c.FFocus);
    ui::SetChecked(CHKXAllways, c.FXAllways);
    for (const HWND control : {LabelSpeed, CBSpeed, ChkTop, CHKFocus, CHKXAllways}) {
        ui::EnableControl(control, c.FXMouseAct);
    }
}

void HotkeyForm::SaveXMouse() {
    config::MainConfig& c = ctx_.config;
    c.FXMouseAct = ui::IsChecked(ChkAct);
    c.MXMouseSpeed = std::max(ui::ComboItemIndex(CBSpeed), 0);
    c.FXMouseTop = ui::IsChecked(ChkTop);
    c.FFocus = ui::IsChecked(CHKFocus);
    c.FXAllways = ui::IsChecked(CHKXAllways);
}

// The delay and the options follow the activation; activation by the cursor and by the wheel
// exclude each other.
void HotkeyForm::ChkActClick() {
    if (ui::ComboItemIndex(CBSpeed) < 0) {
        ui::SetComboItemIndex(CBSpeed, 0);
    }
    const bool active = ui::IsChecked(ChkAct);
    for (const HWND control : {LabelSpeed, CBSpeed, ChkTop, CHKFocus, CHKXAllways}) {
        ui::EnableControl(control, active);
    }
    if (active) {
        ui::SetChecked(CHKWheelAct, false);
    }
}

} // namespace velmado::input
