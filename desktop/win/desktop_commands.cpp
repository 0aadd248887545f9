#include "desktop/win/desktop_commands.h"

#include <commctrl.h>

#include <optional>

#include "common/text.h"
#include "common/win/files.h"
#include "common/win/mru_list.h"
#include "common/win/shell_windows.h"
#include "config/win/system_settings.h"
#include "desktop/desktop_icons.h"
#include "desktop/win/desktop_icons.h"
#include "desktop/win/shell_tweaks.h"
#include "ui/win/common_dialogs.h"
#include "workarea/win/work_areas.h"

namespace velmado::desktop {

namespace {

bool IsLayoutFile(const std::wstring& path) {
    const std::size_t dot = path.find_last_of(L'.');
    return dot != std::wstring::npos && common::EqualIgnoringAsciiCase(path.substr(dot), L".win");
}

// The layout file the user chose to save into or to open; nothing when the dialog was cancelled
// or a file of another kind was chosen.
std::optional<std::wstring> ChooseLayoutFile(HWND owner, const std::wstring& folder, bool save) {
    const ui::FileDialogOptions options = {
        .filter = L"デスクトップのウィンドウの位置と大きさ設定ファイル(*.win)|*.win",
        .title = save ? L"Velmado - デスクトップのウィンドウの位置と大きさ設定ファイルを保存"
                      : L"Velmado - デスクトップのウィンドウの位置と大きさ設定ファイルを開く",
        .initialFolder = folder,
        .defaultExtension = L"win"};
    std::optional<std::wstring> file =
        save ? ui::SaveFileDialog(owner, options) : ui::OpenFileDialog(owner, options);
    if (file && !IsLayoutFile(*file)) {
        file.reset();
    }
    return file;
}

common::Point CursorPosition() {
    POINT cursor{};
    GetCursorPos(&cursor);
    return {cursor.x, cursor.y};
}

} // namespace

DesktopCommands::DesktopCommands(DesktopContext context)
    : taskbar{.show = ShowTaskbar, .place = TaskbarPlace, .cursor = CursorPosition},
      iconSets{.save = SaveIconSet,
               .restore =
                   [this](const std::wstring& iconIni, const std::wstring& section) {
                       return RestoreIconSet(context_.workAreas.Screen(), iconIni, section);
                   }},
      context_(std::move(context)),
      windowLayouts_(context_.files.deskTopWin, context_.files.desktopWinMruIni) {
    systemCommandTimer_.OnTimer = [this] {
        systemCommandTimer_.SetEnabled(false);
        SendSystemCommand(pendingSystemCommand_);
    };
}

DesktopMenuFacts DesktopCommands::PrepareDesktopItems() {
    std::vector<std::wstring>& recent = windowLayouts_.Recent();
    std::erase_if(recent, [](const std::wstring& path) { return !win::SafeFileExists(path); });
    std::wstring screenSaver = config::ScreenSaverProgram();
    if (!screenSaver.empty() && !win::FileExistsNative(screenSaver)) {
        screenSaver.clear();
    }
    BOOL active = FALSE;
    SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
    return {.iconIniExists = IconIniExists(),
            .taskbarHidden = FTaskBar,
            .layoutFile = windowLayouts_.LayoutFilePath(),
            .recentLayouts = recent,
            .screenSaver = screenSaver,
            .screenSaverActive = active != FALSE};
}

bool DesktopCommands::IconIniExists() const {
    return win::SafeFileExists(context_.files.iconIni);
}

void DesktopCommands::PPDTPIconLoadClick() {
    Proc_DTPIcon(CurrentIconSection(context_.workAreas.Screen()), true);
}

void DesktopCommands::PPDTPIconSaveClick() {
    Proc_DTPIcon(CurrentIconSection(context_.workAreas.Screen()), false);
}

void DesktopCommands::Proc_DTPIcon(const std::wstring& section, bool restore) {
    const std::wstring& iconIni = context_.files.iconIni;
    const std::wstring error =
        restore ? iconSets.restore(iconIni, section) : iconSets.save(iconIni, section);
    if (!error.empty()) {
        context_.errorLog(iconIni + L": " + error);
    }
}

void DesktopCommands::HotkeyDTPIconLoad() {
    ui::MenuItem& load = context_.items().dtpIconLoad;
    load.enabled = IconIniExists();
    if (load.enabled) {
        PPDTPIconLoadClick();
    }
}

void DesktopCommands::RestoreIconsForDesktopSize() {
    if (IconIniExists() && context_.config.PPDTPIconLoadD && context_.items().deskTopIcon.visible) {
        PPDTPIconLoadClick();
    }
}

// The layout of every window now on the desktop, into the current layout file.
void DesktopCommands::PPDTPWinSaveClick() {
    windowLayouts_.Clear();
    context_.runPass(rules::pass::DeskTopWindow{
        [this](HWND window, const std::wstring& exe, const std::wstring& caption,
               const std::wstring& className, const common::XYWH& rect) {
            windowLayouts_.Collect(window, exe, caption, className, rect);
        }});
    if (const storage::FileStatus saved = windowLayouts_.Write(); !saved) {
        context_.errorLog(saved.error);
    }
}

void DesktopCommands::PPDTPWinSaveAsClick() {
    if (UseChosenLayoutFile(true)) {
        PPDTPWinSaveClick();
    }
}

void DesktopCommands::PPDTPWinLoadAsClick() {
    if (UseChosenLayoutFile(false)) {
        Proc_DTPWinReadAndRestore();
    }
}

// The layout file chosen in the frame of the settings dialogs becomes the current one.
bool DesktopCommands::UseChosenLayoutFile(bool save) {
    std::optional<std::wstring> file;
    context_.modalDialog(
        [&] { file = ChooseLayoutFile(context_.owner(), context_.files.folder, save); });
    if (file) {
        windowLayouts_.SetLayoutFilePath(*file);
    }
    return file.has_value();
}

void DesktopCommands::PPDTPWinLoadClick(int index) {
    std::vector<std::wstring>& recent = windowLayouts_.Recent();
    if (index < 0 || static_cast<std::size_t>(index) >= recent.size()) {
        return;
    }
    const std::wstring path = recent[static_cast<std::size_t>(index)];
    win::AddToMruList(recent, path, kMaxRecentLayouts);
    windowLayouts_.SetLayoutFilePath(path);
    Proc_DTPWinReadAndRestore();
}

void DesktopCommands::Proc_DTPWinReadAndRestore() {
    windowLayouts_.Read();
    windowLayouts_.Restore({.owner = context_.owner(),
                            .inUseAt =
                                [this](common::Point point) {
                                    const int monitor =
                                        context_.workAreas.Screen().IndexAtPoint(point);
                                    return monitor >= 0 && context_.workAreas.Enabled(monitor);
                                },
                            .errorLog = context_.errorLog});
}

void DesktopCommands::PPHideTaskBarClick() {
    FTaskBar = !FTaskBar;
    MTaskBarC.Reset();
    Proc_TaskBarShowHide();
}

void DesktopCommands::HideTaskbarForRule() {
    FTaskBar = true;
    Proc_TaskBarShowHide();
}

void DesktopCommands::Proc_TaskBarShowHide() {
    taskbar.show(!FTaskBar, context_.hideLog);
}

// The hidden taskbar comes back under a cursor that rests on its place.
void DesktopCommands::Proc_TaskBarAutoShow() {
    if (MTaskBarC.Tick(taskbar.place(), taskbar.cursor())) {
        FTaskBar = false;
        Proc_TaskBarShowHide();
    }
}

void DesktopCommands::PPTransTaskBarSubClick(int index) {
    context_.config.MTransTaskBar = index;
    const DesktopItems items = context_.items();
    items.transStartMenu.enabled =
        config::TransStartMenuEnabled(context_.config) && items.transStartMenu.visible;
    items.transTaskBarLevels[static_cast<std::size_t>(index)]->SetChecked(true);
    Proc_TransTaskBar(index, true);
    context_.saveConfig();
}

void DesktopCommands::PPTransStartMenuClick(bool checked) {
    context_.config.PPTransStartMenu = checked;
    Proc_TransTaskBar(context_.config.MTransTaskBar, true);
}

// Every taskbar and the start menu at the opacity of the index; the translucent shell windows are
// kept in the transparency list and its log, so that an abnormal end can be undone.
void DesktopCommands::Proc_TransTaskBar(int index, bool force) {
    const ui::MenuItem& startMenu = context_.items().transStartMenu;
    const bool startMenuOn =
        startMenu.visible && startMenu.enabled && context_.config.PPTransStartMenu;
    rules::WindowStateList& list = context_.translucentWindows;
    ApplyTaskbarOpacity(index, force, startMenuOn, [&list](HWND window, bool translucent) {
        if (!translucent) {
            list.Remove(window);
            return true;
        }
        return list.Record(window);
    });
}

void DesktopCommands::PPStartButtonClick(int mode) {
    context_.config.MStartButtonC = mode;
    context_.items().startButtonModes[static_cast<std::size_t>(mode)]->SetChecked(true);
    if (mode == 0) {
        win::SetStartButtonText(kStartButtonCaption);
    }
    Proc_StartButtonText();
    context_.saveConfig();
}

void DesktopCommands::Proc_StartButtonText() {
    KeepStartButtonText(context_.config.MStartButtonC, context_.config.MStartButtonText);
}

void DesktopCommands::PPDeskTopHideClick(bool hide) {
    context_.config.PPDeskTopHide = hide;
    if (win::Shell().desktopHost != nullptr) {
        ShowIconView(!hide);
    }
    context_.saveConfig();
}

// Logged before it goes, like every window the program hides; a failed log leaves it in sight.
void DesktopCommands::ShowIconView(bool show) {
    const HWND view = win::DesktopView();
    if (show || (view != nullptr && context_.hideLog(view))) {
        win::HideDesktopIcons(!show);
    }
}

void DesktopCommands::PPDeskTopSmallClick(bool small) {
    context_.config.PPDeskTopSmall = small;
    if (win::Shell().desktopHost != nullptr) {
        win::SetDesktopIconView(small ? 1 : 0);
    }
    context_.saveConfig();
}

void DesktopCommands::PPDeskTopTransClick(bool transparent) {
    context_.config.PPDeskTopTrans = transparent;
    if (context_.items().deskTopTrans.visible && win::Shell().desktopHost != nullptr) {
        if (transparent) {
            win::SetDesktopTextBkColor(CLR_NONE);
        } else {
            win::RefreshDesktop(false);
        }
    }
    context_.saveConfig();
}

void DesktopCommands::PPDeskTopColorEnabledClick(bool on) {
    context_.config.PPDeskTopColorEnabled = on;
    context_.items().deskTopColor.enabled = on;
    if (on) {
        PPDeskTopColorClick();
    }
    context_.saveConfig();
}

void DesktopCommands::PPDeskTopColorClick() {
    if (win::Shell().desktopHost == nullptr) {
        return;
    }
    config::MainConfig& config = context_.config;
    const COLORREF initial =
        win::GetDesktopTextColor().value_or(static_cast<COLORREF>(config.MDeskTopColor));
    std::optional<COLORREF> chosen;
    context_.modalDialog([&] { chosen = ui::ChooseColorDialog(context_.owner(), initial); });
    if (chosen) {
        config.MDeskTopColor = static_cast<int>(*chosen);
        win::SetDesktopTextColor(*chosen);
    }
    context_.saveConfig();
}

void DesktopCommands::Proc_DeskTopIconUpkeep() {
    const config::MainConfig& config = context_.config;
    const DesktopItems items = context_.items();
    KeepIconView({.transparentText = items.deskTopTrans.visible && config.PPDeskTopTrans,
                  .textColorOn = config.PPDeskTopColorEnabled,
                  .textColor = static_cast<COLORREF>(config.MDeskTopColor),
                  .smallIcons = config.PPDeskTopSmall && items.deskTopSmall.enabled});
}

void DesktopCommands::PPSCREnabledClick(bool on) {
    context_.config.PPSCREnabled = on;
    SetScreenSaverActive(on);
    context_.saveConfig();
}

// The pause runs on a timer: the program stays responsive, and a later click starts it afresh.
void DesktopCommands::RunSystemCommandLater(const DelayedSystemCommand& command) {
    pendingSystemCommand_ = command;
    systemCommandTimer_.SetEnabled(false);
    systemCommandTimer_.SetInterval(command.delayMs);
    systemCommandTimer_.SetEnabled(true);
}

void DesktopCommands::DesktopUpkeep() {
    if (FTaskBar) {
        Proc_TaskBarAutoShow();
    }
    const DesktopItems items = context_.items();
    if (items.startButton.enabled && items.startButton.visible) {
        Proc_StartButtonText();
    }
    const ui::MenuItem& startMenu = items.transStartMenu;
    if (context_.config.PPTransStartMenu && startMenu.enabled && startMenu.visible) {
        Proc_TransTaskBar(context_.config.MTransTaskBar, false);
    }
    Proc_DeskTopIconUpkeep();
}

void DesktopCommands::StartDesktop() {
    const config::MainConfig& config = context_.config;
    const DesktopItems items = context_.items();
    items.transStartMenu.enabled = config::TransStartMenuEnabled(config);
    if (items.transTaskBar.enabled && config.MTransTaskBar < 19) {
        Proc_TransTaskBar(config.MTransTaskBar, true);
    }
    windowLayouts_.LoadRecent();
    if (items.startButton.enabled && items.startButton.visible) {
        Proc_StartButtonText();
    }
    SetScreenSaverActive(config.PPSCREnabled);
    if (IconIniExists() && config.PPDTPIconLoadS) {
        PPDTPIconLoadClick();
    }
    ShowIconView(!config.PPDeskTopHide);
}

void DesktopCommands::CloseDesktop() {
    const config::MainConfig& config = context_.config;
    const DesktopItems items = context_.items();
    systemCommandTimer_.SetEnabled(false);
    windowLayouts_.CancelRestore();
    if (items.transTaskBar.enabled) {
        Proc_TransTaskBar(19, true);
    }
    if (FTaskBar) {
        FTaskBar = false;
        Proc_TaskBarShowHide();
    }
    if (const storage::FileStatus saved = windowLayouts_.SaveRecent(); !saved) {
        context_.errorLog(saved.error);
    }
    if (config.MStartButtonC > 0 && items.startButton.enabled && items.startButton.visible) {
        win::SetStartButtonText(kStartButtonCaption);
    }
    if (config.PPDeskTopSmall && items.deskTopSmall.enabled) {
        win::SetDesktopIconView(0);
    }
    if (config.PPDeskTopHide) {
        win::HideDesktopIcons(false);
    }
}

} // namespace velmado::desktop
