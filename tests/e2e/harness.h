#pragma once
// End-to-end harness: starts our programs under Wine, waits for their windows, reads their state
// through the Win32 API, and stops everything it started. Failure messages name the window and
// show what was expected and what was seen.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/win/handles.h"
#include "common/win/test_uac_policy.h"

namespace velmado::e2e {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

// Folder of the test program; Velmado.exe, probe.exe and the other test programs sit beside it.
std::wstring BinFolder();
// The probe program beside the tests.
std::wstring ProbePath();
// The program with the monitors and work areas a test writes into the file that
// VELMADO_SIMULATED_WORK_AREAS names (tests/sim); the shipped program reads no such thing.
std::wstring SimulatedProgram();
// The program's per-user data folder, "%APPDATA%\Tovarel\Velmado\".
std::wstring DataFolder();
// Empties the data folder (each test starts with a clean one).
void ResetDataFolder();
// A fresh empty scratch folder for the current test, with a trailing backslash.
std::wstring ScratchFolder();

std::string Utf8(const std::wstring& text);
// "a; b; " for failure messages.
std::string Joined(const std::vector<std::wstring>& lines);
bool FileExists(const std::wstring& path);
bool Layered(HWND window);
bool Topmost(HWND window);
std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);
// "0x1234 "caption" [class]" for failure messages.
std::string Describe(HWND window);
// The command line the recorder (tests/probe/recorder.cpp) in `folder` was started with, once it
// has written it; empty when it did not start within 10 s.
std::wstring RecordedCommandLine(const std::wstring& folder);

// Polls until the condition holds or the time is up; true when it held.
bool WaitUntil(const std::function<bool()>& condition, Duration timeout = 5s, Duration poll = 20ms);

// A program started by a test; killed when the test ends if it is still running.
class Process {
public:
    // Starts `program` with the raw argument text (quoted by the caller as wanted).
    static Process Start(const std::wstring& program, const std::wstring& arguments = {});
    Process() = default;
    Process(Process&&) = default;
    Process& operator=(Process&&) = default;
    ~Process();

    DWORD Id() const { return id_; }
    HANDLE Handle() const { return process_.get(); }
    bool Running() const;
    // Waits for the process to end; true when it ended in time.
    bool WaitExit(Duration timeout = 10s) const;
    DWORD ExitCode() const;
    void Kill();

private:
    win::UniqueHandle process_;
    DWORD id_ = 0;
};

// Top-level windows, in Z order, optionally of one process only.
std::vector<HWND> TopLevelWindows(DWORD processId = 0);
// Waits for a top-level window (visible or not) that satisfies `match`; null on time-out.
HWND WaitForWindow(const std::function<bool(HWND)>& match, Duration timeout = 10s);
HWND WaitForWindow(const std::wstring& className, const std::wstring& caption,
                   Duration timeout = 10s);

// Types keys as hardware input does: each key pressed and released in turn, with `held` down
// around them all.
void TypeKeys(std::initializer_list<WORD> keys, std::initializer_list<WORD> held = {});

// Types keys at the X server, as a keyboard does: the way the system's hotkeys see them under
// Wine, where keys sent with SendInput never fire a hotkey. `keys` is in xdotool's syntax
// ("ctrl+alt+h", "shift+ctrl+F5 Escape"); returns once they are typed. Under a plain X server
// keys reach Wine only over one of its windows, so a backdrop window is kept below all others.
void TypeXKeys(const std::string& keys);
// Runs a shell script at the X server's side (xrandr, xdotool) and returns once it is done.
void RunAtX(const std::string& commands);
// Works the mouse at the X server, as a real mouse does: `actions` in xdotool's syntax
// ("mousemove 200 150 click 2", "mousedown 1", "click 5"); returns once they are done.
void XMouse(const std::string& actions);

// The window that receives a program's notification-icon messages, and a mouse message for one of
// its icons (the main icon is 1) as the notification area sends it.
HWND TrayIconWindow(DWORD processId, Duration timeout = 10s);
void PostTrayMouse(HWND iconWindow, UINT mouseMessage, unsigned iconId = 1);
// A popup menu of the process that is open now, waiting up to `timeout`; null when none.
HWND OpenMenuOf(DWORD processId, Duration timeout = 3s);

