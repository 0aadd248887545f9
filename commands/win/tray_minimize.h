#pragma once
// Minimising windows to the notification area: each window gets an icon of its own there with its
// caption as the hint, and comes back when the icon is clicked. Up to 100 windows at a time; the
// icons are made when first needed.
#include <windows.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/win/handles.h"
#include "ui/win/tray_icon.h"

namespace velmado::commands {

struct TrayMinimizeHooks {
    // Logs a window before it is hidden; false when that failed (the window then stays).
    std::function<bool(HWND)> addHideLog;
    // True: a left click brings a window back; false: a right click does.
    std::function<bool()> leftClickRestores;
    // A window came back from its icon.
    std::function<void()> restored;
    // Shown for a program without an icon; not owned.
    std::function<HICON()> fallbackIcon;
};

class TrayMinimize {
public:
    static constexpr std::size_t kMaxIcons = 100;

    TrayMinimizeHooks hooks;

    // Hides the window (and its visible application owner) behind an icon of its own; nothing for
    // no window or with every icon in use.
    void Proc_TrayMin(HWND window, const std::wstring& program, const std::wstring& caption);
    // Frees the icons whose windows are gone or were shown by other means, and keeps each icon's
    // hint the window's caption.
    void CleanUp();
    // Shows every window behind an icon, as it is, and removes the icons (the end of the run).
    void ShowAll();

private:
    struct Slot {
        std::unique_ptr<ui::TrayIcon> icon;
        win::UniqueIcon image;
        HWND window = nullptr;
        HWND owner = nullptr;
    };

    Slot* FreeSlot();
    void MTrayIconMouseUp(std::size_t index, ui::MouseButton button);
    static void Free(Slot& slot);

    // Never shrinks, and each slot stays where it is: showing windows and changing icons let
    // other messages in, which may take a new slot meanwhile.
    std::vector<std::unique_ptr<Slot>> slots_;
};

} // namespace velmado::commands
