#include "input/win/mouse_commands.h"

#include <utility>

#include "common/entry_list.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/module_path.h"
#include "common/win/os_version.h"
#include "common/win/other_window.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "storage/win/text_files.h"
#include "workarea/win/work_areas.h"

namespace velmado::input {

namespace {

constexpr UINT kTimerHookMs = 1000;
constexpr int kHookRenewalTicks = 300000;
constexpr UINT kLongPressReleaseMs = 50;

} // namespace

MouseCommands::MouseCommands(MouseCommandsContext context) : ctx_(std::move(context)) {
    TimerHook.SetInterval(kTimerHookMs);
    TimerHook.OnTimer = [this] { TimerHookTimer(); };
    TimerLongPress.OnTimer = [this] { TimerLongPressTimer(); };
}

void MouseCommands::Proc_HookInstall() {
    if (ctx_.resident && ctx_.config.PPHookEnabled && !mouseHook_.Installed()) {
        if (mouseHook_.Install(ctx_.form())) {
            hookLost_ = false;
        } else {
            HookLost(L"マウスフックを設定できませんでした");
        }
        hookWatch_.Reset();
    }
}

void MouseCommands::Proc_HookUninstall() {
    mouseHook_.Uninstall();
}

void MouseCommands::ArmTimerHook() {
    if (!TimerHook.Enabled()) {
        TimerHook.SetEnabled(true);
    }
}

void MouseCommands::ForegroundChanged() {
    if (ctx_.config.PPHookEnabled) {
        ArmTimerHook();
    }
}

// Puts the hook at the head of the system's chain again.
void MouseCommands::TimerHookTimer() {
    TimerHook.SetEnabled(false);
    if (!ctx_.config.PPHookEnabled) {
        return;
    }
    if (!mouseHook_.Installed()) {
        Proc_HookInstall();
    } else if (!mouseHook_.Renew()) {
        // Set again on the next renewal; meanwhile gestures, the wheel and the confinement rest.
        HookLost(L"マウスフックを設定し直せませんでした");
    }
}

void MouseCommands::HookLost(const wchar_t* text) {
    if (!std::exchange(hookLost_, true)) {
        ctx_.errorLog(text);
    }
}

void MouseCommands::PPHookEnabledClick() {
    if (ctx_.config.PPHookEnabled) {
        Proc_HookInstall();
    } else {
        Proc_HookUninstall();
    }
}

void MouseCommands::Close() {
    TimerHook.SetEnabled(false);
}

void MouseCommands::Proc_HookTick() {
    if (--MHookResetTimerC < 0) {
        MHookResetTimerC = kHookRenewalTicks;
        ArmTimerHook();
    }
    Proc_HookWatch();
    Proc_HookGates();
}

void MouseCommands::Proc_HookWatch() {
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
        ctx_.errorLog(L"マウスフックがマウスの動きを受け取っていないため、設定し直しました");
        Proc_HookUninstall();
        Proc_HookInstall();
    }
}

// The gates for the window under the cursor, handed to the hook with what it needs to classify.
void MouseCommands::Proc_HookGates() {
    const bool dialogOpen = ctx_.settingsDialog.open();
    if (!mouseHook_.Installed() && !dialogOpen) {
        MWheelActC = 0;
        return; // no gate to open, no program to offer
    }
    const HWND window = win::WindowAtCursor();
    const HWND ancestor = win::CaptionedAncestor(window);
    const std::wstring program = win::GetWindowExePath(ancestor);
    const bool shell =
        ancestor != nullptr && (ancestor == win::Shell().taskbar ||
                                win::TaskbarMonitorOf(ctx_.workAreas.Screen(), ancestor) != -1 ||
                                ancestor == win::Shell().desktopHost);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(ancestor, GWL_STYLE));
    const config::MainConfig& config = ctx_.config;
    const GateFacts facts{.fullCaption = (style & WS_CAPTION) == WS_CAPTION,
                          .normalWindow = win::IsNormalTopWindow(ancestor, true),
                          .shellWindow = shell,
                          .foreground = ancestor == GetForegroundWindow(),
                          .inScrollList = common::ContainsEntry(lists_.ListBoxScroll, program),
                          .inMouseList = common::ContainsEntry(lists_.ListBoxMouse, program),
                          .inHookList = common::ContainsEntry(lists_.ListBoxHook, program)};
    const GateSettings settings{.capDisable = config.FCapDisable,
                                .wheelAct = config.FWheelAct,
                                .xMouseAct = config.FXMouseAct,
                                .focus = config.FFocus,
                                .scroll = config.MScroll,
                                .mouseHook = config.FMouseHook,
                                .hookInstalled = mouseHook_.Installed(),
                                .dialogOpen = dialogOpen};
    const Gates gates = ComputeGates(facts, settings, MWheelActC);
    MWheelActC = gates.wheelActC;

    // The settings dialog offers the programs the cursor meets for its lists.
    if (dialogOpen && window != gateWindow_ && !program.empty() &&
        !common::EqualIgnoringAsciiCase(program, win::ModulePath()) &&
        win::FileExistsNative(program)) {
        ctx_.settingsDialog.offerProgram(program);
    }
    gateWindow_ = window;

    const workarea::WorkAreas& areas = ctx_.workAreas;
    const int monitors = areas.Screen().MonitorCount();
    bool offLimits = false;
    for (int i = 0; i < monitors; ++i) {
        offLimits = offLimits || !areas.Enabled(i);
    }
    const common::WindowsVersion version = win::SystemVersion();
    MouseHookSettings hook{.mouseGate = gates.mouse,
                           .wheelGate = gates.wheel,
                           .confine = monitors > 1 && offLimits,
                           .forceScroll = MWheelActC == 1 || dialogOpen,
                           .wheel = {.borderWheel = config.FBorderWheel,
                                     .iconWheel = config.FIconWheel && common::IsXPOrLater(version),
                                     .capWheel = config.FCapWheel,
                                     .taskbarCaptions = common::IsWin11Build22621OrLater(version)},
                           .scrollList = lists_.ListBoxScroll,
                           .taskbars = {win::Shell().taskbar},
                           .startButton = win::Shell().startButton};
    for (const win::TaskbarSlot& slot : win::Shell().taskbars) {
        if (slot.window != nullptr) {
            hook.taskbars.push_back(slot.window);
        }
    }
    mouseHook_.Update(std::move(hook));
}

