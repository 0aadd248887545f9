#include "input/hook_watch.h"

namespace velmado::input {

bool HookWatch::Tick(bool systemInput, bool cursorMoved, bool hookHeard) {
    if (hookHeard) {
        missed_ = 0;
        return false;
    }
    // A cursor moved by a program, or keys typed without the mouse, prove nothing either way.
    if (!systemInput || !cursorMoved) {
        return false;
    }
    if (++missed_ < kMissedTicks) {
        return false;
    }
    missed_ = 0;
    return true;
}

} // namespace velmado::input
