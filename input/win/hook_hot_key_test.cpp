#include "input/win/hook_hot_key.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "input/win/test_hotkeys.h"
#include "ui/win/test_support.h"

namespace velmado::input {
namespace {

using test::OthersCanRegister;

TEST(HookHotKey, HoldsTheCombinationFromAddUntilDelete) {
    HookHotKey hotkeys;
    EXPECT_TRUE(hotkeys.Add(3, ui::TextToShortCut(L"Shift+Ctrl+F11")));
    EXPECT_FALSE(OthersCanRegister(MOD_SHIFT | MOD_CONTROL, VK_F11));
    EXPECT_TRUE(hotkeys.Change(3, ui::TextToShortCut(L"Alt+F11")));
    EXPECT_TRUE(OthersCanRegister(MOD_SHIFT | MOD_CONTROL, VK_F11));
    EXPECT_FALSE(OthersCanRegister(MOD_ALT, VK_F11));
    EXPECT_TRUE(hotkeys.Apply(3, ui::TextToShortCut(L"Alt+F11"), false));
    EXPECT_TRUE(OthersCanRegister(MOD_ALT, VK_F11));
    EXPECT_FALSE(hotkeys.Delete(3)) << "nothing left to delete";
    EXPECT_FALSE(hotkeys.Add(4, ui::TextToShortCut(L"Ctrl+"))) << "no key, no hotkey";
}

TEST(HookHotKey, EachHotkeyReachesTheHandlerWithItsIdAndAnExceptionStopsThere) {
    ui::test::ExceptionRecorder exceptions;
    HookHotKey hotkeys;
    std::vector<int> ids;
    hotkeys.OnHotKey = [&](int id) {
        ids.push_back(id);
        if (id == 13) {
            throw std::runtime_error("command failed");
        }
    };
    for (const int id : {13, 2}) {
        PostMessageW(hotkeys.Handle(), WM_HOTKEY, static_cast<WPARAM>(id), 0);
    }
    ASSERT_TRUE(ui::test::PumpUntil([&] { return ids.size() == 2; }));
    EXPECT_EQ(ids, (std::vector<int>{13, 2}));
    EXPECT_EQ(exceptions.messages.size(), 1u);
}

} // namespace
} // namespace velmado::input
