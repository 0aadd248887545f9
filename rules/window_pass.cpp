#include "rules/window_pass.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "common/overloaded.h"
#include "common/placement.h"
#include "common/win/module_path.h"
#include "common/win/other_window.h"
#include "common/win/screen.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "rules/window_exclusion.h"
#include "rules/win/monitor_move.h"

namespace velmado::rules {

namespace {

constexpr UINT kNonResidentEndDelayMs = 500;

common::XYWH ToXYWH(const common::Rect& r) {
    return {r.left, r.top, r.Width(), r.Height()};
}

// The monitor steps take only windows with an extent that lie on a monitor or are minimised.
// The list menu holds at most this many entries.
constexpr int kMaxWindowListEntries = 100;

bool TakesPart(HWND window, const common::XYWH& rect) {
    return rect.width >= 1 && rect.height >= 1 &&
           (MonitorFromWindow(window, MONITOR_DEFAULTTONULL) != nullptr || IsIconic(window));
}

} // namespace

WindowPass::WindowPass(const win::Screen& screen, PassSettings settings, PassTargets targets)
    : screen_(screen), settings_(std::move(settings)), targets_(std::move(targets)) {
    if (settings_.ownProgram.empty()) {
        settings_.ownProgram = win::ModulePath();
    }
    endTimer_.SetInterval(kNonResidentEndDelayMs);
    endTimer_.OnTimer = [this] {
        endTimer_.SetEnabled(false);
        if (targets_.closeMainForm) {
            targets_.closeMainForm();
        }
    };
}

PassResult WindowPass::Run(const PassRequest& request) {
    struct Finish {
        WindowPass& pass;
        ~Finish() { pass.EndPass(); }
    } finish{*this};

    Walk walk{this, request, {}, 0, nullptr};
    SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);
    EnumWindows(EnumProc, reinterpret_cast<LPARAM>(&walk));
    SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS);
    if (walk.error) {
        std::rethrow_exception(walk.error);
    }
    return std::move(walk.result);
}

void WindowPass::EndPass() noexcept {
    SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS);
    if (!settings_.resident) {
        endTimer_.SetEnabled(true);
    }
}

BOOL CALLBACK WindowPass::EnumProc(HWND window, LPARAM parameter) {
    auto* walk = reinterpret_cast<Walk*>(parameter);
    // An exception must not unwind through the system's frames: it stops the walk and is
    // raised again once the walk has returned.
    try {
        return walk->pass->Func_EnumWindowMain(window, *walk) ? TRUE : FALSE;
    } catch (...) {
        walk->error = std::current_exception();
        return FALSE;
    }
}

bool WindowPass::BelongsToOtherProgram(const std::wstring& program) const {
    return !IsSameProgram(program, settings_.ownProgram);
}

bool WindowPass::Func_EnumWindowMain(HWND window, Walk& walk) {
    const win::WindowIdentity id = win::GetWindowIdentity(window);
    const WindowFacts facts{id.caption, id.className, id.programPath,
                            [&id] { return id.queryable; },
                            [&] { return win::IsCoreOrEmptyFrame(window, id.className); }};
    if (PassSkipReason(facts) != SkipReason::None) {
        return true;
    }
    const bool other = BelongsToOtherProgram(id.programPath);
    if (const auto* normal = std::get_if<pass::Normal>(&walk.request);
        normal != nullptr && normal->countWindows && other &&
        win::IsNormalTopWindow(window, true)) {
        ++walk.result.windowCount;
    }
    const bool listMode = std::holds_alternative<pass::WindowList>(walk.request) ||
                          std::holds_alternative<pass::WindowDirect>(walk.request);
    if (!std::holds_alternative<pass::Normal>(walk.request) && !listMode) {
        CollectionStep(window, id.programPath, id.caption, id.className, other, walk);
        return true;
    }

    const auto keep = [&] {
        if (targets_.keepPlacement && !listMode) {
            targets_.keepPlacement(window, id.programPath, id.className);
        }
    };
    // Minimised windows are left alone, also where the system does not park them at -32000.
    const auto rect = win::GetWindowXYWH(window);
    if (!rect) {
        keep();
        return true;
    }
    if (const auto* list = std::get_if<pass::WindowList>(&walk.request)) {
        if (list->add && other && win::IsNormalTopWindow(window, Flag(settings_.disableDeskTop))) {
            list->add(window, id.programPath, id.caption, id.className, *rect);
        }
        return true;
    }
    if (const auto* list = std::get_if<pass::WindowDirect>(&walk.request)) {
        if (list->add && other && win::IsNormalTopWindow(window, false)) {
            list->add(window, id.programPath, id.caption, id.className, *rect);
        }
        return true;
    }
    const bool goOn = NormalStep(window, id.programPath, id.caption, id.className, *rect);
    keep();
    return goOn;
}

