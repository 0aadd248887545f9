#pragma once
// The short help of a form's controls, shown in its status bar as the mouse or the focus reaches
// a control.
#include <windows.h>

#include <functional>
#include <span>
#include <string>

namespace velmado::ui {

// The hint of a control, or of `count` controls with the ids from `id` on (a radio group).
struct ControlHint {
    int id;
    const wchar_t* text;
    int count = 1;
};
// The hint of a control id in the table; empty for none.
std::wstring HintIn(std::span<const ControlHint> hints, int id);

class StatusHints {
public:
    // The hint of a control id; empty for none.
    using HintOf = std::function<std::wstring(int id)>;

    void Attach(HWND form, HWND statusBar, HintOf hintOf);
    // Shows the hint of the form's child that holds `control`.
    void Show(HWND control);
    // Shows the hint when `code` tells that a button, edit, combo or list box got the focus.
    bool ShowOnFocus(int code, HWND control);

private:
    HWND form_ = nullptr;
    HWND statusBar_ = nullptr;
    HintOf hintOf_;
    HWND control_ = nullptr;
    std::wstring shown_;
};

} // namespace velmado::ui
