#include "app/tray/tray_icon_commands.h"

#include <shellapi.h>
#include <shlobj.h>

#include "app/tray/tray_text.h"
#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/launch.h"
#include "common/win/module_path.h"
#include "common/win/os_version.h"
#include "common/win/screen.h"
#include "common/win/sound.h"
#include "ui/win/application.h"
#include "workarea/win/work_areas.h"

namespace velmado::app {

namespace {

constexpr UINT kActionFlashMs = 125;
constexpr UINT kIconReturnMs = 1000;

// The option items whose check mark is a switch of the configuration.
struct OptionBinding {
    TrayItem item;
    bool config::MainConfig::*field;
    bool saveAtOnce;
};

constexpr OptionBinding kOptions[] = {
    {TrayItem::PPDisableDeskTop, &config::MainConfig::PPDisableDeskTop, false},
    {TrayItem::PPDispDialog, &config::MainConfig::PPDispDialog, false},
    {TrayItem::PPMonitorReturn, &config::MainConfig::PPMonitorReturn, false},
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

std::vector<MonitorEntry> MonitorEntries(const workarea::WorkAreas& areas) {
    const workarea::WorkAreaModel& model = areas.Model();
    std::vector<MonitorEntry> monitors;
    for (int i = 0; i < model.MonitorCount(); ++i) {
        monitors.push_back({.workArea = model.Slot(i).workArea,
                            .enabled = model.Enabled(i),
                            .alwaysEnabled = model.AlwaysEnabled(i)});
    }
    return monitors;
}

} // namespace

TrayIconCommands::TrayIconCommands(TrayIconContext context) : context_(std::move(context)) {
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
    TimerWClick.OnTimer = [this] { TimerWClickTimer(); };
    trayIconReturn_.SetInterval(kIconReturnMs);
    trayIconReturn_.OnTimer = [this] {
        trayIconReturn_.SetEnabled(false);
        TrayIcon.SetVisible(true);
        context_.iconReturned();
    };
    menuArrays_ = BuildTrayMenu(PPRMenu);
    ApplyWindowsVersion(PPRMenu, menuArrays_, win::SystemVersion(), win::UacEnabled(),
                        IsUserAnAdmin() != FALSE);
    PPRMenu.OnPopup = [this] { PPRMenuPopup(); };
    BindOptions();
}

void TrayIconCommands::Finish(const std::vector<std::wstring>& windowMenuMissing) {
    for (const std::vector<std::wstring>* missing :
         {&menuArrays_.item.Missing(), &windowMenuMissing}) {
        for (const std::wstring& name : *missing) {
            context_.errorLog(L"メニュー項目 " + name + L" がありません");
        }
    }
    ui::DisableUnhandled(PPRMenu.Items()); // commands whose features come later
}

HICON TrayIconCommands::Image(int image) const {
    return image >= 0 && static_cast<std::size_t>(image) < trayImages_.size()
               ? trayImages_[static_cast<std::size_t>(image)]
               : nullptr;
}

void TrayIconCommands::ToggleOption(TrayItem id) {
    ui::MenuItem& option = Item(id);
    option.SetChecked(!option.Checked());
    if (option.OnClick) {
        option.OnClick(option);
    }
}

// The options and the settings the menu keeps in the configuration, and the commands that need
// no feature.
void TrayIconCommands::BindOptions() {
    auto on = [this](TrayItem id, std::function<void(ui::MenuItem&)> action) {
        Item(id).OnClick = std::move(action);
    };
    config::MainConfig& config = context_.config;
    for (const OptionBinding& option : kOptions) {
        on(option.item, [this, &config, option](ui::MenuItem& sender) {
            config.*option.field = sender.Checked();
            if (option.field == &config::MainConfig::PPWindowEnable ||
                option.field == &config::MainConfig::PPSnapEnable) {
                Proc_TrayIconState();
            }
            context_.optionSwitched(option.item);
            if (option.field == &config::MainConfig::PPHookEnabled) {
                UpdateTrayHint();
            }
            if (option.saveAtOnce) {
                context_.saveConfig();
            }
        });
    }
    OnEachClick(menuArrays_.MPPDelay, [this, &config](ui::MenuItem& sender) {
        config.MDelay = sender.tag;
        context_.saveConfig();
    });
    OnEachClick(menuArrays_.MPPReStart, [this, &config](ui::MenuItem& sender) {
        config.MPPReStartC = sender.tag;
        context_.saveConfig();
    });
    OnEachClick(menuArrays_.MPPDispDialogTime,
                [&config](ui::MenuItem& sender) { config.MDispDialogTimeC = sender.tag; });
    OnEachClick(menuArrays_.MPPScrollHook,
                [&config](ui::MenuItem& sender) { config.MScroll = sender.tag + 1; });
    OnEachClick(menuArrays_.MPPScrollSystem, [](ui::MenuItem& sender) {
        const UINT lines = sender.tag == 0 ? WHEEL_PAGESCROLL : static_cast<UINT>(sender.tag);
        SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr,
                              SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    });
    on(TrayItem::PPShowDeskTop, [](ui::MenuItem&) {
        keybd_event(VK_LWIN, 0, 0, 0);
        keybd_event('M', 0, 0, 0);
        keybd_event('M', 0, KEYEVENTF_KEYUP, 0);
        keybd_event(VK_LWIN, 0, KEYEVENTF_KEYUP, 0);
    });
    on(TrayItem::PPHelp, [](ui::MenuItem&) {
        ShellExecuteW(ui::Application::Instance().Handle(), L"open",
                      (win::ProgramFolder() + L"Velmado.chm").c_str(), nullptr, nullptr, SW_SHOW);
    });
    on(TrayItem::PPAdminQ, [](ui::MenuItem&) {
        const std::wstring launcher = win::ProgramFolder() + L"Velmado_Admin.exe";
        if (win::SafeFileExists(launcher)) {
            win::RunElevated(ui::Application::Instance().Handle(), launcher, L"/Q");
        }
    });
}

void TrayIconCommands::ReturnIcon() {
    TrayIcon.SetVisible(false);
    trayIconReturn_.SetEnabled(true);
}

// The main icon shows the two main switches; tablet mode stops everything.
void TrayIconCommands::Proc_TrayIconState() {
    TrayIcon.SetIcon(trayImages_[static_cast<std::size_t>(TrayImageIndex(
        context_.tabletMode(), context_.config.PPWindowEnable, context_.config.PPSnapEnable))]);
}

// Flashes another image for one period of the flash timer.
void TrayIconCommands::Proc_ActionTrayIcon(int image) {
    if (TimerActionTrayIcon.Enabled() || !TrayIcon.Visible()) {
        return;
    }
    TrayIcon.SetIcon(trayImages_[static_cast<std::size_t>(image)]);
    MSound = context_.flashSound(image);
    TimerActionTrayIcon.SetEnabled(true);
}

void TrayIconCommands::UpdateTrayHint() {
    const workarea::WorkAreas& areas = context_.workAreas;
    std::vector<bool> workAreas;
    for (int i = 0; i < areas.MonitorCount(); ++i) {
        workAreas.push_back(areas.Enabled(i));
    }
    TrayIcon.SetHint(TrayHint(context_.ruleFilePath, workAreas, context_.mouseHookInstalled()));
}

void TrayIconCommands::TrayIconMouseDown(ui::MouseButton button) {
    if (context_.menus.AnyOpen()) {
        TimerWClick.SetEnabled(false);
        context_.menus.CloseOpen();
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

void TrayIconCommands::TrayIconMouseUp(ui::MouseButton button, int x, int y) {
    if (context_.menus.AnyOpen()) {
        // This click only closed a menu; it must not count as half of a double click.
        TimerWClick.SetEnabled(false);
        context_.menus.CloseAll();
        TrayIcon.OnDblClick = nullptr;
        return;
    }
    if (button == ui::MouseButton::Left) {
        TrayIcon.OnDblClick = [this] { TrayIconDblClick(); };
    }
    if (!context_.processing()) {
        return;
    }
    if (button == ui::MouseButton::Right) {
        win::ForceForeground(ui::Application::Instance().Handle());
        win::ForceForeground(context_.form());
        PPRMenu.Popup(x, y);
    } else if (button == ui::MouseButton::Middle) {
        ToggleOption(TrayItem::PPHookEnabled);
    }
}

// No second click came: the single click opens the window menu where the cursor is.
void TrayIconCommands::TimerWClickTimer() {
    TimerWClick.SetEnabled(false);
    if (!context_.processing() || context_.menus.AnyOpen()) {
        return;
    }
    if (context_.config.PPTrayLClick) {
        context_.windowList();
        return;
    }
    // The program's windows come to the front first: the lookup finds the one below them.
    win::ForceForeground(ui::Application::Instance().Handle());
    win::ForceForeground(context_.form());
    POINT cursor{};
    GetCursorPos(&cursor);
    context_.windowMenu(cursor);
}

void TrayIconCommands::TrayIconDblClick() {
    TimerWClick.SetEnabled(false);
    if (context_.menus.AnyOpen()) {
        context_.menus.CloseAll();
    }
    ToggleOption(TrayItem::PPSnapEnable);
}

// Fills the tray menu as it opens; the pass it runs also counts the other programs' windows.
void TrayIconCommands::PPRMenuPopup() {
    context_.menus.Opening(PPRMenu);
    const int windows = context_.countWindows();
    const config::MainConfig& config = context_.config;

    for (const OptionBinding& option : kOptions) {
        Item(option.item).SetChecked(config.*option.field);
    }
    ui::MenuItem& scroll = Item(TrayItem::PPScrollHook);
    scroll.enabled = config.PPHookEnabled && config.MScroll > 0;
    if (scroll.enabled && config.MScroll - 1 < static_cast<int>(menuArrays_.MPPScrollHook.size())) {
        menuArrays_.MPPScrollHook[static_cast<std::size_t>(config.MScroll - 1)]->SetChecked(true);
    }
    const UINT lines = SystemWheelLines();
    if (lines < menuArrays_.MPPScrollSystem.size()) {
        menuArrays_.MPPScrollSystem[lines]->SetChecked(true);
    }
    menuArrays_.MPPDelay[static_cast<std::size_t>(config.MDelay)]->SetChecked(true);
    menuArrays_.MPPReStart[static_cast<std::size_t>(config.MPPReStartC)]->SetChecked(true);
    menuArrays_.MPPDispDialogTime[static_cast<std::size_t>(config.MDispDialogTimeC)]->SetChecked(
        true);
    Item(TrayItem::PPAllWindowLoad).enabled = config.PPWindowEnable && windows > 0;
    context_.prepareItems(windows);
    const int monitors = context_.workAreas.Screen().MonitorCount();
    Item(TrayItem::PPMonitorAll).visible = monitors > 1;
    Item(TrayItem::PPMonitorAll).enabled = windows > 0;
    Item(TrayItem::PPMonitorSwap).visible = monitors == 2;
    Item(TrayItem::PPMonCur).visible = monitors > 1;

    FillMonitorEntries(menuArrays_, MonitorEntries(context_.workAreas));

    FillRecentFiles(menuArrays_.MPPWindowFile, context_.recentRuleFiles());
    FillRecentFiles(menuArrays_.MPPProfile, context_.recentProfiles());
}

} // namespace velmado::app
