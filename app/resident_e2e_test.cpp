// The resident core: the one-shot run, the processing edge of the main timer and the window pass
// it runs, tablet mode, and the end of the session.
#include "tests/e2e/harness.h"

#include <fstream>

namespace velmado::e2e {
namespace {

class ResidentTest : public E2ETest {
protected:
    // Waits for the next pass after `before`, then a few ticks more to see that no second pass
    // follows; the number of passes since `before`.
    static int PassesAfter(const Velmado& velmado, int before) {
        WaitUntil([&] { return velmado.Passes() > before; }, 3s);
        velmado.WaitTicks(3);
        return velmado.Passes() - before;
    }
};

TEST_F(ResidentTest, TheOneShotRunMakesOnePassAndEndsWithoutSaving) {
    const std::wstring topLog = DataFolder() + L"Top.log";
    CreateDirectoryW((DataFolder().substr(0, DataFolder().size() - 9)).c_str(), nullptr);
    CreateDirectoryW(DataFolder().c_str(), nullptr);
    std::ofstream(topLog.c_str()) << "12345\r\n";
    Probe probe = Probe::Start(L"--caption \"一回だけ\"");

    const auto started = std::chrono::steady_clock::now();
    Velmado velmado = Velmado::Start(L"/Q");
    const HWND application = WaitForWindow(L"TApplication", L"Velmado");
    ASSERT_NE(application, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(application) != FALSE; }))
        << "the one-shot run shows a taskbar button titled Velmado";
    ASSERT_NE(velmado.Main(), nullptr);
    const std::vector<HWND> windows = TopLevelWindows(velmado.Id());
    EXPECT_NE(std::find_if(windows.begin(), windows.end(),
                           [](HWND w) { return ClassName(w) == L"TWindowForm"; }),
              windows.end())
        << "the rule editor, whose settings the pass reads, is created hidden";
    ASSERT_TRUE(WaitUntil([&] { return velmado.Passes() == 1; }, 5s)) << "no pass ran";
    const auto passed = std::chrono::steady_clock::now();
    EXPECT_GE(passed - started, 1500ms) << "the pass runs on the first tick, 2 s after start";
    const std::vector<HWND> handled = velmado.LastPass();
    EXPECT_NE(std::find(handled.begin(), handled.end(), probe.Window()), handled.end())
        << "the one-shot pass covers every window";
    ASSERT_TRUE(velmado.Program().WaitExit(5s));
    EXPECT_LE(std::chrono::steady_clock::now() - passed, 2000ms) << "it ends 0.5 s after the pass";
    EXPECT_EQ(GetFileAttributesW((DataFolder() + L"Config.ini").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW(topLog.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ResidentTest, ANewWindowLeadsToOnePass) {
    Velmado velmado = Velmado::Start();
    const int before = velmado.Passes();
    Probe probe = Probe::Start(L"--caption \"新しい窓\"");
    EXPECT_EQ(PassesAfter(velmado, before), 1);
    const std::vector<HWND> handled = velmado.LastPass();
    EXPECT_NE(std::find(handled.begin(), handled.end(), probe.Window()), handled.end());
}

TEST_F(ResidentTest, ACaptionChangeOfTheForegroundWindowLeadsToOnePass) {
    Velmado velmado = Velmado::Start();
    Probe probe = Probe::Start(L"--caption \"前\"");
    probe.Foreground();
    velmado.Settle();
    const int before = velmado.Passes();
    probe.SetCaption(L"後");
    EXPECT_EQ(PassesAfter(velmado, before), 1);
}

TEST_F(ResidentTest, AForegroundEventPassStopsAfterTheEventWindow) {
    Velmado velmado = Velmado::Start();
    Probe below = Probe::Start(L"--caption \"下\" --rect 50,50,300,200");
    Probe top = Probe::Start(L"--caption \"上\" --rect 400,50,300,200");
    velmado.Settle();
    top.Foreground();
    top.Raise(EVENT_SYSTEM_FOREGROUND);
    velmado.Settle();
    // The window that raised the event is handed on last; nothing below it is reached.
    const std::vector<HWND> handled = velmado.LastPass();
    ASSERT_FALSE(handled.empty());
    EXPECT_EQ(handled.back(), top.Window()) << Describe(handled.back());
    EXPECT_EQ(std::find(handled.begin(), handled.end(), below.Window()), handled.end());
}

TEST_F(ResidentTest, AMoveEndEventAfterAMoveLeadsToOnePass) {
    Velmado velmado = Velmado::Start();
    Probe probe = Probe::Start(L"--caption \"移動\" --rect 100,100,300,200");
    probe.Foreground();
    velmado.Settle();
    const int before = velmado.Passes();
    SetWindowPos(probe.Window(), nullptr, 220, 180, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    probe.Raise(EVENT_SYSTEM_MOVESIZEEND);
    EXPECT_EQ(PassesAfter(velmado, before), 1);
}

TEST_F(ResidentTest, TabletModeStopsAllProcessingUntilTheCoverGoes) {
    Velmado velmado = Velmado::Start();
    Probe cover = Probe::Start(L"--class TabletModeCoverWindow --caption \"\"");
    velmado.Settle();
    const int before = velmado.Passes();
    Probe probe = Probe::Start(L"--caption \"タブレット\"");
    velmado.WaitTicks(6);
    EXPECT_EQ(velmado.Passes(), before) << "no pass while the tablet-mode cover is shown";
    cover.Program().Kill();
    EXPECT_TRUE(WaitUntil([&] { return velmado.Passes() > before; }, 5s))
        << "processing resumes when the cover goes";
}

TEST_F(ResidentTest, EndingTheSessionRunsTheCloseOnceAndEndsTheProgram) {
    Velmado velmado = Velmado::Start();
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(velmado.Main(), WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE));
    EXPECT_TRUE(velmado.Program().WaitExit(5s));
    EXPECT_NE(GetFileAttributesW((DataFolder() + L"Config.ini").c_str()), INVALID_FILE_ATTRIBUTES)
        << "the close saves the configuration";
}

} // namespace
} // namespace velmado::e2e
