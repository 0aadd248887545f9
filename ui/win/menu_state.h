#pragma once
// The program's popup menus taken together: whether one of them is open or was left without a
// command, and closing them. A menu left with Esc still counts until the program settles it, so
// that the next click on the tray icon only settles it instead of opening another menu.
#include <windows.h>

#include <initializer_list>
#include <vector>

#include "ui/win/popup_menu.h"

namespace velmado::ui {

class MenuState {
public:
    explicit MenuState(std::initializer_list<PopupMenu*> menus) : menus_(menus) {}

    // One of the menus is open or unsettled.
    bool AnyOpen() const;
    // `menu` opens: the others no longer count.
    void Opening(const PopupMenu& menu);
    // Dismisses whichever menu is open; they still count until settled.
    void CloseOpen();
    // Dismisses whichever is open and settles them all.
    void CloseAll();
    // Settles them all without closing anything (another window of the program took over).
    void Forget();
    // The window is the owner of one of the menus.
    bool IsOwner(HWND window);

private:
    std::vector<PopupMenu*> menus_;
    bool closing_ = false;
};

} // namespace velmado::ui
