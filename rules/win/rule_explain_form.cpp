#include "rules/win/rule_explain_form.h"

#include <commctrl.h>

#include <algorithm>

#include "common/win/foreground.h"
#include "ui/win/controls.h"
#include "ui/win/modal.h"

namespace velmado::rules {

namespace {

std::wstring ReasonsText(const RuleExplanationView& view) {
    std::wstring text = view.window;
    for (const std::wstring& line : view.lines) {
        text += L"\r\n" + line;
    }
    return text;
}

} // namespace

RuleExplainForm::RuleExplainForm() : form_(L"TRuleExplainForm", L"Velmado - ルールの適用理由") {
    form_.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    form_.exStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_CONTROLPARENT;
    form_.OnMessage = [this](UINT message, WPARAM wParam, LPARAM) {
        return HandleMessage(message, wParam);
    };
}

void RuleExplainForm::CreateControls() {
    const HWND form = form_.Handle();
    dpi_ = ui::WindowDpi(form);
    font_ = ui::CreateMessageFont(dpi_);
    const auto font = static_cast<HFONT>(font_.get());
    LabelSummary = ui::CreateControl(form, WC_STATICW, L"", SS_LEFT | SS_CENTERIMAGE | WS_GROUP,
                                     kSummaryId, font);
    TxtReasons = ui::CreateControl(form, WC_EDITW, L"",
                                   ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL |
                                       WS_HSCROLL | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
                                   kReasonsId, font, WS_EX_CLIENTEDGE);
    BtnOK = ui::CreateControl(form, WC_BUTTONW, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,
                              IDOK, font);
}

void RuleExplainForm::Layout(HWND owner) {
    const auto s = [this](int value) { return ui::ScaleForDpi(value, dpi_); };
    const int margin = s(12);
    const int labelHeight = ui::TextHeight(LabelSummary) + s(6);
    const int buttonHeight = s(26);
    const int buttonWidth = std::max(ui::ButtonWidth(BtnOK, dpi_), s(84));
    const int clientWidth = s(560);
    const int reasonsHeight = s(200);
    const int reasonsTop = margin + labelHeight + s(6);
    const int buttonTop = reasonsTop + reasonsHeight + s(10);
    const int clientHeight = buttonTop + buttonHeight + margin;
    ui::PlaceControl(LabelSummary, margin, margin, clientWidth - 2 * margin, labelHeight);
    ui::PlaceControl(TxtReasons, margin, reasonsTop, clientWidth - 2 * margin, reasonsHeight);
    ui::PlaceControl(BtnOK, clientWidth - margin - buttonWidth, buttonTop, buttonWidth,
                     buttonHeight);

    // Centred on the monitor of the editor that asked.
    ui::CentreFormOnMonitor(form_.Handle(), clientWidth, clientHeight,
                            MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY));
}

void RuleExplainForm::ShowModal(HWND owner, const RuleExplanationView& view) {
    if (!form_.Create()) {
        return;
    }
    CreateControls();
    ui::SetControlText(LabelSummary, view.summary);
    ui::SetControlText(TxtReasons, ReasonsText(view));
    Layout(owner);
    const HWND focus = GetFocus();
    const HWND form = form_.Handle();
    ShowWindow(form, SW_SHOW);
    SetForegroundWindow(form);
    SetFocus(BtnOK);
    ui::RunModal(form);
    // Hidden, it leaves the activation to whichever window the system picks: the editor goes on.
    win::ForceForeground(owner);
    if (focus != nullptr && IsWindow(focus)) {
        SetFocus(focus);
    }
}

std::optional<LRESULT> RuleExplainForm::HandleMessage(UINT message, WPARAM wParam) {
    switch (message) {
    case WM_CLOSE:
        ShowWindow(form_.Handle(), SW_HIDE);
        return 0;
    case WM_HELP:
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            ShowWindow(form_.Handle(), SW_HIDE);
            return 0;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace velmado::rules
