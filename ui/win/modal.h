#pragma once
// Showing one of our windows modally: the other windows of the thread are disabled while it is
// up, and a nested message loop with dialog keyboard handling runs until it is hidden or gone.
// Waits that run the message loop meanwhile.
#include <windows.h>

#include <functional>

namespace velmado::ui {

// Sees each message before the dialog keyboard handling; true when it handled the message.
using KeyFilter = std::function<bool(const MSG&)>;

// Returns once the window is hidden or destroyed. A quit request ends the loop early and is
// posted again for the outer loop.
void RunModal(HWND window, const KeyFilter& keys = {});

// Handles the messages that arrive until `done` holds or `timeoutMs` has passed, so that a wait
// keeps the program responsive; true when `done` held. A quit request ends the wait early and is
// posted again for the outer loop.
bool WaitProcessingMessages(const std::function<bool()>& done, DWORD timeoutMs);

} // namespace velmado::ui