std::optional<LRESULT> MouseCommands::HookRequestMessage(UINT message, WPARAM wParam,
                                                         LPARAM lParam) {
    if (message < kFirstHookRequest || message > kLastHookRequest) {
        return std::nullopt;
    }
    using R = HookRequest;
    const config::MainConfig& config = ctx_.config;
    const auto window = reinterpret_cast<HWND>(lParam);
    const int hitCode = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (static_cast<R>(message)) {
    case R::CloseRight:
        HookChosenAction(config.MRBtnUpCls, window);
        break;
    case R::CloseMiddle:
        HookChosenAction(config.MMBtnUpCls, window);
        break;
    case R::SysMenuMiddle:
        HookChosenAction(config.MMBtnUpSys, window);
        break;
    case R::CaptionMiddle:
        if (config.FMBtnShade) {
            // Also on one of the program's own shade bars, which gives its window back.
            ctx_.shadeOrUnshade(window);
        }
        break;
    case R::SysMenuRight:
        if (config.FRBtnUpSys) {
            HookLookup(window, ctx_.trayMinimize);
        }
        break;
    case R::BorderRight:
        if (config.FRBtnUpBorder) {
            HookWindowMenu(window);
        }
        break;
    case R::BorderMiddle:
        if (config.FMBtnUpBorderTBLR) {
            HookBorderMiddle(window, hitCode);
        }
        break;
    case R::TaskbarMiddle:
        HookTaskbarMiddle(window);
        break;
    case R::CursorMoved:
        HookConfine(mouseHook_.TakeMove());
        break;
    case R::WheelClientUp:
    case R::WheelClientDown:
    case R::WheelFrameUp:
    case R::WheelFrameDown:
        HookWheel(static_cast<R>(message), window, hitCode);
        break;
    case R::CaptionLeftDown:
        if (config.FLMaxCap) {
            HookLongPress(window);
        }
        break;
    case R::None:
        return std::nullopt;
    }
    return 0;
}

void MouseCommands::HookLookup(HWND window,
                               const std::function<void(const commands::TargetWindow&)>& action) {
    if (const auto target = ctx_.lookUpTarget(window); target && target->window != nullptr) {
        action(*target);
    }
}

// The action chosen for a click on the close button or the system-menu icon.
void MouseCommands::HookChosenAction(int choice, HWND window) {
    switch (choice) {
    case 1:
        HookWindowMenu(window);
        break;
    case 2:
        HookLookup(window, ctx_.hide);
        break;
    case 3:
        HookLookup(window, ctx_.toggleTopmost);
        break;
    default:
        break;
    }
}

// A gesture while a menu of the program is open only closes it.
void MouseCommands::HookWindowMenu(HWND window) {
    if (ctx_.menus.AnyOpen()) {
        ctx_.menus.CloseAll();
        return;
    }
    if (ctx_.modalDialogOpen()) {
        return;
    }
    win::ForceForeground(window);
    ctx_.windowMenu(window);
}

void MouseCommands::HookBorderMiddle(HWND window, int hitCode) {
    const std::optional<int> tag = BorderPlacementTag(hitCode);
    if (!tag) {
        return;
    }
    win::ForceForeground(window);
    HookLookup(window,
               [this, tag](const commands::TargetWindow& target) { ctx_.placement(*tag, target); });
}

