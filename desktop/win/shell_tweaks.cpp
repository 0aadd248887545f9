#include "desktop/win/shell_tweaks.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cwctype>
#include <vector>

#include "common/win/remote_messages.h"
#include "common/windows_version.h"
#include "common/win/os_version.h"
#include "common/win/other_window.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "common/win/window_identity.h"
#include "rules/win/window_opacity.h"

namespace velmado::desktop {

namespace {

// The shell may put the layered style back at once; the opaque setting is repeated this often.
constexpr int kOpaqueAttempts = 10000;

bool IsLayered(HWND window) {
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
}

// The separate start button of Windows Vista and 7.
HWND SeparateStartButton() {
    return FindWindowW(L"Button", kStartButtonCaption);
}

std::wstring LowerFileName(const std::wstring& path) {
    std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return name;
}

// The start menu of Windows 10 and 11, when its window belongs to the shell.
HWND ModernStartMenu() {
    const common::WindowsVersion& version = win::SystemVersion();
    const wchar_t* title = common::IsWin11(version) && !common::IsWin11Build22621OrLater(version)
                               ? L"開始"
                               : L"スタート";
    const HWND menu = FindWindowW(L"Windows.UI.Core.CoreWindow", title);
    if (menu == nullptr) {
        return nullptr;
    }
    const std::wstring program = LowerFileName(win::GetWindowExePath(menu));
    return program == L"shellexperiencehost.exe" || program == L"startmenuexperiencehost.exe"
               ? menu
               : nullptr;
}

// A top-level window of the class that has a child of the other class.
HWND WindowWithChild(const wchar_t* className, const wchar_t* childClass) {
    const HWND window = FindWindowW(className, nullptr);
    return window != nullptr && FindWindowExW(window, nullptr, childClass, nullptr) != nullptr
               ? window
               : nullptr;
}

void ApplyToStartMenu(HWND menu, int percent, bool force) {
    if (menu == nullptr || !ChangesStartMenu(percent, IsLayered(menu), force)) {
        return;
    }
    if (percent < 100) {
        rules::SetWindowOpacity(menu, percent);
        return;
    }
    for (int i = 0; i < kOpaqueAttempts && IsLayered(menu); ++i) {
        rules::SetWindowOpacity(menu, 100);
    }
}

LRESULT SendToView(HWND view, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return win::SendMessageWaiting(view, message, wParam, lParam).value_or(0);
}

} // namespace

void ShowTaskbar(bool show, const std::function<bool(HWND)>& hiding) {
    const HWND taskbar = win::FindTaskbar();
    const HWND startButton = SeparateStartButton();
    for (const HWND window : {taskbar, startButton}) {
        if (window == nullptr || (!show && hiding && !hiding(window))) {
            continue;
        }
        win::OtherWindow(window).RequestShow(
            show ? (window == taskbar ? win::ShowCommand::Restore : win::ShowCommand::Show)
                 : win::ShowCommand::Hide);
    }
}

common::Rect TaskbarPlace() {
    RECT r{};
    const HWND taskbar = win::FindTaskbar();
    if (taskbar != nullptr && GetWindowRect(taskbar, &r)) {
        return win::ToRect(r);
    }
    return win::GetTaskbarEdge().rect;
}

void ApplyTaskbarOpacity(int index, bool force, bool startMenuOption,
                         const std::function<bool(HWND, bool)>& translucent) {
    const int percent = TaskbarPercent(index);
    const int menuPercent = StartMenuPercent(percent, startMenuOption);
    // Recorded before they change, so that an end in between leaves nothing unrecorded.
    std::vector<HWND> unrecorded;
    const auto record = [&](HWND window, int windowPercent) {
        if (window != nullptr && translucent && !translucent(window, windowPercent < 100)) {
            unrecorded.push_back(window);
        }
    };
    record(win::FindTaskbar(), percent);
    HWND classic = FindWindowW(L"DV2ControlHost", nullptr);
    if (classic == nullptr) {
        classic = FindWindowW(L"BaseBar", nullptr);
    }
    record(classic, menuPercent);
    const auto recorded = [&](HWND window) {
        return std::find(unrecorded.begin(), unrecorded.end(), window) == unrecorded.end();
    };
    for (const win::TaskbarSlot& slot : win::Shell().taskbars) {
        if (slot.window != nullptr && IsWindow(slot.window) && recorded(slot.window) &&
            ChangesTaskbar(percent, IsLayered(slot.window), force)) {
            rules::SetWindowOpacity(slot.window, percent);
        }
    }
    for (const HWND menu :
         {ModernStartMenu(), WindowWithChild(L"DV2ControlHost", L"Desktop User Pane"),
          WindowWithChild(L"BaseBar", L"MenuSite")}) {
        if (recorded(menu)) {
            ApplyToStartMenu(menu, menuPercent, force);
        }
    }
}

void KeepStartButtonText(int mode, const std::wstring& ownText) {
    if (mode == 0) {
        return;
    }
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const std::wstring text =
        StartButtonText(mode, {now.wMonth, now.wDay, now.wHour, now.wMinute}, ownText);
    if (win::GetStartButtonText() != text) {
        win::SetStartButtonText(text);
    }
}

void KeepIconView(const IconViewSettings& settings) {
    if (win::Shell().desktopHost == nullptr) {
        return;
    }
    if (settings.transparentText && win::GetDesktopTextBkColor() != CLR_NONE) {
        win::SetDesktopTextBkColor(CLR_NONE);
    }
    if (settings.textColorOn) {
        const std::optional<COLORREF> color = win::GetDesktopTextColor();
        if (color && *color != settings.textColor) {
            win::SetDesktopTextColor(settings.textColor);
        }
    }
    const HWND view = win::FindDesktopListView();
    if (settings.smallIcons && view != nullptr &&
        SendToView(view, LVM_GETVIEW) != LV_VIEW_SMALLICON) {
        win::SetDesktopIconView(1);
    }
}

void SetScreenSaverActive(bool active) {
    SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, active ? TRUE : FALSE, nullptr, SPIF_SENDCHANGE);
}

void SendSystemCommand(const DelayedSystemCommand& command) {
    const WPARAM wParam = command.command;
    const auto lParam = static_cast<LPARAM>(command.parameter);
    if (command.broadcast) {
        PostMessageW(HWND_BROADCAST, WM_SYSCOMMAND, wParam, lParam);
        return;
    }
    win::SendMessageWaiting(GetDesktopWindow(), WM_SYSCOMMAND, wParam, lParam);
}

} // namespace velmado::desktop
