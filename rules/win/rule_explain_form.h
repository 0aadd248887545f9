#pragma once
// The small modal dialog that tells which rule applies to a window and, for every other rule of
// its program, the condition that fails.
//
//   RuleExplainForm form;
//   form.ShowModal(editor, {window line, summary, lines});  // returns once it is closed
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "common/win/handles.h"
#include "ui/win/form.h"

namespace velmado::rules {

struct RuleExplanationView {
    std::wstring window;             // the window's caption, class and program
    std::wstring summary;            // which rule applies
    std::vector<std::wstring> lines; // one for each rule of the program
};

class RuleExplainForm {
public:
    // Control ids besides IDOK.
    enum ControlId : int { kSummaryId = 101, kReasonsId };

    RuleExplainForm();
    RuleExplainForm(const RuleExplainForm&) = delete;
    RuleExplainForm& operator=(const RuleExplainForm&) = delete;

    // Shows the explanation centred on the owner's monitor and returns once it is closed.
    void ShowModal(HWND owner, const RuleExplanationView& view);

private:
    void CreateControls();
    void Layout(HWND owner);
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam);

    ui::Form form_;
    win::UniqueGdiObject font_;
    UINT dpi_ = 96;
    HWND LabelSummary = nullptr;
    HWND TxtReasons = nullptr;
    HWND BtnOK = nullptr;
};

} // namespace velmado::rules
