// The main timer wired to the features: what each tick asks of them, what an edge makes them
// forget, and what tablet mode and a vanished taskbar do to the program.
#include <utility>

#include "app/tray_form.h"
#include "app/program.h"
#include "common/win/shell_windows.h"

namespace velmado::app {

app::MainTimerContext TrayForm::MainTimerContext() {
    return {
        .config = config_,
        .resident = Resident(),
        .events = eventHook_,
        .topList = rules_.ListBoxTop,
        .transList = rules_.ListBoxTrans,
        .system = RealSystem(),
        .menuOpen = [this] { return menus_.AnyOpen(); },
        .startupOver = [this] { windowCommands_.Proc_HisLoad(); },
        // The question about a changed work area comes first, then the taskbars are looked at
        // again.
        .workAreaChecked =
            [this] {
                if (!std::exchange(snapForm_.FWMGETMINMAXINFO, false)) {
                    return false;
                }
                if (snapForm_.Func_CheckDesktop(true)) {
                    win::ScanTaskbars(screen_);
                    return true;
                }
                desktop_.RestoreIconsForDesktopSize();
                return false;
            },
        .hookTick = [this] { mouse_.Proc_HookTick(); },
        .upkeep =
            [this] {
                desktop_.DesktopUpkeep();
                hidden_.Proc_ChangeByCusor();
                if (windowForm_.Visible()) {
                    windowForm_.Proc_CheckDialog();
                }
                hotkeys_.Proc_XMouseUpkeep();
            },
        .lookUpTarget = [this] { windowCommands_.Proc_SelectTarget(nullptr); },
        .target = [this] { return windowCommands_.TargetRecord().window; },
        .taskbarHidden = [this] { return desktop_.TaskbarHidden(); },
        .folderChanged =
            [this](HWND foreground) { return dialogPlacement_.Func_FolderChanged(foreground); },
        .windowCountChanged = [] { win::FindDesktopHost(); },
        .dropVanished =
            [this] {
                dialogPlacement_.Proc_DeleteDialog();
                rules_.engine.Proc_DeleteWindow();
                hidden_.Proc_DeleteHide();
                directForm_.Proc_ChangeWindow();
            },
        .hiddenByProgram = [this](HWND window) { return hidden_.Func_FindItemHide(window) != -1; },
        .dropVanishedUndo = [this] { windowCommands_.DropVanishedUndo(); },
        .hiddenCleanUp = [this] { hidden_.CleanUp(); },
        .runPass = [this] { RunPass(); },
        .tabletModeEntered =
            [this] {
                SuspendInput();
                tray_.Proc_TrayIconState();
                tray_.Icon().SetHint(L"タブレットモード時は全ての処理を停止中");
                tray_.Icon().SetEnabled(false);
            },
        .tabletModeLeft =
            [this] {
                display_.Proc_InitialMain();
                tray_.Proc_TrayIconState();
            },
        .taskbarGone =
            [this] {
                tray_.Icon().SetVisible(false);
                hidden_.RemoveDeskTopIcon();
                if (menus_.AnyOpen()) {
                    menus_.CloseAll();
                }
                form_.Close();
            },
        .ticked = [this] { record_.Tick(); }};
}

} // namespace velmado::app
