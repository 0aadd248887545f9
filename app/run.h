#pragma once

namespace velmado::app {

// The whole run of the program from its command line; the process's exit code.
int Run();

} // namespace velmado::app
