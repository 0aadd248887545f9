#include "monitors/win/monitor_return.h"

#include <cstdint>
#include <utility>

#include "common/win/other_window.h"
#include "common/win/screen.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "common/monitor_of_rect.h"
#include "ui/win/application.h"

namespace velmado::monitors {

namespace {

std::uintptr_t Key(HWND window) {
    return reinterpret_cast<std::uintptr_t>(window);
}

HWND Handle(std::uintptr_t key) {
    return reinterpret_cast<HWND>(key);
}

BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT bounds, LPARAM parameter) {
    reinterpret_cast<Arrangement*>(parameter)->push_back(win::ToRect(*bounds));
    return TRUE;
}

// The monitors as the program took them at the last display change.
Arrangement ModelArrangement(const win::Screen& screen) {
    Arrangement arrangement;
    for (const win::Monitor& monitor : screen.Monitors()) {
        arrangement.push_back(monitor.bounds);
    }
    return arrangement;
}

// The monitors now, while they agree with the program's model. Monitors that changed before the
// display change arrived belong to no arrangement yet: the system may still be moving the windows
// off the ones that went.
Arrangement SettledArrangement(const win::Screen& screen) {
    Arrangement now = CurrentArrangement();
    return now == ModelArrangement(screen) ? now : Arrangement{};
}

} // namespace

MonitorReturn* MonitorReturn::watching_ = nullptr;

Arrangement CurrentArrangement() {
    Arrangement arrangement;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&arrangement));
    return arrangement;
}

MonitorReturn::MonitorReturn(MonitorReturnContext context) : context_(std::move(context)) {}

MonitorReturn::~MonitorReturn() {
    WatchUserMoves(false);
}

bool MonitorReturn::Keeping() const {
    return !held_ && context_.enabled();
}

std::optional<Placement> MonitorReturn::PlacementOf(HWND window,
                                                    const Arrangement& arrangement) const {
    const std::optional<win::ShownPlacement> shown = win::ReadPlacement(window);
    if (!shown) {
        return std::nullopt;
    }
    // Told from the rectangle rather than asked of the system: the pass reads every window.
    return Placement{shown->normal, shown->state,
                     common::MonitorWithLargestPart(arrangement, shown->normal)};
}

void MonitorReturn::PassStarts() {
    if (Keeping()) {
        passArrangement_ = SettledArrangement(context_.screen);
    }
}

void MonitorReturn::Keep(HWND window, const std::wstring& program, const std::wstring& className) {
    if (!Keeping() || passArrangement_.empty() || !IsWindowVisible(window)) {
        return;
    }
    if (const std::optional<Placement> placement = PlacementOf(window, passArrangement_)) {
        memory_.Keep(passArrangement_, Key(window), {program, className}, *placement);
    }
}

void MonitorReturn::MoveSizeEnded(HWND window) {
    if (!Keeping()) {
        return;
    }
    const Arrangement arrangement = SettledArrangement(context_.screen);
    if (arrangement.empty()) {
        return;
    }
    if (const std::optional<Placement> placement = PlacementOf(window, arrangement)) {
        memory_.Update(arrangement, Key(window), *placement);
    }
}

void MonitorReturn::ChangeArrived() {
    if (!context_.enabled()) {
        return;
    }
    // A further change during the wait keeps what the user moved since the first.
    if (!moveHook_) {
        movedByUser_.clear();
    }
    held_ = true;
    WatchUserMoves(true);
}

void MonitorReturn::ChangeSettled() {
    if (!held_) {
        return;
    }
    WatchUserMoves(false);
    ReturnWindows();
}

void MonitorReturn::Suspending() {
    if (!context_.enabled()) {
        return;
    }
    held_ = true;
    beforeSleep_ = CurrentArrangement();
}

// Resumed twice (the automatic resume, then the one the user wakes) or without a suspend seen:
// only the first after a suspend counts.
void MonitorReturn::Resumed() {
    if (!beforeSleep_) {
        return;
    }
    const bool sameMonitors = *beforeSleep_ == CurrentArrangement();
    beforeSleep_.reset();
    if (sameMonitors) {
        movedByUser_.clear();
        ReturnWindows();
    } else {
        // The display change that follows puts the windows back.
        held_ = false;
    }
}

void MonitorReturn::ReturnWindows() {
    held_ = false;
    if (!context_.enabled()) {
        return;
    }
    const Arrangement arrangement = CurrentArrangement();
    const ReturnQuery query{
        .now = [&](std::uintptr_t key) -> std::optional<WindowNow> {
            const HWND window = Handle(key);
            if (!IsWindow(window) || !IsWindowVisible(window)) {
                return std::nullopt;
            }
            const win::WindowIdentity id = win::GetWindowIdentity(window);
            const std::optional<Placement> placement = PlacementOf(window, arrangement);
            if (!placement) {
                return std::nullopt;
            }
            return WindowNow{{id.programPath, id.className}, *placement};
        },
        .positionFixed =
            [this](std::uintptr_t key) {
                return context_.positionFixed && context_.positionFixed(Handle(key));
            },
        .movedByUser = [this](std::uintptr_t key) { return movedByUser_.contains(Handle(key)); }};
    for (const ReturnMove& move : PlanReturns(memory_.Kept(arrangement), query)) {
        win::OtherWindow(Handle(move.window))
            .PutPlacement({move.placement.normal, move.placement.state});
    }
    movedByUser_.clear();
}

void MonitorReturn::WatchUserMoves(bool on) {
    if (!on) {
        moveHook_.reset();
        if (watching_ == this) {
            watching_ = nullptr;
        }
        return;
    }
    if (moveHook_ || (watching_ != nullptr && watching_ != this)) {
        return;
    }
    moveHook_.reset(SetWinEventHook(EVENT_SYSTEM_MOVESIZEEND, EVENT_SYSTEM_MOVESIZEEND, nullptr,
                                    MoveSizeEndProc, 0, 0,
                                    WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS));
    if (moveHook_) {
        watching_ = this;
    }
}

void CALLBACK MonitorReturn::MoveSizeEndProc(HWINEVENTHOOK hook, DWORD, HWND window, LONG, LONG,
                                             DWORD, DWORD) {
    // An exception must not unwind through the system's frames.
    ui::Guarded([&] {
        if (watching_ != nullptr && watching_->moveHook_.get() == hook) {
            watching_->movedByUser_.insert(window);
        }
    });
}

} // namespace velmado::monitors
