#include "commands/monitor_order.h"

#include <algorithm>
#include <cstddef>

namespace velmado::commands {

namespace {

constexpr int kLastMonitor = 9;

bool Offered(const std::vector<bool>& offered, int monitor) {
    return monitor >= 0 && static_cast<std::size_t>(monitor) < offered.size() &&
           offered[static_cast<std::size_t>(monitor)];
}

} // namespace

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

} // namespace velmado::commands
