// The main tray icon and its menu: the click model, the image and tooltip, the action flash, and
// the menu's commands and options as far as their features exist; the others stay greyed out.
#include "app/tray_form.h"

#include <shellapi.h>
#include <shlobj.h>

#include "app/tray/tray_text.h"
#include "app/win/about_box.h"
#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/launch.h"
#include "common/win/os_version.h"
#include "common/win/module_path.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "common/win/sound.h"
#include "common/win/window_geometry.h"
#include "ui/win/application.h"
#include "workarea/win/work_areas.h"

namespace velmado::app {

namespace {

constexpr UINT kActionFlashMs = 125;

// The option items whose check mark is a switch of the configuration.
struct OptionBinding {
    TrayItem item;
    bool config::MainConfig::*field;
    bool saveAtOnce;
};

constexpr OptionBinding kOptions[] = {
    {TrayItem::PPDisableDeskTop, &config::MainConfig::PPDisableDeskTop, false},
    {TrayItem::PPDispDialog, &config::MainConfig::PPDispDialog, false},
    {TrayItem::PPTrayLClick, &config::MainConfig::PPTrayLClick, false},
    {TrayItem::PPMinTrayDispClick, &config::MainConfig::PPMinTrayDispClick, false},
    {TrayItem::PPTabletMode, &config::MainConfig::PPTabletMode, false},
    {TrayItem::PPMonCur, &config::MainConfig::PPMonCur, false},
    {TrayItem::PPMonMAX, &config::MainConfig::PPMonMAX, false},
    {TrayItem::PPWindowEnable, &config::MainConfig::PPWindowEnable, false},
    {TrayItem::PPSnapEnable, &config::MainConfig::PPSnapEnable, false},
    {TrayItem::PPDialogCenter, &config::MainConfig::PPDialogCenter, true},
    {TrayItem::PPDialogSave, &config::MainConfig::PPDialogSave, true},
    {TrayItem::PPDialogDetail, &config::MainConfig::PPDialogDetail, true},
    {TrayItem::PPDialogGrid, &config::MainConfig::PPDialogGrid, true},
    {TrayItem::PPDialogSel, &config::MainConfig::PPDialogSel, true},
    {TrayItem::PPDialogEnabled, &config::MainConfig::PPDialogEnabled, true},
    {TrayItem::PPDTPIconLoadS, &config::MainConfig::PPDTPIconLoadS, false},
    {TrayItem::PPDTPIconLoadD, &config::MainConfig::PPDTPIconLoadD, false},
    {TrayItem::PPHookEnabled, &config::MainConfig::PPHookEnabled, false},
};

// The recent files that still exist, with their accelerators; the other slots stay hidden.
void FillRecentFiles(const std::vector<ui::MenuItem*>& items, std::vector<std::wstring>& recent) {
    std::erase_if(recent, [](const std::wstring& path) { return !win::SafeFileExists(path); });
    for (std::size_t i = 0; i < items.size(); ++i) {
        ui::MenuItem& item = *items[i];
        item.visible = item.enabled = i < recent.size();
        item.caption = i < recent.size() ? RecentFileCaption(recent[i], static_cast<int>(i)) : L"";
    }
}

UINT SystemWheelLines() {
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return lines == WHEEL_PAGESCROLL ? 0 : lines;
}

} // namespace

void TrayForm::SetupTray() {
    for (int i = 0; i < kTrayImageCount; ++i) {
        trayImages_.push_back(static_cast<HICON>(LoadImageW(
            GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kTrayIconResourceBase + i), IMAGE_ICON,
            GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED)));
    }
    TrayIcon.SetHint(L"Velmado");
    TrayIcon.SetEnabled(false);
    TrayIcon.OnMouseDown = [this](ui::MouseButton button, int, int) { TrayIconMouseDown(button); };
    TrayIcon.OnMouseUp = [this](ui::MouseButton button, int x, int y) {
        TrayIconMouseUp(button, x, y);
    };
    TrayIcon.OnMouseMove = [this](int, int) { UpdateTrayHint(); };
    TrayIcon.OnDblClick = [this] { TrayIconDblClick(); };
    TimerActionTrayIcon.SetInterval(kActionFlashMs);
    TimerActionTrayIcon.OnTimer = [this] {
        TimerActionTrayIcon.SetEnabled(false);
        Proc_TrayIconState();
        win::PlaySoundFile(MSound);
    };
    menuArrays_ = BuildTrayMenu(PPRMenu);
    for (const std::vector<std::wstring>* missing :
         {&menuArrays_.item.Missing(), &windowCommands_.MissingItems()}) {
        for (const std::wstring& name : *missing) {
            Proc_ErrorLog(L"メニュー項目 " + name + L" がありません");
        }
    }
    ApplyWindowsVersion(PPRMenu, menuArrays_, win::SystemVersion(), win::UacEnabled(),
                        IsUserAnAdmin() != FALSE);
    PPRMenu.OnPopup = [this] { PPRMenuPopup(); };
    BindTrayCommands();
    ui::DisableUnhandled(PPRMenu.Items()); // commands whose features come later
    TimerWClick.OnTimer = [this] { TimerWClickTimer(); };
    rules_.engine.hooks.actionFlash = [this] { Proc_ActionTrayIcon(kTrayImageRuleApplied); };
}

