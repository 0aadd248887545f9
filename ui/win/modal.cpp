#include "ui/win/modal.h"

#include <algorithm>
#include <vector>

namespace velmado::ui {

namespace {

struct ThreadWindows {
    HWND except;
    std::vector<HWND> disabled;
};

BOOL CALLBACK DisableWindow(HWND window, LPARAM data) {
    auto& windows = *reinterpret_cast<ThreadWindows*>(data);
    if (window != windows.except && IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        windows.disabled.push_back(window);
    }
    return TRUE;
}

bool Showing(HWND window) {
    return IsWindow(window) && IsWindowVisible(window);
}

} // namespace

void RunModal(HWND window, const KeyFilter& keys) {
    ThreadWindows windows{window, {}};
    EnumThreadWindows(GetCurrentThreadId(), DisableWindow, reinterpret_cast<LPARAM>(&windows));
    MSG message{};
    while (Showing(window)) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (got < 0) {
            break;
        }
        if ((keys && keys(message)) || IsDialogMessageW(window, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Enabled again before the window goes, so that activation returns to one of them.
    for (const HWND other : windows.disabled) {
        if (IsWindow(other)) {
            EnableWindow(other, TRUE);
        }
    }
}

bool WaitProcessingMessages(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!done()) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) {
            return false;
        }
        // `done` may change without a message to this thread: look again every few milliseconds.
        constexpr ULONGLONG kPollMs = 10;
        MsgWaitForMultipleObjects(
            0, nullptr, FALSE, static_cast<DWORD>(std::min(deadline - now, kPollMs)), QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                return done();
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

} // namespace velmado::ui
