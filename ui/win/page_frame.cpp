#include "ui/win/page_frame.h"

#include <algorithm>

#include "ui/win/controls.h"

namespace velmado::ui {

namespace {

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
    default:
        return std::nullopt;
    }
}

} // namespace velmado::ui
