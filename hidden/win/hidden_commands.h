#pragma once
// The commands that hide other programs' windows and give them back: the hidden-window list and
// its form, the dual desktop with its tray icon, the window shade and minimising to the tray.
// Whatever they hide goes into the hide log, and the end of the run gives it all back.
//
//   hidden::HiddenCommands hidden(context);
//   hidden.TakeOverHideLog();             // the creation of a resident run's main form
//   hidden.StartHiddenWindows();          // the start of a resident run
//   hidden.PPHideClick(target);           // a command on the target
//   hidden.Proc_DeleteHide();             // the main timer, before a pass
//   hidden.GiveBackAll();                 // the end of the run
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "commands/min_tray_list.h"
#include "commands/target_window.h"
#include "commands/win/tray_minimize.h"
#include "commands/win/window_shade.h"
#include "common/geometry.h"
#include "config/main_config.h"
#include "hidden/win/hidden_windows.h"
#include "hidden/win/hide_form.h"
#include "rules/window_pass.h"
#include "storage/data_files.h"
#include "ui/menu_item.h"
#include "ui/win/tray_icon.h"
#include "workarea/win/work_areas.h"

namespace velmado::hidden {

struct HiddenCommandsContext {
    // The shade's and the tray's options; the dual desktop's switch is kept here too.
    config::MainConfig& config;
    const workarea::WorkAreas& workAreas;
    const storage::DataFiles& files; // Hide.log, Config.ini, MinimizeTray.ini
    // The target for a window aimed at; nothing when the lookup cannot run.
    std::function<std::optional<commands::TargetWindow>(HWND aimed)> lookUpTarget;
    std::function<rules::PassResult(const rules::PassRequest&)> runPass;
    std::function<void(const std::wstring&)> errorLog;
    // The main tray icon shows `image` for a moment.
    std::function<void(int image)> actionFlash;
    // An image of the program's tray image list; not owned. Asked for when needed, as the list
    // is loaded after the context is made.
    std::function<HICON(int image)> trayImage;
    int fallbackImage = 0; // for a program without an icon of its own
    int shadeImage = 0;    // flashed when a window is shaded or given back
    // A window came back from its tray icon: the main icon shows the program's state again.
    std::function<void()> trayIconStateChanged;
};

// The tray menu's items of these commands.
struct HiddenItems {
    ui::MenuItem& allHide;     // "全て隠す"
    ui::MenuItem& showAllHide; // "全て表示"
    ui::MenuItem& showAllHideTW; // "（タスクトレイに最小化、ウィンドウシェードを含む）"
    ui::MenuItem& dualDeskTop; // "デュアルデスクトップを使用"
};

class HiddenCommands {
public:
    explicit HiddenCommands(HiddenCommandsContext context);
    HiddenCommands(const HiddenCommands&) = delete;
    HiddenCommands& operator=(const HiddenCommands&) = delete;

    // The creation of a resident run's main form, before anything can hide a window: what a run
    // of this boot that ended abnormally left hidden joins the hide log.
    void TakeOverHideLog() { hiddenWindows_.TakeOverHideLog(); }
    // The start of a resident run: the programs that go to the tray when minimised and the dual
    // desktop's settings; desktop 1 shows.
    void StartHiddenWindows();
    // The desktop icon shows exactly while the dual desktop is on.
    void ShowDualDeskTopIcon(bool on);
    // The taskbar is gone for good: the desktop icon goes with the program's other icons.
    void RemoveDeskTopIcon();
    // As the tray menu opens; `otherWindows`: how many windows of other programs there are.
    void PrepareHiddenItems(int otherWindows, const HiddenItems& items) const;

    // The window shade: a bar aimed at gives its window back; any other window is shaded.
    void ShadeOrUnshade(HWND aimed);
    void PPShadeClick(const commands::TargetWindow& target);
    // The window a visible shade bar stands for; null when `window` is no such bar.
    HWND ShadedBy(HWND window) const { return windowShade_.ShadedBy(window); }
    // The shade option was switched off: every bar gives its window back.
    void GiveBackShaded() { windowShade_.GiveBackAll(); }
    // The bars that stay on top go back on top (another program became active).
    void PutBarsOnTop() { windowShade_.PutBarsOnTop(); }

    // Minimising to the tray.
    void PPTaskTrayClick(const commands::TargetWindow& target);
    // A window starts minimising: a marked program's window goes to the tray instead.
    void Proc_MinTray(HWND window);
    // The window menu's "最小化でタスクトレイ", whose check the click has switched to `checked`.
    void PPMinTrayClick(bool checked, const commands::TargetWindow& target);
    bool MinTrayListed(const commands::TargetWindow& target) const;
    void Proc_MinTrayLoad();
    void Proc_MinTraySave();

    // The hidden-window list.
    void PPHideClick(const commands::TargetWindow& target);
    void PPShowHideClick();
    void PPAllHideClick();
    void PPShowAllHideClick() { hiddenWindows_.Proc_ShowAllHide(); }
    void PPShowAllHideTWClick() { hiddenWindows_.ShowHideLogFile(); }
    // A rule's "隠す".
    void Proc_HideWindow(HWND window, const std::wstring& caption, const std::wstring& className,
                         const common::XYWH& rect) {
        hiddenWindows_.Proc_HideWindow(window, caption, className, rect);
    }
    // Something else the program is about to hide (the taskbar, the desktop icon view) goes into
    // the log first; false when that failed.
    bool Proc_AddHideLog(HWND window) { return hiddenWindows_.Proc_AddHideLog(window); }
    bool InHideLog(HWND window) const { return hiddenWindows_.InHideLog(window); }
    // -1 when no list holds the window.
    int Func_FindItemHide(HWND window) const { return hiddenWindows_.Func_FindItemHide(window); }

    // The dual desktop.
    void PPDualDeskTopClick();
    void Proc_ChangeDeskTop();
    // The list of the desktop that does not show.
    void ShowOtherDeskTopList();
    void TrayIconDeskTopMouseUp(ui::MouseButton button);
    void TrayIconDeskTopDblClick();
    void Proc_TrayIconDualDeskTop();
    int DeskTop() const { return MDeskTopC; }
    bool DeskTopIconVisible() const { return TrayIconDeskTop.Visible(); }

    // The main timer: a tick of cursor-edge switching, with one monitor while the desktop icon
    // shows.
    void Proc_ChangeByCusor();
    // The main timer before a pass: what was shown again or is gone leaves the lists and the log.
    void Proc_DeleteHide() { hiddenWindows_.Proc_DeleteHide(); }
    // The main timer's clean-up: bars and tray icons whose windows are gone or shown go.
    void CleanUp();

    // The end of the run: every window in the tray, behind a bar, in a list or in the hide log
    // shows again, and Hide.log goes.
    void GiveBackAll();
    // The end of the run: the list form's settings and place are written.
    void CloseForGood() { hideForm_.CloseForGood(); }

private:
    HiddenCommandsContext ctx_;
    HiddenWindows hiddenWindows_;
    HideForm hideForm_; // THideForm
    commands::WindowShade windowShade_;
    commands::TrayMinimize trayMinimize_;
    commands::MinTrayList ListViewMinTray;
    ui::TrayIcon TrayIconDeskTop;    // the dual desktop's, shown while it is on
    bool FDeskTopDblClicked = false; // the next button-up ends a double click, not a click
    int MDeskTopC = 1;               // the dual desktop's set (1 or 2) in front
};

} // namespace velmado::hidden
