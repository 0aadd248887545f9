#include "config/hotkey_table.h"

#include <gtest/gtest.h>

namespace velmado::config {
namespace {

TEST(Hotkeys, EachIdKeepsItsTextUnderItsOwnConfigKey) {
    // Ids are fixed by the settings dialog's fields; the keys by Config.ini.
    const struct {
        HotkeyId id;
        const wchar_t* key;
    } cases[] = {{HotkeyId::Menu, L"Menu"},
                 {HotkeyId::RightMenu, L"RightMenu"},
                 {HotkeyId::SnapEnabled, L"SnapEnabled"},
                 {HotkeyId::TaskBar, L"TaskBar"},
                 {HotkeyId::Hide, L"Hide"},
                 {HotkeyId::HideWindow, L"HideWindow"},
                 {HotkeyId::AllHide, L"AllHide"},
                 {HotkeyId::AllShow, L"AllShow"},
                 {HotkeyId::DualWindow, L"DualWindow"},
                 {HotkeyId::DualDeskTop, L"DualDeskTop"},
                 {HotkeyId::Tray, L"Tray"},
                 {HotkeyId::WindowList, L"WindowList"},
                 {HotkeyId::MonitorNext, L"MonitorNext"},
                 {HotkeyId::MonitorPrev, L"MonitorPrev"},
                 {HotkeyId::MonitorMain, L"MonitorMain"},
                 {HotkeyId::DeskTopIcon, L"DeskTopIcon"},
                 {HotkeyId::WindowListW, L"WindowListW"},
                 {HotkeyId::Direct, L"Direct"},
                 {HotkeyId::MonitorSwap, L"MonitorSwap"},
                 {HotkeyId::DeskTopIconLoad, L"DeskTopIconLoad"}};
    ASSERT_EQ(std::size(cases), kHotkeys.size());
    for (std::size_t i = 0; i < kHotkeys.size(); ++i) {
        EXPECT_EQ(static_cast<int>(kHotkeys[i].id), static_cast<int>(i) + 1);
        EXPECT_EQ(kHotkeys[i].id, cases[i].id);
        EXPECT_STREQ(kHotkeys[i].key, cases[i].key) << "id " << i + 1;
    }
}

TEST(Hotkeys, OnlyTheTwentyIdsNameCommands) {
    EXPECT_EQ(HotkeyFromId(1), HotkeyId::Menu);
    EXPECT_EQ(HotkeyFromId(20), HotkeyId::DeskTopIconLoad);
    EXPECT_EQ(HotkeyFromId(0), std::nullopt);
    EXPECT_EQ(HotkeyFromId(21), std::nullopt);
}

} // namespace
} // namespace velmado::config
