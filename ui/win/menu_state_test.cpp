#include "ui/win/menu_state.h"

#include <gtest/gtest.h>

#include <functional>

#include "ui/win/test_support.h"
#include "ui/win/timer.h"

namespace velmado::ui {
namespace {

// A menu shown and left with Escape: closed, but not settled by a command.
void LeaveWithEscape(PopupMenu& menu) {
    Timer driver;
    driver.SetInterval(50);
    driver.OnTimer = [&] {
        driver.SetEnabled(false);
        PostMessageW(menu.OwnerWindow(), WM_KEYDOWN, VK_ESCAPE, 1);
        PostMessageW(menu.OwnerWindow(), WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0000001u));
    };
    driver.SetEnabled(true);
    test::MenuWatchdog watchdog;
    ASSERT_TRUE(menu.Popup(100, 100));
    ASSERT_FALSE(watchdog.fired);
}

// What arrives while a close moves the foreground decides whether the menus end settled: the
// release of the click that closes them settles them, the deactivation that the move causes does
// not (the click's release must still find them unsettled, or it would open a new menu).
TEST(MenuState, WhatArrivesWhileAClosingMovesTheForegroundDecidesTheSettling) {
    struct Case {
        const char* name;
        std::function<void(MenuState&)> arriving;
        bool settled;
    };
    const Case cases[] = {
        {"nothing", [](MenuState&) {}, false},
        {"the click's release", [](MenuState& state) { state.CloseAll(); }, true},
        {"the deactivation", [](MenuState& state) { state.LostForeground(); }, false},
    };
    for (const Case& c : cases) {
        PopupMenu menu;
        menu.Add(L"PPItem", L"項目");
        MenuState* self = nullptr;
        MenuState state{{&menu}, [&](HWND) { c.arriving(*self); }};
        self = &state;
        LeaveWithEscape(menu);
        ASSERT_TRUE(state.AnyOpen()) << c.name << ": left with Escape, it still counts";

        state.CloseOpen();
        EXPECT_EQ(!state.AnyOpen(), c.settled) << c.name;
    }
}

TEST(MenuState, LosingTheForegroundOutsideAClosingSettlesTheMenus) {
    PopupMenu menu;
    menu.Add(L"PPItem", L"項目");
    MenuState state{{&menu}, [](HWND) {}};
    LeaveWithEscape(menu);
    state.LostForeground();
    EXPECT_FALSE(state.AnyOpen());
}

} // namespace
} // namespace velmado::ui
