// The mouse hook's cost per event: 10,000 mouse events (moves, wheel notches and middle clicks
// over a probe window's client area and caption) sent through the system with our hook installed
// and, side by side, with an empty low-level hook; and the time of our hook procedure's own work
// for the same events. The system waits for the hook on every event, so this is the delay the
// hook adds to the mouse.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#include "bench/bench.h"
#include "common/win/handles.h"
#include "input/win/mouse_hook.h"
#include "tests/e2e/harness.h"

namespace velmado::bench {
namespace {

constexpr int kEvents = 10000;

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

void Print(const char* what, const std::vector<double>& micros) {
    std::printf("%-32s %s: p50 %.1f us, p99 %.1f us, max %.1f us (%zu events)\n", "mouse hook",
                what, Percentile(micros, 0.5), Percentile(micros, 0.99),
                *std::max_element(micros.begin(), micros.end()), micros.size());
}

LRESULT CALLBACK PassOn(int code, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// An empty low-level hook on a thread of its own, as ours runs.
class EmptyHook {
public:
    EmptyHook() {
        const win::UniqueHandle ready(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        thread_ = std::thread([this, event = ready.get()] {
            MSG message;
            PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
            threadId_ = GetCurrentThreadId();
            const win::UniqueHook hook(
                SetWindowsHookExW(WH_MOUSE_LL, PassOn, GetModuleHandleW(nullptr), 0));
            SetEvent(event);
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            }
        });
        WaitForSingleObject(ready.get(), INFINITE);
    }
    EmptyHook(const EmptyHook&) = delete;
    EmptyHook& operator=(const EmptyHook&) = delete;
    ~EmptyHook() {
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }

private:
    std::thread thread_;
    DWORD threadId_ = 0;
};

// The probe window the events happen over, and where the requests of our hook go.
struct Scene {
    e2e::Probe probe = e2e::Probe::Start(L"--caption \"ホイール\" --rect 100,100,400,300");
    HWND requests =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    input::MouseHook hook;

    ~Scene() { DestroyWindow(requests); }

    // Every gate open, every option on: the most work per event.
    void OpenGates() {
        input::MouseHookSettings settings;
        settings.mouseGate = settings.wheelGate = settings.confine = true;
        settings.wheel = {.borderWheel = true, .iconWheel = true, .capWheel = true};
        settings.scrollList = {L"C:\\Apps\\One.exe,Pane", L"C:\\Apps\\Two.exe,Frame,Grid"};
        hook.Update(std::move(settings));
    }
};

std::optional<Scene> scene;

Scene& TheScene() {
    if (!scene) {
        e2e::ResetDataFolder();
        scene.emplace();
    }
    return *scene;
}

// Event i of the run: mostly moves, every tenth a wheel notch over the client area, every tenth
// a middle click on the caption.
INPUT EventAt(int i, POINT& cursor) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    const int kind = i % 10;
    if (kind == 3) {
        cursor = {300, 250};
        input.mi.dwFlags |= MOUSEEVENTF_WHEEL;
        input.mi.mouseData = static_cast<DWORD>(i % 20 == 3 ? WHEEL_DELTA : -WHEEL_DELTA);
    } else if (kind == 6 || kind == 7) {
        cursor = {300, 112};
        input.mi.dwFlags |= kind == 6 ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
    } else {
        cursor = {200 + i % 200, 250};
    }
    input.mi.dx = cursor.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = cursor.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    return input;
}

void DrainRequests(HWND requests) {
    MSG message;
    while (PeekMessageW(&message, requests, 0, 0, PM_REMOVE)) {
    }
}

// Each event's time through the system, in microseconds.
std::vector<double> Drive(Scene& s) {
    std::vector<double> times;
    times.reserve(kEvents);
    POINT cursor{};
    for (int i = 0; i < kEvents; ++i) {
        INPUT input = EventAt(i, cursor);
        const auto start = Clock::now();
        SendInput(1, &input, sizeof(INPUT));
        times.push_back(Micros(Clock::now() - start));
        if (i % 100 == 0) {
            DrainRequests(s.requests);
        }
    }
    DrainRequests(s.requests);
    return times;
}

std::vector<double> oursTimes;
std::vector<double> emptyTimes;

const Register registration({
    .name = "mouse hook",
    .ours = "10,000 events with our hook",
    .baseline = "with an empty hook",
    .measureOurs =
        [] {
            Scene& s = TheScene();
            s.hook.Install(s.requests);
            s.OpenGates();
            const auto start = Clock::now();
            oursTimes = Drive(s);
            const double ms = Micros(Clock::now() - start) / 1000;
            s.hook.Uninstall();
            return ms;
        },
    .measureBaseline =
        [] {
            Scene& s = TheScene();
            const EmptyHook empty;
            const auto start = Clock::now();
            emptyTimes = Drive(s);
            return Micros(Clock::now() - start) / 1000;
        },
    .rounds = 1,
    .finish =
        [] {
            Print("event with our hook", oursTimes);
            Print("event with an empty hook", emptyTimes);
            // Our hook procedure's own work, without the system around it.
            Scene& s = TheScene();
            s.OpenGates();
            std::vector<double> work;
            std::vector<double> moves;
            std::vector<double> others;
            POINT cursor{};
            for (int i = 0; i < kEvents; ++i) {
                const INPUT input = EventAt(i, cursor);
                MSLLHOOKSTRUCT event{};
                event.pt = cursor;
                event.mouseData = input.mi.mouseData << 16;
                const DWORD flags = input.mi.dwFlags;
                const WPARAM message = (flags & MOUSEEVENTF_WHEEL) != 0        ? WM_MOUSEWHEEL
                                       : (flags & MOUSEEVENTF_MIDDLEDOWN) != 0 ? WM_MBUTTONDOWN
                                       : (flags & MOUSEEVENTF_MIDDLEUP) != 0   ? WM_MBUTTONUP
                                                                               : WM_MOUSEMOVE;
                const auto start = Clock::now();
                s.hook.Classify(message, event);
                work.push_back(Micros(Clock::now() - start));
                (message == WM_MOUSEMOVE ? moves : others).push_back(work.back());
                if (i % 100 == 0) {
                    DrainRequests(s.requests);
                }
            }
            Print("hook procedure's own work", work);
            Print("... for a move", moves);
            Print("... for a wheel notch or button", others);
            scene.reset();
        },
});

} // namespace
} // namespace velmado::bench
