#include "input/hotkeys.h"

#include <gtest/gtest.h>

#include <set>

namespace velmado::input {
namespace {

TEST(Hotkeys, AShortcutIsRegisteredWithTheSystemsModifierFlags) {
    const struct {
        const wchar_t* text;
        std::optional<HotkeyKeys> keys;
    } cases[] = {
        {L"Shift+Ctrl+A", HotkeyKeys{4 | 2, 'A'}},
        {L"Alt+F4", HotkeyKeys{1, 0x73}},
        {L"^Alt+Shift+Del", HotkeyKeys{1 | 2 | 4, 0x2E}},
        {L"Ctrl+Num 5", HotkeyKeys{2, 0x65}},
        {L"Ctrl+", std::nullopt},
        {L"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RegistrationKeys(ui::TextToShortCut(c.text)), c.keys)
            << testing::PrintToString(std::wstring(c.text));
    }
}

} // namespace
} // namespace velmado::input
