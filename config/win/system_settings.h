#pragma once
// The system settings the main configuration starts from or follows: the screen saver, the
// start button, the desktop icon text and the X-Mouse values.
#include <windows.h>

#include "config/main_config.h"

namespace velmado::config {

// A system setting read through SystemParametersInfo: a flag, or a number.
bool SystemFlag(UINT action);
unsigned SystemNumber(UINT action);

SystemSnapshot ReadSystemSnapshot();
// The screen saver program named under HKCU\Control Panel\Desktop; empty when none.
std::wstring ScreenSaverProgram();
XMouseSystem ReadXMouseSystem();
// Sets the five X-Mouse values of the configuration in the system, stored in the user's profile
// and broadcast: tracking, its delay, raising, the foreground lock time-out and flash count.
void ApplyXMouse(const MainConfig& config);

} // namespace velmado::config
