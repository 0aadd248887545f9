#pragma once
// What a display change decides: whether the screen really changed, how long the confirmation
// waits and what its countdown does each second, and the display-mode switch's arguments.
#include <optional>
#include <string>

#include "common/geometry.h"

namespace velmado::monitors {

// The screen as far as a display change is concerned: the number of monitors and the virtual
// screen. A change of colour depth alone leaves it as it was.
using ScreenSnapshot = common::ScreenMetrics;

// Keeps `now` in `stored` and returns true when it differs.
bool ScreenChanged(ScreenSnapshot& stored, const ScreenSnapshot& now);

// Seconds of the confirmation for the dialog-time entry: 2, then 5 to 30 in steps of 5.
int CountdownSeconds(int dialogTimeEntry);

// "Velmado - (n秒)": the confirmation's title, by which it is also found again.
std::wstring CountdownTitle(int seconds);

// One second of the countdown.
struct CountdownTick {
    bool stop = false;  // the timer stops
    bool press = false; // the dialog's OK is pressed
    int seconds = 0;    // the seconds left afterwards
};
// A dialog that is gone before the end was closed by the user: the countdown just stops.
CountdownTick NextCountdownTick(int seconds, bool dialogFound);

// The argument of DisplaySwitch.exe for the entries of "モニタ切り替え"; nothing for others.
std::optional<std::wstring> DisplaySwitchArgument(int entry);

} // namespace velmado::monitors
