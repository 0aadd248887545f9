// Changes to the probe's windows through the one door to other programs' windows: made at once
// for a window that answers, only requested (and landing later) for one that hangs, and logged
// before they are made.
#include <windows.h>

#include <vector>

#include "common/win/other_window.h"
#include "common/win/window_identity.h"
#include "tests/e2e/harness.h"

namespace velmado::e2e {
namespace {

using win::Change;
using win::OtherWindow;
using win::ShowCommand;

// Notes each window as it stood when it was logged; refuses when it cannot be written.
class RecordingLog final : public win::ChangeLog {
public:
    explicit RecordingLog(bool writable = true) : writable_(writable) {}
    bool Record(HWND window) override {
        logged.push_back({window, IsWindowVisible(window) != FALSE});
        return writable_;
    }

    struct Entry {
        HWND window;
        bool visible;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> logged;

private:
    bool writable_;
};

bool Layered(HWND window) {
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
}

class OtherWindowTest : public E2ETest {};

TEST_F(OtherWindowTest, AWindowThatAnswersIsChangedAtOnce) {
    Probe probe = Probe::Start(L"--caption \"答える窓\" --rect 100,100,300,200");
    const HWND window = probe.Window();
    ASSERT_NE(window, nullptr);
    OtherWindow other(window);

    ASSERT_EQ(other.MoveTo({150, 120, 320, 240}), Change::Done);
    EXPECT_EQ(WindowRectOf(window), (Rect{150, 120, 320, 240})) << "read back at once";

    EXPECT_EQ(other.Show(ShowCommand::Maximize), Change::Done);
    EXPECT_TRUE(IsZoomed(window));
    EXPECT_EQ(other.Show(ShowCommand::Restore), Change::Done);
    EXPECT_EQ(WindowRectOf(window), (Rect{150, 120, 320, 240}));

    EXPECT_EQ(other.Show(ShowCommand::Hide), Change::Done);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(other.Show(ShowCommand::Hide), Change::Failed) << "nothing was left to hide";
    EXPECT_EQ(other.Show(ShowCommand::Show), Change::Done);
    EXPECT_TRUE(IsWindowVisible(window));

    ASSERT_EQ(other.SetAlpha(128), Change::Done);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 128);
    EXPECT_EQ(other.SetAlpha(std::nullopt), Change::Done);
    EXPECT_FALSE(Layered(window)) << "opaque again without the layered style";

    const HWND gone = probe.Create(L"--caption \"消える窓\"");
    ASSERT_EQ(probe.Request(L"destroy " + std::to_wstring(reinterpret_cast<INT_PTR>(gone))), L"ok");
    EXPECT_EQ(OtherWindow(gone).MoveTo({0, 0, 100, 100}), Change::Failed);
    EXPECT_EQ(OtherWindow(gone).Show(ShowCommand::Show), Change::Failed);
}

TEST_F(OtherWindowTest, AChangeIsLoggedFirstAndNotMadeWhenItsLogFails) {
    Probe probe = Probe::Start(L"--caption \"記録する窓\" --rect 100,100,300,200");
    const HWND window = probe.Window();
    ASSERT_NE(window, nullptr);

    RecordingLog refusing(false);
    EXPECT_EQ(OtherWindow(window).Show(ShowCommand::Hide, &refusing), Change::Failed);
    EXPECT_TRUE(IsWindowVisible(window)) << "hidden although its log was not written";
    EXPECT_EQ(OtherWindow(window).SetAlpha(100, &refusing), Change::Failed);
    EXPECT_FALSE(Layered(window));

    RecordingLog log;
    EXPECT_EQ(OtherWindow(window).Show(ShowCommand::Hide, &log), Change::Done);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(log.logged, (std::vector<RecordingLog::Entry>{{window, true}}))
        << "logged only after it was hidden";
}

// The probe's thread sleeps: every change is queued for it and the calls return while it still
// sleeps; once it answers again the changes land, in the order they were made. Style changes,
// which cannot be queued, are not made and not logged.
TEST_F(OtherWindowTest, AHungWindowIsNotWaitedOnAndItsChangesLandWhenItAnswers) {
    Probe probe = Probe::Start(L"--caption \"止まる窓\" --rect 100,100,300,200");
    const HWND window = probe.Window();
    const HWND hidden = probe.Create(L"--caption \"隠される窓\" --rect 450,100,200,150");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(hidden, nullptr);
    const Rect before = WindowRectOf(window);
    ASSERT_EQ(probe.Request(L"hang 10000"), L"ok");
    ASSERT_TRUE(WaitUntil([&] { return IsHungAppWindow(window) != FALSE; }, 10s));

    OtherWindow moved(window);
    EXPECT_EQ(moved.Show(ShowCommand::Maximize), Change::Requested);
    EXPECT_EQ(moved.Show(ShowCommand::Restore), Change::Requested);
    EXPECT_EQ(moved.MoveTo({200, 150, 320, 240}), Change::Requested);
    EXPECT_EQ(moved.SetTopmost(true), Change::Requested);
    RecordingLog hideLog;
    EXPECT_EQ(OtherWindow(hidden).Show(ShowCommand::Hide, &hideLog), Change::Requested);
    RecordingLog translucencyLog;
    EXPECT_EQ(OtherWindow(window).SetAlpha(128, &translucencyLog), Change::Failed);

    ASSERT_TRUE(IsHungAppWindow(window)) << "a change waited for the hung window";
    EXPECT_EQ(WindowRectOf(window), before) << "a requested move is not there yet";
    EXPECT_TRUE(IsWindowVisible(hidden));
    EXPECT_EQ(hideLog.logged, (std::vector<RecordingLog::Entry>{{hidden, true}}));
    EXPECT_TRUE(translucencyLog.logged.empty());

    EXPECT_TRUE(WindowRectIs(window, {200, 150, 320, 240}, 20s));
    EXPECT_FALSE(IsZoomed(window));
    EXPECT_TRUE(WaitUntil([&] { return win::IsTopmost(window); }));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hidden) == FALSE; }));
    EXPECT_FALSE(Layered(window));
}

} // namespace
} // namespace velmado::e2e
