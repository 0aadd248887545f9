#include "ui/win/menu_state.h"

#include "common/win/foreground.h"
#include "common/win/window_geometry.h"
#include "ui/win/application.h"

namespace velmado::ui {

bool MenuState::AnyOpen() const {
    for (const PopupMenu* menu : menus_) {
        if (menu->IsOpen() || menu->Unsettled()) {
            return true;
        }
    }
    return false;
}

void MenuState::Opening(const PopupMenu& menu) {
    for (PopupMenu* other : menus_) {
        if (other != &menu) {
            other->Settle();
        }
    }
}

// A menu closes on a click at its owner; the foreground goes back to the window under the cursor.
// Moving the foreground deactivates the program, whose handler may close the menus again: that
// inner call has nothing left to do.
void MenuState::CloseOpen() {
    if (closing_) {
        return;
    }
    struct Closing {
        bool& flag;
        ~Closing() { flag = false; }
    } closing{closing_ = true};
    win::ForceForeground(Application::Instance().Handle());
    for (PopupMenu* menu : menus_) {
        if (menu->IsOpen()) {
            PostMessageW(menu->OwnerWindow(), WM_LBUTTONDOWN, 0, 0);
        }
    }
    win::ForceForeground(win::WindowAtCursor());
}

void MenuState::CloseAll() {
    CloseOpen();
    Forget();
}

void MenuState::Forget() {
    for (PopupMenu* menu : menus_) {
        menu->Settle();
    }
}

bool MenuState::IsOwner(HWND window) {
    for (PopupMenu* menu : menus_) {
        if (window == menu->OwnerWindow()) {
            return true;
        }
    }
    return false;
}

} // namespace velmado::ui
