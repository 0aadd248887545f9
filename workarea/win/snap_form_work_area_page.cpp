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

void SnapForm::CreateWorkAreaPage(HFONT font) {
    const HWND form = Handle();
    const auto label = [&](const wchar_t* caption) {
        return ui::CreateControl(form, WC_STATICW, caption, SS_LEFT | SS_CENTERIMAGE | WS_GROUP, -1,
                                 font);
    };
    const auto edit = [&](int id) {
        const HWND control = ui::CreateControl(form, WC_EDITW, L"",
                                               ES_AUTOHSCROLL | ES_RIGHT | WS_TABSTOP | WS_GROUP,
                                               id, font, WS_EX_CLIENTEDGE);
        SendMessageW(control, EM_SETLIMITTEXT, kEdgeDigits, 0);
        return control;
    };
    const auto check = [&](const wchar_t* caption, int id) {
        return ui::CreateControl(form, WC_BUTTONW, caption, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP,
                                 id, font);
    };
    const auto button = [&](const wchar_t* caption, int id) {
        return ui::CreateControl(form, WC_BUTTONW, caption, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
                                 id, font);
    };
    LabelMonitor = label(L"モニタ(&I)");
    CBMonitor =
        ui::CreateControl(form, WC_COMBOBOXW, L"",
                          CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, kCBMonitor, font);
    GroupBoxWorkArea = ui::CreateControl(form, WC_BUTTONW, L"[作業領域変更(&N)]",
                                         BS_GROUPBOX | WS_GROUP, -1, font);
    LabelTop = label(L"上(&T)");
    EditTop = edit(kEditTop);
    LabelBottom = label(L"下(B)");
    EditBottom = edit(kEditBottom);
    LabelLeft = label(L"左(&L)");
    EditLeft = edit(kEditLeft);
    LabelRight = label(L"右(&R)");
    EditRight = edit(kEditRight);
    CHKMonitor = check(L"有効／無効(&E)", kCHKMonitor);
    CHKMessage = check(L"変更時に通知(&M)", kCHKMessage);
    TBWorkAreaDef = button(L"デフォルトに戻す(&F)", kTBWorkAreaDef);
    TBWorkAreaDefDrop = button(L"▼", kTBWorkAreaDefDrop);
    TBWorkAreaApply = button(L"適用(&O)", kTBWorkAreaApply);
    GroupBoxSoundWorkArea =
        ui::CreateControl(form, WC_BUTTONW, L"[効果音(&A)]", BS_GROUPBOX | WS_GROUP, -1, font);
    CHKSoundWorkArea = check(L"有効／無効", kCHKSoundWorkArea);
    EditSoundWorkArea =
        ui::CreateControl(form, WC_EDITW, L"", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP,
                          kEditSoundWorkArea, font, WS_EX_CLIENTEDGE);
    BtnSoundWorkArea = button(L"参照(&B)", kBtnSoundWorkArea);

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
