#pragma once
// The program's changes to the shell itself: the taskbar hidden or translucent, the start
// menu's opacity, the start button's text, the desktop icon view and the screen saver switch.
#include <windows.h>

#include <functional>
#include <string>

#include "common/geometry.h"
#include "desktop/shell_settings.h"

namespace velmado::desktop {

// Hides the primary taskbar and a separate start button, each recorded by `hidden`; or shows
// them again. Taskbars of other monitors stay.
void ShowTaskbar(bool show, const std::function<bool(HWND)>& hiding);
// Where the primary taskbar is, hidden or not.
common::Rect TaskbarPlace();

// Sets every taskbar and the start menu to the opacity of index 1..19 (ChangesTaskbar,
// ChangesStartMenu). `translucent` first records the primary taskbar and the classic start menu
// as translucent (or no longer); a window it could not record (false) is left as it is.
void ApplyTaskbarOpacity(int index, bool force, bool startMenuOption,
                         const std::function<bool(HWND, bool translucent)>& translucent);

// Keeps the start button's text for the mode (StartButtonText); mode 0 does nothing.
void KeepStartButtonText(int mode, const std::wstring& ownText);

struct IconViewSettings {
    bool transparentText = false;
    bool textColorOn = false;
    COLORREF textColor = 0;
    bool smallIcons = false;
};
// Puts back what the shell undid of the desktop icon view.
void KeepIconView(const IconViewSettings& settings);

void SetScreenSaverActive(bool active);
// Sends the command now (the caller waits its delay), never blocking on a hung window.
void SendSystemCommand(const DelayedSystemCommand& command);

} // namespace velmado::desktop
