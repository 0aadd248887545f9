// The window list menu: built afresh by a window pass each time it opens, from a hotkey, the tray
// icon or (later) the wheel.
#include "app/tray_form.h"

#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/icons.h"
#include "common/win/os_version.h"
#include "common/win/shell_windows.h"
#include "common/win/window_identity.h"
#include "input/window_list_captions.h"
#include "ui/win/application.h"
#include "ui/win/controls.h"

namespace velmado::app {

namespace {

constexpr int kSmallIcon = 16;
constexpr int kLargeIcon = 32;
// Icons of "explorer.exe" for the special entries.
constexpr UINT kTaskViewIcon = 16;
constexpr UINT kStartMenuIcon = 5;
constexpr int kStartImageResource = 2;

// Stops the main timer while the list is built and open, and starts it again afterwards.
class TimerHold {
public:
    explicit TimerHold(ui::Timer& timer) : timer_(timer), wasEnabled_(timer.Enabled()) {
        timer_.SetEnabled(false);
    }
    TimerHold(const TimerHold&) = delete;
    TimerHold& operator=(const TimerHold&) = delete;
    ~TimerHold() { timer_.SetEnabled(wasEnabled_); }

private:
    ui::Timer& timer_;
    bool wasEnabled_;
};

win::UniqueIcon ExplorerIcon(UINT index) {
    return win::ExtractFileIcon(win::GetWindowsDir() + L"\\explorer.exe", index);
}

} // namespace

// A second request while the list is open in the activation mode switches to the window that was
// second in the stacking order.
void TrayForm::Proc_WindowListPopup(HWND anchor, input::WindowListMode mode) {
    if (PPMenuWinList.Menu().Unsettled()) {
        if (mode == input::WindowListMode::Activation && PPMenuWinList.Count() > 1) {
            menus_.CloseOpen();
            PPMenuWinList.SetMode(mode);
            PPMenuWinList.Choose(1);
        }
        return;
    }
    const TimerHold hold(TimerMain);
    win::ForceForeground(anchor);
    PPMenuWinList.SetMode(mode);
    const int iconSize = config_.FWinListIconBig ? kLargeIcon : kSmallIcon;
    PPMenuWinList.Reset(
        config_.FWinListIcon ? ui::ScaleForDpi(iconSize, ui::WindowDpi(form_.Handle())) : 0);
    std::vector<input::WindowListMenu::Special> specials = WindowListSpecials(mode);
    RunPass(rules::pass::MenuWinList{
        .capacity = input::kWindowListMaxEntries - static_cast<int>(specials.size()),
        .add = [this](HWND window, const std::wstring& program, const std::wstring& caption) {
            // A shade bar shows the icon of the program whose window it stands for.
            if (const HWND shaded = hidden_.ShadedBy(window); shaded != nullptr) {
                PPMenuWinList.AddWindow(window, caption, shaded, win::GetWindowExePath(shaded));
            } else {
                PPMenuWinList.AddWindow(window, caption, window, program);
            }
        }});
    PPMenuWinList.AddSpecials(std::move(specials));

    POINT cursor{};
    GetCursorPos(&cursor);
    common::Point at{cursor.x, cursor.y};
    if (anchor != nullptr && anchor == win::Shell().taskbar) {
        const win::TaskbarPosition taskbar = win::GetTaskbarEdge();
        at = input::TaskbarInnerEdgePoint(at, taskbar.edge, taskbar.rect);
    }
    win::ForceForeground(ui::Application::Instance().Handle());
    win::ForceForeground(form_.Handle());
    SetCursorPos(at.x, at.y);
    PPMenuWinList.Menu().Popup(at.x, at.y);
}

std::vector<input::WindowListMenu::Special>
TrayForm::WindowListSpecials(input::WindowListMode mode) {
    const common::WindowsVersion& version = win::SystemVersion();
    std::vector<input::WindowListMenu::Special> specials;
    for (const input::SpecialEntry entry : input::SpecialEntries(version, mode)) {
        if (entry == input::SpecialEntry::TaskView) {
            specials.push_back({entry, win::Shell().desktopHost, ExplorerIcon(kTaskViewIcon)});
            continue;
        }
        win::UniqueIcon icon;
        if (common::IsWin7OrLater(version)) {
            icon.reset(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                                     MAKEINTRESOURCEW(kStartImageResource),
                                                     IMAGE_ICON, kLargeIcon, kLargeIcon, 0)));
        } else {
            icon = ExplorerIcon(kStartMenuIcon);
        }
        specials.push_back({entry, win::Shell().startButton, std::move(icon)});
    }
    return specials;
}

// Opening the list settles any other menu of the program that still counts as open.
void TrayForm::PPMenuWinListPopup() {
    menus_.Opening(PPMenuWinList.Menu());
}

} // namespace velmado::app
