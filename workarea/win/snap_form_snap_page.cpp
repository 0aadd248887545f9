// The snap page: the snap range, the inertial move, maximised windows, the minimum size, the snap
// sound and the system's drag setting.
#include "workarea/win/snap_form.h"

#include <commctrl.h>

namespace velmado::workarea {

namespace {

constexpr int kSnapPageSize = 10;

} // namespace

void SnapForm::CreateSnapPage() {
    using Kind = ui::ControlKind;
    const HWND form = Handle();
    const ui::ControlRow group[] = {{&GroupBoxSnap, -1, Kind::GroupBox, L"[スナップする距離(&D)]"}};
    form_.CreateControls(group);
    TrackBar = ui::CreateControl(form, TRACKBAR_CLASSW, L"",
                                 TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM | WS_TABSTOP | WS_GROUP,
                                 kTrackBar, form_.Font());
    SendMessageW(TrackBar, TBM_SETRANGE, FALSE, MAKELPARAM(0, kMaxSnapRange));
    SendMessageW(TrackBar, TBM_SETPAGESIZE, 0, kSnapPageSize);
    SendMessageW(TrackBar, TBM_SETTICFREQ, kSnapPageSize, 0);
    const ui::ControlRow toggles[] = {
        {&LabelSnap, kLabelSnap, Kind::Label, L"", SS_RIGHT},
        // Tool buttons that stay down.
        {&TBMoveWindowSpeed, kTBMoveWindowSpeed, Kind::CheckBox, L"慣性移動",
         BS_PUSHLIKE | WS_GROUP,
         L"ウィンドウを0.5秒以下で移動させるとその方向で２～３倍の位置に移動させます"},
        {&TBMaxDisable, kTBMaxDisable, Kind::CheckBox, L"最大化ウィンドウ", BS_PUSHLIKE | WS_GROUP,
         L"最大化ウィンドウを処理しません"},
    };
    form_.CreateControls(toggles);
    RGConstraints.Create(form, L"[ウィンドウの最小の大きさを制限]",
                         {L"しない", L"1/2", L"1/3", L"1/4"}, kRGConstraints, form_.Font());
    const ui::ControlRow sound[] = {
        {&GroupBoxSoundSnap, -1, Kind::GroupBox, L"[効果音(&A)]"},
        {&CHKSoundSnap, kCHKSoundSnap, Kind::CheckBox, L"有効／無効", WS_GROUP,
         L"スナップしたときに効果音を鳴らします"},
        {&EditSoundSnap, kEditSoundSnap, Kind::Edit, L"", ES_AUTOHSCROLL | WS_GROUP,
         L"スナップしたときに鳴らす効果音のファイルです"},
        {&BtnSoundSnap, kBtnSoundSnap, Kind::Button, L"参照(&B)", WS_GROUP,
         L"スナップの効果音を選びます"},
        {&CHKDragfullwindows, kCHKDragfullwindows, Kind::CheckBox,
         L"ドラッグ中にウィンドウの内容を表示する(&G)", WS_GROUP, L"システムの設定を変更します"},
    };
    form_.CreateControls(sound);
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