// Whether the cursor is on a taskbar's free area rather than on one of its buttons or icons.
bool MouseCommands::Func_CursorOnTaskBar() const {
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
    return tested != nullptr && (tested == win::Shell().taskbar ||
                                 win::TaskbarMonitorOf(ctx_.workAreas.Screen(), tested) != -1);
}

// Middle click on a taskbar: every window is minimised, or only those of the cursor's monitor
// where each monitor has its own taskbar.
void MouseCommands::HookTaskbarMiddle(HWND window) {
    if (!ctx_.config.FMBtnUpTsk || !Func_CursorOnTaskBar() ||
        !common::EqualIgnoringAsciiCase(common::FileName(win::GetWindowExePath(window)),
                                        L"EXPLORER.EXE")) {
        return;
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    if (common::IsWin8OrLater(win::SystemVersion()) &&
        FindWindowW(L"Shell_SecondaryTrayWnd", nullptr) != nullptr &&
        ctx_.workAreas.Screen().IndexAtPoint({cursor.x, cursor.y}) != -1) {
        ctx_.runPass(rules::pass::TaskBarClk{});
    } else {
        ctx_.showDeskTop();
    }
}

// The left button went down on the title bar of a maximised window; unless it is the button the
// long press itself presses again.
void MouseCommands::HookLongPress(HWND window) {
    if (longPressReleased_) {
        return;
    }
    longPressWindow_ = window;
    TimerLongPress.SetInterval(GetDoubleClickTime() * 2);
    TimerLongPress.SetEnabled(true);
}

// Held long enough on the title bar of a maximised window: the window is restored under the
// cursor and the drag goes on, by a button released and pressed again.
void MouseCommands::TimerLongPressTimer() {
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
    // Where the restore was only requested, the rectangle to read is still the maximised one.
    const win::Change restored = win::OtherWindow(window).Show(win::ShowCommand::Restore);
    const std::optional<common::Rect> rect = win::GetWindowRectChecked(window);
    if (restored != win::Change::Done || !rect) {
        return;
    }
    SetCursorPos(rect->left + rect->Width() / 2, rect->top + GetSystemMetrics(SM_CYCAPTION) / 2);
    SetCapture(ctx_.form());
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    longPressReleased_ = true;
    TimerLongPress.SetInterval(kLongPressReleaseMs);
    TimerLongPress.SetEnabled(true);
}

// The cursor went onto a monitor switched off in the work areas: back where it last was on one
// that is on. `moved` is the newest move the hook saw, however late it is handled.
void MouseCommands::HookConfine(POINT moved) {
    const workarea::WorkAreas& areas = ctx_.workAreas;
    const win::Screen& screen = areas.Screen();
    if (screen.MonitorCount() < 2) {
        return;
    }
    const auto allowed = [&](int monitor) {
        return (monitor == screen.PrimaryIndex() && monitor == win::TaskbarMonitorIndex(screen)) ||
               areas.Enabled(monitor);
    };
    const int monitor = screen.IndexAtPoint({moved.x, moved.y});
    const int last = mousePosKnown_ ? screen.IndexAtPoint({MMousePosB.x, MMousePosB.y}) : -1;
    const Confinement action = Confine({.onMonitor = monitor != -1,
                                        .monitorAllowed = allowed(monitor),
                                        .lastOnMonitor = last != -1,
                                        .lastAllowed = last != -1 && areas.Enabled(last)});
    // A later move may have left the monitor already.
    POINT cursor{};
    GetCursorPos(&cursor);
    const bool stillOffLimits = !allowed(screen.IndexAtPoint({cursor.x, cursor.y}));
    switch (action) {
    case Confinement::Remember:
        MMousePosB = moved;
        mousePosKnown_ = true;
        break;
    case Confinement::PutBack:
        if (stillOffLimits) {
            SetCursorPos(MMousePosB.x, MMousePosB.y);
        }
        break;
    case Confinement::PutToCentre: {
        if (!stillOffLimits) {
            break;
        }
        const common::Rect area = screen.WorkArea(screen.PrimaryIndex());
        MMousePosB = {area.left + area.Width() / 2, area.top + area.Height() / 2};
        SetCursorPos(MMousePosB.x, MMousePosB.y);
        break;
    }
    case Confinement::Nothing:
        break;
    }
}

// The mouse hook's lists, from the files that exist.
void MouseCommands::Proc_ProgramListsLoad() {
    const struct {
        std::vector<std::wstring>& list;
        const std::wstring& file;
    } lists[] = {{lists_.ListBoxScroll, ctx_.files.scrollIni},
                 {lists_.ListBoxMouse, ctx_.files.mouseIni},
                 {lists_.ListBoxHook, ctx_.files.hookIni}};
    for (const auto& [list, file] : lists) {
        list = storage::LoadListFromFile(file);
        std::erase_if(list, [](const std::wstring& entry) { return entry.empty(); });
    }
}

} // namespace velmado::input
