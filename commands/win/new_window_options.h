#pragma once
// The two options for windows that programs open: move them to the monitor under the mouse
// cursor, or maximise them. Each window is handled once, when its creation is reported.
#include <windows.h>

#include <functional>
#include <vector>

#include "common/win/window_identity.h"

namespace velmado::commands {

struct NewWindowExemptions {
    // A rule places the window itself (only asked while the rules are switched on).
    std::function<bool(HWND, const win::WindowIdentity&)> placedByRule;
    // File dialogs have a place of their own.
    std::function<bool()> fileDialogsPlaced;
};

class NewWindowOptions {
public:
    explicit NewWindowOptions(NewWindowExemptions exemptions)
        : exemptions_(std::move(exemptions)) {}

    // A window or one of its parts was created.
    void Proc_MonCurCreateWindow(HWND window);
    void Proc_MonMaxCreateWindow(HWND window);
    // A window was destroyed: it no longer counts as handled.
    void Proc_MonCurDestroyWindow(HWND window);
    void Proc_MonMaxDestroyWindow(HWND window);
    // The user switched an option: windows open now may be handled when they are created again.
    void ClearMonCur() { ListBoxMonCur.clear(); }
    void ClearMonMax() { ListBoxMonMax.clear(); }

private:
    bool Exempt(HWND window, const win::WindowIdentity& identity) const;

    NewWindowExemptions exemptions_;
    std::vector<HWND> ListBoxMonCur; // handled by the cursor's-monitor option
    std::vector<HWND> ListBoxMonMax; // handled by the maximise option
};

} // namespace velmado::commands
