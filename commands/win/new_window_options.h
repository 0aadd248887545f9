#pragma once
// The two options for windows that programs open: move them to the monitor under the mouse
// cursor, or maximise them. Each window is handled once, when its creation is reported; a window
// that is not shown yet by then is looked at again for a moment, until it appears.
#include <windows.h>

#include <functional>
#include <vector>

#include "common/win/screen.h"
#include "common/win/window_identity.h"
#include "rules/win/shown_watch.h"

namespace velmado::commands {

struct NewWindowExemptions {
    // A rule places the window itself (only asked while the rules are switched on).
    std::function<bool(HWND, const win::WindowIdentity&)> placedByRule;
    // File dialogs have a place of their own.
    std::function<bool()> fileDialogsPlaced;
};

class NewWindowOptions {
public:
    NewWindowOptions(const win::Screen& screen, NewWindowExemptions exemptions);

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
    // False when the window is not shown yet, so that it is looked at again.
    bool MonCur(HWND window);
    bool MonMax(HWND window);
    bool Exempt(HWND window, const win::WindowIdentity& identity) const;

    const win::Screen& screen_;
    NewWindowExemptions exemptions_;
    rules::ShownWatch monCurWatch_;
    rules::ShownWatch monMaxWatch_;
    std::vector<HWND> ListBoxMonCur; // handled by the cursor's-monitor option
    std::vector<HWND> ListBoxMonMax; // handled by the maximise option
};

} // namespace velmado::commands
