#include "common/win/remote_messages.h"

#include <vector>

namespace velmado::win {

std::optional<LRESULT> SendMessageWaiting(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT timeoutMs) {
    DWORD_PTR result = 0;
    if (window == nullptr || !SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG,
                                                  timeoutMs, &result)) {
        return std::nullopt;
    }
    return static_cast<LRESULT>(result);
}

std::wstring GetTextByMessage(HWND window, int maxLength) {
    std::vector<wchar_t> text(static_cast<std::size_t>(maxLength) + 1, L'\0');
    const auto copied =
        SendMessageWaiting(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    if (!copied) {
        return {};
    }
    text.back() = L'\0';
    return text.data();
}

} // namespace velmado::win
