#pragma once
// The window commands: the lookup of the target window, the window menu that acts on it, its
// placement, monitor, undo, history, state and rule commands, the tray menu's monitor commands
// and the options for new windows. The target reaches every command as an argument; the menu
// keeps it only while it is open.
#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/position_history.h"
#include "commands/target_window.h"
#include "commands/undo_list.h"
#include "commands/win/activate_window.h"
#include "commands/win/new_window_options.h"
#include "commands/win/placement_command.h"
#include "commands/win/window_menu_popup.h"
#include "commands/window_menu_tree.h"
#include "config/main_config.h"
#include "rules/rule_set.h"
#include "rules/win/rule_engine.h"
#include "rules/win/window_state_lists.h"
#include "rules/window_pass.h"
#include "ui/win/popup_menu.h"
#include "workarea/win/work_areas.h"

namespace velmado::commands {

struct WindowCommandsContext {
    const config::MainConfig& config;
    // The monitors and the program's work areas on them.
    const workarea::WorkAreas& workAreas;
    // The rules decide the rule commands and whether a target's position may change.
    rules::RuleEngine& engine;
    rules::RuleSet& rules;
    rules::WindowStateList& topList;   // windows made topmost by this program
    rules::WindowStateList& transList; // windows made translucent by this program
    std::wstring historyPath;          // History.xml
    std::wstring ownProgram;           // this program's executable: its windows are no target
    // The work-area form's placement inside a monitor's area.
    Placer setPosWindow;
    // The program hides the taskbar: placements use the monitors' full bounds.
    std::function<bool()> taskbarHidden;
    std::function<rules::PassResult(const rules::PassRequest&)> runPass;
    // After a swap pass: the windows it collected change monitors.
    std::function<void(const std::array<std::vector<HWND>, 2>&)> moveSwapped;
    // The rule editor on a page, modal; the rule file saved after a rule was switched.
    std::function<void(int page)> showRuleEditor;
    std::function<void()> saveRules;
    std::function<void(const std::wstring&)> errorLog;
    // The main form: the owner of messages, and in front while the window menu opens.
    std::function<HWND()> mainForm;
    // False while the lookup cannot run: a menu of the program is open elsewhere (which is then
    // closed), or a modal dialog of it is.
    std::function<bool()> canLookUp;
    // A lookup for an aimed window: the mouse hook is set again soon.
    std::function<void()> aimedLookUp;
    // The window menu opens: the program's other menus no longer count.
    std::function<void()> windowMenuOpening;
    // The target's program and class are on the minimise-to-tray list.
    std::function<bool(const TargetWindow&)> minTrayListed;
    // Shown beside the title item when the target's program has no icon; not owned.
    std::function<HICON()> fallbackIcon;
};

class WindowCommands {
public:
    explicit WindowCommands(WindowCommandsContext context);
    WindowCommands(const WindowCommands&) = delete;
    WindowCommands& operator=(const WindowCommands&) = delete;

    ui::PopupMenu& Menu() { return PPLMenu; }
    // The names of the menu items the tree lacks.
    const std::vector<std::wstring>& MissingItems() const {
        return windowMenuArrays_.item.Missing();
    }

    // A window-menu command acts on the target the open menu was shown for.
    using TargetCommand = std::function<void(ui::MenuItem&, const TargetWindow&)>;
    // Binds an item whose command another feature answers.
    void Bind(WindowMenuItem item, TargetCommand action);

    // The target for `aimed` (a hotkey's, gesture's or list's window; null: the window that was
    // in front), which also becomes the last lookup's target. Nothing when the lookup cannot run.
    std::optional<TargetWindow> Proc_SelectTarget(HWND aimed);
    // Looks the target up and runs the action on it when there is one.
    void ActOnTarget(HWND aimed, const std::function<void(const TargetWindow&)>& action);
    // The last lookup's target, which the main timer follows; the rule editor registers it and
    // its window list picks it.
    TargetWindow& TargetRecord() { return target_; }

