#include "app/win/instance.h"

namespace velmado::app {

namespace {

// Long enough for a start that loads a large rule file; a start that hangs beyond it does not
// hold the next one forever.
constexpr DWORD kStartGuardTimeoutMs = 30000;
// Long enough for the running instance to load a large rule file or a profile.
constexpr UINT kHandOffTimeoutMs = 10000;

} // namespace

HWND FindRunningInstance() {
    return FindWindowW(kMainFormClass, kMainFormCaption);
}

HandOffResult SendHandOff(HWND target, HWND sender, const std::wstring& text) {
    std::vector<std::uint8_t> payload = HandOffPayload(text);
    COPYDATASTRUCT data{};
    data.dwData = 0;
    data.cbData = static_cast<DWORD>(payload.size());
    data.lpData = payload.data();
    DWORD_PTR result = 0;
    SetLastError(ERROR_SUCCESS);
    if (SendMessageTimeoutW(target, WM_COPYDATA, reinterpret_cast<WPARAM>(sender),
                            reinterpret_cast<LPARAM>(&data), SMTO_NORMAL | SMTO_ABORTIFHUNG,
                            kHandOffTimeoutMs, &result) != 0) {
        return HandOffResult::Handled;
    }
    return GetLastError() == ERROR_ACCESS_DENIED ? HandOffResult::Refused : HandOffResult::NoAnswer;
}

bool AdminInstanceExists() {
    // Synchronize is all that opening needs; a process without administrator rights is denied
    // even that by the elevated owner's default rights, which shows the mutex exists just as well.
    const win::UniqueHandle mutex(OpenMutexW(SYNCHRONIZE, FALSE, kAdminMutexName));
    return mutex || GetLastError() == ERROR_ACCESS_DENIED;
}

InstanceMutex::InstanceMutex(bool elevated)
    : mutex_(CreateMutexW(nullptr, FALSE, elevated ? kAdminMutexName : kMutexName)) {}

StartGuard::StartGuard() : mutex_(CreateMutexW(nullptr, FALSE, kStartGuardName)) {
    // Without the guard (held by an instance of other rights) the start goes on unguarded.
    if (mutex_) {
        const DWORD waited = WaitForSingleObject(mutex_.get(), kStartGuardTimeoutMs);
        owned_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
}

StartGuard::~StartGuard() {
    if (owned_) {
        ReleaseMutex(mutex_.get());
    }
}

} // namespace velmado::app
