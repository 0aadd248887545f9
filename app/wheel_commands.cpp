// The wheel notches the mouse hook took: scrolling the window under the cursor without activating
// it, the window list over title bars, the desktop and the taskbar, the opacity over the
// system-menu icon and 10-pixel steps over the borders. Each action flashes the tray icon, and
// notches during the flash are dropped.
#include "app/tray_form.h"

#include "commands/win/window_state_commands.h"

#include "app/tray/tray_text.h"
#include "common/text.h"
#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/module_path.h"
#include "common/win/os_version.h"
#include "common/win/shell_windows.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "input/wheel_actions.h"
#include "input/win/hotkey_form.h"
#include "rules/win/window_opacity.h"

namespace velmado::app {

namespace {

// The scroll requests are answered before the handler goes on; a hung window is given up.
constexpr UINT kScrollSendTimeoutMs = 500;

using WheelResult = TrayForm::WheelResult;

int ActionImage(WheelResult result, bool forward) {
    if (result == WheelResult::Forwarded) {
        return forward ? kTrayImageWheelForwardedUp : kTrayImageWheelForwardedDown;
    }
    return forward ? kTrayImageWheelUp : kTrayImageWheelDown;
}

bool Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG,
                               kScrollSendTimeoutMs, &result) != 0;
}

void PostKeys(HWND window, std::initializer_list<std::pair<UINT, WPARAM>> keys) {
    for (const auto& [message, key] : keys) {
        PostMessageW(window, message, key, 0);
    }
}

} // namespace

// A notch over a window: `request` tells forward or backward and client area or frame.
void TrayForm::HookWheel(input::HookRequest request, HWND window, int hitCode) {
    using R = input::HookRequest;
    const bool forward = request == R::WheelClientUp || request == R::WheelFrameUp;
    const bool client = request == R::WheelClientUp || request == R::WheelClientDown;
    if (MWheelActC == 1) {
        // The notch only activates the window under the cursor.
        const HWND ancestor = win::CaptionedAncestor(window);
        const HWND root = win::RootParent(window);
        const HWND foreground = GetForegroundWindow();
        if (ancestor != foreground && root != foreground) {
            DWORD lockTimeout = 0;
            SystemParametersInfoW(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &lockTimeout, 0);
            SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr, SPIF_SENDCHANGE);
            win::ForceForeground(ancestor);
            if (win::ForceForeground(ancestor)) {
                MWheelActC = 2;
            }
            SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0,
                                  reinterpret_cast<void*>(static_cast<UINT_PTR>(lockTimeout)),
                                  SPIF_SENDCHANGE);
            return;
        }
    }
    if (MWheelActC != 0 || TimerActionTrayIcon.Enabled()) {
        return;
    }
    const WheelResult result = client ? WheelClientAction(window, hitCode, forward)
                                      : WheelFrameAction(window, hitCode, forward);
    if (result != WheelResult::None) {
        Proc_ActionTrayIcon(ActionImage(result, forward));
    }
}

// While the settings dialog is open, the wheel over another program's window offers it for the
// wheel's list instead of scrolling it. True when it did.
bool TrayForm::WheelOffersToDialog(HWND window) {
    if (!FHotkeyWindow || hotkeyForm_ == nullptr) {
        return false;
    }
    const HWND ancestor = win::CaptionedAncestor(window);
    lastWheeled_ = {.program = win::GetWindowExePath(ancestor),
                    .className = win::WindowClass(window),
                    .ancestorClass = win::WindowClass(ancestor)};
    if (lastWheeled_.program.empty() ||
        common::EqualIgnoringAsciiCase(lastWheeled_.program, win::ModulePath()) ||
        !win::FileExistsNative(lastWheeled_.program)) {
        return false;
    }
    hotkeyForm_->Proc_ApplyScroll(lastWheeled_);
    return true;
}

TrayForm::WheelResult TrayForm::WheelClientAction(HWND window, int hitCode, bool forward) {
    if (WheelOffersToDialog(window)) {
        return WheelResult::Acted;
    }
    const HWND ancestor = win::CaptionedAncestor(window);
    const HWND root = win::RootParent(window);
    if (config_.FCapWheel && (win::WindowCaption(root) == L"Program Manager" ||
                              Func_CursorOnTaskBar() || ancestor == win::Shell().desktopHost)) {
        Proc_ActionTrayIcon(ActionImage(WheelResult::Acted, forward));
        Proc_WindowListPopup(root, forward ? input::WindowListMode::WindowMenu
                                           : input::WindowListMode::Activation);
        return PPMenuWinList.Count() > 0 ? WheelResult::Acted : WheelResult::None;
    }
    if (!win::IsNormalTopWindow(ancestor, config_.PPDisableDeskTop) ||
        !win::GetWindowRectChecked(ancestor)) {
        return WheelResult::None;
    }
    return Proc_Scroll(window, hitCode, forward);
}

