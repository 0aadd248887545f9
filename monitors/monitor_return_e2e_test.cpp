// Windows going back to their monitor when it returns, on monitors that really come and go:
// Xorg's dummy outputs switched by xrandr (tools/wine-session.sh --xorg-dummy). Wine neither
// sends WM_DISPLAYCHANGE for such a change nor moves the windows off a monitor that went, so
// the test does both as Windows would. A sleep and a resume with the same monitors need none:
// the power broadcast is sent as Windows sends it.
#include <algorithm>

#include "tests/e2e/harness.h"
#include "tests/e2e/rule_files.h"

namespace velmado::e2e {
namespace {

const Rect kOnSecond{2100, 100, 600, 400};
const Rect kPiled{100, 100, 600, 400};
const Rect kMovedByUser{1000, 500, 400, 300};
constexpr RECT kSecondBounds{1920, 0, 3200, 1024};

RECT MonitorOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcMonitor;
}

bool OnSecond(HWND window) {
    const RECT m = MonitorOf(window);
    return m.left == kSecondBounds.left && m.right == kSecondBounds.right;
}

bool MaximizedOn(HWND window, bool second) {
    return IsZoomed(window) != FALSE && OnSecond(window) == second;
}

void MoveTo(HWND window, const Rect& r) {
    SetWindowPos(window, nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The parameter: the option "ウィンドウを元のモニタに戻す" is on.
class ChangingMonitorsTest : public E2ETest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        E2ETest::SetUp();
        if (!WaitUntil([] { return MonitorCount() == 2; }, 5s) ||
            !OnSecondPoint({kSecondBounds.left + 10, 10})) {
            GTEST_SKIP() << "needs switchable dummy outputs (tools/wine-session.sh --xorg-dummy)";
        }
        switchable_ = true;
    }
    void TearDown() override {
        if (switchable_) {
            SecondOutput(true); // the next test starts with both
        }
        E2ETest::TearDown();
    }

    static int MonitorCount() { return GetSystemMetrics(SM_CMONITORS); }
    static bool OnSecondPoint(POINT p) {
        MONITORINFO info{};
        info.cbSize = sizeof(info);
        return GetMonitorInfoW(MonitorFromPoint(p, MONITOR_DEFAULTTONULL), &info) != FALSE &&
               info.rcMonitor.right == kSecondBounds.right;
    }
    // Switches the second output and waits until Wine has seen it.
    static void SecondOutput(bool on) {
        RunAtX(on ? "xrandr --output DUMMY1 --mode 1280x1024 --right-of DUMMY0"
                  : "xrandr --output DUMMY1 --off");
        ASSERT_TRUE(WaitUntil([&] { return MonitorCount() == (on ? 2 : 1); }, 10s))
            << "Wine still sees " << MonitorCount() << " monitors";
    }
    // The display change as Windows announces it; the message's handler waits before the
    // program sets itself up afresh, which `during` uses.
    void AnnounceChange(int width, const std::function<void()>& during = {}) {
        const int before = velmado_.Reinitializations();
        DWORD_PTR result = 0;
        EXPECT_FALSE(SendMessageTimeoutW(velmado_.Main(), WM_DISPLAYCHANGE, 32,
                                         MAKELPARAM(width, 1080), SMTO_NORMAL, 500, &result))
            << "the change was handled without waiting";
        if (during) {
            during();
        }
        ASSERT_TRUE(WaitUntil([&] { return velmado_.Reinitializations() == before + 1; }, 10s));
        ASSERT_TRUE(velmado_.WaitTicks(2)) << "the main timer runs again";
    }

    bool switchable_ = false;
    Velmado velmado_;
};

TEST_P(ChangingMonitorsTest, WindowsReturnToTheSecondMonitorWhenItComesBack) {
    const bool enabled = GetParam();
    WriteUtf16File(DataFolder() + L"Config.ini",
                   std::wstring(L"[DispDialogTime]\r\nTime=0\r\nDisp=0\r\n[MonitorReturn]\r\n") +
                       (enabled ? L"Enabled=1\r\n" : L"Enabled=0\r\n"));
    velmado_ = Velmado::Start();
    Process editor = Process::Start(L"C:\\windows\\system32\\notepad.exe");
    const HWND notepad =
        WaitForWindow([](HWND w) { return ClassName(w) == L"Notepad" && IsWindowVisible(w); });
    ASSERT_NE(notepad, nullptr) << "notepad did not open";
    MoveTo(notepad, kOnSecond);
    Probe probe = Probe::Start(L"--caption \"戻る窓\" --rect 2000,100,500,300 --maximized");
    const HWND moved = probe.Create(L"--caption \"動かす窓\" --rect 2200,600,400,300");
    ASSERT_TRUE(MaximizedOn(probe.Window(), true));
    // A pass after the last window came has seen them all where they are.
    ASSERT_TRUE(WaitUntil([&] {
        const std::vector<HWND> last = velmado_.LastPass();
        return std::find(last.begin(), last.end(), notepad) != last.end() &&
               std::find(last.begin(), last.end(), moved) != last.end();
    })) << "no pass saw the windows";

    // The second monitor goes; Windows piles its windows onto the first.
    SecondOutput(false);
    MoveTo(notepad, kPiled);
    MoveTo(moved, kPiled);
    probe.Show(SW_RESTORE);
    MoveTo(probe.Window(), {300, 200, 500, 300});
    probe.Show(SW_MAXIMIZE);
    AnnounceChange(1920);
    EXPECT_TRUE(WindowRectIs(notepad, kPiled, 0ms));
    EXPECT_TRUE(MaximizedOn(probe.Window(), false));

    // It comes back; meanwhile the user moves one window himself.
    SecondOutput(true);
    AnnounceChange(3200, [&] {
        MoveTo(moved, kMovedByUser);
        probe.Raise(EVENT_SYSTEM_MOVESIZEEND, moved);
    });
    if (enabled) {
        EXPECT_TRUE(WindowRectIs(notepad, kOnSecond));
        EXPECT_TRUE(WaitUntil([&] { return MaximizedOn(probe.Window(), true); }))
            << Describe(probe.Window()) << " is not maximised on the second monitor";
        EXPECT_EQ(probe.Placement().showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    } else {
        EXPECT_TRUE(WindowRectIs(notepad, kPiled, 0ms));
        EXPECT_TRUE(MaximizedOn(probe.Window(), false));
    }
    EXPECT_TRUE(WindowRectIs(moved, kMovedByUser, 0ms)) << "the user's own move was undone";
}

class MonitorReturnTest : public E2ETest {};

TEST_F(MonitorReturnTest, WindowsTheSystemMovedDuringSleepGoBackAfterTheResume) {
    Velmado velmado = Velmado::Start();
    Probe probe = Probe::Start(L"--caption \"眠る窓\" --rect 200,150,400,300");
    const HWND second = probe.Create(L"--caption \"縮む窓\" --rect 700,150,400,300");
    ASSERT_TRUE(WaitUntil([&] {
        const std::vector<HWND> last = velmado.LastPass();
        return std::find(last.begin(), last.end(), second) != last.end();
    })) << "no pass saw the windows";

    PostMessageW(velmado.Main(), WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    ASSERT_TRUE(velmado.WaitTicks(1));
    MoveTo(probe.Window(), {0, 0, 300, 200});
    probe.Show(SW_MINIMIZE, second);
    ASSERT_TRUE(velmado.WaitTicks(2)) << "passes meanwhile keep nothing";
    PostMessageW(velmado.Main(), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    EXPECT_TRUE(WindowRectIs(probe.Window(), {200, 150, 400, 300}));
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(second) == FALSE; }))
        << "the minimised window was not restored";
    EXPECT_TRUE(WindowRectIs(second, {700, 150, 400, 300}));
}

INSTANTIATE_TEST_SUITE_P(ChangingMonitors, ChangingMonitorsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& option) {
                             return option.param ? "On" : "Off";
                         });

} // namespace
} // namespace velmado::e2e
