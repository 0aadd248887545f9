#include "ui/win/page_frame.h"

#include <algorithm>
#include <cstdlib>

#include "common/win/screen.h"
#include "common/win/taskbar_list.h"
#include "ui/win/application.h"
#include "ui/win/controls.h"

namespace velmado::ui {

namespace {

constexpr UINT kTaskbarButtonPauseMs = 100;

bool IsEditControl(HWND control) {
    wchar_t name[16] = {};
    GetClassNameW(control, name, 16);
    return lstrcmpiW(name, L"Edit") == 0;
}

} // namespace

PageFrameLayout LayoutPageFrame(HWND form, TabControl& tabs, HWND statusBar, HWND closeButton,
                                UINT dpi) {
    RECT client{};
    GetClientRect(form, &client);
    SendMessageW(statusBar, WM_SIZE, 0, 0);
    RECT status{};
    GetWindowRect(statusBar, &status);
    const int statusHeight = status.bottom - status.top;

    PageFrameLayout layout;
    const int margin = ScaleForDpi(8, dpi);
    layout.buttonHeight =
        std::max(ScaleForDpi(25, dpi), TextHeight(closeButton) + ScaleForDpi(10, dpi));
    layout.buttonTop = client.bottom - statusHeight - margin - layout.buttonHeight;
    const int closeWidth = std::max(ButtonWidth(closeButton, dpi), ScaleForDpi(96, dpi));
    layout.closeLeft = client.right - margin - closeWidth;
    PlaceControl(closeButton, layout.closeLeft, layout.buttonTop, closeWidth, layout.buttonHeight);

    const RECT frame{margin, margin, client.right - margin, layout.buttonTop - margin};
    PlaceControl(tabs.Handle(), frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top);
    layout.pageArea = tabs.DisplayRect(frame);
    layout.page = layout.pageArea;
    InflateRect(&layout.page, -ScaleForDpi(6, dpi), -ScaleForDpi(6, dpi));
    return layout;
}

std::optional<LRESULT> PageFrameMessage(HWND form, TabControl& tabs, const RECT& pageArea,
                                        UINT message, WPARAM wParam, LPARAM lParam,
                                        std::initializer_list<HWND> offPage) {
    switch (message) {
    case WM_ERASEBKGND:
        // Group boxes on the page show the form's background through their inside.
        return tabs.EraseBackground(form, reinterpret_cast<HDC>(wParam), pageArea);
    case WM_THEMECHANGED:
        tabs.ThemeChanged();
        return std::nullopt;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        const auto control = reinterpret_cast<HWND>(lParam);
        if (IsEditControl(control) ||
            std::find(offPage.begin(), offPage.end(), control) != offPage.end()) {
            return std::nullopt;
        }
        return tabs.PageControlColor(reinterpret_cast<HDC>(wParam));
    }
    case WM_HELP:
        return TRUE;
    default:
        return std::nullopt;
    }
}

void MoveToSuggested(HWND form, const RECT* suggested) {
    if (suggested != nullptr) {
        SetWindowPos(form, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void SnapToWorkArea(RECT& moving, int range) {
    const win::Screen& screen = win::Screen::Get();
    const common::Rect work =
        screen.WorkArea(screen.IndexOf(MonitorFromRect(&moving, MONITOR_DEFAULTTONEAREST)));
    const int width = moving.right - moving.left;
    const int height = moving.bottom - moving.top;
    if (std::abs(moving.left - work.left) < range) {
        moving.left = work.left;
    } else if (std::abs(moving.right - work.right) < range) {
        moving.left = work.right - width;
    }
    if (std::abs(moving.top - work.top) < range) {
        moving.top = work.top;
    } else if (std::abs(moving.bottom - work.bottom) < range) {
        moving.top = work.bottom - height;
    }
    moving.right = moving.left + width;
    moving.bottom = moving.top + height;
}

DialogTaskbarButton::DialogTaskbarButton() {
    returnTimer_.SetInterval(kTaskbarButtonPauseMs);
    returnTimer_.OnTimer = [this] {
        returnTimer_.SetEnabled(false);
        if (dialog_ != nullptr && IsWindowVisible(dialog_)) {
            win::AddTaskbarButton(dialog_);
        }
    };
}

void DialogTaskbarButton::Show(HWND dialog) {
    dialog_ = dialog;
    monitor_ = win::MonitorIndexOfWindow(dialog);
    Application::Instance().ShowApplicationWindow(SW_HIDE);
    win::AddTaskbarButton(dialog);
}

void DialogTaskbarButton::Moved() {
    if (dialog_ == nullptr || !IsWindowVisible(dialog_)) {
        return;
    }
    const int monitor = win::MonitorIndexOfWindow(dialog_);
    if (monitor == monitor_) {
        return;
    }
    monitor_ = monitor;
    win::RemoveTaskbarButton(dialog_);
    returnTimer_.SetEnabled(true);
}

void DialogTaskbarButton::Remove() {
    returnTimer_.SetEnabled(false);
    if (dialog_ != nullptr) {
        win::RemoveTaskbarButton(dialog_);
    }
}

} // namespace velmado::ui