ui::MenuItem& TrayForm::Item(TrayItem id) const {
    return menuArrays_.item[id];
}

// Switches an option as its click would.
void TrayForm::ToggleOption(TrayItem id) {
    ui::MenuItem& option = Item(id);
    option.SetChecked(!option.Checked());
    if (option.OnClick) {
        option.OnClick(option);
    }
}

void TrayForm::BindTrayCommands() {
    auto on = [this](TrayItem id, std::function<void(ui::MenuItem&)> action) {
        Item(id).OnClick = std::move(action);
    };
    for (const OptionBinding& option : kOptions) {
        on(option.item, [this, option](ui::MenuItem& sender) {
            config_.*option.field = sender.Checked();
            if (option.field == &config::MainConfig::PPWindowEnable ||
                option.field == &config::MainConfig::PPSnapEnable) {
                Proc_TrayIconState();
            }
            // Switching a new-window option lets it handle the open windows afresh.
            if (option.field == &config::MainConfig::PPMonCur) {
                windowCommands_.PPMonCurClick();
            }
            if (option.field == &config::MainConfig::PPMonMAX) {
                windowCommands_.PPMonMAXClick();
            }
            if (option.field == &config::MainConfig::PPHookEnabled) {
                mouse_.PPHookEnabledClick();
                UpdateTrayHint();
            }
            if (option.saveAtOnce) {
                Proc_ConfigSave();
            }
        });
    }
    auto onEach = [](const std::vector<ui::MenuItem*>& items,
                     const std::function<void(ui::MenuItem&)>& action) {
        for (ui::MenuItem* item : items) {
            if (item != nullptr) {
                item->OnClick = action;
            }
        }
    };
    onEach(menuArrays_.MPPWindowFile, [this](ui::MenuItem& sender) {
        windowForm_.Proc_WindowFileChange(static_cast<std::size_t>(sender.tag));
    });
    onEach(menuArrays_.MPPDelay, [this](ui::MenuItem& sender) {
        config_.MDelay = sender.tag;
        Proc_ConfigSave();
    });
    onEach(menuArrays_.MPPReStart, [this](ui::MenuItem& sender) {
        config_.MPPReStartC = sender.tag;
        Proc_ConfigSave();
    });
    onEach(menuArrays_.MPPDispDialogTime,
           [this](ui::MenuItem& sender) { config_.MDispDialogTimeC = sender.tag; });
    onEach(menuArrays_.MPPScrollHook,
           [this](ui::MenuItem& sender) { config_.MScroll = sender.tag + 1; });
    onEach(menuArrays_.MPPScrollSystem, [](ui::MenuItem& sender) {
        const UINT lines = sender.tag == 0 ? WHEEL_PAGESCROLL : static_cast<UINT>(sender.tag);
        SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr,
                              SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    });
    onEach(menuArrays_.MPPMonitorAll,
           [this](ui::MenuItem& sender) { windowCommands_.PPMonitorAllClick(sender.tag); });
    onEach(menuArrays_.MPPMonEnabled, [this](ui::MenuItem& sender) {
        workAreas_.PPMonEnabledClick(sender.tag, sender.Checked());
    });
    on(TrayItem::PPConfigSnap, [this](ui::MenuItem&) { workAreas_.PPConfigSnapClick(); });
    on(TrayItem::PPMonitorSwap, [this](ui::MenuItem&) { windowCommands_.PPMonitorSwapClick(); });
    on(TrayItem::PPAllWindowLoad, [this](ui::MenuItem&) { rules_.engine.Proc_AllDeleteWindow(); });
    on(TrayItem::PPConfigWindow, [this](ui::MenuItem&) { ShowRuleEditor(0); });
    on(TrayItem::PPShowDeskTop, [](ui::MenuItem&) {
        keybd_event(VK_LWIN, 0, 0, 0);
        keybd_event('M', 0, 0, 0);
        keybd_event('M', 0, KEYEVENTF_KEYUP, 0);
        keybd_event(VK_LWIN, 0, KEYEVENTF_KEYUP, 0);
    });
    on(TrayItem::PPHelp, [](ui::MenuItem&) {
        ShellExecuteW(ui::Application::Instance().Handle(), L"open", L"Velmado.chm", nullptr,
                      nullptr, SW_SHOW);
    });
    on(TrayItem::PPAdminQ, [](ui::MenuItem&) {
        const std::wstring launcher = win::ProgramFolder() + L"Velmado_Admin.exe";
        if (win::SafeFileExists(launcher)) {
            win::RunElevated(ui::Application::Instance().Handle(), launcher, L"/Q");
        }
    });
    on(TrayItem::PPConfigHotkey, [this](ui::MenuItem&) { hotkeys_.PPConfigHotkeyClick(); });
    on(TrayItem::PPDirect, [this](ui::MenuItem&) { directForm_.PPDirectClick(); });
    on(TrayItem::PPVer, [this](ui::MenuItem&) {
        ModalSettingsDialog(
            [this] { ShowAboutBox(ui::Application::Instance().Handle(), program_.files.folder); },
            false);
    });
    on(TrayItem::PPClose, [this](ui::MenuItem&) { form_.Close(); });
    BindHiddenCommands();
    BindDesktopCommands();
    BindProfileCommands();
    BindDisplayChange();
}

