// What the program hides and gives back: the hidden-window list and its form, the dual desktop
// with its tray icon, the window shade and minimising windows to the notification area. Whatever
// is hidden goes into the hide log, and the close shows it all again.
#include "app/tray_form.h"

#include <utility>

#include "app/tray/tray_text.h"
#include "common/win/window_identity.h"
#include "storage/win/text_files.h"

namespace velmado::app {

namespace {

constexpr wchar_t kDeskTopHint[] = L"Velmado - デュアルデスクトップ";

bool ClassHasWindow(const std::wstring& className) {
    return FindWindowW(className.c_str(), nullptr) != nullptr;
}

} // namespace

void TrayForm::BindHiddenCommands() {
    using enum commands::WindowMenuItem;
    auto onWindowMenu = [this](commands::WindowMenuItem id,
                               void (TrayForm::*command)(const commands::TargetWindow&)) {
        windowCommands_.Bind(id,
                             [this, command](ui::MenuItem&, const commands::TargetWindow& target) {
                                 (this->*command)(target);
                             });
    };
    onWindowMenu(PPHide, &TrayForm::PPHideClick);
    onWindowMenu(PPTaskTray, &TrayForm::PPTaskTrayClick);
    onWindowMenu(PPShade, &TrayForm::PPShadeClick);
    windowCommands_.Bind(PPMinTray,
                         [this](ui::MenuItem& sender, const commands::TargetWindow& target) {
                             PPMinTrayClick(sender.Checked(), target);
                         });

    auto onTray = [this](TrayItem id, std::function<void()> action) {
        Item(id).OnClick = [action = std::move(action)](ui::MenuItem&) { action(); };
    };
    onTray(TrayItem::PPShowHide, [this] { PPShowHideClick(); });
    onTray(TrayItem::PPAllHide, [this] { PPAllHideClick(); });
    onTray(TrayItem::PPShowAllHide, [this] { hiddenWindows_.Proc_ShowAllHide(); });
    onTray(TrayItem::PPShowAllHideTW, [this] { hiddenWindows_.ShowHideLogFile(); });
    onTray(TrayItem::PPDualDeskTop, [this] { PPDualDeskTopClick(); });
    BindHiddenHooks();
}

// Where the other parts of the program reach the hidden windows, the shade and the tray icons.
void TrayForm::BindHiddenHooks() {
    const auto errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); };
    const auto addHideLog = [this](HWND window) { hiddenWindows_.Proc_AddHideLog(window); };
    const HICON fallbackIcon = trayImages_[kTrayImageDualDeskTop];
    hiddenWindows_.errorLog = errorLog;
    hideForm_.errorLog = errorLog;
    hideForm_.switchDeskTop = [this] { Proc_ChangeDeskTop(); };
    hideForm_.OnSettingsChanged = [this] {
        if (TrayIconDeskTop.Visible()) {
            Proc_TrayIconDualDeskTop();
        }
    };

    windowShade_.hooks = {
        .giveBackRequest = [this](HWND bar) { ShadeOrUnshade(bar); },
        .options =
            [this] {
                return commands::ShadeOptions{.offscreenCheck = config_.PPDisableDeskTop,
                                              .topMost = config_.FShadeTopMost,
                                              .opacityIndex = config_.MShadeTrans};
            },
        .addHideLog = addHideLog,
        .actionFlash = [this] { Proc_ActionTrayIcon(kTrayImageShade); },
        .fallbackIcon = fallbackIcon,
    };
    trayMinimize_.hooks = {
        .addHideLog = addHideLog,
        .leftClickRestores = [this] { return config_.PPMinTrayDispClick; },
        .restored = [this] { Proc_TrayIconState(); },
        .fallbackIcon = fallbackIcon,
    };
    eventHook_.OnMinimizeStart = [this](HWND window) { Proc_MinTray(window); };

    ruleEngine_.hooks.hideWindow = [this](HWND window, const common::XYWH& rect,
                                          const std::wstring& className,
                                          const std::wstring& caption) {
        hiddenWindows_.Proc_HideWindow(window, caption, className, rect);
    };
    ruleEngine_.hooks.isHiddenByProgram = [this](HWND window) {
        return hiddenWindows_.Func_FindItemHide(window) != -1;
    };
    ruleEngine_.hooks.isInHideLog = [this](HWND window) {
        return hiddenWindows_.InHideLog(window);
    };

    TrayIconDeskTop.SetHint(kDeskTopHint);
    TrayIconDeskTop.OnMouseUp = [this](ui::MouseButton button, int, int) {
        TrayIconDeskTopMouseUp(button);
    };
    TrayIconDeskTop.OnDblClick = [this] { TrayIconDeskTopDblClick(); };
}

// The start of a resident run: the programs that go to the tray when minimised, what an earlier
// run left hidden, and the dual desktop's settings.
void TrayForm::StartHiddenWindows() {
    Proc_MinTrayLoad();
    hiddenWindows_.TakeOverHideLog();
    hideForm_.LoadSettings();
}

// The desktop icon shows exactly while the dual desktop is on.
void TrayForm::ShowDualDeskTopIcon(bool on) {
    Proc_TrayIconDualDeskTop();
    TrayIconDeskTop.SetVisible(on);
    TrayIconDeskTop.SetEnabled(on);
}

