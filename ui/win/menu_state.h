#pragma once
// The program's popup menus taken together: whether one of them is open or was left without a
// command, and closing them. A menu left with Esc still counts until the program settles it, so
// that the next click on the tray icon only settles it instead of opening another menu.
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "ui/win/popup_menu.h"

namespace velmado::ui {

class MenuState {
public:
    // How a close hands the foreground on; a seam for tests, which make it reenter.
    using MoveForeground = std::function<void(HWND)>;

    explicit MenuState(std::initializer_list<PopupMenu*> menus,
                       MoveForeground moveForeground = DefaultMoveForeground());

    // One of the menus is open or unsettled.
    bool AnyOpen() const;
    // `menu` opens: the others no longer count.
    void Opening(const PopupMenu& menu);
    // Dismisses whichever menu is open; they still count until settled.
    void CloseOpen();
    // Dismisses whichever is open and settles them all; asked for while a close is moving the
    // foreground (the click's release arrives inside it), it settles them as that close ends.
    void CloseAll();
    // The program lost the foreground: its menus go, unless its own close moved the foreground,
    // so that the click that closed a menu stays the one that settles it.
    void LostForeground();
    // Settles them all without closing anything (another window of the program took over).
    void Forget();
    // The window is the owner of one of the menus.
    bool IsOwner(HWND window);

private:
    static MoveForeground DefaultMoveForeground();

    std::vector<PopupMenu*> menus_;
    MoveForeground moveForeground_;
    bool closing_ = false;
    bool settleWhenClosed_ = false;
};

} // namespace velmado::ui
