#include <cstdint>

#include "common/win/window_identity.h"
#include "rules/rule_explanation.h"
#include "rules/win/rule_explain_form.h"
#include "rules/win/window_form.h"

namespace velmado::rules {

namespace {

std::uint32_t StyleOf(HWND window) {
    return static_cast<std::uint32_t>(GetWindowLongPtrW(window, GWL_STYLE));
}

// The window as it is now: its caption may have changed since it was listed.
win::WindowRecord Current(const win::WindowRecord& listed) {
    win::WindowRecord record = listed;
    if (IsWindow(listed.window)) {
        record.caption = win::WindowCaption(listed.window);
    }
    return record;
}

} // namespace

void WindowForm::ExplainRules(const win::WindowRecord& window) {
    const win::WindowRecord current = Current(window);
    const std::vector<MatchReason> reasons = ctx_.engine.Reasons(current);
    const RuleExplanationView view{
        L"ウィンドウ: 「" + current.caption + L"」[" + current.className + L"] " + current.program,
        ApplyingText(ApplyingRule(reasons)), ExplanationLines(ctx_.rules, reasons)};
    RuleExplainForm form;
    form.ShowModal(Handle(), view);
}

void WindowForm::TBExplainClick() {
    const int row = ListViewWindowList.Selected();
    if (row < 0 || static_cast<std::size_t>(row) >= listedWindows_.size()) {
        return;
    }
    const ListedWindow& listed = listedWindows_[static_cast<std::size_t>(row)];
    ExplainRules({listed.window, listed.program, listed.caption, listed.className, listed.rect});
}

std::optional<win::WindowRecord> WindowForm::WindowForRuleAt(std::size_t rule) {
    if (rule >= ctx_.rules.size() || !ctx_.listWindows) {
        return std::nullopt;
    }
    std::vector<win::WindowRecord> windows;
    ctx_.listWindows([&windows](HWND window, const std::wstring& program,
                                const std::wstring& caption, const std::wstring& className,
                                const common::XYWH& rect) {
        windows.push_back({window, program, caption, className, rect});
    });
    // The pass let messages in: the list may have changed meanwhile.
    if (rule >= ctx_.rules.size()) {
        return std::nullopt;
    }
    std::vector<MatchReason> reasons;
    reasons.reserve(windows.size());
    for (const win::WindowRecord& w : windows) {
        reasons.push_back(
            WindowMismatch(ctx_.rules[rule], w.program, w.caption, w.className, StyleOf(w.window)));
    }
    const auto chosen = WindowForRule(reasons);
    if (!chosen) {
        return std::nullopt;
    }
    return windows[*chosen];
}

bool WindowForm::ListContextMenu(HWND list, POINT at) {
    ui::PopupMenu* menu = nullptr;
    if (list == ListViewWindow.Handle()) {
        menu = &PPRule;
    } else if (list == ListViewWindowList.Handle()) {
        menu = &PPWindow;
        PPWindow.Find(L"PPWindowExplain")->enabled = ListViewWindowList.Selected() >= 0;
    } else {
        return false;
    }
    if (at.x == -1 && at.y == -1) {
        // The menu key: below the selected row, or at the list's corner.
        RECT bounds{};
        GetWindowRect(list, &bounds);
        at = {bounds.left, bounds.top};
        RECT row{};
        row.left = LVIR_BOUNDS;
        const int selected =
            static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, -1, LVNI_SELECTED));
        if (selected >= 0 && SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(selected),
                                          reinterpret_cast<LPARAM>(&row)) != 0) {
            at = {bounds.left + row.left, bounds.top + row.bottom};
        }
    }
    menu->Popup(at.x, at.y);
    return true;
}

} // namespace velmado::rules
