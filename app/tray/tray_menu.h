#pragma once
// The tray menu's tree and the arrays of its numbered items. Each array item's tag is its index,
// so that one handler serves a group by dispatching on the sender's tag.
#include <functional>
#include <vector>

#include "config/main_config.h"
#include "common/geometry.h"
#include "common/windows_version.h"
#include "desktop/shell_settings.h"
#include "ui/menu_ids.h"
#include "ui/menu_item.h"
#include "ui/win/popup_menu.h"

namespace velmado::app {

// The named items of the tray menu.
// clang-format off
#define VELMADO_TRAY_ITEMS(X) \
    X(PPShowDeskTop) X(PPMonitorAll) X(PPMonitorSwap) X(PPMonCur) X(PPMonMAX) X(PPDirect) \
    X(PPShowHide) X(PPAllHide) X(PPShowAllHide) X(PPShowAllHideTW) X(PPWindowEnable) \
    X(PPWindowFile) X(PPConfigWindow) X(PPAllWindowLoad) X(PPDialogCenter) X(PPOpenSaveDialog) \
    X(PPDialogSave) X(PPDialogDetail) X(PPDialogGrid) X(PPDialogSel) X(PPDialogEnabled) \
    X(PPSnapEnable) X(PPMonEnabled) X(PPConfigSnap) X(PPProfile) X(PPProfileSave) \
    X(PPProfileLoad) X(PPAutoProfile) X(PPAdminQ) X(PPConfigHotkey) X(PPScroll) X(PPScrollHook) \
    X(PPScrollSystem) X(PPHookEnabled) X(PPHideTaskBar) X(PPTransTaskBar) X(PPTransStartMenu) \
    X(PPStartButton) X(PPDeskTopWindow) X(PPDTPWinLoad) X(PPDTPWinLoadAs) X(PPDTPWinSave) \
    X(PPDTPWinSaveAs) X(PPDeskTop) X(PPDeskTopIcon) X(PPDTPIconLoad) X(PPDTPIconLoadS) \
    X(PPDTPIconLoadD) X(PPDTPIconSave) X(PPDTPIcondefaultSave) X(PPDTPIcondefaultLoad) \
    X(PPDeskTopHide) X(PPDeskTopSmall) X(PPDeskTopTrans) X(PPDeskTopColorEnabled) \
    X(PPDeskTopColor) X(PPScr) X(PPSCREnabled) X(PPScrExe) X(PPMonPow) X(PPDisableDeskTop) \
    X(PPDualDeskTop) X(PPReStart) X(PPDispDialigTime) X(PPDispDialog) X(PPMonitorReturn) \
    X(PPMonitorInitial) X(PPDelay) X(PPTrayLClick) X(PPMinTrayDispClick) X(PPTabletMode) \
    X(PPDisplayChange) X(PPVer) X(PPHelp) X(PPClose)
// clang-format on
VELMADO_MENU_IDS(TrayItem, VELMADO_TRAY_ITEMS)

struct TrayMenuArrays {
    TrayItemIds item;                             // the named items, bound once the tree is built
    std::vector<ui::MenuItem*> MPPWindowFile;     // 0..9, recent rule files
    std::vector<ui::MenuItem*> MPPMonEnabled;     // 0..9
    std::vector<ui::MenuItem*> MPPMonitorAll;     // 0..9
    std::vector<ui::MenuItem*> MPPTransTaskBar;   // 1..19 = 5 x index + 5 percent; entry 0 is null
    std::vector<ui::MenuItem*> MPPStartButton;    // 0..3
    std::vector<ui::MenuItem*> MPPDispDialogTime; // 0..6
    std::vector<ui::MenuItem*> MPPDelay;          // 0..29 = index x 2 seconds
    std::vector<ui::MenuItem*> MPPScrollHook;     // 0 page, 1..100 lines
    std::vector<ui::MenuItem*> MPPScrollSystem;   // 0 page, 1..100 lines
    std::vector<ui::MenuItem*> MPPReStart;        // 0..4
    std::vector<ui::MenuItem*> MPPProfile;        // 0..4, recent profiles
    std::vector<ui::MenuItem*> MPPDTPWinLoad;     // 0..4, recent desktop layouts
    std::vector<ui::MenuItem*> MPPDisplayChange;  // 0..3, captions by Windows version
};

// Fills the empty tray menu with its whole tree and returns its item arrays; the pointers stay
// valid for the life of the menu. Items whose captions follow the system or the state are blank
// until the menu's owner sets them.
TrayMenuArrays BuildTrayMenu(ui::PopupMenu& menu);

// What the tray menu shows of one monitor.
// Gives every item of an array (null slots left out) the same click handler.
void OnEachClick(const std::vector<ui::MenuItem*>& items,
                 const std::function<void(ui::MenuItem&)>& action);

struct MonitorEntry {
    common::Rect workArea;      // the configured one
    bool enabled = true;        // its work area is in use
    bool alwaysEnabled = false; // the primary monitor and the taskbar's
};

// One work-area entry per existing monitor, named by its work area and checked while it is in
// use (the primary monitor's and the taskbar monitor's checked and fixed), and one move-all entry
// per monitor in use; the slots beyond the monitors are hidden.
void FillMonitorEntries(const TrayMenuArrays& arrays, const std::vector<MonitorEntry>& monitors);

// The desktop icon, layout, taskbar and screen-saver entries by the settings and the facts: the
// taskbar command names what it will do, the save command its file, the start command the
// screen saver; commands without their file are greyed.
void PrepareDesktopEntries(const TrayMenuArrays& arrays, const config::MainConfig& config,
                           const desktop::DesktopMenuFacts& facts);

// Shows, hides and names the entries that depend on the Windows version, once at start-up.
// The elevated one-shot run is offered only where user account control would ask for it.
void ApplyWindowsVersion(ui::PopupMenu& menu, const TrayMenuArrays& arrays,
                         const common::WindowsVersion& version, bool uacEnabled,
                         bool runningAsAdmin);

} // namespace velmado::app