    // The window menu for `target`; `aimed`: a hotkey, gesture or list aimed at the window.
    void PopupWindowMenu(const TargetWindow& target, bool aimed, POINT at);
    // From the tray icon: the window menu at the cursor for the window that was in front.
    void PopupAtCursor(POINT cursor);
    // Where a hotkey's menu opens: at the title bar of the window in front, or at the cursor when
    // there is none. Nothing when the lookup cannot run.
    std::optional<POINT> HotkeyMenuPoint(POINT cursor);
    // The window menu hotkey: the menu at the target's title bar, with the cursor put there.
    void PopupAtTarget(POINT cursor);
    // The window menu for a window at the cursor (the direct editor, the window list, gestures).
    void Proc_DirectPopUp(HWND window);
    // Where the cursor goes on a window that the program brings to the user.
    CursorPlacement CursorPlacementSetting() const;

    // A placement command 0..23; `aimed`: placed on the target's own monitor.
    void PPWinMenuClick(int tag, const TargetWindow& target, bool aimed);
    void PPMonClick(int monitor, const TargetWindow& target);
    void PPMon10Click(const TargetWindow& target);
    // The monitor hotkeys: the window in front to the next or the previous monitor offered.
    void MonitorHotKey(bool next);
    void PPMonitorAllClick(int monitor);
    void PPMonitorSwapClick();
    // The monitor entries of the window menu, after the monitors or their work areas changed.
    void Proc_MonitorCaption();

    // The new-window options switched by the user, and the windows they see come and go.
    void PPMonCurClick() { newWindowOptions_.ClearMonCur(); }
    void PPMonMAXClick() { newWindowOptions_.ClearMonMax(); }
    void NewWindowCreated(HWND window);
    void NewWindowDestroyed(HWND window);

    // The user starts moving or sizing a window: its place goes into the history.
    void Proc_HisSave(HWND window);
    // The history file is read when first needed; this reads it now.
    void Proc_HisLoad() { History(); }
    void Proc_HisWrite();
    // Drops the undo entries whose windows are gone.
    void DropVanishedUndo();

private:
    void OnWindowMenu(ui::MenuItem& item, TargetCommand action);
    void OnEach(const std::vector<ui::MenuItem*>& items, const TargetCommand& action);
    void OnTarget(WindowMenuItem id, std::function<void(const TargetWindow&)> action);
    void BindPlacementCommands();
    void BindStateCommands();
    void BindRuleCommands();
    void PPLMenuPopup();
    // The target of a hotkey's menu and where the menu opens.
    struct MenuAnchor {
        TargetWindow target;
        POINT at{};
    };
    std::optional<MenuAnchor> AnchorAtTarget(POINT cursor);
    WindowMenuContext MenuContext(const TargetWindow& target);
    // No enabled rule holds the target's position.
    bool PositionFree(const TargetWindow& target);
    void MoveTargetToMonitor(const TargetWindow& target, int source, int destination);
    void CheckMonitor(std::size_t monitor);
    void PPWindowCheckClick(const TargetWindow& target);
    bool RulePlacesNewWindow(HWND window, const win::WindowIdentity& identity);
    PositionHistory& History();

    WindowCommandsContext context_;
    ui::PopupMenu PPLMenu;
    WindowMenuArrays windowMenuArrays_;
    // The target of the window menu while it is open.
    struct WindowMenuSession {
        TargetWindow target;
        bool aimed = false;
    };
    std::optional<WindowMenuSession> windowMenu_;
    TargetWindow target_;
    UndoList ListViewUndo;
    PositionHistory ListViewHis; // read through History()
    enum class HistoryRead { NotYet, Failed, Done };
    HistoryRead historyRead_ = HistoryRead::NotYet;
    NewWindowOptions newWindowOptions_;
};

} // namespace velmado::commands
