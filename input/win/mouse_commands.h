#pragma once
// The mouse hook on the main thread's side: installing and renewing it, the gates computed each
// tick for the window under the cursor, and the requests it posts: the button gestures, the long
// press on a maximised window's title bar, the cursor kept off disabled monitors and the wheel.
// Every gesture aims at a window and asks the target lookup for it; the commands it triggers
// belong to other features and reach it through its context.
//
//   input::MouseCommands mouse(context);
//   mouse.Proc_HookInstall();                  // once the main form exists
//   mouse.Proc_HookTick();                     // each tick of the main timer
//   mouse.HookRequestMessage(message, w, l);   // the main form's messages in the request range
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "commands/target_window.h"
#include "config/main_config.h"
#include "input/hook_watch.h"
#include "input/mouse_gestures.h"
#include "input/program_lists.h"
#include "input/window_list.h"
#include "input/win/mouse_hook.h"
#include "rules/window_pass.h"
#include "storage/data_files.h"
#include "ui/win/menu_state.h"
#include "ui/win/timer.h"
#include "workarea/win/work_areas.h"

namespace velmado::input {

// The tray icon's images for a wheel notch: an action, or the notch passed on to the window;
// forward and backward.
struct WheelImages {
    int up = 0;
    int down = 0;
    int forwardedUp = 0;
    int forwardedDown = 0;
};

// The hotkey-and-mouse settings dialog while it is open: it takes the programs the cursor meets
// and the window the wheel turns over for its exclusion lists.
struct SettingsDialogFeed {
    std::function<bool()> open;
    std::function<void(const std::wstring& program)> offerProgram;
    std::function<void(const WheeledWindow& window)> offerWheeled;
};

struct MouseCommandsContext {
    const config::MainConfig& config;
    // The cursor is kept off the monitors switched off in the work areas.
    const workarea::WorkAreas& workAreas;
    const storage::DataFiles& files; // the lists' files
    bool resident = false;           // only the resident run sets the hook
    // The main form, which the hook posts its requests to.
    std::function<HWND()> form;
    // The target for a window a gesture aims at (its window null: none); nothing when the lookup
    // cannot run.
    std::function<std::optional<commands::TargetWindow>(HWND aimed)> lookUpTarget;
    ui::MenuState& menus;
    // A modal dialog of the program is open.
    std::function<bool()> modalDialogOpen;

    // The commands the gestures and the wheel trigger.
    std::function<void(HWND window)> windowMenu; // at the cursor, for the window aimed at
    // The window menu's placement with tag `tag`, on the target's own monitor.
    std::function<void(int tag, const commands::TargetWindow& target)> placement;
    std::function<void(const commands::TargetWindow& target)> hide;
    std::function<void(const commands::TargetWindow& target)> toggleTopmost;
    std::function<void(const commands::TargetWindow& target)> trayMinimize;
    // The window menu's transparency item 1..19.
    std::function<void(const commands::TargetWindow& target, int item)> setTransparency;
    // A shade bar of the program gives its window back; any other window is shaded.
    std::function<void(HWND aimed)> shadeOrUnshade;
    std::function<void()> showDeskTop; // every window minimised
    std::function<rules::PassResult(const rules::PassRequest&)> runPass;
    // Opens the window list anchored on `anchor`; true when it had entries.
    std::function<bool(HWND anchor, WindowListMode mode)> windowList;

    // The tray icon's action flash, and whether one is showing (the wheel waits for its end).
    std::function<void(int image)> actionFlash;
    std::function<bool()> actionFlashing;
    WheelImages images;
    SettingsDialogFeed settingsDialog;
    std::function<void(const std::wstring& text)> errorLog;
    // Seam for the tests: how the hook is set; by default the system's.
    SetMouseHook setHook = SetSystemMouseHook;
};

// What a wheel notch came to.
enum class WheelResult { None, Acted, Forwarded };

class MouseCommands {
public:
    explicit MouseCommands(MouseCommandsContext context);
    MouseCommands(const MouseCommands&) = delete;
    MouseCommands& operator=(const MouseCommands&) = delete;

    // The hook is set when the resident run has it switched on and none is set yet.
    void Proc_HookInstall();
    void Proc_HookUninstall();
    bool Installed() const { return mouseHook_.Installed(); }
    // The hook is set again a second after this, at the head of the system's chain.
    void ArmTimerHook();
    // Another window came to the front.
    void ForegroundChanged();
    // "マウスフックを有効" switched.
    void PPHookEnabledClick();
    // The closing sequence: the hook is renewed no more.
    void Close();
    // The main timer's part: the forced renewal now and then, a hook the system dropped, and the
    // gates for the window under the cursor.
    void Proc_HookTick();
    // A request the hook posted to the main form; nothing for other messages.
    std::optional<LRESULT> HookRequestMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // The exclusion lists, read from the files that exist; the settings dialog edits them.
    void Proc_ProgramListsLoad();
    HookLists& Lists() { return lists_; }
    // The window the wheel turned over last while the settings dialog was open.
    const WheeledWindow& LastWheeled() const { return lastWheeled_; }

private:
    void TimerHookTimer();
    // Logged once when the hook is lost, until it is set again.
    void HookLost(const wchar_t* text);
    void Proc_HookWatch();
    void Proc_HookGates();

    // The button gestures, the long press and the confinement (mouse_commands.cpp).
    // Aims at the window as a gesture does and runs the action for the target found.
    void HookLookup(HWND window, const std::function<void(const commands::TargetWindow&)>& action);
    void HookChosenAction(int choice, HWND window);
    void HookWindowMenu(HWND window);
    void HookBorderMiddle(HWND window, int hitCode);
    bool Func_CursorOnTaskBar() const;
    void HookTaskbarMiddle(HWND window);
    void HookLongPress(HWND window);
    void TimerLongPressTimer();
    void HookConfine(POINT moved);

    // The wheel (wheel_commands.cpp).
    void HookWheel(HookRequest request, HWND window, int hitCode);
    int WheelImage(WheelResult result, bool forward) const;
    bool WheelOffersToDialog(HWND window);
    WheelResult WheelClientAction(HWND window, int hitCode, bool forward);
    WheelResult WheelFrameAction(HWND window, int hitCode, bool forward);
    WheelResult Proc_Scroll(HWND window, int hitCode, bool forward);

    MouseCommandsContext ctx_;
    MouseHook mouseHook_{ctx_.setHook};
    ui::Timer TimerHook; // one second after it is armed, the hook is set again
    int MHookResetTimerC = 300000;
    HookWatch hookWatch_;
    bool hookLost_ = false;
    DWORD watchInputTime_ = 0;
    POINT watchCursor_{};
    DWORD watchHeardTime_ = 0;
    HookLists lists_;
    HWND gateWindow_ = nullptr; // the window under the cursor at the last tick
    // 0 normally; 1: the next notch activates the window under the cursor; 2: it just did.
    int MWheelActC = 0;
    WheeledWindow lastWheeled_; // MLastScrollE, MLastScrollC, MLastScrollP
    ui::Timer TimerLongPress;
    HWND longPressWindow_ = nullptr;
    bool longPressReleased_ = false; // the button was let go; it goes down again next
    POINT MMousePosB{};
    bool mousePosKnown_ = false;
};

} // namespace velmado::input
