// The mouse page: what the right and middle buttons do on title bars, borders and their buttons,
// the window shade's options, and the programs without these gestures.
#include "input/win/hotkey_form.h"

#include <algorithm>

namespace velmado::input {

namespace {

// Choices of the three button groups: 0 nothing, 1 window menu, 2 hide, 3 keep on top.
const std::vector<std::wstring> kButtonActions = {L"なし", L"ウィンドウ制御メニューを表示",
                                                  L"ウィンドウを隠す",
                                                  L"ウィンドウを常に手前に表示/解除"};
constexpr int kShadeTransItems = 19;

} // namespace

void HotkeyForm::CreateMousePage() {
    using Kind = ui::ControlKind;
    const auto font = form_.Font();
    const ui::ControlRow top[] = {
        {&CHKMouseHook, kCHKMouseHook, Kind::CheckBox, L"マウス拡張機能有効(&U)", WS_GROUP,
         L"タイトルバーや境界でのマウスボタンの操作を有効にします"},
        {&BtnDef, kBtnDef, Kind::Button, L"推奨設定(&F)", WS_GROUP,
         L"マウスの操作を推奨の設定にします"},
    };
    form_.CreateControls(top);
    RGRClose.Create(Handle(), L"[タイトルバーの閉じるボタンを右ボタン(&C)]", kButtonActions,
                    kRGRClose, font);
    RGMClose.Create(Handle(), L"[タイトルバーの閉じるボタンを中ボタン(&M)]", kButtonActions,
                    kRGMClose, font);
    RGMSystem.Create(Handle(), L"[タイトルバーのアイコンを中ボタン(&S)]", kButtonActions,
                     kRGMSystem, font);
    const ui::ControlRow options[] = {
        {&CHKRBorder, kCHKRBorder, Kind::CheckBox,
         L"大きさ変更が可能なウィンドウの境界を右ボタンでウィンドウ制御メニューを表示(&B)"},
        {&CHKMBorderTBLR, kCHKMBorderTBLR, Kind::CheckBox,
         L"大きさ変更が可能なウィンドウ上下左右の境界を中ボタンで縦、横に最大"
         L"化／四隅を中ボタンで1/4(&A)"},
        {&CHKMShade, kCHKMShade, Kind::CheckBox,
         L"タイトルバーを中ボタンでウィンドウシェード(&W)"
         L"　＊ここを右クリックするとオプションメニューを表示",
         WS_GROUP, L"右クリックでウィンドウシェードのオプションを設定します"},
        {&CHKRSysTray, kCHKRSysTray, Kind::CheckBox,
         L"タイトルバーのアイコンを右ボタンでタスクトレイに最小化(&I)"},
        {&CHKMTask, kCHKMTask, Kind::CheckBox,
         L"タスクバーを中ボタンで全てのウィンドウを最小化(&N)"
         L"　＊Windows 11/10/8ではモニタ別"},
        {&CHKLMaxCap, kCHKLMaxCap, Kind::CheckBox,
         L"最大化ウィンドウのタイトルバーを左ボタンの長押しで通常の大きさに戻す(&V)"},
    };
    form_.CreateControls(options);
    mouseLists_.Create(Handle(), kListBoxCursor, kListBoxMouse,
                       {L"[無効にできるプログラム(&D)]", L"[無効にするプログラム(&P)]"}, font);
    BuildShadeOptions();
}

void HotkeyForm::BuildShadeOptions() {
    PPShadeTopMost = &PPShadeOption.Add(L"PPShadeTopMost", L"常に手前に表示");
    PPShadeTopMost->autoCheck = true;
    ui::MenuItem& trans = PPShadeOption.Add(L"PPShadeTrans", L"半透明度");
    PPShadeTrans.assign(kShadeTransItems + 1, nullptr);
    for (int tag = 1; tag <= kShadeTransItems; ++tag) {
        const std::wstring percent = std::to_wstring(5 * tag + 5);
        ui::MenuItem& item = trans.Add(L"PPShadeTrans" + percent, percent + L"%");
        item.tag = tag;
        item.radioGroup = 1;
        item.autoCheck = true;
        item.OnClick = [this](ui::MenuItem& sender) { MShadeTransC = sender.tag; };
        PPShadeTrans[static_cast<std::size_t>(tag)] = &item;
    }
    PPShadeOption.OnPopup = [this] { PPShadeOptionPopup(); };
}

void HotkeyForm::PPShadeOptionPopup() {
    const auto chosen = static_cast<std::size_t>(std::clamp(MShadeTransC, 1, kShadeTransItems));
    PPShadeTrans[chosen]->SetChecked(true);
}

void HotkeyForm::LayoutMousePage(const RECT& page) {
    const int gap = Scale(6);
    const int rowHeight = RowHeight();
    const int width = page.right - page.left;
    int y = page.top;
    const int defWidth = std::max(ui::ButtonWidth(BtnDef, form_.Dpi()), Scale(96));
    ui::PlaceControl(CHKMouseHook, page.left, y, ui::CheckWidth(CHKMouseHook, form_.Dpi()),
                     rowHeight);
    ui::PlaceControl(BtnDef, page.right - defWidth, y, defWidth, rowHeight);
    y += rowHeight + gap;

    // The three button groups side by side.
    const int groupWidth = (width - 2 * gap) / 3;
    int groupHeight = 0;
    for (const ui::RadioGroup* group : {&RGRClose, &RGMClose, &RGMSystem}) {
        groupHeight = std::max<int>(groupHeight, group->PreferredSize(1, form_.Dpi()).cy);
    }
    int x = page.left;
    for (ui::RadioGroup* group : {&RGRClose, &RGMClose, &RGMSystem}) {
        group->Place(x, y, groupWidth, groupHeight, 1, form_.Dpi());
        x += groupWidth + gap;
    }
    y += groupHeight + gap;

    for (const HWND option :
         {CHKRBorder, CHKMBorderTBLR, CHKMShade, CHKRSysTray, CHKMTask, CHKLMaxCap}) {
        ui::PlaceControl(option, page.left, y, std::min(ui::CheckWidth(option, form_.Dpi()), width),
                         rowHeight);
        y += rowHeight;
    }
    y += gap;
    mouseLists_.Place({page.left, y, page.right, page.bottom}, Scale(8),
                      ui::TextHeight(BtnOK) + Scale(8), Scale(8));
}

void HotkeyForm::LoadMouse() {
    const config::MainConfig& c = ctx_.config;
    ui::SetChecked(CHKMouseHook, c.FMouseHook);
    RGRClose.SetItemIndex(c.MRBtnUpCls);
    RGMClose.SetItemIndex(c.MMBtnUpCls);
    RGMSystem.SetItemIndex(c.MMBtnUpSys);
    ui::SetChecked(CHKRBorder, c.FRBtnUpBorder);
    ui::SetChecked(CHKMBorderTBLR, c.FMBtnUpBorderTBLR);
    ui::SetChecked(CHKMShade, c.FMBtnShade);
    ui::SetChecked(CHKRSysTray, c.FRBtnUpSys);
    ui::SetChecked(CHKMTask, c.FMBtnUpTsk);
    ui::SetChecked(CHKLMaxCap, c.FLMaxCap);
    PPShadeTopMost->SetChecked(c.FShadeTopMost);
    MShadeTransC = c.MShadeTrans;
    mouseLists_.SetExclusions(ctx_.mouseList);
    EnableMousePage();
}

void HotkeyForm::SaveMouse() {
    config::MainConfig& c = ctx_.config;
    c.FMouseHook = ui::IsChecked(CHKMouseHook);
    c.MRBtnUpCls = std::max(RGRClose.ItemIndex(), 0);
    c.MMBtnUpCls = std::max(RGMClose.ItemIndex(), 0);
    c.MMBtnUpSys = std::max(RGMSystem.ItemIndex(), 0);
    c.FRBtnUpBorder = ui::IsChecked(CHKRBorder);
    c.FMBtnUpBorderTBLR = ui::IsChecked(CHKMBorderTBLR);
    c.FMBtnShade = ui::IsChecked(CHKMShade);
    c.FRBtnUpSys = ui::IsChecked(CHKRSysTray);
    c.FMBtnUpTsk = ui::IsChecked(CHKMTask);
    c.FLMaxCap = ui::IsChecked(CHKLMaxCap);
    c.FShadeTopMost = PPShadeTopMost->Checked();
    c.MShadeTrans = MShadeTransC;
}

// Without the mouse hook the page is out of use; with it, the gestures follow their switch.
void HotkeyForm::EnableMousePage() {
    ui::EnableControl(CHKMouseHook, ctx_.hookEnabled);
    ui::EnableControl(BtnDef, ctx_.hookEnabled);
    const bool gestures = ctx_.hookEnabled && ui::IsChecked(CHKMouseHook);
    for (ui::RadioGroup* group : {&RGRClose, &RGMClose, &RGMSystem}) {
        group->Enable(gestures);
    }
    for (const HWND control :
         {CHKRBorder, CHKMBorderTBLR, CHKMShade, CHKRSysTray, CHKMTask, CHKLMaxCap}) {
        ui::EnableControl(control, gestures);
    }
    for (const HWND control : mouseLists_.Controls()) {
        ui::EnableControl(control, gestures);
    }
}

// "推奨設定": the window menu, hiding and keeping on top on the title bar's buttons, and every
// other gesture on.
void HotkeyForm::BtnDefClick() {
    RGRClose.SetItemIndex(1);
    RGMClose.SetItemIndex(2);
    RGMSystem.SetItemIndex(3);
    for (const HWND option :
         {CHKRBorder, CHKMBorderTBLR, CHKMShade, CHKRSysTray, CHKMTask, CHKLMaxCap}) {
        ui::SetChecked(option, true);
    }
}

} // namespace velmado::input
