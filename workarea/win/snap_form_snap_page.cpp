// The snap page: the snap range, the inertial move, maximised windows, the minimum size, the snap
// sound and the system's drag setting.
#include "workarea/win/snap_form.h"

#include <commctrl.h>

namespace velmado::workarea {

namespace {

constexpr int kSnapPageSize = 10;

} // namespace

void SnapForm::CreateSnapPage(HFONT font) {
    const HWND form = Handle();
    const auto check = [&](const wchar_t* caption, int id, DWORD style) {
        return ui::CreateControl(form, WC_BUTTONW, caption, style | WS_TABSTOP | WS_GROUP, id,
                                 font);
    };
    GroupBoxSnap = ui::CreateControl(form, WC_BUTTONW, L"[スナップする距離(&D)]",
                                     BS_GROUPBOX | WS_GROUP, -1, font);
    TrackBar = ui::CreateControl(form, TRACKBAR_CLASSW, L"",
                                 TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM | WS_TABSTOP | WS_GROUP,
                                 kTrackBar, font);
    SendMessageW(TrackBar, TBM_SETRANGE, FALSE, MAKELPARAM(0, kMaxSnapRange));
    SendMessageW(TrackBar, TBM_SETPAGESIZE, 0, kSnapPageSize);
    SendMessageW(TrackBar, TBM_SETTICFREQ, kSnapPageSize, 0);
    LabelSnap =
        ui::CreateControl(form, WC_STATICW, L"", SS_RIGHT | SS_CENTERIMAGE, kLabelSnap, font);
    // Tool buttons that stay down.
    TBMoveWindowSpeed = check(L"慣性移動", kTBMoveWindowSpeed, BS_AUTOCHECKBOX | BS_PUSHLIKE);
    TBMaxDisable = check(L"最大化ウィンドウ", kTBMaxDisable, BS_AUTOCHECKBOX | BS_PUSHLIKE);
    RGConstraints.Create(form, L"[ウィンドウの最小の大きさを制限]",
                         {L"しない", L"1/2", L"1/3", L"1/4"}, kRGConstraints, font);
    GroupBoxSoundSnap =
        ui::CreateControl(form, WC_BUTTONW, L"[効果音(&A)]", BS_GROUPBOX | WS_GROUP, -1, font);
    CHKSoundSnap = check(L"有効／無効", kCHKSoundSnap, BS_AUTOCHECKBOX);
    EditSoundSnap = ui::CreateControl(form, WC_EDITW, L"", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP,
                                      kEditSoundSnap, font, WS_EX_CLIENTEDGE);
    BtnSoundSnap = check(L"参照(&B)", kBtnSoundSnap, BS_PUSHBUTTON);
    CHKDragfullwindows =
        check(L"ドラッグ中にウィンドウの内容を表示する(&G)", kCHKDragfullwindows, BS_AUTOCHECKBOX);
}

// The controls of both pages show the settings; the drag setting is the system's, read now.
void SnapForm::ShowSettings() {
    SendMessageW(TrackBar, TBM_SETPOS, TRUE, settings_.snapRange);
    ui::SetControlText(LabelSnap, std::to_wstring(settings_.snapRange));
    ui::SetChecked(TBMoveWindowSpeed, settings_.inertia);
    ui::SetChecked(TBMaxDisable, settings_.maxDisable);
    RGConstraints.SetItemIndex(static_cast<int>(settings_.minimumSize));
    ui::SetChecked(CHKSoundSnap, settings_.snapSoundOn);
    ui::SetControlText(EditSoundSnap, settings_.snapSound);
    ui::SetChecked(CHKMessage, settings_.message);
    ui::SetChecked(CHKSoundWorkArea, settings_.workAreaSoundOn);
    ui::SetControlText(EditSoundWorkArea, settings_.workAreaSound);
    BOOL dragFull = FALSE;
    SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &dragFull, 0);
    ui::SetChecked(CHKDragfullwindows, dragFull != FALSE);
}

void SnapForm::TrackBarChange() {
    settings_.snapRange = static_cast<int>(SendMessageW(TrackBar, TBM_GETPOS, 0, 0));
    ui::SetControlText(LabelSnap, std::to_wstring(settings_.snapRange));
}

void SnapForm::CHKDragfullwindowsClick() {
    SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, ui::IsChecked(CHKDragfullwindows) ? TRUE : FALSE,
                          nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

} // namespace velmado::workarea
