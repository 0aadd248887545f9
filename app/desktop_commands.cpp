// The desktop and the shell: the desktop icon positions, the window layouts, the taskbar, the
// start button, the desktop icon view, the screen saver and the monitors' power. What the program
// changes in the shell goes back at the close.
#include "app/tray_form.h"

#include "config/win/system_settings.h"
#include "common/text.h"
#include "common/win/files.h"
#include "common/win/mru_list.h"
#include "common/win/shell_windows.h"
#include "desktop/win/desktop_icons.h"
#include "desktop/win/shell_tweaks.h"
#include "ui/win/common_dialogs.h"
#include "workarea/win/work_areas.h"

namespace velmado::app {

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

} // namespace

void TrayForm::BindDesktopCommands() {
    auto on = [this](TrayItem id, std::function<void()> action) {
        Item(id).OnClick = [action = std::move(action)](ui::MenuItem&) { action(); };
    };
    on(TrayItem::PPDTPIconLoad, [this] { PPDTPIconLoadClick(); });
    on(TrayItem::PPDTPIconSave, [this] { PPDTPIconSaveClick(); });
    on(TrayItem::PPDTPIcondefaultSave,
       [this] { Proc_DTPIcon(desktop::kDefaultIconSection, false); });
    on(TrayItem::PPDTPIcondefaultLoad,
       [this] { Proc_DTPIcon(desktop::kDefaultIconSection, true); });
    on(TrayItem::PPDTPWinSave, [this] { PPDTPWinSaveClick(); });
    on(TrayItem::PPDTPWinSaveAs, [this] { PPDTPWinSaveAsClick(); });
    on(TrayItem::PPDTPWinLoadAs, [this] { PPDTPWinLoadAsClick(); });
    auto onEach = [this](const std::vector<ui::MenuItem*>& items,
                         std::function<void(int tag)> action) {
        for (ui::MenuItem* item : items) {
            if (item != nullptr) {
                item->OnClick = [action](ui::MenuItem& sender) { action(sender.tag); };
            }
        }
    };
    onEach(menuArrays_.MPPDTPWinLoad, [this](int tag) { PPDTPWinLoadClick(tag); });

    // The taskbar and the start button.
    on(TrayItem::PPHideTaskBar, [this] { PPHideTaskBarClick(); });
    onEach(menuArrays_.MPPTransTaskBar, [this](int tag) { PPTransTaskBarSubClick(tag); });
    Item(TrayItem::PPTransStartMenu).OnClick = [this](ui::MenuItem& sender) {
        config_.PPTransStartMenu = sender.Checked();
        Proc_TransTaskBar(config_.MTransTaskBar, true);
    };
    onEach(menuArrays_.MPPStartButton, [this](int tag) { PPStartButtonClick(tag); });

    // The desktop icon view: switches whose check the click has turned.
    auto onCheck = [this](TrayItem id, std::function<void(bool)> action) {
        Item(id).OnClick = [action = std::move(action)](ui::MenuItem& sender) {
            action(sender.Checked());
        };
    };
    onCheck(TrayItem::PPDeskTopHide, [this](bool checked) { PPDeskTopHideClick(checked); });
    onCheck(TrayItem::PPDeskTopSmall, [this](bool checked) { PPDeskTopSmallClick(checked); });
    onCheck(TrayItem::PPDeskTopTrans, [this](bool checked) { PPDeskTopTransClick(checked); });
    onCheck(TrayItem::PPDeskTopColorEnabled,
            [this](bool checked) { PPDeskTopColorEnabledClick(checked); });
    on(TrayItem::PPDeskTopColor, [this] { PPDeskTopColorClick(); });

    // The screen saver and the monitors.
    onCheck(TrayItem::PPSCREnabled, [this](bool checked) { PPSCREnabledClick(checked); });
    on(TrayItem::PPScrExe, [this] { RunSystemCommandLater(desktop::ScreenSaverCommand()); });
    on(TrayItem::PPMonPow, [this] { RunSystemCommandLater(desktop::MonitorsOffCommand()); });
    systemCommandTimer_.OnTimer = [this] {
        systemCommandTimer_.SetEnabled(false);
        desktop::SendSystemCommand(pendingSystemCommand_);
    };
    ruleEngine_.hooks.hideTaskbar = [this] {
        FTaskBar = true;
        Proc_TaskBarShowHide();
    };
}

