#include "monitors/display_change.h"

#include <gtest/gtest.h>

namespace velmado::monitors {
namespace {

TEST(DisplayChangeTest, OnlyAChangedMonitorCountOrVirtualScreenCountsAndIsKept) {
    ScreenSnapshot stored;
    const ScreenSnapshot one{1, 0, 0, 1920, 1080};
    EXPECT_TRUE(ScreenChanged(stored, one));
    EXPECT_EQ(stored, one);
    EXPECT_FALSE(ScreenChanged(stored, one)); // a colour depth change leaves all five alone
    for (const ScreenSnapshot& changed :
         {ScreenSnapshot{2, 0, 0, 1920, 1080}, ScreenSnapshot{1, -10, 0, 1920, 1080},
          ScreenSnapshot{1, 0, -1280, 1920, 1080}, ScreenSnapshot{1, 0, 0, 3200, 1080},
          ScreenSnapshot{1, 0, 0, 1920, 1200}}) {
        ScreenSnapshot before = one;
        EXPECT_TRUE(ScreenChanged(before, changed));
        EXPECT_EQ(before, changed);
    }
}

TEST(DisplayChangeTest, TheConfirmationWaitsTwoSecondsOrFiveTimesItsEntry) {
    const int expected[] = {2, 5, 10, 15, 20, 25, 30};
    for (int entry = 0; entry < 7; ++entry) {
        EXPECT_EQ(CountdownSeconds(entry), expected[entry]) << entry;
    }
    EXPECT_EQ(CountdownTitle(10), L"Velmado - (10秒)");
    EXPECT_EQ(CountdownTitle(0), L"Velmado - (0秒)");
}

TEST(DisplayChangeTest, TheCountdownPressesOkAtZeroAndStopsWhenTheUserClosedTheDialog) {
    struct Case {
        int seconds;
        bool found;
        CountdownTick tick;
    };
    const Case cases[] = {
        {10, true, {false, false, 9}}, {2, true, {false, false, 1}}, {1, true, {true, true, 0}},
        {0, true, {true, true, -1}},   {3, false, {true, false, 3}}, {1, false, {true, false, 1}},
        {0, false, {true, false, -1}},
    };
    for (const Case& c : cases) {
        const CountdownTick tick = NextCountdownTick(c.seconds, c.found);
        EXPECT_EQ(tick.stop, c.tick.stop) << c.seconds << (c.found ? " found" : " gone");
        EXPECT_EQ(tick.press, c.tick.press) << c.seconds << (c.found ? " found" : " gone");
        EXPECT_EQ(tick.seconds, c.tick.seconds) << c.seconds << (c.found ? " found" : " gone");
    }
}

TEST(DisplayChangeTest, TheDisplayModeEntriesNameDisplaySwitchArguments) {
    EXPECT_EQ(DisplaySwitchArgument(0), L"/internal");
    EXPECT_EQ(DisplaySwitchArgument(1), L"/clone");
    EXPECT_EQ(DisplaySwitchArgument(2), L"/extend");
    EXPECT_EQ(DisplaySwitchArgument(3), L"/external");
    EXPECT_FALSE(DisplaySwitchArgument(4));
    EXPECT_FALSE(DisplaySwitchArgument(-1));
}

} // namespace
} // namespace velmado::monitors
