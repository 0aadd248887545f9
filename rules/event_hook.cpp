#include "rules/event_hook.h"

#include <algorithm>

#include "common/win/window_geometry.h"
#include "ui/win/application.h"

namespace velmado::rules {

EventHook* EventHook::installed_ = nullptr;

EventHook::~EventHook() {
    Uninstall();
}

bool EventHook::Install() {
    if (Installed()) {
        return true;
    }
    if (installed_ != nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        hooks_[i].reset(SetWinEventHook(kHookedEvents[i].first, kHookedEvents[i].last, nullptr,
                                        WinEventProc, 0, 0,
                                        WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS));
        if (!hooks_[i]) {
            Uninstall();
            return false;
        }
    }
    installed_ = this;
    return true;
}

void EventHook::Uninstall() {
    if (!Installed()) {
        return;
    }
    for (win::UniqueWinEventHook& hook : hooks_) {
        hook.reset();
    }
    installed_ = nullptr;
}

bool EventHook::Owns(HWINEVENTHOOK hook) const {
    return std::any_of(hooks_.begin(), hooks_.end(),
                       [hook](const win::UniqueWinEventHook& own) { return own.get() == hook; });
}

void EventHook::Dispatch(DWORD event, HWND window) {
    switch (event) {
    case EVENT_SYSTEM_FOREGROUND:
        MEventWindow = window;
        FEventForeground = true;
        if (OnForeground) {
            OnForeground();
        }
        break;
    case EVENT_SYSTEM_MOVESIZESTART:
        if (OnMoveSizeStart && !IsIconic(window)) {
            if (const auto rect = win::GetWindowRectChecked(window)) {
                OnMoveSizeStart(window, *rect);
            }
        }
        break;
    case EVENT_SYSTEM_MOVESIZEEND:
        MEventWindow = window;
        FEventMoved = true;
        if (OnMoveSizeEnd) {
            OnMoveSizeEnd(window);
        }
        break;
    case EVENT_SYSTEM_MINIMIZESTART:
        if (OnMinimizeStart) {
            OnMinimizeStart(window);
        }
        break;
    case EVENT_OBJECT_CREATE:
        if (OnObjectCreate) {
            OnObjectCreate(window);
        }
        break;
    case EVENT_OBJECT_DESTROY:
        if (OnObjectDestroy) {
            OnObjectDestroy(window);
        }
        break;
    case EVENT_OBJECT_LOCATIONCHANGE:
        // Without a window the next pass covers all windows.
        MEventWindow = window;
        FEventMoved = true;
        break;
    default:
        break;
    }
}

void CALLBACK EventHook::WinEventProc(HWINEVENTHOOK hook, DWORD event, HWND window, LONG, LONG,
                                      DWORD, DWORD) {
    // An exception must not unwind through the system's frames.
    ui::Guarded([&] {
        if (installed_ != nullptr && installed_->Owns(hook)) {
            installed_->Dispatch(event, window);
        }
    });
}

} // namespace velmado::rules
