#pragma once
// The hotkey component: a hidden window of its own under which key combinations are registered
// with the system, each WM_HOTKEY turned into an OnHotKey call with its id.
//
//   input::HookHotKey hotkeys;
//   hotkeys.OnHotKey = [](int id) { ... };
//   hotkeys.Add(1, ui::TextToShortCut(L"Shift+Ctrl+A"));
#include <windows.h>

#include <functional>

#include "ui/shortcut_text.h"
#include "ui/win/window.h"

namespace velmado::input {

class HookHotKey {
public:
    HookHotKey();
    HookHotKey(const HookHotKey&) = delete;
    HookHotKey& operator=(const HookHotKey&) = delete;
    // Destroys the window; the owner unregisters its hotkeys first.
    ~HookHotKey();

    // When set, the owner window is made the foreground window before OnHotKey runs.
    bool activate = true;
    HWND owner = nullptr;
    std::function<void(int id)> OnHotKey;

    // Registers the shortcut under the id (the Windows key is never part of it); false when the
    // system refused it, for example because another program holds the combination.
    bool Add(int id, ui::ShortCut shortCut);
    bool Delete(int id);
    // Delete, then Add; true only when both succeeded.
    bool Change(int id, ui::ShortCut shortCut);
    // Change when `doHook`, else Delete.
    bool Apply(int id, ui::ShortCut shortCut, bool doHook);

    HWND Handle() const { return window_.Handle(); }

private:
    void HotKey(int id);

    ui::Window window_;
};

} // namespace velmado::input
