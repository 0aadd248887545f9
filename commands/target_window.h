#pragma once
// The target window of the window commands (MTargetWin, MTargetExe, MTargetCap, MTargetClass,
// MTargetRect): what the target lookup found, handed to each command that acts on it.
#include "common/win/window_identity.h"

namespace velmado::commands {

using TargetWindow = win::WindowRecord;

} // namespace velmado::commands
