#pragma once
// For the hotkey tests: whether another program could take a combination, which it cannot while
// one of ours holds it.
#include <windows.h>

namespace velmado::input::test {

inline bool OthersCanRegister(UINT modifiers, UINT key) {
    const HWND other =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    const bool registered = RegisterHotKey(other, 1, modifiers, key) != FALSE;
    if (registered) {
        UnregisterHotKey(other, 1);
    }
    DestroyWindow(other);
    return registered;
}

} // namespace velmado::input::test
