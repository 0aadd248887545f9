#pragma once
// The main tray icon and its menu: the click model, the image and tooltip, the action flash, the
// menu's options and settings as the configuration holds them, and the filling of the menu as it
// opens. The features' commands are bound to its items by the main form.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/tray/tray_menu.h"
#include "config/main_config.h"
#include "ui/win/menu_state.h"
#include "ui/win/popup_menu.h"
#include "ui/win/timer.h"
#include "ui/win/tray_icon.h"
#include "workarea/win/work_areas.h"

namespace velmado::app {

struct TrayIconContext {
    config::MainConfig& config;
    // The monitors' work areas and their switches, which the menu and the tooltip show.
    const workarea::WorkAreas& workAreas;
    const std::wstring& ruleFilePath; // named in the tooltip
    // The program's three menus; the tray menu is one of them.
    ui::MenuState& menus;
    std::function<HWND()> form;
    // Whether the main timer runs: without it the icon's clicks do nothing.
    std::function<bool()> processing;
    std::function<bool()> tabletMode;
    std::function<bool()> mouseHookInstalled;
    // Runs the pass that counts the other programs' windows.
    std::function<int()> countWindows;
    // An option of the menu was switched; the options that act on the features.
    std::function<void(TrayItem)> optionSwitched;
    std::function<void()> saveConfig;
    // The sound an action flash ends with, by its image.
    std::function<std::wstring(int image)> flashSound;
    // A single click: the window list at the desktop, or the window menu at the cursor.
    std::function<void()> windowList;
    std::function<void(POINT)> windowMenu;
    // The features' items as the menu opens, with the number of windows the pass counted.
    std::function<void(int windows)> prepareItems;
    std::function<std::vector<std::wstring>&()> recentRuleFiles;
    std::function<std::vector<std::wstring>&()> recentProfiles;
    // The icon is back after a hand-off took it away.
    std::function<void()> iconReturned;
    std::function<void(const std::wstring&)> errorLog;
};

class TrayIconCommands {
public:
    explicit TrayIconCommands(TrayIconContext context);
    TrayIconCommands(const TrayIconCommands&) = delete;
    TrayIconCommands& operator=(const TrayIconCommands&) = delete;

    // Once the features' commands are bound: logs the items the menus miss (the window menu's
    // with the tray's) and greys out the items no feature answers.
    void Finish(const std::vector<std::wstring>& windowMenuMissing);

    ui::TrayIcon& Icon() { return TrayIcon; }
    const ui::TrayIcon& Icon() const { return TrayIcon; }
    ui::PopupMenu& Menu() { return PPRMenu; }
    ui::MenuItem& Item(TrayItem id) const { return menuArrays_.item[id]; }
    const TrayMenuArrays& Arrays() const { return menuArrays_; }
    // The shared image, or null for an index out of range.
    HICON Image(int image) const;

    // Switches an option as its click would.
    void ToggleOption(TrayItem id);
    // Takes the icon away now and shows it again in a second, where the shell lost it.
    void ReturnIcon();

    void Proc_TrayIconState();
    void Proc_ActionTrayIcon(int image);
    bool ActionFlashing() const { return TimerActionTrayIcon.Enabled(); }
    void UpdateTrayHint();

    void TrayIconMouseDown(ui::MouseButton button);
    void TrayIconMouseUp(ui::MouseButton button, int x, int y);
    void TrayIconDblClick();
    void TimerWClickTimer();
    void PPRMenuPopup();

private:
    void BindOptions();

    TrayIconContext context_;
    ui::TrayIcon TrayIcon; // made first: the main icon is the shell's icon 1
    ui::PopupMenu PPRMenu;
    TrayMenuArrays menuArrays_;
    ui::Timer TimerWClick;
    ui::Timer TimerActionTrayIcon;
    std::vector<HICON> trayImages_; // shared resource icons, not destroyed
    std::wstring MSound;            // played when the action flash ends
    ui::Timer trayIconReturn_;      // shows the icon again after a "TrayIconVisible" hand-off
};

} // namespace velmado::app
