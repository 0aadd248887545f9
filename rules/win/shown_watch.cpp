#include "rules/win/shown_watch.h"

#include <algorithm>

namespace velmado::rules {

namespace {

// More than this many windows created at once are left to the regular processing.
constexpr std::size_t kMaxWaiting = 64;

} // namespace

ShownWatch::ShownWatch(UINT lookAgainMs, ULONGLONG patienceMs) : patienceMs_(patienceMs) {
    timer_.SetInterval(lookAgainMs);
    timer_.OnTimer = [this] { LookAgain(); };
}

void ShownWatch::Watch(HWND window) {
    const bool watched = std::any_of(waiting_.begin(), waiting_.end(),
                                     [window](const Waiting& w) { return w.window == window; });
    if (watched || waiting_.size() >= kMaxWaiting) {
        return;
    }
    waiting_.push_back({window, GetTickCount64()});
    timer_.SetEnabled(true);
}

void ShownWatch::LookAgain() {
    const ULONGLONG now = GetTickCount64();
    std::vector<HWND> shown;
    std::erase_if(waiting_, [&](const Waiting& waiting) {
        if (!IsWindow(waiting.window) || now - waiting.since > patienceMs_) {
            return true;
        }
        if (IsWindowVisible(waiting.window)) {
            shown.push_back(waiting.window);
            return true;
        }
        return false;
    });
    timer_.SetEnabled(!waiting_.empty());
    // Handlers move windows, which lets messages in: they get a list of their own.
    if (!shown.empty() && OnShown) {
        OnShown(shown);
    }
}

} // namespace velmado::rules
