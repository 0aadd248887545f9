#include "input/hotkeys.h"

#include <algorithm>

namespace velmado::input {

namespace {

constexpr unsigned kModAlt = 1;
constexpr unsigned kModControl = 2;
constexpr unsigned kModShift = 4;
constexpr int kLastMonitor = 9;

bool Offered(const std::vector<bool>& offered, int monitor) {
    return monitor >= 0 && static_cast<std::size_t>(monitor) < offered.size() &&
           offered[static_cast<std::size_t>(monitor)];
}

} // namespace

std::optional<HotkeyKeys> RegistrationKeys(ui::ShortCut shortCut) {
    const int key = ui::ShortCutKey(shortCut);
    if (key == 0) {
        return std::nullopt;
    }
    HotkeyKeys keys;
    keys.key = static_cast<unsigned>(key);
    if (shortCut & ui::kShortCutAlt) {
        keys.modifiers |= kModAlt;
    }
    if (shortCut & ui::kShortCutCtrl) {
        keys.modifiers |= kModControl;
    }
    if (shortCut & ui::kShortCutShift) {
        keys.modifiers |= kModShift;
    }
    return keys;
}

std::optional<int> NextMonitor(int current, const std::vector<bool>& offered, int monitorCount) {
    const int start = current + 1 > kLastMonitor ? 0 : current + 1;
    for (int monitor = std::min(monitorCount, kLastMonitor + 1) - 1; monitor >= start; --monitor) {
        if (Offered(offered, monitor)) {
            return monitor;
        }
    }
    return std::nullopt;
}

std::optional<int> PreviousMonitor(int current, const std::vector<bool>& offered) {
    const int start = current - 1 < 0 ? kLastMonitor : current - 1;
    for (int monitor = 0; monitor <= start; ++monitor) {
        if (Offered(offered, monitor)) {
            return monitor;
        }
    }
    return std::nullopt;
}

} // namespace velmado::input
