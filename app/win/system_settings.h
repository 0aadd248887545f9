#pragma once
// The system settings the main configuration starts from or follows: the screen saver, the
// start button, the desktop icon text and the X-Mouse values.
#include "app/config/main_config.h"

namespace velmado::app {

SystemSnapshot ReadSystemSnapshot();
// The screen saver program named under HKCU\Control Panel\Desktop; empty when none.
std::wstring ScreenSaverProgram();
XMouseSystem ReadXMouseSystem();

} // namespace velmado::app