// What the tray menu shows of the desktop as it opens.
void TrayForm::PrepareDesktopItems() {
    std::vector<std::wstring>& recent = windowLayouts_.Recent();
    std::erase_if(recent, [](const std::wstring& path) { return !win::SafeFileExists(path); });
    std::wstring screenSaver = config::ScreenSaverProgram();
    if (!screenSaver.empty() && !win::FileExistsNative(screenSaver)) {
        screenSaver.clear();
    }
    BOOL active = FALSE;
    SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
    PrepareDesktopEntries(menuArrays_, config_,
                          {.iconIniExists = IconIniExists(),
                           .taskbarHidden = FTaskBar,
                           .layoutFile = windowLayouts_.LayoutFilePath(),
                           .recentLayouts = recent,
                           .screenSaver = screenSaver,
                           .screenSaverActive = active != FALSE});
}

bool TrayForm::IconIniExists() const {
    return win::SafeFileExists(program_.files.iconIni);
}

void TrayForm::PPDTPIconLoadClick() {
    Proc_DTPIcon(desktop::CurrentIconSection(), true);
}

void TrayForm::HotkeyDeskTopIcons() {
    ToggleOption(TrayItem::PPDeskTopHide);
}

void TrayForm::HotkeyDTPIconLoad() {
    Item(TrayItem::PPDTPIconLoad).enabled = IconIniExists();
    if (Item(TrayItem::PPDTPIconLoad).enabled) {
        PPDTPIconLoadClick();
    }
}

void TrayForm::PPDTPIconSaveClick() {
    Proc_DTPIcon(desktop::CurrentIconSection(), false);
}

void TrayForm::Proc_DTPIcon(const std::wstring& section, bool restore) {
    const std::wstring error = restore ? desktop::RestoreIconSet(program_.files.iconIni, section)
                                       : desktop::SaveIconSet(program_.files.iconIni, section);
    if (!error.empty()) {
        Proc_ErrorLog(program_.files.iconIni + L": " + error);
    }
}

// The layout of every window now on the desktop, into the current layout file.
void TrayForm::PPDTPWinSaveClick() {
    windowLayouts_.Clear();
    RunPass(rules::pass::DeskTopWindow{
        [this](HWND window, const std::wstring& exe, const std::wstring& caption,
               const std::wstring& className, const common::XYWH& rect) {
            windowLayouts_.Collect(window, exe, caption, className, rect);
        }});
    if (const storage::FileStatus saved = windowLayouts_.Write(); !saved) {
        Proc_ErrorLog(saved.error);
    }
}

void TrayForm::PPDTPWinSaveAsClick() {
    std::optional<std::wstring> file;
    ModalSettingsDialog(
        [&] { file = ChooseLayoutFile(form_.Handle(), program_.files.folder, true); });
    if (file) {
        windowLayouts_.SetLayoutFilePath(*file);
        PPDTPWinSaveClick();
    }
}

void TrayForm::PPDTPWinLoadAsClick() {
    std::optional<std::wstring> file;
    ModalSettingsDialog(
        [&] { file = ChooseLayoutFile(form_.Handle(), program_.files.folder, false); });
    if (file) {
        windowLayouts_.SetLayoutFilePath(*file);
        Proc_DTPWinReadAndRestore();
    }
}

void TrayForm::PPDTPWinLoadClick(int index) {
    std::vector<std::wstring>& recent = windowLayouts_.Recent();
    if (index < 0 || static_cast<std::size_t>(index) >= recent.size()) {
        return;
    }
    const std::wstring path = recent[static_cast<std::size_t>(index)];
    win::AddToMruList(recent, path, desktop::kMaxRecentLayouts);
    windowLayouts_.SetLayoutFilePath(path);
    Proc_DTPWinReadAndRestore();
}

void TrayForm::Proc_DTPWinReadAndRestore() {
    windowLayouts_.Read();
    windowLayouts_.Restore({.owner = form_.Handle(), .monitorInUse = [](int monitor) {
                                return workarea::WorkAreas::Get().Enabled(monitor);
                            }});
}

