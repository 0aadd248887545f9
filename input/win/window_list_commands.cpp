#include "input/win/window_list_commands.h"

#include <utility>

#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/icons.h"
#include "common/win/os_version.h"
#include "common/win/shell_windows.h"
#include "common/win/window_identity.h"
#include "input/window_list_captions.h"
#include "ui/win/application.h"
#include "ui/win/controls.h"

namespace velmado::input {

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

WindowListCommands::WindowListCommands(WindowListCommandsContext context)
    : ctx_(std::move(context)),
      PPMenuWinList({.windowMenu = ctx_.windowMenu,
                     .placement = ctx_.placement,
                     .mainForm = ctx_.form,
                     .chosen = [this] { PPMenuWinList.Menu().Settle(); },
                     .startMenu = [this] { win::OpenStartMenu(ctx_.screen); }}) {
    PPMenuWinList.Menu().OnPopup = [this] { PPMenuWinListPopup(); };
}

// A second request while the list is open in the activation mode switches to the window that was
// second in the stacking order.
bool WindowListCommands::Proc_WindowListPopup(HWND anchor, WindowListMode mode) {
    if (PPMenuWinList.Menu().Unsettled()) {
        if (mode == WindowListMode::Activation && PPMenuWinList.Count() > 1) {
            ctx_.menus.CloseOpen();
            PPMenuWinList.SetMode(mode);
            PPMenuWinList.Choose(1);
        }
        return PPMenuWinList.Count() > 0;
    }
    const TimerHold hold(ctx_.mainTimer);
    win::ForceForeground(anchor);
    PPMenuWinList.SetMode(mode);
    const int iconSize = ctx_.config.FWinListIconBig ? kLargeIcon : kSmallIcon;
    PPMenuWinList.Reset(
        ctx_.config.FWinListIcon ? ui::ScaleForDpi(iconSize, ui::WindowDpi(ctx_.form())) : 0);
    std::vector<WindowListMenu::Special> specials = WindowListSpecials(mode);
    ctx_.runPass(rules::pass::MenuWinList{
        .capacity = kWindowListMaxEntries - static_cast<int>(specials.size()),
        .add = [this](HWND window, const std::wstring& program, const std::wstring& caption) {
            // A shade bar shows the icon of the program whose window it stands for.
            if (const HWND shaded = ctx_.shadedBy(window); shaded != nullptr) {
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
        at = TaskbarInnerEdgePoint(at, taskbar.edge, taskbar.rect);
    }
    win::ForceForeground(ui::Application::Instance().Handle());
    win::ForceForeground(ctx_.form());
    SetCursorPos(at.x, at.y);
    PPMenuWinList.Menu().Popup(at.x, at.y);
    return PPMenuWinList.Count() > 0;
}

std::vector<WindowListMenu::Special>
WindowListCommands::WindowListSpecials(WindowListMode mode) const {
    const common::WindowsVersion& version = win::SystemVersion();
    std::vector<WindowListMenu::Special> specials;
    for (const SpecialEntry entry : SpecialEntries(version, mode)) {
        if (entry == SpecialEntry::TaskView) {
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
void WindowListCommands::PPMenuWinListPopup() {
    ctx_.menus.Opening(PPMenuWinList.Menu());
}

} // namespace velmado::input