// The text of the "Static" children of a window, joined by "\n".
std::wstring StaticTexts(HWND window);

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};
Rect WindowRectOf(HWND window);
// Passes when the window's rectangle (left, top, width, height) is `expected`, within `timeout`.
::testing::AssertionResult WindowRectIs(HWND window, Rect expected, Duration timeout = 3s);

// Hands a text to a main window as a second start or another program does (WM_COPYDATA).
void HandOff(HWND mainWindow, const std::wstring& text);

// Sends a request text to one of our test programs (WM_COPYDATA with the program's tag) and
// returns its answer.
std::wstring SendRequest(HWND target, std::uintptr_t tag, const std::wstring& request);

// Drives tests/probe/probe.exe: a program of ours with top-level windows that reports its state.
class Probe {
public:
    // Starts probe.exe with window options (see probe.cpp) and waits for its window.
    static Probe Start(const std::wstring& options, Duration timeout = 10s);
    HWND Window() const { return window_; }
    Process& Program() { return process_; }

    // Sends one request and returns the probe's reply text.
    std::wstring Request(const std::wstring& request) const;
    // Further windows in the same process.
    HWND Create(const std::wstring& options) const;
    // The probe's own view of its window placement: show command and normal rectangle.
    WINDOWPLACEMENT Placement(HWND window = nullptr) const;
    DWORD PriorityClass() const;
    std::vector<std::wstring> Keys(HWND window = nullptr) const;
    std::vector<std::wstring> Messages(HWND window = nullptr) const;
    // Raises an accessibility event for a window from inside the probe's process.
    void Raise(DWORD event, HWND window = nullptr) const;
    void SetCaption(const std::wstring& caption, HWND window = nullptr) const;
    // ShowWindow with that command, from inside the probe's process.
    void Show(int command, HWND window = nullptr) const;
    // Brings the window to the foreground from inside the probe's process.
    void Foreground(HWND window = nullptr) const;

private:
    Process process_;
    HWND window_ = nullptr;
};

// The real program started by a test, read through its pass journal: how many main-timer ticks
// and window passes it has run, and which windows its last pass handed on.
class Velmado {
public:
    // Starts Velmado.exe (the build's, or `program`) with the raw arguments. A resident run is
    // returned once its start-up is over (its first window pass has run), a one-shot run ("/Q")
    // once its main window exists; each within `timeout`.
    static Velmado Start(const std::wstring& arguments = {}, Duration timeout = 10s,
                         const std::wstring& program = {});
    Process& Program() { return process_; }
    DWORD Id() const { return process_.Id(); }
    HWND Main() const { return main_; }
    // The window that receives the main tray icon's messages.
    HWND TrayIcons() const { return TrayIconWindow(process_.Id()); }

    int Passes() const;
    int Ticks() const;
    // Starts of interactive moves and resizes it has seen.
    int MoveSizeStarts() const;
    // Runs of the re-initialization that follows a display change.
    int Reinitializations() const;
    std::vector<HWND> LastPass() const;
    // Waits until the main timer has ticked `ticks` more times, so that whatever those ticks
    // would have done is done; false when it stopped ticking.
    bool WaitTicks(int ticks = 3) const;
    // Waits until a few ticks go by without a pass.
    void Settle() const;
    // Ends the session as Windows does at log-off (the whole close runs); true when the program
    // then ended.
    bool EndSession(Duration timeout = 5s);

    // Opens one of its menus with a click (down, up) on its main tray icon; null when none opened.
    HWND OpenMenuFromTray(UINT down, UINT up) const;
    // Opens the window menu for the probe's window, as a left click on the tray icon does.
    HWND OpenWindowMenu(const Probe& probe) const;
    // Opens the tray menu, as a right click on the tray icon does.
    HWND OpenTrayMenu() const { return OpenMenuFromTray(WM_RBUTTONDOWN, WM_RBUTTONUP); }
    // Types the keys into the open menu and waits until it has closed and its command has run.
    void Choose(std::initializer_list<WORD> keys) const;

private:
    LRESULT Journal(std::uintptr_t entry) const;

    Process process_;
    HWND main_ = nullptr;
};

using win::test::UacPolicyOn;

// Base fixture: a clean data folder for every test, and every started program stopped after it.
class E2ETest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace velmado::e2e