void TrayForm::PPHideTaskBarClick() {
    FTaskBar = !FTaskBar;
    MTaskBarC.Reset();
    Proc_TaskBarShowHide();
}

void TrayForm::Proc_TaskBarShowHide() {
    desktop::ShowTaskbar(!FTaskBar, [this](HWND hidden) { hidden_.Proc_AddHideLog(hidden); });
}

// The hidden taskbar comes back under a cursor that rests on its place.
void TrayForm::Proc_TaskBarAutoShow() {
    POINT cursor{};
    GetCursorPos(&cursor);
    if (MTaskBarC.Tick(desktop::TaskbarPlace(), {cursor.x, cursor.y})) {
        FTaskBar = false;
        Proc_TaskBarShowHide();
    }
}

void TrayForm::PPTransTaskBarSubClick(int index) {
    config_.MTransTaskBar = index;
    Item(TrayItem::PPTransStartMenu).enabled =
        config::TransStartMenuEnabled(config_) && Item(TrayItem::PPTransStartMenu).visible;
    menuArrays_.MPPTransTaskBar[static_cast<std::size_t>(index)]->SetChecked(true);
    Proc_TransTaskBar(index, true);
    Proc_ConfigSave();
}

// Every taskbar and the start menu at the opacity of the index; the translucent shell windows are
// kept in the transparency list and its log, so that an abnormal end can be undone.
void TrayForm::Proc_TransTaskBar(int index, bool force) {
    const ui::MenuItem& startMenu = Item(TrayItem::PPTransStartMenu);
    const bool startMenuOn = startMenu.visible && startMenu.enabled && config_.PPTransStartMenu;
    desktop::ApplyTaskbarOpacity(index, force, startMenuOn, [this](HWND window, bool translucent) {
        if (!translucent) {
            ListBoxTrans.Remove(window);
        } else if (ListBoxTrans.Add(window)) {
            ListBoxTrans.Save();
        }
    });
}

void TrayForm::PPStartButtonClick(int mode) {
    config_.MStartButtonC = mode;
    menuArrays_.MPPStartButton[static_cast<std::size_t>(mode)]->SetChecked(true);
    if (mode == 0) {
        win::SetStartButtonText(desktop::kStartButtonCaption);
    }
    Proc_StartButtonText();
    Proc_ConfigSave();
}

void TrayForm::Proc_StartButtonText() {
    desktop::KeepStartButtonText(config_.MStartButtonC, config_.MStartButtonText);
}

void TrayForm::PPDeskTopHideClick(bool hide) {
    config_.PPDeskTopHide = hide;
    if (win::Shell().desktopHost != nullptr) {
        const HWND view = win::HideDesktopIcons(hide);
        if (hide && view != nullptr) {
            hidden_.Proc_AddHideLog(view);
        }
    }
    Proc_ConfigSave();
}

void TrayForm::PPDeskTopSmallClick(bool small) {
    config_.PPDeskTopSmall = small;
    if (win::Shell().desktopHost != nullptr) {
        win::SetDesktopIconView(small ? 1 : 0);
    }
    Proc_ConfigSave();
}

void TrayForm::PPDeskTopTransClick(bool transparent) {
    config_.PPDeskTopTrans = transparent;
    if (Item(TrayItem::PPDeskTopTrans).visible && win::Shell().desktopHost != nullptr) {
        if (transparent) {
            win::SetDesktopTextBkColor(CLR_NONE);
        } else {
            win::RefreshDesktop(false);
        }
    }
    Proc_ConfigSave();
}

void TrayForm::PPDeskTopColorEnabledClick(bool on) {
    config_.PPDeskTopColorEnabled = on;
    Item(TrayItem::PPDeskTopColor).enabled = on;
    if (on) {
        PPDeskTopColorClick();
    }
    Proc_ConfigSave();
}

void TrayForm::PPDeskTopColorClick() {
    if (win::Shell().desktopHost == nullptr) {
        return;
    }
    const COLORREF initial =
        win::GetDesktopTextColor().value_or(static_cast<COLORREF>(config_.MDeskTopColor));
    std::optional<COLORREF> chosen;
    ModalSettingsDialog([&] { chosen = ui::ChooseColorDialog(form_.Handle(), initial); });
    if (chosen) {
        config_.MDeskTopColor = static_cast<int>(*chosen);
        win::SetDesktopTextColor(*chosen);
    }
    Proc_ConfigSave();
}

