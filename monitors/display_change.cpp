#include "monitors/display_change.h"

#include <array>

namespace velmado::monitors {

bool ScreenChanged(ScreenSnapshot& stored, const ScreenSnapshot& now) {
    if (stored == now) {
        return false;
    }
    stored = now;
    return true;
}

int CountdownSeconds(int dialogTimeEntry) {
    return dialogTimeEntry <= 0 ? 2 : dialogTimeEntry * 5;
}

std::wstring CountdownTitle(int seconds) {
    return L"Velmado - (" + std::to_wstring(seconds) + L"秒)";
}

CountdownTick NextCountdownTick(int seconds, bool dialogFound) {
    if (!dialogFound && seconds > 0) {
        return {.stop = true, .press = false, .seconds = seconds};
    }
    const int left = seconds - 1;
    const bool over = left <= 0;
    return {.stop = over, .press = over && dialogFound, .seconds = left};
}

std::optional<std::wstring> DisplaySwitchArgument(int entry) {
    static constexpr std::array<const wchar_t*, 4> kArguments = {L"/internal", L"/clone",
                                                                 L"/extend", L"/external"};
    if (entry < 0 || entry >= static_cast<int>(kArguments.size())) {
        return std::nullopt;
    }
    return kArguments[static_cast<std::size_t>(entry)];
}

} // namespace velmado::monitors
