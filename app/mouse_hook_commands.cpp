// The mouse hook on the main form's side: installing and renewing it, the gates computed each
// tick for the window under the cursor, and the requests it posts for the button gestures, the
// long press on a maximised window's title bar and the cursor kept off disabled monitors.
#include "app/tray_form.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "commands/win/window_state_commands.h"
#include "common/entry_list.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/module_path.h"
#include "common/win/os_version.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "common/win/window_geometry.h"
#include "input/mouse_gestures.h"
#include "input/win/hotkey_form.h"
#include "ui/win/application.h"
#include "workarea/win/work_areas.h"

namespace velmado::app {

namespace {

constexpr UINT kTimerHookMs = 1000;
constexpr int kHookRenewalTicks = 300000;
constexpr UINT kLongPressReleaseMs = 50;

// A command item's own click, when its feature is there to answer it.
void RunItem(ui::MenuItem& item) {
    if (item.OnClick) {
        item.OnClick(item);
    }
}

} // namespace

void TrayForm::BindMouseHook() {
    TimerHook.SetInterval(kTimerHookMs);
    TimerHook.OnTimer = [this] { TimerHookTimer(); };
    TimerLongPress.OnTimer = [this] { TimerLongPressTimer(); };
    eventHook_.OnForeground = [this] {
        if (config_.PPHookEnabled) {
            ArmTimerHook();
        }
    };
}

void TrayForm::Proc_HookInstall() {
    if (Resident() && config_.PPHookEnabled && !mouseHook_.Installed()) {
        mouseHook_.Install(form_.Handle());
        hookWatch_.Reset();
    }
}

void TrayForm::Proc_HookUninstall() {
    mouseHook_.Uninstall();
}

void TrayForm::ArmTimerHook() {
    if (!TimerHook.Enabled()) {
        TimerHook.SetEnabled(true);
    }
}

// Puts the hook at the head of the system's chain again.
void TrayForm::TimerHookTimer() {
    TimerHook.SetEnabled(false);
    if (!config_.PPHookEnabled) {
        return;
    }
    if (mouseHook_.Installed()) {
        mouseHook_.Renew();
    } else {
        Proc_HookInstall();
    }
}

void TrayForm::PPHookEnabledClick() {
    if (config_.PPHookEnabled) {
        Proc_HookInstall();
    } else {
        Proc_HookUninstall();
    }
    UpdateTrayHint();
}

// The tick's part: the forced renewal now and then, a hook the system dropped, and the gates.
void TrayForm::Proc_HookTick() {
    if (--MHookResetTimerC < 0) {
        MHookResetTimerC = kHookRenewalTicks;
        ArmTimerHook();
    }
    Proc_HookWatch();
    Proc_HookGates();
}

void TrayForm::Proc_HookWatch() {
    if (!mouseHook_.Installed()) {
        return;
    }
    LASTINPUTINFO input{.cbSize = sizeof(LASTINPUTINFO), .dwTime = 0};
    GetLastInputInfo(&input);
    POINT cursor{};
    GetCursorPos(&cursor);
    const DWORD heard = mouseHook_.LastEventTime();
    const bool renew = hookWatch_.Tick(input.dwTime != watchInputTime_,
                                       cursor.x != watchCursor_.x || cursor.y != watchCursor_.y,
                                       heard != watchHeardTime_);
    watchInputTime_ = input.dwTime;
    watchCursor_ = cursor;
    watchHeardTime_ = heard;
    if (renew) {
        Proc_ErrorLog(L"マウスフックがマウスの動きを受け取っていないため、設定し直しました");
        Proc_HookUninstall();
        Proc_HookInstall();
    }
}

// The gates for the window under the cursor, handed to the hook with what it needs to classify.
void TrayForm::Proc_HookGates() {
    if (!mouseHook_.Installed() && hotkeyForm_ == nullptr) {
        MWheelActC = 0;
        return; // no gate to open, no program to offer
    }
    const HWND window = win::WindowAtCursor();
    const HWND ancestor = win::CaptionedAncestor(window);
    const std::wstring program = win::GetWindowExePath(ancestor);
    MCursorClass = win::WindowClass(window);
    const bool shell = ancestor != nullptr &&
                       (ancestor == win::Shell().taskbar || win::TaskbarMonitorOf(ancestor) != -1 ||
                        ancestor == win::Shell().desktopHost);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(ancestor, GWL_STYLE));
    const input::GateFacts facts{.fullCaption = (style & WS_CAPTION) == WS_CAPTION,
                                 .normalWindow = win::IsNormalTopWindow(ancestor, true),
                                 .shellWindow = shell,
                                 .foreground = ancestor == GetForegroundWindow(),
                                 .inScrollList = common::ContainsEntry(ListBoxScroll, program),
                                 .inMouseList = common::ContainsEntry(ListBoxMouse, program),
                                 .inHookList = common::ContainsEntry(ListBoxHook, program)};
    const input::GateSettings settings{.capDisable = config_.FCapDisable,
                                       .wheelAct = config_.FWheelAct,
                                       .xMouseAct = config_.FXMouseAct,
                                       .focus = config_.FFocus,
                                       .scroll = config_.MScroll,
                                       .mouseHook = config_.FMouseHook,
                                       .hookInstalled = mouseHook_.Installed(),
                                       .dialogOpen = FHotkeyWindow};
    const input::Gates gates = input::ComputeGates(facts, settings, MWheelActC);
    MWheelActC = gates.wheelActC;