void TrayForm::Proc_DeskTopIconUpkeep() {
    desktop::KeepIconView(
        {.transparentText = Item(TrayItem::PPDeskTopTrans).visible && config_.PPDeskTopTrans,
         .textColorOn = config_.PPDeskTopColorEnabled,
         .textColor = static_cast<COLORREF>(config_.MDeskTopColor),
         .smallIcons = config_.PPDeskTopSmall && Item(TrayItem::PPDeskTopSmall).enabled});
}

void TrayForm::PPSCREnabledClick(bool on) {
    config_.PPSCREnabled = on;
    desktop::SetScreenSaverActive(on);
    Proc_ConfigSave();
}

// The pause runs on a timer: the program stays responsive, and a later click starts it afresh.
void TrayForm::RunSystemCommandLater(const desktop::DelayedSystemCommand& command) {
    pendingSystemCommand_ = command;
    systemCommandTimer_.SetEnabled(false);
    systemCommandTimer_.SetInterval(command.delayMs);
    systemCommandTimer_.SetEnabled(true);
}

void TrayForm::DesktopUpkeep() {
    if (FTaskBar) {
        Proc_TaskBarAutoShow();
    }
    const ui::MenuItem& startButton = Item(TrayItem::PPStartButton);
    if (startButton.enabled && startButton.visible) {
        Proc_StartButtonText();
    }
    const ui::MenuItem& startMenu = Item(TrayItem::PPTransStartMenu);
    if (config_.PPTransStartMenu && startMenu.enabled && startMenu.visible) {
        Proc_TransTaskBar(config_.MTransTaskBar, false);
    }
    Proc_DeskTopIconUpkeep();
}

void TrayForm::RestoreIconsForDesktopSize() {
    if (IconIniExists() && config_.PPDTPIconLoadD && Item(TrayItem::PPDeskTopIcon).visible) {
        PPDTPIconLoadClick();
    }
}

// The start-up's part: the icons where the user keeps them.
void TrayForm::StartDesktop() {
    Item(TrayItem::PPTransStartMenu).enabled = config::TransStartMenuEnabled(config_);
    if (Item(TrayItem::PPTransTaskBar).enabled && config_.MTransTaskBar < 19) {
        Proc_TransTaskBar(config_.MTransTaskBar, true);
    }
    windowLayouts_.LoadRecent();
    const ui::MenuItem& startButton = Item(TrayItem::PPStartButton);
    if (startButton.enabled && startButton.visible) {
        Proc_StartButtonText();
    }
    desktop::SetScreenSaverActive(config_.PPSCREnabled);
    if (IconIniExists() && config_.PPDTPIconLoadS) {
        PPDTPIconLoadClick();
    }
    const HWND view = win::HideDesktopIcons(config_.PPDeskTopHide);
    if (config_.PPDeskTopHide && view != nullptr) {
        hidden_.Proc_AddHideLog(view);
    }
}

// The shell as it was: the taskbars opaque and shown, the start button's own text, the icon view
// in large icons and shown.
void TrayForm::CloseDesktop() {
    systemCommandTimer_.SetEnabled(false);
    windowLayouts_.CancelRestore();
    if (Item(TrayItem::PPTransTaskBar).enabled) {
        Proc_TransTaskBar(19, true);
    }
    if (FTaskBar) {
        FTaskBar = false;
        Proc_TaskBarShowHide();
    }
    if (const storage::FileStatus saved = windowLayouts_.SaveRecent(); !saved) {
        Proc_ErrorLog(saved.error);
    }
    const ui::MenuItem& startButton = Item(TrayItem::PPStartButton);
    if (config_.MStartButtonC > 0 && startButton.enabled && startButton.visible) {
        win::SetStartButtonText(desktop::kStartButtonCaption);
    }
    if (config_.PPDeskTopSmall && Item(TrayItem::PPDeskTopSmall).enabled) {
        win::SetDesktopIconView(0);
    }
    if (config_.PPDeskTopHide) {
        win::HideDesktopIcons(false);
    }
}

} // namespace velmado::app
