#pragma once
// Windows waiting to be shown: the creation of a window is reported before its program shows it
// (under Wine even for a window created visible). Each watched window is looked at again on a
// timer and reported once it is shown; one that vanishes or stays hidden too long is dropped.
#include <windows.h>

#include <functional>
#include <vector>

#include "ui/win/timer.h"

namespace velmado::rules {

class ShownWatch {
public:
    ShownWatch(UINT lookAgainMs, ULONGLONG patienceMs);

    // The windows shown since the last look, at most once each; called from the timer.
    std::function<void(const std::vector<HWND>&)> OnShown;

    void Watch(HWND window);

private:
    void LookAgain();

    struct Waiting {
        HWND window = nullptr;
        ULONGLONG since = 0; // GetTickCount64 when the watch began
    };
    ULONGLONG patienceMs_;
    std::vector<Waiting> waiting_;
    ui::Timer timer_;
};

} // namespace velmado::rules
