#pragma once
// How a hotkey's shortcut is registered with the system.
#include <array>
#include <optional>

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

} // namespace velmado::input
