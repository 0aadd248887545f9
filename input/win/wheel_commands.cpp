// The wheel notches the mouse hook took: scrolling the window under the cursor without activating
// it, the window list over title bars, the desktop and the taskbar, the opacity over the
// system-menu icon and 10-pixel steps over the borders. Each action flashes the tray icon, and
// notches during the flash are dropped.
#include <initializer_list>
#include <utility>

#include "common/text.h"
#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/module_path.h"
#include "common/win/os_version.h"
#include "common/win/other_window.h"
#include "common/win/shell_windows.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "input/wheel_actions.h"
#include "input/win/mouse_commands.h"
#include "rules/win/window_opacity.h"

namespace velmado::input {

namespace {

// The scroll requests are answered before the handler goes on; a hung window is given up.
constexpr UINT kScrollSendTimeoutMs = 500;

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
void MouseCommands::HookWheel(HookRequest request, HWND window, int hitCode) {
    using R = HookRequest;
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
    if (MWheelActC != 0 || ctx_.actionFlashing()) {
        return;
    }
    const WheelResult result = client ? WheelClientAction(window, hitCode, forward)
                                      : WheelFrameAction(window, hitCode, forward);
    if (result != WheelResult::None) {
        ctx_.actionFlash(WheelImage(result, forward));
    }
}

int MouseCommands::WheelImage(WheelResult result, bool forward) const {
    const WheelImages& images = ctx_.images;
    if (result == WheelResult::Forwarded) {
        return forward ? images.forwardedUp : images.forwardedDown;
    }
    return forward ? images.up : images.down;
}

// While the settings dialog is open, the wheel over another program's window offers it for the
// wheel's list instead of scrolling it. True when it did.
bool MouseCommands::WheelOffersToDialog(HWND window) {
    if (!ctx_.settingsDialog.open()) {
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
    ctx_.settingsDialog.offerWheeled(lastWheeled_);
    return true;
}

WheelResult MouseCommands::WheelClientAction(HWND window, int hitCode, bool forward) {
    if (WheelOffersToDialog(window)) {
        return WheelResult::Acted;
    }
    const HWND ancestor = win::CaptionedAncestor(window);
    const HWND root = win::RootParent(window);
    if (ctx_.config.FCapWheel && (win::WindowCaption(root) == L"Program Manager" ||
                                  Func_CursorOnTaskBar() || ancestor == win::Shell().desktopHost)) {
        ctx_.actionFlash(WheelImage(WheelResult::Acted, forward));
        const bool listed = ctx_.windowList(root, forward ? WindowListMode::WindowMenu
                                                          : WindowListMode::Activation);
        return listed ? WheelResult::Acted : WheelResult::None;
    }
    if (!win::IsNormalTopWindow(ancestor, ctx_.config.PPDisableDeskTop) ||
        !win::GetWindowRectChecked(ancestor)) {
        return WheelResult::None;
    }
    return Proc_Scroll(window, hitCode, forward);
}

WheelResult MouseCommands::WheelFrameAction(HWND window, int hitCode, bool forward) {
    if (WheelOffersToDialog(window)) {
        return WheelResult::Acted;
    }
    const config::MainConfig& config = ctx_.config;
    const HWND ancestor = win::CaptionedAncestor(window);
    if (!win::IsNormalTopWindow(ancestor, config.PPDisableDeskTop) ||
        !win::GetWindowRectChecked(ancestor)) {
        return WheelResult::None;
    }
    if (config.FCapWheel && IsTitleBarHit(hitCode)) {
        ctx_.actionFlash(WheelImage(WheelResult::Acted, forward));
        const bool listed = ctx_.windowList(ancestor, forward && hitCode == hit::kCaption
                                                          ? WindowListMode::WindowMenu
                                                          : WindowListMode::Activation);
        return listed ? WheelResult::Acted : WheelResult::None;
    }
    if (config.FIconWheel && hitCode == hit::kSysMenu &&
        common::IsXPOrLater(win::SystemVersion())) {
        win::ForceForeground(ancestor);
        const int item = OpacityItemAfterNotch(rules::GetWindowOpacity(ancestor), forward);
        HookLookup(ancestor, [this, item](const commands::TargetWindow& target) {
            ctx_.setTransparency(target, item);
        });
        return WheelResult::Acted;
    }
    if (config.FBorderWheel && IsBorderHit(hitCode)) {
        if (IsZoomed(win::RootParent(window))) {
            return WheelResult::None;
        }
        const std::optional<common::Rect> rect = win::GetWindowRectChecked(ancestor);
        if (!rect) {
            return Proc_Scroll(window, hitCode, forward);
        }
        POINT cursor{};
        GetCursorPos(&cursor);
        const std::optional<BorderStep> step =
            StepBorder(*rect, hitCode, forward, cursor.x, cursor.y, GetSystemMetrics(SM_CXBORDER),
                       GetSystemMetrics(SM_CYBORDER));
        win::OtherWindow(ancestor).MoveTo(
            {step->window.left, step->window.top, step->window.Width(), step->window.Height()});
        SetCursorPos(step->cursorX, step->cursorY);
        return WheelResult::Acted;
    }
    return Proc_Scroll(window, hitCode, forward);
}

// Scrolls the window under the cursor as its part under the cursor suggests, or passes the notch
// on to it when it cannot scroll that way.
WheelResult MouseCommands::Proc_Scroll(HWND window, int hitCode, bool forward) {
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
    const ScrollShape shape = ClassifyScroll({.scrollBarClass = className == L"ScrollBar",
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
    for (const ScrollRequest& request : ScrollRequests(shape, forward, ctx_.config.MScroll)) {
        bool answered = false;
        switch (request.step) {
        case ScrollStep::VScroll:
            answered = Send(window, WM_VSCROLL, static_cast<WPARAM>(request.code), 0);
            break;
        case ScrollStep::HScroll:
            answered = Send(window, WM_HSCROLL, static_cast<WPARAM>(request.code), 0);
            break;
        case ScrollStep::Wheel:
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
        switch (FallbackKeys(shape, noScrollBars, className == L"Internet Explorer_Server")) {
        case ScrollKeys::Page: {
            const WPARAM key = forward ? VK_PRIOR : VK_NEXT;
            PostKeys(window, {{WM_KEYDOWN, key}, {WM_KEYUP, key}});
            break;
        }
        case ScrollKeys::CtrlEnds: {
            const WPARAM key = forward ? VK_HOME : VK_END;
            PostKeys(window, {{WM_KEYDOWN, VK_CONTROL},
                              {WM_KEYDOWN, key},
                              {WM_KEYUP, key},
                              {WM_KEYUP, VK_CONTROL}});
            break;
        }
        case ScrollKeys::None:
            break;
        }
    }
    return forwarded ? WheelResult::Forwarded : WheelResult::Acted;
}

} // namespace velmado::input
