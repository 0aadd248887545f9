#include "input/win/mouse_hook.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace velmado::input
