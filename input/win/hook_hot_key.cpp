#include "input/win/hook_hot_key.h"

#include "input/hotkeys.h"

namespace velmado::input {

HookHotKey::HookHotKey() {
    window_.Create({}, [this](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_HOTKEY) {
            return std::nullopt;
        }
        HotKey(static_cast<int>(wParam));
        return 0;
    });
}

HookHotKey::~HookHotKey() = default;

void HookHotKey::HotKey(int id) {
    if (!OnHotKey) {
        return;
    }
    if (activate && owner != nullptr) {
        SetForegroundWindow(owner);
    }
    OnHotKey(id);
}

bool HookHotKey::Add(int id, ui::ShortCut shortCut) {
    const std::optional<HotkeyKeys> keys = RegistrationKeys(shortCut);
    return keys && RegisterHotKey(Handle(), id, keys->modifiers, keys->key) != FALSE;
}

bool HookHotKey::Delete(int id) {
    return UnregisterHotKey(Handle(), id) != FALSE;
}

bool HookHotKey::Change(int id, ui::ShortCut shortCut) {
    const bool deleted = Delete(id);
    const bool added = Add(id, shortCut);
    return deleted && added;
}

bool HookHotKey::Apply(int id, ui::ShortCut shortCut, bool doHook) {
    return doHook ? Change(id, shortCut) : Delete(id);
}

} // namespace velmado::input
