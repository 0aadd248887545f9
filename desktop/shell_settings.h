#pragma once
// What the program changes in the shell, as decisions apart from the shell itself: the taskbar's
// return under a resting cursor, the taskbar and start-menu opacity, the start button's text and
// the commands that start the screen saver or turn the monitors off.
#include <string>
#include <vector>

#include "common/geometry.h"

namespace velmado::desktop {

// The hidden taskbar comes back once the cursor has rested on its place for more than this many
// main-timer ticks in all; leaving the place in between does not start the count again.
inline constexpr int kTaskbarReturnTicks = 12;

class TaskbarReturn {
public:
    // Starts the count afresh (the menu command that hides or shows the taskbar).
    void Reset() { ticks_ = 0; }
    // One tick with the cursor here; true when the taskbar is to show again.
    bool Tick(const common::Rect& place, common::Point cursor);
    int Ticks() const { return ticks_; }

private:
    int ticks_ = 0;
};

// Taskbar opacity index 1..19 as percent: 10 .. 100 in steps of 5.
int TaskbarPercent(int index);
// A taskbar is made opaque only where it is translucent, translucent only when asked for.
bool ChangesTaskbar(int percent, bool layered, bool force);
// The start menu follows the taskbar only while its option is on.
int StartMenuPercent(int taskbarPercent, bool startMenuOption);
// The start menu is made translucent unless it is already (and not forced); made opaque while it
// is translucent.
bool ChangesStartMenu(int percent, bool layered, bool force);

// The start button's text for mode 1 (clock, "09:05"), 2 (date, "12/31") or 3 (own text); mode 0
// leaves the button alone and gives nothing.
struct ClockTime {
    int month = 1, day = 1, hour = 0, minute = 0;
};
std::wstring StartButtonText(int mode, const ClockTime& now, const std::wstring& ownText);
inline constexpr wchar_t kStartButtonCaption[] = L"スタート";

// The tray item that starts the screen saver names its program as the tray menu opens.
std::wstring ScreenSaverStartCaption(const std::wstring& screenSaverPath);

// What the tray menu shows of the desktop as it opens.
struct DesktopMenuFacts {
    bool iconIniExists = false;
    bool taskbarHidden = false; // by this program
    std::wstring layoutFile;    // the file "保存" writes
    std::vector<std::wstring> recentLayouts;
    std::wstring screenSaver; // its program, empty when it does not exist
    bool screenSaverActive = false;
};

// A system command sent after a pause: to the desktop window, or to every top-level window.
struct DelayedSystemCommand {
    unsigned delayMs;
    bool broadcast;
    unsigned command; // SC_...
    long parameter;
    bool operator==(const DelayedSystemCommand&) const = default;
};
// The screen saver starts two seconds after the click, the monitors go off five seconds after.
DelayedSystemCommand ScreenSaverCommand();
DelayedSystemCommand MonitorsOffCommand();

} // namespace velmado::desktop
