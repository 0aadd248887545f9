#pragma once
// How a hotkey's shortcut is registered with the system, and the monitor that the monitor hotkeys
// move a window to.
#include <array>
#include <optional>
#include <vector>

#include "ui/shortcut_text.h"

namespace velmado::input {

// What RegisterHotKey takes for a shortcut: MOD_ALT 1, MOD_CONTROL 2, MOD_SHIFT 4 and the
// virtual key. Nothing for a shortcut without a key.
struct HotkeyKeys {
    unsigned modifiers = 0;
    unsigned key = 0;
    bool operator==(const HotkeyKeys&) const = default;
};
std::optional<HotkeyKeys> RegistrationKeys(ui::ShortCut shortCut);

// The monitor the "next monitor" hotkey moves a window on monitor `current` to: among the
// monitors from the one after it (0 after the tenth) to the last of `monitorCount`, the highest
// whose entry is offered (`offered[i]`). Nothing when there is none.
std::optional<int> NextMonitor(int current, const std::vector<bool>& offered, int monitorCount);
// The "previous monitor" hotkey: among the monitors from the one before it (the tenth before the
// first) down to the first, the lowest offered; that can be `current` itself.
std::optional<int> PreviousMonitor(int current, const std::vector<bool>& offered);

} // namespace velmado::input
