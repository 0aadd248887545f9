#pragma once
// The small modal dialog that asks for a rule's key combination, priority level or opacity.
#include <windows.h>

#include <optional>
#include <string>

#include "common/win/handles.h"
#include "rules/rule_model.h"
#include "ui/shortcut_text.h"
#include "ui/win/settings_dialog.h"

namespace velmado::rules {

class WindowSubForm {
public:
    enum Proc { kKey = 0, kPriority = 1, kOpacity = 2 };
    // Control ids besides IDOK and IDCANCEL.
    enum ControlId : int { kHotKeyId = 101, kPriorityId, kTransAId, kTransBId };

    WindowSubForm();
    WindowSubForm(const WindowSubForm&) = delete;
    WindowSubForm& operator=(const WindowSubForm&) = delete;

    bool Create();
    // Shows the dialog for MProc and returns when it is closed; the choice is then read below
    // (none after "キャンセル").
    void ShowModal(int proc);
    // Shows it without waiting (tests).
    void Show(int proc);
    bool Visible() const;
    HWND Handle() const { return form_.Handle(); }

    int MProc = kKey;

    // The chosen key combination (0: none), level item (-1: none), opacity items (-1: none).
    ui::ShortCut Key() const;
    int PriorityIndex() const;
    int TransAIndex() const;
    int TransBIndex() const;
    // The chosen level, nothing without one.
    std::optional<PriorityLevel> Priority() const;

private:
    void CreateControls();
    // In 96-DPI pixels.
    static constexpr int kMargin = 12;
    static constexpr int kRowHeight = 24;
    static constexpr int kButtonHeight = 26;
    static constexpr int kInputWidth = 220;

    int ButtonWidth() const;
    SIZE ClientSize() const;
    void Layout();
    void UpdateOk();
    void Clear();
    void Finish(bool ok);
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    ui::SettingsDialog form_;
    HWND HotKeySend = nullptr;
    HWND CBPriority = nullptr;
    HWND CBTransA = nullptr;
    HWND LabelPlus = nullptr;
    HWND CBTransB = nullptr;
    HWND LabelPercent = nullptr;
    HWND BtnOK = nullptr;
    HWND BtnCancel = nullptr;
};

} // namespace velmado::rules