// The frame of every modal settings dialog: no hotkey fires and the tray icon takes no clicks
// while it is up, and the direct editor's taskbar button makes way for the dialog's.
void TrayForm::ModalSettingsDialog(const std::function<void()>& dialog, bool directEditorAside) {
    hotkeys_.Proc_UnregisterHotKeys();
    TrayIcon.SetEnabled(false);
    const bool aside = directEditorAside && directForm_.Visible();
    if (aside) {
        directForm_.RemoveTaskbarButton();
    }
    struct Reenable {
        TrayForm& form;
        bool aside;
        ~Reenable() {
            form.TrayIcon.SetEnabled(true);
            if (aside) {
                form.directForm_.AddTaskbarButton();
            }
            form.hotkeys_.Proc_RegisterHotKeys();
        }
    } reenable{*this, aside};
    dialog();
}

// The main icon shows the two main switches; tablet mode stops everything.
void TrayForm::Proc_TrayIconState() {
    TrayIcon.SetIcon(trayImages_[static_cast<std::size_t>(
        TrayImageIndex(mainTimer_.TabletMode(), config_.PPWindowEnable, config_.PPSnapEnable))]);
}

// Flashes another image for one period of the flash timer.
void TrayForm::Proc_ActionTrayIcon(int image) {
    if (TimerActionTrayIcon.Enabled() || !TrayIcon.Visible()) {
        return;
    }
    TrayIcon.SetIcon(trayImages_[static_cast<std::size_t>(image)]);
    switch (image) {
    case kTrayImageRuleApplied:
        MSound = windowForm_.SoundWindow();
        break;
    case kTrayImageWorkAreaApplied:
        MSound = snapForm_.SoundWorkArea();
        break;
    case kTrayImageSnap:
        MSound = snapForm_.SoundSnap();
        break;
    case kTrayImageShade:
        MSound = windowForm_.SoundShade();
        break;
    default:
        MSound.clear();
        break;
    }
    TimerActionTrayIcon.SetEnabled(true);
}

void TrayForm::UpdateTrayHint() {
    const workarea::WorkAreas& areas = workarea::WorkAreas::Get();
    std::vector<bool> workAreas;
    for (int i = 0; i < areas.MonitorCount(); ++i) {
        workAreas.push_back(areas.Enabled(i));
    }
    TrayIcon.SetHint(TrayHint(program_.ruleFilePath, workAreas, mouse_.Installed()));
}

void TrayForm::TrayIconMouseDown(ui::MouseButton button) {
    if (menus_.AnyOpen()) {
        TimerWClick.SetEnabled(false);
        menus_.CloseOpen();
        return;
    }
    if (button == ui::MouseButton::Left) {
        // A single click acts only once no second click can make it a double click.
        TimerWClick.SetInterval(GetDoubleClickTime() * 2 / 3);
        TimerWClick.SetEnabled(true);
    } else {
        TimerWClick.SetEnabled(false);
    }
}

