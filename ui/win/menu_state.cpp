#include "ui/win/menu_state.h"

#include <utility>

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

MenuState::MenuState(std::initializer_list<PopupMenu*> menus, MoveForeground moveForeground)
    : menus_(menus), moveForeground_(std::move(moveForeground)) {}

MenuState::MoveForeground MenuState::DefaultMoveForeground() {
    return [](HWND window) { win::ForceForeground(window); };
}

// A menu closes on a click at its owner; the foreground goes back to the window under the cursor.
// Moving the foreground lets messages in: the program's deactivation, and the release of the very
// click whose press closes the menu.
void MenuState::CloseOpen() {
    if (closing_) {
        return;
    }
    struct Closing {
        MenuState& state;
        ~Closing() {
            state.closing_ = false;
            if (std::exchange(state.settleWhenClosed_, false)) {
                state.Forget();
            }
        }
    } closing{*this};
    closing_ = true;
    moveForeground_(Application::Instance().Handle());
    for (PopupMenu* menu : menus_) {
        if (menu->IsOpen()) {
            PostMessageW(menu->OwnerWindow(), WM_LBUTTONDOWN, 0, 0);
        }
    }
    moveForeground_(win::WindowAtCursor());
}

void MenuState::CloseAll() {
    if (closing_) {
        settleWhenClosed_ = true;
        return;
    }
    CloseOpen();
    Forget();
}

void MenuState::LostForeground() {
    if (!closing_) {
        CloseAll();
    }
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
