#include "common/win/processes.h"

#include <memory>

#include "common/command_args.h"
#include "common/win/handles.h"

namespace velmado::win {

namespace {

UniqueHandle OpenWindowProcess(HWND window, DWORD access) {
    DWORD processId = 0;
    if (window == nullptr || GetWindowThreadProcessId(window, &processId) == 0 || processId == 0) {
        return UniqueHandle();
    }
    return UniqueHandle(OpenProcess(access, FALSE, processId));
}

std::optional<DWORD> TokenIntegrity(HANDLE token) {
    DWORD size = 0;
    GetTokenInformation(token, TokenIntegrityLevel, nullptr, 0, &size);
    if (size < sizeof(TOKEN_MANDATORY_LABEL)) {
        return std::nullopt;
    }
    auto buffer = std::make_unique<std::byte[]>(size);
    if (!GetTokenInformation(token, TokenIntegrityLevel, buffer.get(), size, &size)) {
        return std::nullopt;
    }
    const PSID sid = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(buffer.get())->Label.Sid;
    const UCHAR count = *GetSidSubAuthorityCount(sid);
    if (count == 0) {
        return std::nullopt;
    }
    return *GetSidSubAuthority(sid, count - 1u);
}

// The process last asked for its priority, kept open: while a handle is open its id cannot go
// to another process, so the same id means the same process. A pass asks about the windows of one
// program one after the other.
struct QueriedProcess {
    DWORD id = 0;
    UniqueHandle handle;
};

QueriedProcess& LastQueried() {
    static QueriedProcess last;
    return last;
}

} // namespace

DWORD GetWindowPriority(HWND window) {
    DWORD processId = 0;
    if (window == nullptr || GetWindowThreadProcessId(window, &processId) == 0 || processId == 0) {
        return 0;
    }
    QueriedProcess& last = LastQueried();
    if (!last.handle || last.id != processId) {
        last.handle.reset(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
        last.id = last.handle ? processId : 0;
    }
    return last.handle ? GetPriorityClass(last.handle.get()) : 0;
}

DWORD SetWindowPriority(HWND window, DWORD priorityClass) {
    if (const UniqueHandle process = OpenWindowProcess(window, PROCESS_SET_INFORMATION)) {
        SetPriorityClass(process.get(), priorityClass);
    }
    return GetWindowPriority(window);
}

bool TokenElevated(HANDLE token) {
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    return GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size) &&
           elevation.TokenIsElevated != 0;
}

bool IsProcessElevated(HWND window) {
    const UniqueHandle process = OpenWindowProcess(window, PROCESS_QUERY_LIMITED_INFORMATION);
    HANDLE opened = nullptr;
    if (!process || !OpenProcessToken(process.get(), TOKEN_QUERY, &opened)) {
        return false;
    }
    const UniqueHandle token(opened);
    return TokenElevated(token.get());
}

std::optional<DWORD> WindowIntegrityLevel(HWND window) {
    const UniqueHandle process = OpenWindowProcess(window, PROCESS_QUERY_LIMITED_INFORMATION);
    HANDLE opened = nullptr;
    if (!process || !OpenProcessToken(process.get(), TOKEN_QUERY, &opened)) {
        return std::nullopt;
    }
    const UniqueHandle token(opened);
    return TokenIntegrity(token.get());
}

std::wstring GetWindowCmdArgs(HWND window, const std::wstring& programPath) {
    DWORD processId = 0;
    if (!IsWindow(window) || GetWindowThreadProcessId(window, &processId) == 0) {
        return {};
    }
    auto commandLine = ProcessCommandLine(processId);
    if (!commandLine) {
        commandLine = ManagementCommandLine(processId);
    }
    return commandLine ? common::RemoveProgramPart(*commandLine, programPath) : std::wstring();
}

} // namespace velmado::win