void TrayForm::TrayIconMouseUp(ui::MouseButton button, int x, int y) {
    if (menus_.AnyOpen()) {
        // This click only closed a menu; it must not count as half of a double click.
        TimerWClick.SetEnabled(false);
        menus_.CloseAll();
        TrayIcon.OnDblClick = nullptr;
        return;
    }
    if (button == ui::MouseButton::Left) {
        TrayIcon.OnDblClick = [this] { TrayIconDblClick(); };
    }
    if (!mainTimer_.Running()) {
        return;
    }
    if (button == ui::MouseButton::Right) {
        win::ForceForeground(ui::Application::Instance().Handle());
        win::ForceForeground(form_.Handle());
        PPRMenu.Popup(x, y);
    } else if (button == ui::MouseButton::Middle) {
        ToggleOption(TrayItem::PPHookEnabled);
    }
}

// No second click came: the single click opens the window menu where the cursor is.
void TrayForm::TimerWClickTimer() {
    TimerWClick.SetEnabled(false);
    if (!mainTimer_.Running() || menus_.AnyOpen()) {
        return;
    }
    if (config_.PPTrayLClick) {
        windowList_.Proc_WindowListPopup(win::Shell().desktopHost,
                                         input::WindowListMode::WindowMenu);
        return;
    }
    // The program's windows come to the front first: the lookup finds the one below them.
    win::ForceForeground(ui::Application::Instance().Handle());
    win::ForceForeground(form_.Handle());
    POINT cursor{};
    GetCursorPos(&cursor);
    windowCommands_.PopupAtCursor(cursor);
}

void TrayForm::TrayIconDblClick() {
    TimerWClick.SetEnabled(false);
    if (menus_.AnyOpen()) {
        menus_.CloseAll();
    }
    ToggleOption(TrayItem::PPSnapEnable);
}

// Fills the tray menu as it opens; the pass it runs also counts the other programs' windows.
void TrayForm::PPRMenuPopup() {
    menus_.Opening(PPRMenu);
    const int windows = RunPass(rules::pass::Normal{.countWindows = true}).windowCount;

    for (const OptionBinding& option : kOptions) {
        Item(option.item).SetChecked(config_.*option.field);
    }
    ui::MenuItem& scroll = Item(TrayItem::PPScrollHook);
    scroll.enabled = config_.PPHookEnabled && config_.MScroll > 0;
    if (scroll.enabled &&
        config_.MScroll - 1 < static_cast<int>(menuArrays_.MPPScrollHook.size())) {
        menuArrays_.MPPScrollHook[static_cast<std::size_t>(config_.MScroll - 1)]->SetChecked(true);
    }
    const UINT lines = SystemWheelLines();
    if (lines < menuArrays_.MPPScrollSystem.size()) {
        menuArrays_.MPPScrollSystem[lines]->SetChecked(true);
    }
    menuArrays_.MPPDelay[static_cast<std::size_t>(config_.MDelay)]->SetChecked(true);
    menuArrays_.MPPReStart[static_cast<std::size_t>(config_.MPPReStartC)]->SetChecked(true);
    menuArrays_.MPPDispDialogTime[static_cast<std::size_t>(config_.MDispDialogTimeC)]->SetChecked(
        true);
    Item(TrayItem::PPAllWindowLoad).enabled = config_.PPWindowEnable && windows > 0;
    hidden_.PrepareHiddenItems(windows, {.allHide = Item(TrayItem::PPAllHide),
                                         .showAllHide = Item(TrayItem::PPShowAllHide),
                                         .showAllHideTW = Item(TrayItem::PPShowAllHideTW),
                                         .dualDeskTop = Item(TrayItem::PPDualDeskTop)});
    PrepareDesktopEntries(menuArrays_, config_, desktop_.PrepareDesktopItems());
    const int monitors = win::Screen::Get().MonitorCount();
    Item(TrayItem::PPMonitorAll).visible = monitors > 1;
    Item(TrayItem::PPMonitorAll).enabled = windows > 0;
    Item(TrayItem::PPMonitorSwap).visible = monitors == 2;
    Item(TrayItem::PPMonCur).visible = monitors > 1;

    FillMonitorEntries(menuArrays_, MonitorEntries());

    FillRecentFiles(menuArrays_.MPPWindowFile, rules_.store.Recent());
    FillRecentFiles(menuArrays_.MPPProfile, display_.RecentProfiles());
}

std::vector<MonitorEntry> TrayForm::MonitorEntries() const {
    const workarea::WorkAreaModel& model = workarea::WorkAreas::Get().Model();
    std::vector<MonitorEntry> monitors;
    for (int i = 0; i < model.MonitorCount(); ++i) {
        monitors.push_back({.workArea = model.Slot(i).workArea,
                            .enabled = model.Enabled(i),
                            .alwaysEnabled = model.AlwaysEnabled(i)});
    }
    return monitors;
}

} // namespace velmado::app
