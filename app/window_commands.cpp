// The window menu's commands on the target (placements, monitors, undo and history, the window's
// state, starting its program again), the tray menu's monitor commands, the options for new
// windows and the history file.
#include "app/tray_form.h"

#include <algorithm>

#include "commands/placement_commands.h"
#include "commands/win/history_commands.h"
#include "commands/win/monitor_areas.h"
#include "commands/win/placement_command.h"
#include "commands/win/window_menu_popup.h"
#include "commands/win/window_state_commands.h"
#include "commands/window_menu_state.h"
#include "common/win/launch.h"
#include "common/win/os_version.h"
#include "common/win/screen.h"
#include "rules/rule_matcher.h"
#include "rules/win/monitor_move.h"

namespace velmado::app {

namespace {

// The monitor whose entry is checked in the window menu; the first when none is.
int CheckedMonitor(const commands::WindowMenuArrays& arrays) {
    int checked = 0;
    for (std::size_t i = 0; i < arrays.MPPMon.size(); ++i) {
        if (arrays.MPPMon[i]->Checked()) {
            checked = static_cast<int>(i);
        }
    }
    return checked;
}

} // namespace

void TrayForm::OnWindowMenu(ui::MenuItem& item, TargetCommand action) {
    item.OnClick = [this, action = std::move(action)](ui::MenuItem& sender) {
        if (windowMenu_) {
            action(sender, windowMenu_->target);
        }
    };
}

void TrayForm::BindWindowCommands() {
    using enum commands::WindowMenuItem;
    using commands::SystemKeys;
    const commands::WindowMenuArrays& arrays = windowMenuArrays_;
    using Target = commands::TargetWindow;
    auto onEach = [this](const std::vector<ui::MenuItem*>& items, const TargetCommand& action) {
        for (ui::MenuItem* item : items) {
            if (item != nullptr) {
                OnWindowMenu(*item, action);
            }
        }
    };
    auto on = [this](commands::WindowMenuItem id, std::function<void(const Target&)> action) {
        OnWindowMenu(
            windowMenuArrays_.item[id],
            [action = std::move(action)](ui::MenuItem&, const Target& target) { action(target); });
    };
    onEach(arrays.MPPWin, [this](ui::MenuItem& sender, const Target& target) {
        PPWinMenuClick(sender, target, windowMenu_->aimed);
    });
    onEach(arrays.MPPMon,
           [this](ui::MenuItem& sender, const Target& target) { PPMonClick(sender.tag, target); });
    on(PPMon10, [this](const Target& target) { PPMon10Click(target); });
    on(PPUndo, [this](const Target& target) {
        commands::UndoPlacement(ListViewUndo, target.window, config_.PPDisableDeskTop);
    });
    onEach(arrays.MPPHis, [this](ui::MenuItem& sender, const Target& target) {
        commands::RestoreHistory(History(), target, static_cast<std::size_t>(sender.tag));
    });
    on(PPBottom,
       [](const Target& target) { commands::SendSystemKeys(target, SystemKeys::SendToBottom); });
    on(PPWindowMenu,
       [](const Target& target) { commands::SendSystemKeys(target, SystemKeys::WindowMenu); });
    on(PPMoving, [](const Target& target) { commands::SendSystemKeys(target, SystemKeys::Move); });
    on(PPSizing, [](const Target& target) { commands::SendSystemKeys(target, SystemKeys::Size); });
    on(PPTop, [this](const Target& target) { commands::ToggleTopmost(target.window, ListBoxTop); });
    onEach(arrays.MPPTransWin, [this](ui::MenuItem& sender, const Target& target) {
        commands::SetTransparency(target.window, sender.tag, ListBoxTrans);
    });
    onEach(arrays.MPPPriority, [](ui::MenuItem& sender, const Target& target) {
        sender.SetChecked(true);
        commands::SetPriority(target.window, sender.tag);
    });
    on(PPFolder, [this](const Target& target) {
        commands::OpenProgramFolder(form_.Handle(), target.program);
    });
    on(PPExecute, [this](const Target& target) { commands::StartAgain(form_.Handle(), target); });
    on(PPExecuteAdmin,
       [this](const Target& target) { commands::StartAgainElevated(form_.Handle(), target); });
    on(PPReExecuteAdmin,
       [this](const Target& target) { commands::CloseAndStartElevated(form_.Handle(), target); });
}

// A placement command, from the window menu or (aimed) a hotkey or gesture.
void TrayForm::PPWinMenuClick(const ui::MenuItem& sender, const commands::TargetWindow& target,
                              bool aimed) {
    if (aimed) {
        const auto monitor = static_cast<std::size_t>(win::MonitorIndexOfWindow(target.window));
        if (monitor < windowMenuArrays_.MPPMon.size()) {
            windowMenuArrays_.MPPMon[monitor]->SetChecked(true);
        }
    }
    const int monitor = CheckedMonitor(windowMenuArrays_);
    commands::TargetWindow placed = target;
    commands::RunPlacementCommand(
        placed, sender.tag, sender.caption, monitor,
        commands::PlacementArea(monitor, desktop_.TaskbarHidden(), config_.PPSnapEnable),
        [this](HWND window, int type, const common::Rect& area) {
            return snapForm_.Engine().Func_SetPosWindow(window, type, area);
        },
        ListViewUndo);
}

// Moves the target to monitor `monitor`, keeping its relative place and size.
void TrayForm::PPMonClick(int monitor, const commands::TargetWindow& target) {
    const int source = win::MonitorIndexOfWindow(target.window);
    if (source == monitor || monitor < 0 ||
        static_cast<std::size_t>(monitor) >= windowMenuArrays_.MPPMon.size()) {
        return;
    }
    ui::MenuItem& entry = *windowMenuArrays_.MPPMon[static_cast<std::size_t>(monitor)];
    entry.SetChecked(true);
    windowMenuArrays_.item[commands::WindowMenuItem::PPMon].caption = L"モニタ " + entry.caption;
    if (PositionFree(target)) {
        MoveTargetToMonitor(target, source, monitor);
    }
}

// Moves the target to the monitor under the mouse cursor.
void TrayForm::PPMon10Click(const commands::TargetWindow& target) {
    if (!PositionFree(target)) {
        return;
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    const int monitor = win::MonitorIndexAtPoint(cursor);
    const int source = win::MonitorIndexOfWindow(target.window);
    if (monitor != -1 && monitor != source) {
        MoveTargetToMonitor(target, source, monitor);
    }
}

// Decided for the target itself, as its window menu would show it.
bool TrayForm::PositionFree(const commands::TargetWindow& target) {
    return commands::PositionChangeable({.target = target,
                                         .openedByHook = false,
                                         .shadeOption = false,
                                         .minimizedToTrayListed = false,
                                         .rulesEnabled = config_.PPWindowEnable,
                                         .engine = ruleEngine_,
                                         .rules = ruleList_,
                                         .topList = ListBoxTop,
                                         .undo = ListViewUndo,
                                         .history = History(),
                                         .version = win::SystemVersion(),
                                         .uacEnabled = win::UacEnabled(),
                                         .fallbackIcon = nullptr});
}

void TrayForm::MoveTargetToMonitor(const commands::TargetWindow& target, int source,
                                   int destination) {
    const win::Screen& screen = win::Screen::Get();
    rules::MoveBetweenAreas(target.window, screen.WorkArea(source), screen.WorkArea(destination));
}

// Every window to one monitor, through the pass.
void TrayForm::PPMonitorAllClick(int monitor) {
    RunPass(rules::pass::MonitorAll{monitor});
}

// The windows of the first two monitors change places: the pass collects them, then they move.
void TrayForm::PPMonitorSwapClick() {
    pass_.Proc_MonitorSwapMove(RunPass(rules::pass::MonitorSwap{}).monitorSwap);
}

// The monitor entries of the window menu, and the checked one on the primary monitor.
void TrayForm::Proc_MonitorCaption() {
    std::vector<std::optional<common::Rect>> areas;
    const int monitors = std::min(win::Screen::Get().MonitorCount(), win::kMaxMonitors);
    for (int i = 0; i < monitors; ++i) {
        areas.push_back(commands::MonitorEnabled(i)
                            ? std::optional<common::Rect>(commands::MonitorWorkArea(i))
                            : std::nullopt);
    }
    commands::ApplyMonitorCaptions(windowMenuArrays_, areas);
    const auto primary = static_cast<std::size_t>(win::PrimaryMonitorIndex());
    if (primary < windowMenuArrays_.MPPMon.size()) {
        ui::MenuItem& entry = *windowMenuArrays_.MPPMon[primary];
        entry.SetChecked(true);
        windowMenuArrays_.item[commands::WindowMenuItem::PPMon].caption =
            L"モニタ " + entry.caption;
    }
}

// A move or resize the user starts is remembered in the history, and its end may continue it,
// hold its minimum size or snap it to an edge; a new window gets its step at once and goes to the
// cursor's monitor or is maximised, as the options say.
void TrayForm::BindWindowEvents() {
    eventHook_.OnMoveSizeStart = [this](HWND window, const common::Rect& rect) {
        ++moveSizeStarts_;
        snapForm_.Engine().MoveSizeStart(window, rect);
        commands::RecordHistory(History(), window);
    };
    eventHook_.OnMoveSizeEnd = [this](HWND window) { snapForm_.Engine().MoveSizeEnd(window); };
    eventHook_.OnObjectCreate = [this](HWND window) {
        WindowCreated(window);
        if (config_.PPMonCur && win::Screen::Get().MonitorCount() > 1) {
            newWindowOptions_.Proc_MonCurCreateWindow(window);
        }
        if (config_.PPMonMAX) {
            newWindowOptions_.Proc_MonMaxCreateWindow(window);
        }
    };
    eventHook_.OnObjectDestroy = [this](HWND window) {
        if (config_.PPMonCur && win::Screen::Get().MonitorCount() > 1) {
            newWindowOptions_.Proc_MonCurDestroyWindow(window);
        }
        if (config_.PPMonMAX) {
            newWindowOptions_.Proc_MonMaxDestroyWindow(window);
        }
    };
}

// Windows that a rule puts in place are left to it by the new-window options.
bool TrayForm::RulePlacesNewWindow(HWND window, const win::WindowIdentity& identity) {
    if (!config_.PPWindowEnable) {
        return false;
    }
    const auto style = static_cast<std::uint32_t>(GetWindowLongPtrW(window, GWL_STYLE));
    ruleEngine_.Func_FindItemWindow(identity.programPath, identity.caption, identity.className,
                                    rules::WindowStyleText(style));
    return rules::RulePlacesWindow(ruleList_, ruleEngine_.FWindowListNUM);
}

// The history is read from its file when it is first needed, so that the start-up does not wait
// for the XML document object.
commands::PositionHistory& TrayForm::History() {
    if (!historyLoaded_) {
        historyLoaded_ = true;
        if (const std::wstring error =
                commands::LoadHistory(ListViewHis, program_.files.historyXml);
            !error.empty()) {
            Proc_ErrorLog(error);
        }
    }
    return ListViewHis;
}

// A history that was never read has not changed either.
void TrayForm::Proc_HisWrite() {
    if (!historyLoaded_) {
        return;
    }
    if (const std::wstring error = commands::SaveHistory(ListViewHis, program_.files.historyXml);
        !error.empty()) {
        Proc_ErrorLog(error);
    }
}

} // namespace velmado::app
