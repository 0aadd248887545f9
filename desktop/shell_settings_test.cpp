#include "desktop/shell_settings.h"

#include <gtest/gtest.h>

namespace velmado::desktop {
namespace {

TEST(ShellSettings, TheTaskbarReturnsAfterThirteenTicksOnItsPlaceInAll) {
    const common::Rect place{0, 1040, 1920, 1080};
    TaskbarReturn taskbar;
    // The edges do not count; leaving between ticks keeps the count.
    EXPECT_FALSE(taskbar.Tick(place, {0, 1060}));
    EXPECT_FALSE(taskbar.Tick(place, {500, 1040}));
    EXPECT_FALSE(taskbar.Tick(place, {500, 1080}));
    EXPECT_EQ(taskbar.Ticks(), 0);
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(taskbar.Tick(place, {500, i % 2 == 0 ? 1060 : 300})) << i;
    }
    EXPECT_EQ(taskbar.Ticks(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(taskbar.Tick(place, {1, 1041}));
    }
    EXPECT_TRUE(taskbar.Tick(place, {1919, 1079})) << "the thirteenth";
    taskbar.Reset();
    EXPECT_FALSE(taskbar.Tick(place, {500, 1060}));
}

TEST(ShellSettings, OpacityIsChangedOnlyWhereItMatters) {
    EXPECT_EQ(TaskbarPercent(1), 10);
    EXPECT_EQ(TaskbarPercent(9), 50);
    EXPECT_EQ(TaskbarPercent(19), 100);
    struct Case {
        int percent;
        bool layered, force, taskbar, startMenu;
    } cases[] = {
        {100, true, false, true, true},   // translucent ones become opaque
        {100, false, true, false, false}, // opaque ones are left alone
        {50, false, true, true, true},    // asked for
        {50, false, false, false, true},  // the upkeep: the taskbar waits, the menu follows
        {50, true, false, false, false},  // already translucent
        {50, true, true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChangesTaskbar(c.percent, c.layered, c.force), c.taskbar)
            << c.percent << c.layered << c.force;
        EXPECT_EQ(ChangesStartMenu(c.percent, c.layered, c.force), c.startMenu)
            << c.percent << c.layered << c.force;
    }
    EXPECT_EQ(StartMenuPercent(50, true), 50);
    EXPECT_EQ(StartMenuPercent(50, false), 100) << "opaque again while the taskbar stays";
}

TEST(ShellSettings, StartButtonTextsUseFixedSeparators) {
    const ClockTime morning{.month = 3, .day = 7, .hour = 9, .minute = 5};
    EXPECT_EQ(StartButtonText(1, morning, L"x"), L"09:05");
    EXPECT_EQ(StartButtonText(2, morning, L"x"), L"03/07");
    EXPECT_EQ(StartButtonText(1, {12, 31, 23, 59}, L""), L"23:59");
    EXPECT_EQ(StartButtonText(2, {12, 31, 23, 59}, L""), L"12/31");
    EXPECT_EQ(StartButtonText(3, morning, L"開始"), L"開始");
    EXPECT_EQ(StartButtonText(0, morning, L"開始"), L"");
}

TEST(ShellSettings, ScreenSaverAndMonitorCommands) {
    EXPECT_EQ(ScreenSaverStartCaption(L"C:\\Windows\\system32\\Mystify.scr"), L"起動 Mystify.scr");
    EXPECT_EQ(ScreenSaverCommand(), (DelayedSystemCommand{2000, false, 0xF140, 0}));
    EXPECT_EQ(MonitorsOffCommand(), (DelayedSystemCommand{5000, true, 0xF170, 2}));
}

} // namespace
} // namespace velmado::desktop
