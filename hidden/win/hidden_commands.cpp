#include "hidden/win/hidden_commands.h"

#include <utility>

#include "common/win/screen.h"
#include "common/win/window_identity.h"
#include "storage/win/text_files.h"

namespace velmado::hidden {

namespace {

constexpr wchar_t kDeskTopHint[] = L"Velmado - デュアルデスクトップ";

bool ClassHasWindow(const std::wstring& className) {
    return FindWindowW(className.c_str(), nullptr) != nullptr;
}

} // namespace

HiddenCommands::HiddenCommands(HiddenCommandsContext context)
    : ctx_(std::move(context)), hiddenWindows_(ctx_.files.hideLog),
      hideForm_(ctx_.workAreas.Screen(), hiddenWindows_, ctx_.files.configIni),
      windowShade_(ctx_.workAreas) {
    hiddenWindows_.errorLog = ctx_.errorLog;
    hideForm_.errorLog = ctx_.errorLog;
    hideForm_.switchDeskTop = [this] { Proc_ChangeDeskTop(); };
    hideForm_.OnSettingsChanged = [this] {
        if (TrayIconDeskTop.Visible()) {
            Proc_TrayIconDualDeskTop();
        }
    };

    const auto addHideLog = [this](HWND window) { return hiddenWindows_.Proc_AddHideLog(window); };
    const auto fallbackIcon = [this] { return ctx_.trayImage(ctx_.fallbackImage); };
    windowShade_.hooks = {
        .giveBackRequest = [this](HWND bar) { ShadeOrUnshade(bar); },
        .options =
            [this] {
                return commands::ShadeOptions{.offscreenCheck = ctx_.config.PPDisableDeskTop,
                                              .topMost = ctx_.config.FShadeTopMost,
                                              .opacityIndex = ctx_.config.MShadeTrans};
            },
        .addHideLog = addHideLog,
        .actionFlash = [this] { ctx_.actionFlash(ctx_.shadeImage); },
        .fallbackIcon = fallbackIcon,
    };
    trayMinimize_.hooks = {
        .addHideLog = addHideLog,
        .leftClickRestores = [this] { return ctx_.config.PPMinTrayDispClick; },
        .restored = [this] { ctx_.trayIconStateChanged(); },
        .fallbackIcon = fallbackIcon,
    };

    TrayIconDeskTop.SetHint(kDeskTopHint);
    TrayIconDeskTop.OnMouseUp = [this](ui::MouseButton button, int, int) {
        TrayIconDeskTopMouseUp(button);
    };
    TrayIconDeskTop.OnDblClick = [this] { TrayIconDeskTopDblClick(); };
}

void HiddenCommands::StartHiddenWindows() {
    Proc_MinTrayLoad();
    hideForm_.LoadSettings();
    MDeskTopC = 1;
}

void HiddenCommands::ShowDualDeskTopIcon(bool on) {
    Proc_TrayIconDualDeskTop();
    TrayIconDeskTop.SetVisible(on);
    TrayIconDeskTop.SetEnabled(on);
}

void HiddenCommands::RemoveDeskTopIcon() {
    TrayIconDeskTop.SetVisible(false);
}

void HiddenCommands::PrepareHiddenItems(int otherWindows, const HiddenItems& items) const {
    items.allHide.enabled = otherWindows > 0;
    items.showAllHide.enabled = !hiddenWindows_.Lists().Empty(kHiddenList);
    items.showAllHideTW.enabled = hiddenWindows_.HideLogFileExists();
    items.dualDeskTop.SetChecked(ctx_.config.PPDualDeskTop);
}

// A bar gives its window back without a lookup: the lookup may not run (a dialog of the program
// is open), or may find some other window, which must not be shaded in the bar's stead.
void HiddenCommands::ShadeOrUnshade(HWND aimed) {
    if (windowShade_.Proc_UnShade(aimed)) {
        return;
    }
    if (const std::optional<commands::TargetWindow> target = ctx_.lookUpTarget(aimed)) {
        PPShadeClick(*target);
    }
}

void HiddenCommands::PPShadeClick(const commands::TargetWindow& target) {
    if (target.window != nullptr) {
        windowShade_.Proc_Shade(target);
    }
}

void HiddenCommands::PPTaskTrayClick(const commands::TargetWindow& target) {
    trayMinimize_.Proc_TrayMin(target.window, target.program, target.caption);
}

void HiddenCommands::Proc_MinTray(HWND window) {
    const win::WindowIdentity identity = win::GetWindowIdentity(window);
    if (identity.programPath.empty()) {
        return;
    }
    const int entry =
        ListViewMinTray.Func_MinTrayIndex(identity.programPath, identity.className, ClassHasWindow);
    if (entry >= 0) {
        trayMinimize_.Proc_TrayMin(window, identity.programPath, identity.caption);
    }
}

bool HiddenCommands::MinTrayListed(const commands::TargetWindow& target) const {
    return ListViewMinTray.Func_MinTrayIndex(target.program, target.className, ClassHasWindow) >= 0;
}

void HiddenCommands::PPMinTrayClick(bool checked, const commands::TargetWindow& target) {
    ListViewMinTray.Toggle(checked, target.program, target.className, ClassHasWindow);
}

void HiddenCommands::Proc_MinTrayLoad() {
    ListViewMinTray.Load(storage::LoadIniFile(ctx_.files.minimizeTrayIni));
}

void HiddenCommands::Proc_MinTraySave() {
    if (const storage::FileStatus saved = storage::SaveIniFile(
            ListViewMinTray.Save(), ctx_.files.minimizeTrayIni, storage::Encoding::Utf16LE);
        !saved) {
        ctx_.errorLog(saved.error);
    }
}

void HiddenCommands::PPHideClick(const commands::TargetWindow& target) {
    if (target.window == nullptr) {
        return;
    }
    hiddenWindows_.Proc_HideWindow(target.window, target.caption, target.className, target.rect);
}

void HiddenCommands::PPShowHideClick() {
    hideForm_.ShowList(kHiddenList);
}

void HiddenCommands::PPAllHideClick() {
    ctx_.runPass(
        rules::pass::AllHide{[this](HWND window, const std::wstring&, const std::wstring& caption,
                                    const std::wstring& className, const common::XYWH& rect) {
            hiddenWindows_.Proc_HideWindow(window, caption, className, rect);
        }});
}

void HiddenCommands::PPDualDeskTopClick() {
    bool& on = ctx_.config.PPDualDeskTop;
    on = !on;
    ShowDualDeskTopIcon(on);
    if (!on) {
        hiddenWindows_.Proc_ShowAllHideWindow(false);
        if (const int shown = hideForm_.ShownList(); shown > kHiddenList) {
            hideForm_.Close();
        }
    }
    MDeskTopC = 1;
    Proc_TrayIconDualDeskTop();
}

// The set that shows is hidden by a pass, which then shows the other set.
void HiddenCommands::Proc_ChangeDeskTop() {
    hiddenWindows_.MHideC = MDeskTopC;
    ctx_.runPass(rules::pass::DualDeskTop{
        [this](HWND window, const std::wstring&, const std::wstring& caption,
               const std::wstring& className, const common::XYWH& rect) {
            hiddenWindows_.Proc_SwapDeskTop(window, caption, className, rect);
        }});
    // The set that was hidden shows, and becomes the one in front.
    hiddenWindows_.Proc_ShowDeskTop();
    MDeskTopC = OtherDeskTop(MDeskTopC);
    Proc_TrayIconDualDeskTop();
    if (hideForm_.Visible()) {
        hideForm_.ShowList(hiddenWindows_.MHideC);
    }
}

void HiddenCommands::ShowOtherDeskTopList() {
    hideForm_.ShowList(OtherDeskTop(MDeskTopC));
}

// A click switches unless the icon waits for double clicks; the button-up that ends a double
// click is no click of its own. The right button shows the hidden desktop's windows.
void HiddenCommands::TrayIconDeskTopMouseUp(ui::MouseButton button) {
    if (button == ui::MouseButton::Right) {
        ShowOtherDeskTopList();
        return;
    }
    if (button != ui::MouseButton::Left || std::exchange(FDeskTopDblClicked, false)) {
        return;
    }
    if (static_cast<TraySwitch>(hideForm_.Settings().tray) != TraySwitch::DoubleClick) {
        Proc_ChangeDeskTop();
    }
}

void HiddenCommands::TrayIconDeskTopDblClick() {
    FDeskTopDblClicked = true;
    if (static_cast<TraySwitch>(hideForm_.Settings().tray) != TraySwitch::Click) {
        Proc_ChangeDeskTop();
    }
}

void HiddenCommands::Proc_TrayIconDualDeskTop() {
    if (const HICON icon = ctx_.trayImage(DualDeskTopImage(MDeskTopC, hideForm_.Settings().cursor));
        icon != nullptr) {
        TrayIconDeskTop.SetIcon(icon);
    }
}

void HiddenCommands::Proc_ChangeByCusor() {
    if (ctx_.workAreas.Screen().MonitorCount() == 1 && TrayIconDeskTop.Visible()) {
        hideForm_.Proc_ChangeByCusor();
    }
}

void HiddenCommands::CleanUp() {
    trayMinimize_.CleanUp();
    windowShade_.CleanUp();
}

void HiddenCommands::GiveBackAll() {
    trayMinimize_.ShowAll();
    windowShade_.GiveBackAll();
    hiddenWindows_.ShowEverythingAndForget();
}

} // namespace velmado::hidden
