// The work-area page: the configured work area and switch of each monitor, with its presets.
#include "workarea/win/snap_form.h"

#include <commctrl.h>

#include <array>

#include "common/text.h"
#include "common/win/os_version.h"
#include "common/windows_version.h"
#include "storage/win/text_files.h"
#include "workarea/win/work_areas.h"

namespace velmado::workarea {

namespace {

// Edges of monitors left of or above the primary one are negative; five characters hold "-9999".
constexpr int kEdgeDigits = 6;
constexpr int kBorderPresets = 9;

// The system's window border: from the non-client metrics on Windows 8 and later.
int SystemBorderWidth() {
    if (common::IsWin8OrLater(win::SystemVersion())) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof(metrics);
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
            return metrics.iBorderWidth;
        }
    }
    int border = 0;
    SystemParametersInfoW(SPI_GETBORDER, 0, &border, 0);
    return border;
}

} // namespace

void SnapForm::CreateWorkAreaPage() {
    using Kind = ui::ControlKind;
    constexpr DWORD kEdge = ES_AUTOHSCROLL | ES_RIGHT | WS_GROUP;
    const ui::ControlRow rows[] = {
        {&LabelMonitor, -1, Kind::Label, L"モニタ(&I)"},
        {&CBMonitor, kCBMonitor, Kind::DropDownList, L"", WS_GROUP, L"設定するモニタを選びます"},
        {&GroupBoxWorkArea, -1, Kind::GroupBox, L"[作業領域変更(&N)]"},
        {&LabelTop, -1, Kind::Label, L"上(&T)"},
        {&EditTop, kEditTop, Kind::Edit, L"", kEdge, L"作業領域の上端です"},
        {&LabelBottom, -1, Kind::Label, L"下(B)"},
        {&EditBottom, kEditBottom, Kind::Edit, L"", kEdge, L"作業領域の下端です"},
        {&LabelLeft, -1, Kind::Label, L"左(&L)"},
        {&EditLeft, kEditLeft, Kind::Edit, L"", kEdge, L"作業領域の左端です"},
        {&LabelRight, -1, Kind::Label, L"右(&R)"},
        {&EditRight, kEditRight, Kind::Edit, L"", kEdge, L"作業領域の右端です"},
        {&CHKMonitor, kCHKMonitor, Kind::CheckBox, L"有効／無効(&E)", WS_GROUP,
         L"反映するには適用を押してください。"},
        {&CHKMessage, kCHKMessage, Kind::CheckBox, L"変更時に通知(&M)", WS_GROUP,
         L"作業領域の大きさが変わったときに確認します"},
        {&TBWorkAreaDef, kTBWorkAreaDef, Kind::Button, L"デフォルトに戻す(&F)", WS_GROUP,
         L"モニタのデフォルトの作業領域の値に戻します"},
        {&TBWorkAreaDefDrop, kTBWorkAreaDefDrop, Kind::Button, L"▼", WS_GROUP,
         L"モニタのデフォルトの作業領域を広げて設定します"},
        {&TBWorkAreaApply, kTBWorkAreaApply, Kind::Button, L"適用(&O)", WS_GROUP,
         L"数値の変更後は適用を押してください（Ctrl+クリックで±20%以上も設定可能）"},
        {&GroupBoxSoundWorkArea, -1, Kind::GroupBox, L"[効果音(&A)]"},
        {&CHKSoundWorkArea, kCHKSoundWorkArea, Kind::CheckBox, L"有効／無効", WS_GROUP,
         L"作業領域の監視でウィンドウを移動したときに効果音を鳴らします"},
        {&EditSoundWorkArea, kEditSoundWorkArea, Kind::Edit, L"", ES_AUTOHSCROLL | WS_GROUP,
         L"作業領域の監視で鳴らす効果音のファイルです"},
        {&BtnSoundWorkArea, kBtnSoundWorkArea, Kind::Button, L"参照(&B)", WS_GROUP,
         L"作業領域の監視の効果音を選びます"},
    };
    form_.CreateControls(rows);
    for (const HWND edge : {EditTop, EditBottom, EditLeft, EditRight}) {
        SendMessageW(edge, EM_SETLIMITTEXT, kEdgeDigits, 0);
    }

    PPMenuDef.Add(L"PPDefBorder", L"ウィンドウの境界を無視(&W)").OnClick = [this](ui::MenuItem&) {
        PPDefBorderClick();
    };
    PPMenuDef.AddSeparator();
    for (int n = 1; n <= kBorderPresets; ++n) {
        ui::MenuItem& item =
            PPMenuDef.Add(L"PPDefBorder" + std::to_wstring(n), L"&" + std::to_wstring(n));
        item.tag = n;
        item.OnClick = [this](ui::MenuItem& sender) { PPDefBorderNClick(sender.tag); };
    }
}

