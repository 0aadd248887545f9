#pragma once
// The window menu's tree and the arrays of its numbered items. Each array item's tag is its index,
// so that one handler serves a group by dispatching on the sender's tag.
#include <vector>

#include "ui/menu_ids.h"
#include "ui/menu_item.h"

namespace velmado::commands {

// The named items of the window menu.
// clang-format off
#define VELMADO_WINDOW_MENU_ITEMS(X) \
    X(PPName) X(PPMon) X(PPMon10) X(PPPos) X(PPSize) X(PPPosSize) X(PPUndo) X(PPHis) X(PPBottom) \
    X(PPWindowMenu) X(PPMoving) X(PPSizing) X(PPHide) X(PPTransWin) X(PPTaskTray) X(PPMinTray) \
    X(PPTop) X(PPShade) X(PPPriority) X(PPFolder) X(PPExecute) X(PPExecuteAdmin) \
    X(PPReExecuteAdmin) X(PPWindowSave) X(PPWindowLoad) X(PPWindowCheck) X(PPWindowList)
// clang-format on
VELMADO_MENU_IDS(WindowMenuItem, VELMADO_WINDOW_MENU_ITEMS)

// Image slots of the window menu's image list.
inline constexpr int kNameImage = 0;   // the target program's icon beside PPName
inline constexpr int kShieldImage = 1; // the mark of the commands that ask for elevation

// The transparency items 1..19 stand for 10 % to 100 % in steps of 5.
inline constexpr int kTransparencyItems = 19;
constexpr int TransparencyPercent(int item) {
    return 5 * item + 5;
}

struct WindowMenuArrays {
    WindowMenuItemIds item;                 // the named items, bound once the tree is built
    std::vector<ui::MenuItem*> MPPWin;      // 0..23, PPWinMenu0 .. PPWinMenu23
    std::vector<ui::MenuItem*> MPPMon;      // 0..9, the monitor index
    std::vector<ui::MenuItem*> MPPTransWin; // 1..19 = 5 x index + 5 percent; entry 0 is null
    std::vector<ui::MenuItem*> MPPHis;      // 1..5; entry 0 is null
    std::vector<ui::MenuItem*> MPPPriority; // 0..4
};

// Fills the empty root with the whole window menu and returns its item arrays; the pointers stay
// valid for the life of the root. The monitor and history entries stay hidden and blank until
// their owners fill them.
WindowMenuArrays BuildWindowMenu(ui::MenuItem& root);

} // namespace velmado::commands
