#pragma once
// The window list menu's commands: the list is built afresh by a window pass each time it opens,
// from a hotkey, the tray icon or the wheel, and a second request while it is open in the
// activation mode switches to the window second in the stacking order.
//
//   input::WindowListCommands windowList(context);
//   windowList.Proc_WindowListPopup(anchor, input::WindowListMode::Activation);
#include <windows.h>

#include <functional>
#include <vector>

#include "commands/win/activate_window.h"
#include "common/win/screen.h"
#include "config/main_config.h"
#include "input/window_list.h"
#include "input/win/window_list_menu.h"
#include "rules/window_pass.h"
#include "ui/win/menu_state.h"
#include "ui/win/popup_menu.h"
#include "ui/win/timer.h"

namespace velmado::input {

struct WindowListCommandsContext {
    const config::MainConfig& config; // the icons' options
    const win::Screen& screen;        // the start menu opens on the cursor's monitor
    std::function<HWND()> form;       // the main form, in front while the list is open
    ui::MenuState& menus;
    ui::Timer& mainTimer; // stopped while the list is built and open
    std::function<rules::PassResult(const rules::PassRequest&)> runPass;
    // The window a shade bar of the program stands for; null for any other window.
    std::function<HWND(HWND window)> shadedBy;
    // The window menu for a chosen window, at the cursor.
    std::function<void(HWND window)> windowMenu;
    // Where the cursor goes on an activated window.
    std::function<commands::CursorPlacement()> placement;
};

class WindowListCommands {
public:
    explicit WindowListCommands(WindowListCommandsContext context);
    WindowListCommands(const WindowListCommands&) = delete;
    WindowListCommands& operator=(const WindowListCommands&) = delete;

    // Opens the list, `anchor` brought to the front first; true when the list has entries.
    bool Proc_WindowListPopup(HWND anchor, WindowListMode mode);
    ui::PopupMenu& Menu() { return PPMenuWinList.Menu(); }

private:
    std::vector<WindowListMenu::Special> WindowListSpecials(WindowListMode mode) const;
    void PPMenuWinListPopup();

    WindowListCommandsContext ctx_;
    WindowListMenu PPMenuWinList;
};

} // namespace velmado::input
