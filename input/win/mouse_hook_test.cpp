#include "input/win/mouse_hook.h"

#include <windowsx.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "common/win/handles.h"

#include "rules/test_window.h"

namespace velmado::input {
namespace {

// The move requests waiting in the form's queue, taken out.
int WaitingMoves(HWND form) {
    const auto message = static_cast<UINT>(HookRequest::CursorMoved);
    int count = 0;
    MSG taken;
    while (PeekMessageW(&taken, form, message, message, PM_REMOVE)) {
        ++count;
    }
    return count;
}

LRESULT CALLBACK PassOn(int code, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A real hook, but not with the hook's procedure: late moves of the real cursor, which earlier
// tests put somewhere, stay out of a test that feeds its own.
HHOOK InertHook(HOOKPROC) {
    return SetWindowsHookExW(WH_MOUSE_LL, PassOn, GetModuleHandleW(nullptr), 0);
}

TEST(MouseHook, MovesWaitInTheQueueOneAtATimeAndTheNewestPointIsTaken) {
    const rules::test::TestWindow form(L"主フォーム");
    MouseHook hook(InertHook);
    ASSERT_TRUE(hook.Install(form.get()));
    MouseHookSettings settings;
    settings.confine = true;
    hook.Update(settings);
    MSLLHOOKSTRUCT event{};
    for (int i = 0; i < 50; ++i) {
        event.pt = {i * 10, -i};
        hook.Classify(WM_MOUSEMOVE, event);
    }
    EXPECT_EQ(WaitingMoves(form.get()), 1);
    POINT newest = hook.TakeMove();
    EXPECT_EQ(newest.x, 490);
    EXPECT_EQ(newest.y, -49);

    // Once taken, the next move is reported again.
    event.pt = {-1920, 1079};
    hook.Classify(WM_MOUSEMOVE, event);
    EXPECT_EQ(WaitingMoves(form.get()), 1);
    newest = hook.TakeMove();
    EXPECT_EQ(newest.x, -1920);
    EXPECT_EQ(newest.y, 1079);

    // With every monitor in use no move is reported.
    settings.confine = false;
    hook.Update(settings);
    hook.Classify(WM_MOUSEMOVE, event);
    EXPECT_EQ(WaitingMoves(form.get()), 0);
}

std::atomic<int> hitTestsAnswered{0};

// Where the notches land: a spot no other test leaves the cursor on, since the system asks the
// window under the real cursor too.
constexpr POINT kNotchAt{237, 163};

LRESULT CALLBACK CaptionEverywhere(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCHITTEST) {
        if (GET_X_LPARAM(lParam) == kNotchAt.x && GET_Y_LPARAM(lParam) == kNotchAt.y) {
            ++hitTestsAnswered;
        }
        return HTCAPTION;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A window on a thread of its own, as another program's would be: the hook's hit test is then the
// only question it gets (the system asks a window of the asking thread itself).
class OtherThreadWindow {
public:
    OtherThreadWindow() {
        const win::UniqueHandle ready(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        thread_ = std::thread([this, event = ready.get()] {
            window_ = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"ホイール",
                                      WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                                      nullptr, nullptr, nullptr);
            SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CaptionEverywhere));
            SetEvent(event);
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                DispatchMessageW(&message);
            }
            DestroyWindow(window_);
        });
        WaitForSingleObject(ready.get(), INFINITE);
    }
    OtherThreadWindow(const OtherThreadWindow&) = delete;
    OtherThreadWindow& operator=(const OtherThreadWindow&) = delete;
    ~OtherThreadWindow() {
        PostMessageW(window_, WM_QUIT, 0, 0);
        thread_.join();
    }
    HWND get() const { return window_; }

private:
    std::thread thread_;
    HWND window_ = nullptr;
};

int WaitingRequests(HWND form, HookRequest request) {
    const auto message = static_cast<UINT>(request);
    int count = 0;
    MSG taken;
    while (PeekMessageW(&taken, form, message, message, PM_REMOVE)) {
        ++count;
    }
    return count;
}

// Notches in a row over one spot ask the window once; once it has moved, it is asked again.
TEST(MouseHook, TheWindowIsAskedAgainOnceItHasMoved) {
    const rules::test::TestWindow form(L"主フォーム");
    const OtherThreadWindow wheeled;
    MouseHook hook(InertHook);
    ASSERT_TRUE(hook.Install(form.get()));
    MouseHookSettings settings;
    settings.wheelGate = true;
    settings.wheel.capWheel = true;
    hook.Update(settings);
    MSLLHOOKSTRUCT notch{};
    notch.pt = kNotchAt;
    notch.mouseData = static_cast<DWORD>(WHEEL_DELTA) << 16;
    hitTestsAnswered = 0;

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hook.Classify(WM_MOUSEWHEEL, notch), 1);
    }
    EXPECT_EQ(hitTestsAnswered, 1);
    EXPECT_EQ(WaitingRequests(form.get(), HookRequest::WheelFrameUp), 3);

    SetWindowPos(wheeled.get(), nullptr, 110, 100, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    hook.Classify(WM_MOUSEWHEEL, notch);
    EXPECT_EQ(hitTestsAnswered, 2);
    EXPECT_EQ(WaitingRequests(form.get(), HookRequest::WheelFrameUp), 1);
}

} // namespace
} // namespace velmado::input
