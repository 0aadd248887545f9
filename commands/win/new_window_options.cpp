#include "commands/win/new_window_options.h"

#include <algorithm>

#include "common/win/other_window.h"
#include "common/win/screen.h"
#include "common/win/window_geometry.h"
#include "rules/win/monitor_move.h"

namespace velmado::commands {

namespace {

// Adds the window; false when it was handled already.
bool MarkHandled(std::vector<HWND>& handled, HWND window) {
    if (std::find(handled.begin(), handled.end(), window) != handled.end()) {
        return false;
    }
    handled.push_back(window);
    return true;
}

void Forget(std::vector<HWND>& handled, HWND window) {
    std::erase(handled, window);
}

bool HasMaximizeBox(HWND window) {
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_MAXIMIZEBOX) != 0;
}

// A window is reported as created before its program shows it.
bool NotShownYet(HWND window) {
    return IsWindow(window) && !IsWindowVisible(window) &&
           (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0;
}

constexpr UINT kLookAgainMs = 100;
constexpr ULONGLONG kWaitForShowMs = 3000;

} // namespace

NewWindowOptions::NewWindowOptions(const win::Screen& screen, NewWindowExemptions exemptions)
    : screen_(screen), exemptions_(std::move(exemptions)),
      monCurWatch_(kLookAgainMs, kWaitForShowMs), monMaxWatch_(kLookAgainMs, kWaitForShowMs) {
    monCurWatch_.OnShown = [this](const std::vector<HWND>& shown) {
        std::for_each(shown.begin(), shown.end(), [this](HWND window) { MonCur(window); });
    };
    monMaxWatch_.OnShown = [this](const std::vector<HWND>& shown) {
        std::for_each(shown.begin(), shown.end(), [this](HWND window) { MonMax(window); });
    };
}

bool NewWindowOptions::Exempt(HWND window, const win::WindowIdentity& identity) const {
    if (exemptions_.placedByRule && exemptions_.placedByRule(window, identity)) {
        return true;
    }
    return exemptions_.fileDialogsPlaced && exemptions_.fileDialogsPlaced() &&
           win::IsFileDialog(window);
}

void NewWindowOptions::Proc_MonCurCreateWindow(HWND created) {
    const HWND window = win::CaptionedAncestor(created);
    if (!MonCur(window)) {
        monCurWatch_.Watch(window);
    }
}

void NewWindowOptions::Proc_MonMaxCreateWindow(HWND created) {
    const HWND window = win::CaptionedAncestor(created);
    if (!MonMax(window)) {
        monMaxWatch_.Watch(window);
    }
}

bool NewWindowOptions::MonCur(HWND window) {
    if (NotShownYet(window)) {
        return false;
    }
    const std::optional<win::WindowIdentity> identity = win::IsListableWindow(window);
    if (!identity || !MarkHandled(ListBoxMonCur, window)) {
        return true;
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    const int destination = screen_.IndexAtPoint({cursor.x, cursor.y});
    const int source = screen_.IndexOfWindow(window);
    if (destination == -1 || destination == source || Exempt(window, *identity)) {
        return true;
    }
    rules::MoveBetweenAreas(window, screen_.WorkArea(source), screen_.WorkArea(destination));
    return true;
}

bool NewWindowOptions::MonMax(HWND window) {
    if (NotShownYet(window)) {
        return false;
    }
    const std::optional<win::WindowIdentity> identity = win::IsListableWindow(window);
    if (!identity || IsZoomed(window) || !HasMaximizeBox(window) ||
        !MarkHandled(ListBoxMonMax, window) || Exempt(window, *identity)) {
        return true;
    }
    const HWND owner = win::GetApplicationOwner(window);
    if (win::IsNormalTopWindow(owner, true) && HasMaximizeBox(owner)) {
        win::OtherWindow(owner).Show(win::ShowCommand::Maximize);
    }
    win::OtherWindow(window).Show(win::ShowCommand::Maximize);
    return true;
}

void NewWindowOptions::Proc_MonCurDestroyWindow(HWND window) {
    Forget(ListBoxMonCur, window);
}

void NewWindowOptions::Proc_MonMaxDestroyWindow(HWND window) {
    Forget(ListBoxMonMax, window);
}

} // namespace velmado::commands
