#pragma once
#include "common/win/screen.h"

namespace velmado::app {

// The whole run of the program from its command line; the process's exit code. Only the tests'
// own entry point gives a simulation of the monitors.
int Run(win::MonitorSimulation simulation = {});

} // namespace velmado::app
