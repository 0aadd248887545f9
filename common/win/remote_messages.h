#pragma once
// Messages to other programs' windows, which may hang: they are never waited on for long.
#include <windows.h>

#include <optional>
#include <string>

namespace velmado::win {

inline constexpr UINT kRemoteTimeoutMs = 2000;

// The answer; nothing when the window is gone, hangs or did not answer in time.
std::optional<LRESULT> SendMessageWaiting(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT timeoutMs = kRemoteTimeoutMs);
// The window's text as it answers WM_GETTEXT, at most `maxLength` characters; empty when it does
// not answer.
std::wstring GetTextByMessage(HWND window, int maxLength = 260);

} // namespace velmado::win
