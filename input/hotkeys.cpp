#include "input/hotkeys.h"

namespace velmado::input {

namespace {

constexpr unsigned kModAlt = 1;
constexpr unsigned kModControl = 2;
constexpr unsigned kModShift = 4;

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

} // namespace velmado::input
