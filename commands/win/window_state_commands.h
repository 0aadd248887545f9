#pragma once
// The window menu's commands that change the target's state rather than its place: keep on top,
// translucency, priority, the keyboard's system-menu commands, the program's folder, and starting
// the program again.
#include <windows.h>

#include "commands/target_window.h"
#include "rules/win/window_state_lists.h"

namespace velmado::commands {

// Makes the window topmost and lists it, or takes the topmost state back from a window this
// program made topmost. A window that is topmost by itself is left alone. The list's log is
// written after each change.
void ToggleTopmost(HWND window, rules::WindowStateList& topList);

// Transparency item 1..19 (10 % to 100 %). Below 100 % the window becomes translucent and is
// listed; 100 % only gives back what this program took. The list's log is written.
void SetTransparency(HWND window, int item, rules::WindowStateList& transList);

// Priority item 0..4 ("通常", "低", "高", "通常以下", "通常以上"): sets the class of the window's
// process when it differs.
void SetPriority(HWND window, int item);

// The commands that go through the target's own system menu, by keyboard.
enum class SystemKeys {
    SendToBottom, // Alt+Esc
    WindowMenu,   // Alt+Space, the cursor on the menu
    Move,         // Alt+Space, M, the cursor on the title bar
    Size,         // Alt+Space, S, the cursor in the middle
};
// Brings the target forward, waits for it (about three seconds at most) and sends the keys.
// Nothing happens when it closes, hides or will not come forward.
void SendSystemKeys(const TargetWindow& target, SystemKeys keys);

// Has the shell open the folder of the target's program.
void OpenProgramFolder(HWND owner, const std::wstring& program);

// Starts the target's program again, offering the arguments it was started with. An elevated
// instance starts it with the user's own rights.
void StartAgain(HWND owner, const TargetWindow& target);
// The same with administrator rights.
void StartAgainElevated(HWND owner, const TargetWindow& target);
// Asks the target's top window to close, waits a few seconds for it to go (the program may ask
// its user first) and then starts the program with administrator rights; when it stays, says so
// and starts nothing.
void CloseAndStartElevated(HWND owner, const TargetWindow& target);

// Asks the window to close and waits for it to go while the program keeps answering; true when
// it went.
bool CloseAndWait(HWND window, DWORD timeoutMs);

} // namespace velmado::commands
