#pragma once
// The monitor that the monitor hotkeys move a window to.
#include <optional>
#include <vector>

namespace velmado::commands {

// The monitor the "next monitor" hotkey moves a window on monitor `current` to: among the
// monitors from the one after it (0 after the tenth) to the last of `monitorCount`, the highest
// whose entry is offered (`offered[i]`). Nothing when there is none.
std::optional<int> NextMonitor(int current, const std::vector<bool>& offered, int monitorCount);
// The "previous monitor" hotkey: among the monitors from the one before it (the tenth before the
// first) down to the first, the lowest offered; that can be `current` itself.
std::optional<int> PreviousMonitor(int current, const std::vector<bool>& offered);

} // namespace velmado::commands