void TrayForm::PrepareHiddenItems(int otherWindows) {
    Item(TrayItem::PPAllHide).enabled = otherWindows > 0;
    Item(TrayItem::PPShowAllHide).enabled = !hiddenWindows_.Lists().Empty(hidden::kHiddenList);
    Item(TrayItem::PPShowAllHideTW).enabled = hiddenWindows_.HideLogFileExists();
    Item(TrayItem::PPDualDeskTop).SetChecked(config_.PPDualDeskTop);
}

void TrayForm::ShadeOrUnshade(HWND aimed) {
    if (windowShade_.Proc_UnShade(aimed)) {
        return;
    }
    if (const std::optional<commands::TargetWindow> target =
            windowCommands_.Proc_SelectTarget(aimed)) {
        PPShadeClick(*target);
    }
}

void TrayForm::PPShadeClick(const commands::TargetWindow& target) {
    if (target.window != nullptr) {
        windowShade_.Proc_Shade(target);
    }
}

void TrayForm::PPTaskTrayClick(const commands::TargetWindow& target) {
    trayMinimize_.Proc_TrayMin(target.window, target.program, target.caption);
}

// A window starts minimising: a marked program's window goes to the tray instead.
void TrayForm::Proc_MinTray(HWND window) {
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

bool TrayForm::MinTrayListed(const commands::TargetWindow& target) const {
    return ListViewMinTray.Func_MinTrayIndex(target.program, target.className, ClassHasWindow) >= 0;
}

void TrayForm::PPMinTrayClick(bool checked, const commands::TargetWindow& target) {
    ListViewMinTray.Toggle(checked, target.program, target.className, ClassHasWindow);
}

void TrayForm::PPHideClick(const commands::TargetWindow& target) {
    if (target.window == nullptr) {
        return;
    }
    hiddenWindows_.Proc_HideWindow(target.window, target.caption, target.className, target.rect);
}

void TrayForm::PPShowHideClick() {
    hideForm_.ShowList(hidden::kHiddenList);
}

void TrayForm::PPAllHideClick() {
    RunPass(
        rules::pass::AllHide{[this](HWND window, const std::wstring&, const std::wstring& caption,
                                    const std::wstring& className, const common::XYWH& rect) {
            hiddenWindows_.Proc_HideWindow(window, caption, className, rect);
        }});
}

void TrayForm::PPDualDeskTopClick() {
    config_.PPDualDeskTop = !config_.PPDualDeskTop;
    ShowDualDeskTopIcon(config_.PPDualDeskTop);
    if (!config_.PPDualDeskTop) {
        hiddenWindows_.Proc_ShowAllHideWindow(false);
        if (const int shown = hideForm_.ShownList(); shown > hidden::kHiddenList) {
            hideForm_.Close();
        }
    }
    MDeskTopC = 1;
    Proc_TrayIconDualDeskTop();
}

// The set that shows is hidden by a pass, which then shows the other set.
void TrayForm::Proc_ChangeDeskTop() {
    hiddenWindows_.MHideC = MDeskTopC;
    RunPass(rules::pass::DualDeskTop{
        [this](HWND window, const std::wstring&, const std::wstring& caption,
               const std::wstring& className, const common::XYWH& rect) {
            hiddenWindows_.Proc_SwapDeskTop(window, caption, className, rect);
        }});
    // The set that was hidden shows, and becomes the one in front.
    hiddenWindows_.Proc_ShowDeskTop();
    MDeskTopC = MDeskTopC == 1 ? 2 : 1;
    Proc_TrayIconDualDeskTop();
    if (hideForm_.Visible()) {
        hideForm_.ShowList(hiddenWindows_.MHideC);
    }
}

// A click switches unless the icon waits for double clicks; the button-up that ends a double
// click is no click of its own. The right button shows the hidden desktop's windows.
void TrayForm::TrayIconDeskTopMouseUp(ui::MouseButton button) {
    if (button == ui::MouseButton::Right) {
        hideForm_.ShowList(hidden::OtherDeskTop(MDeskTopC));
        return;
    }
    if (button != ui::MouseButton::Left || std::exchange(FDeskTopDblClicked, false)) {
        return;
    }
    if (static_cast<hidden::TraySwitch>(hideForm_.Settings().tray) !=
        hidden::TraySwitch::DoubleClick) {
        Proc_ChangeDeskTop();
    }
}

void TrayForm::TrayIconDeskTopDblClick() {
    FDeskTopDblClicked = true;
    if (static_cast<hidden::TraySwitch>(hideForm_.Settings().tray) != hidden::TraySwitch::Click) {
        Proc_ChangeDeskTop();
    }
}

void TrayForm::Proc_TrayIconDualDeskTop() {
    const int image = hidden::DualDeskTopImage(MDeskTopC, hideForm_.Settings().cursor);
    if (image >= 0 && static_cast<std::size_t>(image) < trayImages_.size()) {
        TrayIconDeskTop.SetIcon(trayImages_[static_cast<std::size_t>(image)]);
    }
}

void TrayForm::Proc_MinTrayLoad() {
    ListViewMinTray.Load(storage::LoadIniFile(program_.files.minimizeTrayIni));
}

void TrayForm::Proc_MinTraySave() {
    if (const storage::FileStatus saved = storage::SaveIniFile(
            ListViewMinTray.Save(), program_.files.minimizeTrayIni, storage::Encoding::Utf16LE);
        !saved) {
        Proc_ErrorLog(saved.error);
    }
}

} // namespace velmado::app