    // The settings dialog offers the programs the cursor meets for its lists.
    if (hotkeyForm_ != nullptr && window != gateWindow_ && !program.empty() &&
        !common::EqualIgnoringAsciiCase(program, win::ModulePath()) &&
        win::FileExistsNative(program)) {
        hotkeyForm_->Proc_ApplyHook(program);
        hotkeyForm_->Proc_ApplyCursor(program);
    }
    gateWindow_ = window;

    const workarea::WorkAreas& areas = workarea::WorkAreas::Get();
    const int monitors = win::Screen::Get().MonitorCount();
    bool offLimits = false;
    for (int i = 0; i < monitors; ++i) {
        offLimits = offLimits || !areas.Enabled(i);
    }
    const common::WindowsVersion version = win::SystemVersion();
    input::MouseHookSettings hook{
        .mouseGate = gates.mouse,
        .wheelGate = gates.wheel,
        .confine = monitors > 1 && offLimits,
        .forceScroll = MWheelActC == 1 || FHotkeyWindow,
        .wheel = {.borderWheel = config_.FBorderWheel,
                  .iconWheel = config_.FIconWheel && common::IsXPOrLater(version),
                  .capWheel = config_.FCapWheel,
                  .taskbarCaptions = common::IsWin11Build22621OrLater(version)},
        .scrollList = ListBoxScroll,
        .taskbars = {win::Shell().taskbar},
        .startButton = win::Shell().startButton};
    for (const win::TaskbarSlot& slot : win::Shell().taskbars) {
        if (slot.window != nullptr) {
            hook.taskbars.push_back(slot.window);
        }
    }
    mouseHook_.Update(std::move(hook));
}

