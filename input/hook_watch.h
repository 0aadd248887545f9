#pragma once
// Windows removes a low-level hook without a word when its procedure was too slow once. The watch
// notices such a hook: the system keeps taking mouse input that moves the cursor while the hook
// hears nothing. Fed once a tick; it tells when to install the hook again.
namespace velmado::input {

class HookWatch {
public:
    // The ticks in a row with moves the hook missed before it counts as lost (about two seconds).
    static constexpr int kMissedTicks = 8;

    // One tick: whether the system took input since the last tick, whether the cursor moved, and
    // whether the hook saw any event. True when the hook is to be installed again; the count
    // starts afresh then.
    bool Tick(bool systemInput, bool cursorMoved, bool hookHeard);
    void Reset() { missed_ = 0; }

private:
    int missed_ = 0;
};

} // namespace velmado::input