// The collection modes take every window; the monitor steps and the list only those with an
// extent on a monitor (or minimised), the dual desktop and hiding only other programs' windows.
void WindowPass::CollectionStep(HWND window, const std::wstring& program,
                                const std::wstring& caption, const std::wstring& className,
                                bool other, Walk& walk) {
    // Unchecked: minimised windows take part with their parked rectangle.
    RECT r{};
    GetWindowRect(window, &r);
    const common::XYWH rect = ToXYWH(win::ToRect(r));
    std::visit(common::Overloaded{
                   [&](const pass::TaskBarClk&) {
                       if (TakesPart(window, rect)) {
                           Proc_TaskBarClkWindow(window);
                       }
                   },
                   [&](const pass::MonitorAll& all) {
                       if (TakesPart(window, rect)) {
                           Proc_MonitorAllWindow(window, all.monitor);
                       }
                   },
                   [&](const pass::MonitorSwap&) {
                       if (TakesPart(window, rect)) {
                           Proc_MonitorSwapWindow(window, walk.result);
                       }
                   },
                   // Proc_MenuWinListWindow
                   [&](const pass::MenuWinList& list) {
                       if (TakesPart(window, rect) &&
                           walk.listed < std::min(list.capacity, kMaxWindowListEntries) &&
                           list.add) {
                           ++walk.listed;
                           list.add(window, program, caption);
                       }
                   },
                   [&](const pass::DeskTopWindow& layout) {
                       if (layout.record) {
                           layout.record(window, program, caption, className, rect);
                       }
                   },
                   [&](const pass::DualDeskTop& dual) {
                       if (other && dual.swap) {
                           dual.swap(window, program, caption, className, rect);
                       }
                   },
                   [&](const pass::AllHide& all) {
                       if (other && all.hide) {
                           all.hide(window, program, caption, className, rect);
                       }
                   },
                   [](const auto&) {},
               },
               walk.request);
}

bool WindowPass::NormalStep(HWND window, const std::wstring& program, const std::wstring& caption,
                            const std::wstring& className, const common::XYWH& rect) {
    const bool offscreenCheck = Flag(settings_.disableDeskTop);
    const bool rulesEnabled = Flag(settings_.rulesEnabled);
    bool placed = false; // a rule or the dialog placement may have moved or minimised it
    if (rulesEnabled && targets_.moveDialog && className == L"#32770" &&
        win::IsNormalTopWindow(window, offscreenCheck)) {
        targets_.moveDialog(window, program, caption, className, rect);
        placed = true;
    }
    if (rulesEnabled && targets_.moveWindow && !Flag(settings_.ruleEditorVisible)) {
        targets_.moveWindow(window, program, caption, className, rect);
        placed = true;
    }
    if (targets_.snapMoveWindow && Flag(settings_.workAreasEnabled)) {
        // The rectangle as the watch takes it: read again when the window may have changed.
        const auto now =
            placed ? win::GetWindowRectChecked(window)
                   : std::optional<common::Rect>(common::Rect{
                         rect.left, rect.top, rect.left + rect.width, rect.top + rect.height});
        if (now) {
            targets_.snapMoveWindow(window, program, caption, className, *now);
        }
    }
    const HWND eventWindow = settings_.eventWindow ? settings_.eventWindow() : nullptr;
    return !(settings_.resident && window == eventWindow);
}

bool WindowPass::PositionFixed(HWND window) const {
    return Flag(settings_.rulesEnabled) && targets_.positionFixed && targets_.positionFixed(window);
}

common::Rect WindowPass::WorkAreaOf(int monitor) const {
    return settings_.workArea ? settings_.workArea(monitor) : screen_.WorkArea(monitor);
}

void WindowPass::MoveBetweenMonitors(HWND window, int source, int destination,
                                     bool centreIfMissed) {
    MoveBetweenAreas(window, WorkAreaOf(source), WorkAreaOf(destination), [&] {
        if (centreIfMissed && screen_.IndexOfWindow(window) != destination) {
            win::PlaceOnMonitor(screen_, window, common::kCentre, destination, false);
        }
    });
}

void WindowPass::Proc_TaskBarClkWindow(HWND window) {
    POINT cursor{};
    if (!GetCursorPos(&cursor)) {
        return;
    }
    const int monitor = screen_.IndexAtPoint({cursor.x, cursor.y});
    if (monitor == -1 || monitor != screen_.IndexOfWindow(window)) {
        return;
    }
    const HWND owner = win::GetApplicationOwner(window);
    win::OtherWindow(owner != nullptr && IsWindowVisible(owner) ? owner : window)
        .Show(win::ShowCommand::Minimize);
}

void WindowPass::Proc_MonitorAllWindow(HWND window, int monitor) {
    if (PositionFixed(window) || monitor < 0 || monitor >= screen_.MonitorCount()) {
        return;
    }
    const int source = screen_.IndexOfWindow(window);
    if (source != monitor) {
        MoveBetweenMonitors(window, source, monitor, true);
    }
}

void WindowPass::Proc_MonitorSwapWindow(HWND window, PassResult& result) {
    if (PositionFixed(window)) {
        return;
    }
    const int monitor = screen_.IndexOfWindow(window);
    if (monitor == 0 || monitor == 1) {
        result.monitorSwap[static_cast<std::size_t>(monitor)].push_back(window);
    }
}

void WindowPass::Proc_MonitorSwapMove(const std::array<std::vector<HWND>, 2>& windows) {
    for (int list = 0; list < 2; ++list) {
        for (const HWND window : windows[static_cast<std::size_t>(list)]) {
            if (IsWindow(window)) {
                MoveBetweenMonitors(window, list, 1 - list, false);
            }
        }
    }
}

} // namespace velmado::rules
