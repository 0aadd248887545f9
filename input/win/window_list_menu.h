#pragma once
// The window list menu: one entry per top-level window (its program's icon and its caption, in
// stacking order), then the task view and the Start menu where the system has them. Choosing a
// window activates it and puts the cursor on it, or opens the window menu for it.
//
//   input::WindowListMenu list(actions);
//   list.Reset(16);        // before the pass collects the windows through AddWindow
//   list.AddSpecials(...); // after it
//   list.Menu().Popup(x, y);
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/win/activate_window.h"
#include "common/win/handles.h"
#include "input/window_list.h"
#include "ui/win/popup_menu.h"

namespace velmado::input {

class WindowListMenu {
public:
    struct Actions {
        // Opens the window menu for a window (the window-menu mode's choice).
        std::function<void(HWND window)> windowMenu;
        // Where the cursor goes on an activated window.
        std::function<commands::CursorPlacement()> placement;
        // The program's own window that is in front while the menu is open.
        std::function<HWND()> mainForm;
        // An entry was chosen, before its action runs.
        std::function<void()> chosen;
        // The start menu entry was chosen.
        std::function<void()> startMenu;
    };

    explicit WindowListMenu(Actions actions);
    WindowListMenu(const WindowListMenu&) = delete;
    WindowListMenu& operator=(const WindowListMenu&) = delete;

    ui::PopupMenu& Menu() { return menu_; }

    // Hides every entry and forgets the handles and icons; the icons are shown at `iconSize`
    // pixels, none when it is 0.
    void Reset(int iconSize);
    // The window pass's step: the next entry, for `window` with its caption; the icon is that of
    // `program`, the program of `iconWindow` (a shade bar shows its shaded window's).
    void AddWindow(HWND window, const std::wstring& caption, HWND iconWindow,
                   const std::wstring& program);
    // Appends the special entries with their shell windows and icons (a null icon: none).
    struct Special {
        SpecialEntry entry;
        HWND handle;
        win::UniqueIcon icon;
    };
    void AddSpecials(std::vector<Special> specials);
    // The visible entries.
    int Count() const { return static_cast<int>(handles_.size()); }
    const std::vector<HWND>& Handles() const { return handles_; }
    WindowListMode Mode() const { return mode_; }
    void SetMode(WindowListMode mode) { mode_ = mode; }

    // What choosing entry `index` does.
    void Choose(int index);

private:
    void ShowTaskView() const;
    void ChooseWindow(HWND window) const;

    // ListBoxWinList: the window behind each entry, or for a special entry the shell window that
    // stands for it.
    std::vector<HWND> handles_;
    Actions actions_;
    ui::PopupMenu menu_;
    std::vector<ui::MenuItem*> items_; // MPPMenuWinList
    std::vector<SpecialEntry> specials_;
    int iconSize_ = 0;
    WindowListMode mode_ = WindowListMode::Activation;
};

} // namespace velmado::input
