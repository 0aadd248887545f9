// The window commands that move the target: placements, monitors, undo and history; the tray
// menu's monitor commands, the options for new windows and the history file.
#include <algorithm>

#include "commands/win/history_commands.h"
#include "commands/win/monitor_areas.h"
#include "commands/win/window_commands.h"
#include "commands/window_menu_state.h"
#include "common/win/screen.h"
#include "commands/monitor_order.h"
#include "rules/rule_matcher.h"
#include "rules/win/monitor_move.h"

namespace velmado::commands {

namespace {

// The monitor whose entry is checked in the window menu; the first when none is.
int CheckedMonitor(const WindowMenuArrays& arrays) {
    int checked = 0;
    for (std::size_t i = 0; i < arrays.MPPMon.size(); ++i) {
        if (arrays.MPPMon[i]->Checked()) {
            checked = static_cast<int>(i);
        }
    }
    return checked;
}

} // namespace

void WindowCommands::BindPlacementCommands() {
    using enum WindowMenuItem;
    OnEach(windowMenuArrays_.MPPWin, [this](ui::MenuItem& sender, const TargetWindow& target) {
        PPWinMenuClick(sender.tag, target, windowMenu_->aimed);
    });
    OnEach(windowMenuArrays_.MPPMon, [this](ui::MenuItem& sender, const TargetWindow& target) {
        PPMonClick(sender.tag, target);
    });
    OnTarget(PPMon10, [this](const TargetWindow& target) { PPMon10Click(target); });
    OnTarget(PPUndo, [this](const TargetWindow& target) {
        UndoPlacement(ListViewUndo, target.window, context_.config.PPDisableDeskTop);
    });
    OnEach(windowMenuArrays_.MPPHis, [this](ui::MenuItem& sender, const TargetWindow& target) {
        RestoreHistory(History(), context_.workAreas, target, static_cast<std::size_t>(sender.tag));
    });
}

// A placement command, from the window menu or (aimed) a hotkey or gesture.
void WindowCommands::PPWinMenuClick(int tag, const TargetWindow& target, bool aimed) {
    if (tag < 0 || static_cast<std::size_t>(tag) >= windowMenuArrays_.MPPWin.size()) {
        return;
    }
    if (aimed) {
        const auto own =
            static_cast<std::size_t>(context_.workAreas.Screen().IndexOfWindow(target.window));
        if (own < windowMenuArrays_.MPPMon.size()) {
            windowMenuArrays_.MPPMon[own]->SetChecked(true);
        }
    }
    const int monitor = CheckedMonitor(windowMenuArrays_);
    TargetWindow placed = target;
    const workarea::WorkAreas& areas = context_.workAreas;
    RunPlacementCommand(
        areas.Screen(), placed, tag,
        windowMenuArrays_.MPPWin[static_cast<std::size_t>(tag)]->caption, monitor,
        PlacementArea(areas, monitor, context_.taskbarHidden(), context_.config.PPSnapEnable),
        context_.setPosWindow, ListViewUndo);
}

// The monitor entry is checked and named in the monitor submenu's caption.
void WindowCommands::CheckMonitor(std::size_t monitor) {
    if (monitor >= windowMenuArrays_.MPPMon.size()) {
        return;
    }
    ui::MenuItem& entry = *windowMenuArrays_.MPPMon[monitor];
    entry.SetChecked(true);
    windowMenuArrays_.item[WindowMenuItem::PPMon].caption = L"モニタ " + entry.caption;
}

// Moves the target to monitor `monitor`, keeping its relative place and size.
void WindowCommands::PPMonClick(int monitor, const TargetWindow& target) {
    const int source = context_.workAreas.Screen().IndexOfWindow(target.window);
    if (source == monitor || monitor < 0 ||
        static_cast<std::size_t>(monitor) >= windowMenuArrays_.MPPMon.size()) {
        return;
    }
    CheckMonitor(static_cast<std::size_t>(monitor));
    if (PositionFree(target)) {
        MoveTargetToMonitor(target, source, monitor);
    }
}

// Moves the target to the monitor under the mouse cursor.
void WindowCommands::PPMon10Click(const TargetWindow& target) {
    if (!PositionFree(target)) {
        return;
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    const win::Screen& screen = context_.workAreas.Screen();
    const int monitor = screen.IndexAtPoint({cursor.x, cursor.y});
    const int source = screen.IndexOfWindow(target.window);
    if (monitor != -1 && monitor != source) {
        MoveTargetToMonitor(target, source, monitor);
    }
}

// The target moves to the farthest monitor after (or before) its own among those the window menu
// offers.
void WindowCommands::MonitorHotKey(bool next) {
    const std::optional<TargetWindow> target = Proc_SelectTarget(nullptr);
    if (!target || target->window == nullptr) {
        return;
    }
    std::vector<bool> offered;
    for (const ui::MenuItem* entry : windowMenuArrays_.MPPMon) {
        offered.push_back(entry->visible);
    }
    const win::Screen& screen = context_.workAreas.Screen();
    const int current = screen.IndexOfWindow(target->window);
    const std::optional<int> monitor = next ? NextMonitor(current, offered, screen.MonitorCount())
                                            : PreviousMonitor(current, offered);
    if (monitor) {
        PPMonClick(*monitor, *target);
    }
}

// Decided for the target itself, as its window menu would show it.
bool WindowCommands::PositionFree(const TargetWindow& target) {
    return PositionChangeable(MenuContext(target));
}

void WindowCommands::MoveTargetToMonitor(const TargetWindow& target, int source, int destination) {
    const win::Screen& screen = context_.workAreas.Screen();
    rules::MoveBetweenAreas(target.window, screen.WorkArea(source), screen.WorkArea(destination));
}

// Every window to one monitor, through the pass.
void WindowCommands::PPMonitorAllClick(int monitor) {
    context_.runPass(rules::pass::MonitorAll{monitor});
}

// The windows of the first two monitors change places: the pass collects them, then they move.
void WindowCommands::PPMonitorSwapClick() {
    context_.moveSwapped(context_.runPass(rules::pass::MonitorSwap{}).monitorSwap);
}

// The monitor entries of the window menu, and the checked one on the primary monitor.
void WindowCommands::Proc_MonitorCaption() {
    const workarea::WorkAreas& workAreas = context_.workAreas;
    std::vector<std::optional<common::Rect>> areas;
    const int monitors = std::min(workAreas.Screen().MonitorCount(), win::kMaxMonitors);
    for (int i = 0; i < monitors; ++i) {
        areas.push_back(MonitorEnabled(workAreas, i)
                            ? std::optional<common::Rect>(MonitorWorkArea(workAreas, i))
                            : std::nullopt);
    }
    ApplyMonitorCaptions(windowMenuArrays_, areas);
    CheckMonitor(static_cast<std::size_t>(workAreas.Screen().PrimaryIndex()));
}

// A new window goes to the cursor's monitor or is maximised, as the options say.
void WindowCommands::NewWindowCreated(HWND window) {
    if (context_.config.PPMonCur && context_.workAreas.Screen().MonitorCount() > 1) {
        newWindowOptions_.Proc_MonCurCreateWindow(window);
    }
    if (context_.config.PPMonMAX) {
        newWindowOptions_.Proc_MonMaxCreateWindow(window);
    }
}

void WindowCommands::NewWindowDestroyed(HWND window) {
    if (context_.config.PPMonCur && context_.workAreas.Screen().MonitorCount() > 1) {
        newWindowOptions_.Proc_MonCurDestroyWindow(window);
    }
    if (context_.config.PPMonMAX) {
        newWindowOptions_.Proc_MonMaxDestroyWindow(window);
    }
}

// Windows that a rule puts in place are left to it by the new-window options.
bool WindowCommands::RulePlacesNewWindow(HWND window, const win::WindowIdentity& identity) {
    if (!context_.config.PPWindowEnable) {
        return false;
    }
    const auto style = static_cast<std::uint32_t>(GetWindowLongPtrW(window, GWL_STYLE));
    context_.engine.Func_FindItemWindow(identity.programPath, identity.caption, identity.className,
                                        style);
    return rules::RulePlacesWindow(context_.rules, context_.engine.FWindowListNUM);
}

void WindowCommands::Proc_HisSave(HWND window) {
    RecordHistory(History(), window);
}

// The history is read from its file when it is first needed, so that the start-up does not wait
// for the XML document object.
PositionHistory& WindowCommands::History() {
    if (historyRead_ == HistoryRead::NotYet) {
        const std::wstring error = LoadHistory(ListViewHis, context_.historyPath);
        historyRead_ = error.empty() ? HistoryRead::Done : HistoryRead::Failed;
        if (!error.empty()) {
            context_.errorLog(error);
        }
    }
    return ListViewHis;
}

// A history that was never read has not changed either. One whose file could not be read takes
// the file's older entries below its own before it replaces the file, in case the failure has
// passed (a file held open by another program).
void WindowCommands::Proc_HisWrite() {
    if (historyRead_ == HistoryRead::NotYet) {
        return;
    }
    if (historyRead_ == HistoryRead::Failed &&
        LoadHistory(ListViewHis, context_.historyPath).empty()) {
        historyRead_ = HistoryRead::Done;
    }
    if (const std::wstring error = SaveHistory(ListViewHis, context_.historyPath); !error.empty()) {
        context_.errorLog(error);
    }
}

void WindowCommands::DropVanishedUndo() {
    ListViewUndo.RemoveIf(
        [](std::intptr_t window) { return !IsWindow(reinterpret_cast<HWND>(window)); });
}

} // namespace velmado::commands
