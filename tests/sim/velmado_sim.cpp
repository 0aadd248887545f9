// The program as the end-to-end tests of work areas and display changes run it: the same run, with
// the monitors and work areas the test writes into the file that VELMADO_SIMULATED_WORK_AREAS
// names. The shipped program has no such entry.
#include <windows.h>

#include <string>

#include "app/run.h"
#include "common/win/handles.h"
#include "common/win/screen.h"

namespace {

std::wstring SimulationFile() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"VELMADO_SIMULATED_WORK_AREAS", path, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(path, length) : std::wstring();
}

// The file's text as it is now; empty while it does not exist.
std::string ReadSimulation(const std::wstring& file) {
    const velmado::win::UniqueFile handle(CreateFileW(
        file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, 0, nullptr));
    char text[4096];
    DWORD read = 0;
    if (!handle || !ReadFile(handle.get(), text, sizeof(text), &read, nullptr)) {
        return {};
    }
    return std::string(text, read);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    if (const std::wstring file = SimulationFile(); !file.empty()) {
        velmado::win::Screen::Simulate([file] { return ReadSimulation(file); });
    }
    return velmado::app::Run();
}