std::optional<LRESULT> TrayForm::HookRequestMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    using R = input::HookRequest;
    const auto window = reinterpret_cast<HWND>(lParam);
    const int hitCode = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (static_cast<R>(message)) {
    case R::CloseRight:
        HookChosenAction(config_.MRBtnUpCls, window);
        break;
    case R::CloseMiddle:
        HookChosenAction(config_.MMBtnUpCls, window);
        break;
    case R::SysMenuMiddle:
        HookChosenAction(config_.MMBtnUpSys, window);
        break;
    case R::CaptionMiddle:
        if (config_.FMBtnShade) {
            // Also on one of the program's own shade bars, which gives its window back.
            hidden_.ShadeOrUnshade(window);
        }
        break;
    case R::SysMenuRight:
        if (config_.FRBtnUpSys) {
            HookLookup(window, [this](const commands::TargetWindow& target) {
                hidden_.PPTaskTrayClick(target);
            });
        }
        break;
    case R::BorderRight:
        if (config_.FRBtnUpBorder) {
            HookWindowMenu(window);
        }
        break;
    case R::BorderMiddle:
        if (config_.FMBtnUpBorderTBLR) {
            HookBorderMiddle(window, hitCode);
        }
        break;
    case R::TaskbarMiddle:
        HookTaskbarMiddle(window);
        break;
    case R::CursorMoved:
        HookConfine({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        break;
    case R::WheelClientUp:
    case R::WheelClientDown:
    case R::WheelFrameUp:
    case R::WheelFrameDown:
        HookWheel(static_cast<R>(message), window, hitCode);
        break;
    case R::CaptionLeftDown:
        if (config_.FLMaxCap && !longPressReleased_) {
            longPressWindow_ = window;
            TimerLongPress.SetInterval(GetDoubleClickTime() * 2);
            TimerLongPress.SetEnabled(true);
        }
        break;
    case R::None:
        return std::nullopt;
    }
    return 0;
}

void TrayForm::HookLookup(HWND window,
                          const std::function<void(const commands::TargetWindow&)>& action) {
    if (const auto target = Proc_SelectTarget(window); target && target->window != nullptr) {
        action(*target);
    }
}

// The action chosen for a click on the close button or the system-menu icon.
void TrayForm::HookChosenAction(int choice, HWND window) {
    switch (choice) {
    case 1:
        HookWindowMenu(window);
        break;
    case 2:
        HookLookup(window,
                   [this](const commands::TargetWindow& target) { hidden_.PPHideClick(target); });
        break;
    case 3:
        HookLookup(window, [this](const commands::TargetWindow& target) {
            commands::ToggleTopmost(target.window, ListBoxTop);
        });
        break;
    default:
        break;
    }
}

void TrayForm::HookWindowMenu(HWND window) {
    if (menus_.AnyOpen()) {
        menus_.CloseAll();
        return;
    }
    if (!TrayIcon.Enabled()) {
        return; // a modal dialog of the program is open
    }
    win::ForceForeground(window);
    Proc_DirectPopUp(window);
}

void TrayForm::HookBorderMiddle(HWND window, int hitCode) {
    const std::optional<int> tag = input::BorderPlacementTag(hitCode);
    if (!tag) {
        return;
    }
    win::ForceForeground(window);
    HookLookup(window, [this, tag](const commands::TargetWindow& target) {
        PPWinMenuClick(*windowMenuArrays_.MPPWin[static_cast<std::size_t>(*tag)], target, true);
    });
}

// Whether the cursor is on a taskbar's free area rather than on one of its buttons or icons.
bool TrayForm::Func_CursorOnTaskBar() const {
    const HWND window = win::WindowAtCursor();
    if (window == nullptr) {
        return false;
    }
    const std::wstring className = win::WindowClass(window);
    HWND tested = nullptr;
    if (className == L"Shell_SecondaryTrayWnd" ||
        (className == L"Shell_TrayWnd" && common::IsWin11Build22621OrLater(win::SystemVersion()))) {
        tested = window;
    } else {
        const HWND top = GetAncestor(window, GA_ROOT);
        for (HWND link = window; link != nullptr && link != top; link = GetParent(link)) {
            const std::wstring linkClass = win::WindowClass(link);
            if (linkClass == L"ReBarWindow32" || linkClass == L"Button" ||
                linkClass == L"WorkerW") {
                tested = top;
                break;
            }
        }
    }
    return tested != nullptr &&
           (tested == win::Shell().taskbar || win::TaskbarMonitorOf(tested) != -1);
}

// Middle click on a taskbar: every window is minimised, or only those of the cursor's monitor
// where each monitor has its own taskbar.
void TrayForm::HookTaskbarMiddle(HWND window) {
    if (!config_.FMBtnUpTsk || !Func_CursorOnTaskBar() ||
        !common::EqualIgnoringAsciiCase(common::FileName(win::GetWindowExePath(window)),
                                        L"EXPLORER.EXE")) {
        return;
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    if (common::IsWin8OrLater(win::SystemVersion()) &&
        FindWindowW(L"Shell_SecondaryTrayWnd", nullptr) != nullptr &&
        win::MonitorIndexAtPoint(cursor) != -1) {
        RunPass(rules::pass::TaskBarClk{});
    } else {
        RunItem(Item(TrayItem::PPShowDeskTop));
    }
}

// Held long enough on the title bar of a maximised window: the window is restored under the
// cursor and the drag goes on, by a button released and pressed again.
void TrayForm::TimerLongPressTimer() {
    TimerLongPress.SetEnabled(false);
    if (std::exchange(longPressReleased_, false)) {
        // The second step: the button goes down again, now on the restored window.
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        ReleaseCapture();
        return;
    }
    const HWND window = std::exchange(longPressWindow_, nullptr);
    if ((GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0 || !IsZoomed(window)) {
        return;
    }
    ShowWindow(window, SW_RESTORE);
    const std::optional<common::Rect> rect = win::GetWindowRectChecked(window);
    if (!rect) {
        return;
    }
    SetCursorPos(rect->left + rect->Width() / 2, rect->top + GetSystemMetrics(SM_CYCAPTION) / 2);
    SetCapture(form_.Handle());
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    longPressReleased_ = true;
    TimerLongPress.SetInterval(kLongPressReleaseMs);
    TimerLongPress.SetEnabled(true);
}

// The cursor went onto a monitor switched off in the work areas: back where it last was on one
// that is on. The moves are taken where they happened, however late they are handled.
void TrayForm::HookConfine(POINT moved) {
    const win::Screen& screen = win::Screen::Get();
    if (screen.MonitorCount() < 2) {
        return;
    }
    const workarea::WorkAreas& areas = workarea::WorkAreas::Get();
    const auto allowed = [&](int monitor) {
        return (monitor == screen.PrimaryIndex() && monitor == win::TaskbarMonitorIndex()) ||
               areas.Enabled(monitor);
    };
    const int monitor = screen.IndexAtPoint({moved.x, moved.y});
    const int last = mousePosKnown_ ? screen.IndexAtPoint({MMousePosB.x, MMousePosB.y}) : -1;
    const input::Confinement action =
        input::Confine({.onMonitor = monitor != -1,
                        .monitorAllowed = allowed(monitor),
                        .lastOnMonitor = last != -1,
                        .lastAllowed = last != -1 && areas.Enabled(last)});
    // A later move may have left the monitor already.
    POINT cursor{};
    GetCursorPos(&cursor);
    const bool stillOffLimits = !allowed(screen.IndexAtPoint({cursor.x, cursor.y}));
    switch (action) {
    case input::Confinement::Remember:
        MMousePosB = moved;
        mousePosKnown_ = true;
        break;
    case input::Confinement::PutBack:
        if (stillOffLimits) {
            SetCursorPos(MMousePosB.x, MMousePosB.y);
        }
        break;
    case input::Confinement::PutToCentre: {
        if (!stillOffLimits) {
            break;
        }
        const common::Rect area = screen.WorkArea(screen.PrimaryIndex());
        MMousePosB = {area.left + area.Width() / 2, area.top + area.Height() / 2};
        SetCursorPos(MMousePosB.x, MMousePosB.y);
        break;
    }
    case input::Confinement::Nothing:
        break;
    }
}

} // namespace velmado::app
