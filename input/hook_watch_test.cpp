#include "input/hook_watch.h"

#include <gtest/gtest.h>

namespace velmado::input {
namespace {

// Ticks until the watch calls for a new hook, at most `limit`; -1 when it never does.
int TicksUntilRenewal(HookWatch& watch, bool systemInput, bool cursorMoved, bool hookHeard,
                      int limit = 50) {
    for (int tick = 1; tick <= limit; ++tick) {
        if (watch.Tick(systemInput, cursorMoved, hookHeard)) {
            return tick;
        }
    }
    return -1;
}

TEST(HookWatch, AHookThatHearsNothingWhileTheMouseMovesIsRenewed) {
    HookWatch watch;
    EXPECT_EQ(TicksUntilRenewal(watch, true, true, false), HookWatch::kMissedTicks);
    // Counting starts afresh after a renewal.
    EXPECT_EQ(TicksUntilRenewal(watch, true, true, false), HookWatch::kMissedTicks);
}

TEST(HookWatch, NothingButMovesTheHookMissedCounts) {
    struct Case {
        const char* name;
        bool systemInput, cursorMoved, hookHeard;
    } cases[] = {
        {"the hook hears the moves", true, true, true},
        {"keys typed, the mouse at rest", true, false, false},
        {"a program moves the cursor", false, true, false},
        {"nothing happens", false, false, false},
    };
    for (const Case& c : cases) {
        HookWatch watch;
        EXPECT_EQ(TicksUntilRenewal(watch, c.systemInput, c.cursorMoved, c.hookHeard), -1)
            << c.name;
    }
}

TEST(HookWatch, OneEventHeardStartsTheCountAgain) {
    HookWatch watch;
    for (int i = 0; i < HookWatch::kMissedTicks - 1; ++i) {
        EXPECT_FALSE(watch.Tick(true, true, false));
    }
    EXPECT_FALSE(watch.Tick(true, true, true));
    EXPECT_EQ(TicksUntilRenewal(watch, true, true, false), HookWatch::kMissedTicks);
}

} // namespace
} // namespace velmado::input
