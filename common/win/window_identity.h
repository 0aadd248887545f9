#pragma once
// Which program owns a window, what its caption and class are, and what kind of window it is.
// Windows of other programs may vanish at any moment: every helper answers empty or false then.
#include <windows.h>

#include <optional>
#include <string>

#include "common/geometry.h"

namespace velmado::win {

struct WindowIdentity {
    std::wstring caption;
    std::wstring className;
    std::wstring programPath;
    // This program may query the window's process: false for a process with higher rights, whose
    // program path is still known.
    bool queryable = false;
    bool operator==(const WindowIdentity&) const = default;
};

// A window as it was identified when it was chosen. Program, caption and class may be known while
// the window is null: a candidate that was identified and then refused.
struct WindowRecord {
    HWND window = nullptr;
    std::wstring program;
    std::wstring caption;
    std::wstring className;
    common::XYWH rect; // left, top, width, height when it was chosen
};

// The window's caption and class as the system holds them (no message is sent).
std::wstring WindowCaption(HWND window);
std::wstring WindowClass(HWND window);

// Full image path of the window's process, also of one with higher rights; empty when the process
// cannot be opened at all.
std::wstring GetWindowExePath(HWND window);
// The image path of an open process through its volume device path, mapped to a drive letter.
// This also works for a 64-bit process from a 32-bit one.
std::wstring ProcessImagePathByDevice(HANDLE process);

// Caption, class and program path; all empty unless the window is visible and titled. The
// process is opened once for both the path and whether it may be queried.
WindowIdentity GetWindowIdentity(HWND window);

// The window's owner when that is a "TApplication" window, else null.
HWND GetApplicationOwner(HWND window);
bool IsAppHandleWindow(HWND window);
// A store app's core window, or an app frame without its core window.
bool IsCoreOrEmptyFrame(HWND window, const std::wstring& className);
// Titled, visible, not minimised and not the desktop; with `offscreenCheck` a window that is
// not maximised must also have a readable rectangle that is not entirely off-screen.
bool IsNormalTopWindow(HWND window, bool offscreenCheck);
// A real application window (for example one that just appeared): its identity, or nothing.
std::optional<WindowIdentity> IsListableWindow(HWND window);
// A common open or save dialog.
bool IsFileDialog(HWND window);
// No caption, border, frame, system menu or class-specific style bit.
constexpr bool IsBareStyle(LONG_PTR style) {
    return (style & 0x00FFFFFF) == 0;
}
bool IsBareStyle(HWND window);
bool IsTopmost(HWND window);

} // namespace velmado::win
