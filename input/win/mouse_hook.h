#pragma once
// The system-wide low-level mouse hook. It runs on a thread of its own, so that a busy main thread
// never holds up the system's mouse: it only finds out where an event happened, swallows it when
// it is half of a gesture, and posts a request (input::HookRequest, the hit code in wParam, the
// window in lParam) to the main form, which does the work. A window that does not answer the hit
// test within 100 ms counts as no hit. Moves (reported only while a monitor is off limits) are
// coalesced: one request waits in the queue at most, and TakeMove gives the newest point.
//
//   input::MouseHook hook;
//   hook.Install(mainForm);          // the hook is in place when it returns true
//   hook.Update(settings);           // each tick: the gates for the window under the cursor
//   hook.Renew();                    // the hook goes to the head of the system's chain again
#include <windows.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "input/mouse_gestures.h"

namespace velmado::input {

// What the hook acts on, computed on the main thread.
struct MouseHookSettings {
    bool mouseGate = false;   // button gestures allowed for the window under the cursor
    bool wheelGate = false;   // wheel actions allowed
    bool confine = false;     // some monitor is off limits: every move is reported
    bool forceScroll = false; // the wheel activates the window, or the settings dialog is open
    WheelOptions wheel;
    std::vector<std::wstring> scrollList; // Scroll.ini
    std::vector<HWND> taskbars;           // the taskbar and the known secondary ones
    HWND startButton = nullptr;
};

// Sets the low-level mouse hook with the procedure; null when it could not be set.
using SetMouseHook = HHOOK (*)(HOOKPROC procedure);
HHOOK SetSystemMouseHook(HOOKPROC procedure);

class MouseHook {
public:
    // `setHook` is a seam for the tests; by default the system's.
    explicit MouseHook(SetMouseHook setHook = SetSystemMouseHook) : setHook_(setHook) {}
    MouseHook(const MouseHook&) = delete;
    MouseHook& operator=(const MouseHook&) = delete;
    ~MouseHook() { Uninstall(); }

    // Installs the hook when none is, posting its requests to `target`; true when it is in place.
    bool Install(HWND target);
    void Uninstall();
    // Removes the hook and sets it again, on its own thread: the newest hook is called first.
    // False when it could not be set again: the hook thread has ended, and Install starts afresh.
    bool Renew();
    bool Installed() const { return hooked_.load(); }
    // The newest point a move request stands for; the next move posts a request again.
    POINT TakeMove();

    void Update(MouseHookSettings settings);

    // GetTickCount of the last event the hook saw; 0 before the first.
    DWORD LastEventTime() const { return lastEvent_.load(); }

    // The hook procedure's work for one event, without the system's chain: what the hook answers
    // (nonzero swallows). Public for the benchmark.
    LRESULT Classify(WPARAM message, const MSLLHOOKSTRUCT& event);

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);
    // The hook thread; `started` is set once the hook is in place or failed.
    void Run(HANDLE started);
    bool SetHook();
    // A renewal on the hook thread, `done` set after it; false when the hook could not be set.
    bool RenewOnThread(HANDLE done);
    void PostMove(POINT point);
    void Post(HookRequest request, int hitCode, HWND window) const;
    LRESULT ClassifyWheel(const MSLLHOOKSTRUCT& event);
    void ClassifyButton(WPARAM message, const MSLLHOOKSTRUCT& event, bool& swallow);

    SetMouseHook setHook_;
    HWND target_ = nullptr;
    std::thread thread_;
    DWORD threadId_ = 0;
    HHOOK hook_ = nullptr; // the hook thread's alone
    std::atomic<bool> hooked_{false};
    std::atomic<DWORD> lastEvent_{0};
    std::atomic<bool> mouseGate_{false};
    std::atomic<bool> wheelGate_{false};
    std::atomic<bool> confine_{false};
    // A move request waits in the target's queue; the newest move's point, x in the low half.
    std::atomic<bool> movePending_{false};
    std::atomic<std::uint64_t> lastMove_{0};
    // The middle button went down on one of this program's windows (a shade bar), which answers
    // the click itself. The hook thread's alone.
    bool middleOnOwnWindow_ = false;
    // The hit test waits for the window's own thread, the dearest part of an event; a notch or
    // click at a point it was asked about lately, over the same window that has not moved, gets
    // the answer again for a moment (a wheel spin is many notches in a row, and the hand goes
    // between a few spots). The hook thread's alone.
    struct HitMemo {
        HWND window = nullptr;
        POINT point{};
        RECT rect{};
        DWORD at = 0;
        int code = 0;
    };
    std::array<HitMemo, 4> hitMemos_{};
    // The hit code at the point; `rect` is the window's rectangle, read on the way.
    int HitAt(HWND window, POINT point, RECT& rect);
    // The height of a caption with its frame, read again now and then: the system's metrics are
    // a round trip each under some systems.
    struct CaptionStrip {
        DWORD readAt = 0;
        int height = 0;
    };
    CaptionStrip captionStrip_;
    bool InCaptionStrip(HWND ancestor, HWND window, const RECT& windowRect, POINT point);
    // What the wheel's scroll decision read about the window it turned over last, kept for a
    // moment: a notch follows a notch over the same window. The hook thread's alone.
    struct WheeledIdentity {
        HWND window = nullptr;
        DWORD readAt = 0;
        std::wstring program, className, ancestorClass;
    };
    const WheeledIdentity& IdentityOf(HWND window);
    WheeledIdentity wheeled_;
    mutable std::mutex mutex_; // guards settings_
    MouseHookSettings settings_;
};

// Whether a modifier key or another mouse button is down: the wheel is then left to the window.
bool WheelModifiersHeld();

} // namespace velmado::input
