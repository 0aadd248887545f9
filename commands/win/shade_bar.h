#pragma once
// A shade bar: a thin captioned window that stands where a shaded window was, with that window's
// caption and icon. Escape, or a right or middle click on it, asks for the window back; it grows
// to twice its height while the mouse is over it. Its system menu offers only "Move", and it has
// no owner, so that the taskbar shows it in place of the window it stands for.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "common/geometry.h"
#include "common/win/handles.h"
#include "ui/win/form.h"

namespace velmado::commands {

class ShadeBar {
public:
    ShadeBar();
    ShadeBar(const ShadeBar&) = delete;
    ShadeBar& operator=(const ShadeBar&) = delete;

    // Creates the hidden bar; false when the window could not be made.
    bool Create();
    HWND Handle() const { return form_.Handle(); }
    bool Visible() const;

    // The caption, icon (owned from now on) and place of a bar one caption high.
    void Prepare(const std::wstring& caption, win::UniqueIcon icon, int left, int top, int width);
    void Show();
    void Hide();
    void SetCaption(const std::wstring& caption);
    std::wstring Caption() const;

    // Escape, a right or a middle click: the window it stands for should come back.
    std::function<void()> OnGiveBack;

    // What it stands for: the shaded window and its application owner (null without one).
    HWND shaded = nullptr;
    HWND owner = nullptr;
    bool topmost = false; // FShadeFormTop

private:
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Hover(bool nonClient);
    void Leave();
    void SetHeight(int height);
    void GiveBack();

    win::UniqueIcon icon_; // outlives the window that shows it
    ui::Form form_;
    bool hovered_ = false;
};

} // namespace velmado::commands
