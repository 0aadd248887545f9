#include "rules/win/window_opacity.h"

#include <algorithm>

namespace velmado::rules {

namespace {

std::optional<BYTE> OpacityAlpha(int percent) {
    if (percent == 100) {
        return std::nullopt;
    }
    // 97 % and more already give full alpha.
    const long long alpha = static_cast<long long>(percent) * 263 / 100;
    return static_cast<BYTE>(std::clamp<long long>(alpha, 8, 255));
}

} // namespace

win::Change SetWindowOpacity(HWND window, int percent, win::ChangeLog* log) {
    return win::OtherWindow(window).SetAlpha(OpacityAlpha(percent), log);
}

int GetWindowOpacity(HWND window) {
    if ((GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) == 0) {
        return 100;
    }
    BYTE alpha = 255;
    DWORD flags = 0;
    if (!GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) || (flags & LWA_ALPHA) == 0) {
        return 100;
    }
    const int percent = alpha * 100 / 255;
    return percent == 0 ? 100 : percent;
}

} // namespace velmado::rules
