// The program as the end-to-end tests of work areas and display changes run it: the same run, with
// the monitors and work areas the test writes into the file that VELMADO_SIMULATED_WORK_AREAS
// names. The shipped program has no such entry.
#include <windows.h>

#include <string>
#include <utility>

#include "app/run.h"
#include "common/win/screen.h"
#include "storage/win/file_io.h"

namespace {

std::wstring SimulationFile() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"VELMADO_SIMULATED_WORK_AREAS", path, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(path, length) : std::wstring();
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    velmado::win::MonitorSimulation simulation;
    if (const std::wstring file = SimulationFile(); !file.empty()) {
        // The text as it is now; empty while the file does not exist.
        simulation = [file] { return velmado::storage::ReadFileBytes(file).bytes; };
    }
    return velmado::app::Run(std::move(simulation));
}
