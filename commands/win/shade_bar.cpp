#include "commands/win/shade_bar.h"

#include <utility>

#include "common/win/window_identity.h"
#include "ui/win/application.h"

namespace velmado::commands {

namespace {

// The bar's own system menu keeps only "Move" (the second entry); the others go, last first.
constexpr UINT kSystemMenuDropped[] = {6, 5, 4, 3, 2, 0};

int BarHeight() {
    return GetSystemMetrics(SM_CYMIN);
}

} // namespace

ShadeBar::ShadeBar() : form_(L"TShadeForm", L"") {
    form_.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    form_.OnMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(message, wParam, lParam);
    };
}

bool ShadeBar::Create() {
    if (!form_.Create()) {
        return false;
    }
    SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, 0);
    if (const HMENU menu = GetSystemMenu(Handle(), FALSE)) {
        for (const UINT position : kSystemMenuDropped) {
            DeleteMenu(menu, position, MF_BYPOSITION);
        }
    }
    return true;
}

bool ShadeBar::Visible() const {
    return Handle() != nullptr && IsWindowVisible(Handle());
}

void ShadeBar::Prepare(const std::wstring& caption, win::UniqueIcon icon, int left, int top,
                       int width) {
    SetCaption(caption);
    // The bar lets go of the old icon before it is destroyed.
    const win::UniqueIcon previous = std::exchange(icon_, std::move(icon));
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.get()));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_.get()));
    hovered_ = false;
    SetWindowPos(Handle(), nullptr, left, top, width, BarHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShadeBar::Show() {
    ShowWindow(Handle(), SW_SHOW);
    // The bar has the taskbar button; the program's own would stand beside it.
    ui::Application::Instance().ShowApplicationWindow(SW_HIDE);
}

void ShadeBar::Hide() {
    ShowWindow(Handle(), SW_HIDE);
}

void ShadeBar::SetCaption(const std::wstring& caption) {
    SetWindowTextW(Handle(), caption.c_str());
}

std::wstring ShadeBar::Caption() const {
    return win::WindowCaption(Handle());
}

void ShadeBar::SetHeight(int height) {
    RECT bar{};
    GetWindowRect(Handle(), &bar);
    SetWindowPos(Handle(), nullptr, 0, 0, bar.right - bar.left, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Growing and shrinking follow the mouse over the caption and the client area alike.
void ShadeBar::Hover(bool nonClient) {
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE | (nonClient ? TME_NONCLIENT : 0u),
                          Handle(), 0};
    TrackMouseEvent(&track);
    if (!hovered_) {
        hovered_ = true;
        SetHeight(2 * BarHeight());
    }
}

void ShadeBar::Leave() {
    POINT cursor{};
    GetCursorPos(&cursor);
    RECT bar{};
    GetWindowRect(Handle(), &bar);
    if (hovered_ && !PtInRect(&bar, cursor)) {
        hovered_ = false;
        SetHeight(BarHeight());
    }
}

void ShadeBar::GiveBack() {
    if (auto giveBack = OnGiveBack) {
        giveBack();
    }
}

std::optional<LRESULT> ShadeBar::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        Hover(message == WM_NCMOUSEMOVE);
        return std::nullopt;
    case WM_MOUSELEAVE:
    case WM_NCMOUSELEAVE:
        Leave();
        return std::nullopt;
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        GiveBack();
        return 0;
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
    case WM_CONTEXTMENU:
        return 0; // the click gave the window back; no menu after it
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) {
            GiveBack();
            return 0;
        }
        return std::nullopt;
    case WM_CLOSE:
        GiveBack(); // closing the bar (Alt+F4) must not lose the window behind it
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace velmado::commands