TrayForm::WheelResult TrayForm::WheelFrameAction(HWND window, int hitCode, bool forward) {
    if (WheelOffersToDialog(window)) {
        return WheelResult::Acted;
    }
    const HWND ancestor = win::CaptionedAncestor(window);
    if (!win::IsNormalTopWindow(ancestor, config_.PPDisableDeskTop) ||
        !win::GetWindowRectChecked(ancestor)) {
        return WheelResult::None;
    }
    if (config_.FCapWheel && input::IsTitleBarHit(hitCode)) {
        Proc_ActionTrayIcon(ActionImage(WheelResult::Acted, forward));
        Proc_WindowListPopup(ancestor, forward && hitCode == input::hit::kCaption
                                           ? input::WindowListMode::WindowMenu
                                           : input::WindowListMode::Activation);
        return PPMenuWinList.Count() > 0 ? WheelResult::Acted : WheelResult::None;
    }
    if (config_.FIconWheel && hitCode == input::hit::kSysMenu &&
        common::IsXPOrLater(win::SystemVersion())) {
        win::ForceForeground(ancestor);
        const int item = input::OpacityItemAfterNotch(rules::GetWindowOpacity(ancestor), forward);
        HookLookup(ancestor, [this, item](const commands::TargetWindow& target) {
            commands::SetTransparency(target.window, item, ListBoxTrans);
        });
        return WheelResult::Acted;
    }
    if (config_.FBorderWheel && input::IsBorderHit(hitCode)) {
        if (IsZoomed(win::RootParent(window))) {
            return WheelResult::None;
        }
        const std::optional<common::Rect> rect = win::GetWindowRectChecked(ancestor);
        if (!rect) {
            return Proc_Scroll(window, hitCode, forward);
        }
        POINT cursor{};
        GetCursorPos(&cursor);
        const std::optional<input::BorderStep> step =
            input::StepBorder(*rect, hitCode, forward, cursor.x, cursor.y,
                              GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER));
        MoveWindow(ancestor, step->window.left, step->window.top, step->window.Width(),
                   step->window.Height(), TRUE);
        SetCursorPos(step->cursorX, step->cursorY);
        return WheelResult::Acted;
    }
    return Proc_Scroll(window, hitCode, forward);
}

// Scrolls the window under the cursor as its part under the cursor suggests, or passes the notch
// on to it when it cannot scroll that way.
TrayForm::WheelResult TrayForm::Proc_Scroll(HWND window, int hitCode, bool forward) {
    POINT cursor{};
    GetCursorPos(&cursor);
    RECT bounds{};
    RECT client{};
    GetWindowRect(window, &bounds);
    GetClientRect(window, &client);
    int ignored = 0;
    int verticalMax = 0;
    int horizontalMax = 0;
    SetLastError(ERROR_SUCCESS);
    const bool noScrollBars = GetScrollRange(window, SB_VERT, &ignored, &verticalMax) == FALSE &&
                              GetLastError() == ERROR_NO_SCROLLBARS;
    GetScrollRange(window, SB_HORZ, &ignored, &horizontalMax);
    const std::wstring className = win::WindowClass(window);
    const input::ScrollShape shape =
        input::ClassifyScroll({.scrollBarClass = className == L"ScrollBar",
                               .hitCode = hitCode,
                               .barSize = GetSystemMetrics(SM_CXVSCROLL),
                               .window = win::ToRect(bounds),
                               .clientWidth = client.right - client.left,
                               .clientHeight = client.bottom - client.top,
                               .verticalMax = verticalMax,
                               .horizontalMax = horizontalMax,
                               .x = cursor.x,
                               .y = cursor.y});
    bool forwarded = false;
    for (const input::ScrollRequest& request :
         input::ScrollRequests(shape, forward, config_.MScroll)) {
        bool answered = false;
        switch (request.step) {
        case input::ScrollStep::VScroll:
            answered = Send(window, WM_VSCROLL, static_cast<WPARAM>(request.code), 0);
            break;
        case input::ScrollStep::HScroll:
            answered = Send(window, WM_HSCROLL, static_cast<WPARAM>(request.code), 0);
            break;
        case input::ScrollStep::Wheel:
            answered = Send(window, WM_MOUSEWHEEL, MAKEWPARAM(0, request.code),
                            MAKELPARAM(cursor.x, cursor.y));
            forwarded = true;
            break;
        }
        if (!answered) {
            break; // a window that let one request time out would make each of the rest wait too
        }
    }
    if (!forwarded) {
        switch (
            input::FallbackKeys(shape, noScrollBars, className == L"Internet Explorer_Server")) {
        case input::ScrollKeys::Page: {
            const WPARAM key = forward ? VK_PRIOR : VK_NEXT;
            PostKeys(window, {{WM_KEYDOWN, key}, {WM_KEYUP, key}});
            break;
        }
        case input::ScrollKeys::CtrlEnds: {
            const WPARAM key = forward ? VK_HOME : VK_END;
            PostKeys(window, {{WM_KEYDOWN, VK_CONTROL},
                              {WM_KEYDOWN, key},
                              {WM_KEYUP, key},
                              {WM_KEYUP, VK_CONTROL}});
            break;
        }
        case input::ScrollKeys::None:
            break;
        }
    }
    return forwarded ? WheelResult::Forwarded : WheelResult::Acted;
}

} // namespace velmado::app
