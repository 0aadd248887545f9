#pragma once
// One resident instance per user: the running instance is found by its main window, a second
// start hands its file over or ends, and a named mutex tells other processes whether an instance
// runs with administrator rights.
#include <windows.h>

#include <string>

#include "app/hand_off.h"
#include "common/win/handles.h"

namespace velmado::app {

inline constexpr wchar_t kMainFormClass[] = L"TTrayForm";
inline constexpr wchar_t kMainFormCaption[] = L"Velmado";
inline constexpr wchar_t kMutexName[] = L"Velmado/Tovarel";
inline constexpr wchar_t kAdminMutexName[] = L"Velmado_Admin/Tovarel";
inline constexpr wchar_t kStartGuardName[] = L"Velmado/Tovarel/Start";

// The main window of a running instance, or null.
HWND FindRunningInstance();

// Sends the hand-off text and waits until the receiver has handled it, for a while at most: a
// receiver that hangs is not waited for.
HandOffResult SendHandOff(HWND target, HWND sender, const std::wstring& text);

// An instance with administrator rights runs: its mutex exists.
bool AdminInstanceExists();

// The instance mutex: a marker for other processes, open for the life of the process.
class InstanceMutex {
public:
    explicit InstanceMutex(bool elevated);

private:
    win::UniqueHandle mutex_;
};

// Makes "find the running instance, or become it" one step for resident starts: a second start
// waits here until the first has its main window (or has ended), so that two starts in the same
// moment cannot both stay.
class StartGuard {
public:
    StartGuard();
    StartGuard(const StartGuard&) = delete;
    StartGuard& operator=(const StartGuard&) = delete;
    ~StartGuard();

private:
    win::UniqueHandle mutex_;
    bool owned_ = false;
};

} // namespace velmado::app
