#include "commands/monitor_order.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace velmado::commands {
namespace {

TEST(MonitorOrder, TheMonitorHotkeysTakeTheFarthestOfferedMonitorNotTheNearest) {
    const std::vector<bool> none(10, false);
    auto offered = [](std::initializer_list<int> monitors) {
        std::vector<bool> entries(10, false);
        for (int m : monitors) {
            entries[static_cast<std::size_t>(m)] = true;
        }
        return entries;
    };
    const struct {
        int current;
        std::vector<bool> offered;
        int monitorCount;
        std::optional<int> next;
        std::optional<int> previous;
    } cases[] = {
        // Two monitors: each hotkey reaches the other one, or the window stays.
        {0, offered({0, 1}), 2, 1, 0},
        {1, offered({0, 1}), 2, std::nullopt, 0},
        // Three: from the first the next one is the last, the previous one the first itself.
        {0, offered({0, 1, 2}), 3, 2, 0},
        {2, offered({0, 1, 2}), 3, std::nullopt, 0},
        {1, offered({0, 1, 2}), 3, 2, 0},
        // A monitor taken out of the work areas is skipped.
        {0, offered({0, 1}), 3, 1, 0},
        {2, offered({1, 2}), 3, std::nullopt, 1},
        // From the tenth the next hotkey starts again at the first.
        {9, offered({0, 4, 9}), 10, 9, 0},
        // No offered monitor at all.
        {0, none, 3, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextMonitor(c.current, c.offered, c.monitorCount), c.next)
            << "next from " << c.current;
        EXPECT_EQ(PreviousMonitor(c.current, c.offered), c.previous)
            << "previous from " << c.current;
    }
}

} // namespace
} // namespace velmado::commands
