#pragma once
// The desktop and the shell from the tray menu, the hotkeys and the main timer: the desktop icon
// positions, the window layouts, the taskbar hidden or translucent, the start button, the desktop
// icon view, the screen saver and the monitors' power. What it changes in the shell goes back at
// the close.
//
//   desktop::DesktopCommands desktop(context);
//   desktop.StartDesktop();   // the resident start-up's part
//   desktop.DesktopUpkeep();  // every tick of the main timer
//   desktop.CloseDesktop();   // the shell as it was
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "config/main_config.h"
#include "desktop/shell_settings.h"
#include "desktop/win/window_layouts.h"
#include "rules/win/window_state_lists.h"
#include "rules/window_pass.h"
#include "storage/data_files.h"
#include "ui/menu_item.h"
#include "ui/win/timer.h"
#include "workarea/win/work_areas.h"

namespace velmado::desktop {

// The tray menu's items that the commands read and set: what the system offers and the state the
// menu shows.
struct DesktopItems {
    ui::MenuItem& transTaskBar;                           // "半透明度"
    ui::MenuItem& transStartMenu;                         // "スタートメニュー(&M)"
    ui::MenuItem& startButton;                            // "スタートボタン"
    ui::MenuItem& deskTopIcon;                            // "位置の保存／復元"
    ui::MenuItem& dtpIconLoad;                            // its "復元"
    ui::MenuItem& deskTopTrans;                           // "文字の背景色を透明化"
    ui::MenuItem& deskTopSmall;                           // "小さく表示"
    ui::MenuItem& deskTopColor;                           // "　文字色の指定"
    const std::vector<ui::MenuItem*>& transTaskBarLevels; // 1..19 (entry 0 is null)
    const std::vector<ui::MenuItem*>& startButtonModes;   // 0..3
};

struct DesktopContext {
    config::MainConfig& config;
    // Layouts put windows back only on monitors whose work area is in use.
    const workarea::WorkAreas& workAreas;
    const storage::DataFiles& files;
    // The items, asked for when needed: the menu is built after the commands.
    std::function<DesktopItems()> items;
    // The windows the program made translucent, with their log: the taskbars and start menus go
    // there too, so that an abnormal end can be undone.
    rules::WindowStateList& translucentWindows;
    std::function<HWND()> owner; // the main form: the dialogs' and questions' owner
    std::function<rules::PassResult(const rules::PassRequest&)> runPass;
    // The frame of the modal settings dialogs.
    std::function<void(const std::function<void()>&)> modalDialog;
    std::function<void()> saveConfig;
    // A shell window the program is about to hide, into the hide log; false when that failed
    // (the window then stays).
    std::function<bool(HWND)> hideLog;
    std::function<void(const std::wstring&)> errorLog;
};

// The shell's taskbar as the commands reach it; the real one by default.
struct TaskbarAccess {
    std::function<void(bool show, const std::function<bool(HWND)>& hiding)> show;
    std::function<common::Rect()> place;
    std::function<common::Point()> cursor;
};

// Icon.ini's sets as the commands reach them; each gives an error text, empty on success.
struct IconSetAccess {
    std::function<std::wstring(const std::wstring& iconIni, const std::wstring& section)> save;
    std::function<std::wstring(const std::wstring& iconIni, const std::wstring& section)> restore;
};

class DesktopCommands {
public:
    explicit DesktopCommands(DesktopContext context);
    DesktopCommands(const DesktopCommands&) = delete;
    DesktopCommands& operator=(const DesktopCommands&) = delete;

    // The program hides the taskbar: the work areas widen over it, the rules leave it alone.
    bool TaskbarHidden() const { return FTaskBar; }
    // What the tray menu shows of the desktop as it opens; the recent layouts that are gone go.
    DesktopMenuFacts PrepareDesktopItems();

    // Desktop icon positions.
    bool IconIniExists() const;
    void PPDTPIconLoadClick();
    void PPDTPIconSaveClick();
    void Proc_DTPIcon(const std::wstring& section, bool restore);
    // The hotkey's restore, while there are saved positions.
    void HotkeyDTPIconLoad();
    // The restore for a changed desktop size, when the option asks for it.
    void RestoreIconsForDesktopSize();

    // Window layouts.
    void PPDTPWinSaveClick();
    void PPDTPWinSaveAsClick();
    void PPDTPWinLoadAsClick();
    void PPDTPWinLoadClick(int index);
    void Proc_DTPWinReadAndRestore();

    // The taskbar and the start button.
    void PPHideTaskBarClick();
    // A rule hides the taskbar.
    void HideTaskbarForRule();
    void Proc_TaskBarShowHide();
    void Proc_TaskBarAutoShow();
    void PPTransTaskBarSubClick(int index);
    void PPTransStartMenuClick(bool checked);
    void Proc_TransTaskBar(int index, bool force);
    void PPStartButtonClick(int mode);
    void Proc_StartButtonText();

    // The desktop icon view.
    void PPDeskTopHideClick(bool hide);
    void PPDeskTopSmallClick(bool small);
    void PPDeskTopTransClick(bool transparent);
    void PPDeskTopColorEnabledClick(bool on);
    void PPDeskTopColorClick();
    void Proc_DeskTopIconUpkeep();

    // The screen saver and the monitors' power.
    void PPSCREnabledClick(bool on);
    // The screen saver or the monitors' power, after the command's pause.
    void RunSystemCommandLater(const DelayedSystemCommand& command);

    // The main timer's part: the taskbar's return, the start button, the start menu, the icons.
    void DesktopUpkeep();
    // The resident start-up's part: the shell as the settings want it, the icons where the user
    // keeps them.
    void StartDesktop();
    // The shell as it was: the taskbars opaque and shown, the start button's own text, the icon
    // view in large icons and shown.
    void CloseDesktop();

    TaskbarAccess taskbar;
    IconSetAccess iconSets;

private:
    bool UseChosenLayoutFile(bool save);
    void ShowIconView(bool show);

    DesktopContext context_;
    desktop::WindowLayouts windowLayouts_; // ListViewDeskTopWindow and the recent layouts
    bool FTaskBar = false;                 // the program hides the taskbar
    TaskbarReturn MTaskBarC;               // the hidden taskbar's return under the cursor
    ui::Timer systemCommandTimer_;
    DelayedSystemCommand pendingSystemCommand_{};
};

} // namespace velmado::desktop
