#include "rules/window_pass.h"
#include "rules/test_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "ui/win/test_support.h"

namespace velmado::rules {
namespace {

using ui::test::PumpUntil;

DWORD OwnPriority() {
    return GetPriorityClass(GetCurrentProcess());
}

// A pass over the test's windows whose rules step records the process priority or fails.
PassTargets RuleStep(std::function<void()> step) {
    return {.moveDialog = nullptr,
            .moveWindow = [step = std::move(step)](HWND, const std::wstring&, const std::wstring&,
                                                   const std::wstring&,
                                                   const common::XYWH&) { step(); },
            .snapMoveWindow = nullptr,
            .positionFixed = nullptr,
            .closeMainForm = nullptr,
            .keepPlacement = nullptr};
}

PassSettings RulesOn(bool resident = true) {
    PassSettings settings;
    settings.rulesEnabled = [] { return true; };
    settings.resident = resident;
    return settings;
}

TEST(WindowPassTest, RunsAtHighPriorityAndEndsAtNormal) {
    const test::TestWindow window(L"Window pass test");
    SetPriorityClass(GetCurrentProcess(), BELOW_NORMAL_PRIORITY_CLASS);
    std::vector<DWORD> during;
    const win::Screen screen;
    WindowPass pass(screen, RulesOn(), RuleStep([&] { during.push_back(OwnPriority()); }));
    pass.Run(pass::Normal{});
    ASSERT_FALSE(during.empty());
    EXPECT_EQ(during.front(), static_cast<DWORD>(HIGH_PRIORITY_CLASS));
    EXPECT_EQ(OwnPriority(), static_cast<DWORD>(NORMAL_PRIORITY_CLASS));
}

TEST(WindowPassTest, AnErrorStopsTheWalkAndLeavesNormalPriority) {
    const test::TestWindow window(L"Window pass test");
    int calls = 0;
    const win::Screen screen;
    WindowPass pass(screen, RulesOn(), RuleStep([&] {
                        ++calls;
                        throw std::runtime_error("rule failed");
                    }));
    EXPECT_THROW(pass.Run(pass::Normal{.countWindows = true}), std::runtime_error);
    EXPECT_EQ(calls, 1); // the walk stopped at the failing window
    EXPECT_EQ(OwnPriority(), static_cast<DWORD>(NORMAL_PRIORITY_CLASS));

    // A collection pass's failing step likewise.
    int listed = 0;
    EXPECT_THROW(
        pass.Run(pass::MenuWinList{.capacity = 100,
                                   .add =
                                       [&](HWND, const std::wstring&, const std::wstring&) {
                                           ++listed;
                                           throw std::runtime_error("no icon");
                                       }}),
        std::runtime_error);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(OwnPriority(), static_cast<DWORD>(NORMAL_PRIORITY_CLASS));
}

TEST(WindowPassTest, OneShotRunClosesTheFormLaterEvenAfterAnError) {
    const test::TestWindow window(L"Window pass test");
    int closed = 0;
    PassTargets targets = RuleStep([] { throw std::runtime_error("rule failed"); });
    targets.closeMainForm = [&] { ++closed; };
    const win::Screen screen;
    WindowPass pass(screen, RulesOn(false), std::move(targets));
    EXPECT_THROW(pass.Run(pass::Normal{}), std::runtime_error);
    // Not at once: the message loop keeps running while the end waits.
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(PumpUntil([&] { return closed == 1; }, 3000));
    PumpUntil([] { return false; }, 700);
    EXPECT_EQ(closed, 1);
}

TEST(WindowPassTest, ResidentRunNeverClosesTheForm) {
    const test::TestWindow window(L"Window pass test");
    int closed = 0;
    PassTargets targets = RuleStep([] {});
    targets.closeMainForm = [&] { ++closed; };
    const win::Screen screen;
    WindowPass pass(screen, RulesOn(), std::move(targets));
    pass.Run(pass::Normal{});
    PumpUntil([] { return false; }, 800);
    EXPECT_EQ(closed, 0);
}

} // namespace
} // namespace velmado::rules