// Builds the work-area model afresh and offers its monitors, the primary one chosen.
void SnapForm::Proc_MonitorInitial() {
    WorkAreas& areas = ctx_.workAreas;
    areas.Proc_MonitorInitial(ctx_.files.workAreaIni);
    LoadSettings();
    std::vector<std::wstring> monitors;
    for (int i = 0; i < areas.MonitorCount(); ++i) {
        monitors.push_back(MonitorChooserCaption(i, areas.Facts(i).bounds));
    }
    ui::SetComboItems(CBMonitor, monitors);
    ui::SetComboItemIndex(CBMonitor, areas.Model().Primary());
    CBMonitorChange();
}

int SnapForm::SelectedMonitor() const {
    return std::max(ui::ComboItemIndex(CBMonitor), 0);
}

void SnapForm::CBMonitorChange() {
    const int monitor = SelectedMonitor();
    const WorkAreaModel& model = ctx_.workAreas.Model();
    SetEdits(model.Slot(monitor).workArea);
    const bool always = model.AlwaysEnabled(monitor);
    ui::SetChecked(CHKMonitor, model.Enabled(monitor) || always);
    ui::EnableControl(CHKMonitor, !always);
    ShowEdgeCaptions();
}

void SnapForm::ShowEdgeCaptions() {
    const std::array<std::wstring, 4> captions =
        EdgeCaptions(ctx_.workAreas.Model().Slot(SelectedMonitor()).desktop);
    const std::array<HWND, 4> labels = {LabelTop, LabelBottom, LabelLeft, LabelRight};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        ui::SetControlText(labels[i], captions[i]);
    }
}

void SnapForm::SetEdits(const common::Rect& area) {
    ui::SetControlText(EditTop, std::to_wstring(area.top));
    ui::SetControlText(EditBottom, std::to_wstring(area.bottom));
    ui::SetControlText(EditLeft, std::to_wstring(area.left));
    ui::SetControlText(EditRight, std::to_wstring(area.right));
}

// The four edits; an edit that holds no number keeps the monitor's configured edge.
common::Rect SnapForm::ReadEdits() const {
    const common::Rect configured = ctx_.workAreas.Model().Slot(SelectedMonitor()).workArea;
    const auto value = [](HWND edit, int fallback) {
        return common::TryStrToInt(ui::ControlText(edit)).value_or(fallback);
    };
    return {value(EditLeft, configured.left), value(EditTop, configured.top),
            value(EditRight, configured.right), value(EditBottom, configured.bottom)};
}

// "適用": the edits within a fifth of the default (any values with Ctrl held), the switch, and
// both kept in the monitor's section of WorkArea.ini.
void SnapForm::TBWorkAreaApplyClick() {
    const int monitor = SelectedMonitor();
    WorkAreas& areas = ctx_.workAreas;
    common::Rect edges = ReadEdits();
    if ((GetKeyState(VK_CONTROL) & 0x8000) == 0) {
        edges = ClampToDefault(edges, areas.Model().Slot(monitor).desktop);
    }
    SetEdits(edges);
    areas.Model().SetWorkArea(monitor, edges);
    areas.Model().SetEnabled(monitor, ui::IsChecked(CHKMonitor));
    if (monitor >= areas.MonitorCount()) {
        return;
    }
    Report(storage::UpdateIniFile(ctx_.files.workAreaIni, [&](storage::IniDocument& ini) {
        StoreMonitor(ini, monitor, areas.Facts(monitor), areas.Model().Slot(monitor));
    }));
}

void SnapForm::TBWorkAreaDefClick() {
    SetEdits(ctx_.workAreas.Model().Slot(SelectedMonitor()).desktop);
    TBWorkAreaApplyClick();
}

// "ウィンドウの境界を無視": the default widened by the system's window border, so that windows
// flush with the edges keep their borders off the screen.
void SnapForm::PPDefBorderClick() {
    SetEdits(
        WidenedBy(ctx_.workAreas.Model().Slot(SelectedMonitor()).desktop, SystemBorderWidth()));
    TBWorkAreaApplyClick();
}

void SnapForm::PPDefBorderNClick(int pixels) {
    SetEdits(WidenedBy(ctx_.workAreas.Model().Slot(SelectedMonitor()).desktop, pixels));
    TBWorkAreaApplyClick();
}

void SnapForm::BtnSoundClick(HWND edit) {
    const auto chosen = chooseFile(ui::SoundFileDialog(ctx_.files.folder));
    if (chosen && ui::IsSoundFile(*chosen)) {
        ui::SetControlText(edit, *chosen);
    }
}

} // namespace velmado::workarea
