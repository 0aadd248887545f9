// Hiding and showing real windows of another program (the probe): application owners, windows
// that do not qualify, the clean-up, the dual desktop's sets and the hide log of an earlier run.
#include "hidden/win/hidden_windows.h"

#include <fstream>

#include "tests/e2e/harness.h"
#include "tests/e2e/rule_files.h"

namespace velmado::e2e {
namespace {

using hidden::HiddenEntry;
using hidden::HiddenWindows;

std::string Handles(std::initializer_list<HWND> windows) {
    std::string lines;
    for (const HWND window : windows) {
        lines += std::to_string(reinterpret_cast<INT_PTR>(window)) + "\r\n";
    }
    return lines;
}

hidden::WindowId Id(HWND window) {
    return reinterpret_cast<hidden::WindowId>(window);
}

class HiddenWindowsModelTest : public E2ETest {
protected:
    void Hide(HWND window, const common::XYWH& rect = {100, 100, 300, 200}) {
        windows_.Proc_HideWindow(window, WindowText(window), ClassName(window), rect);
    }

    const std::vector<HiddenEntry>& List(int list) const { return windows_.Lists().List(list); }

    std::wstring log_ = ScratchFolder() + L"Hide.log";
    HiddenWindows windows_{log_};
};

TEST_F(HiddenWindowsModelTest, AnApplicationOwnerIsHiddenListedAndShownWithItsWindow) {
    Probe probe = Probe::Start(L"--class TApplication --caption アプリ --rect 0,0,10,10");
    const HWND owned = probe.Create(L"--caption \"本体\" --rect 100,100,300,200 --owner " +
                                    std::to_wstring(reinterpret_cast<INT_PTR>(probe.Window())));
    int changes = 0;
    windows_.OnListsChanged = [&] { ++changes; };
    Hide(owned);
    EXPECT_FALSE(IsWindowVisible(owned));
    EXPECT_FALSE(IsWindowVisible(probe.Window()));
    EXPECT_EQ(List(hidden::kHiddenList),
              (std::vector<HiddenEntry>{{L"アプリ", L"TApplication", Id(probe.Window())},
                                        {L"本体", L"VelmadoProbe", Id(owned)}}));
    EXPECT_EQ(ReadBytes(log_), Handles({owned, probe.Window()}));
    EXPECT_EQ(changes, 1);

    // Picking the application window shows the window it owns too, and the other way round.
    windows_.ShowPicked({0});
    EXPECT_TRUE(IsWindowVisible(owned));
    EXPECT_TRUE(IsWindowVisible(probe.Window()));
    EXPECT_TRUE(List(hidden::kHiddenList).empty());
    Hide(owned);
    windows_.ShowPicked({1});
    EXPECT_TRUE(IsWindowVisible(owned));
    EXPECT_TRUE(IsWindowVisible(probe.Window()));
    EXPECT_TRUE(List(hidden::kHiddenList).empty());
}

TEST_F(HiddenWindowsModelTest, OnlyVisibleWindowsWithAnExtentOnAMonitorOrMinimisedAreHidden) {
    Probe probe = Probe::Start(L"--caption 見える --rect 100,100,300,200");
    const HWND away = probe.Create(L"--caption 遠く --rect 30000,30000,300,200");
    const HWND minimized = probe.Create(L"--caption 最小 --minimized");
    const HWND hiddenAlready = probe.Create(L"--caption 隠れ --hidden");
    Hide(probe.Window(), {100, 100, 0, 200});
    Hide(away, {30000, 30000, 300, 200});
    Hide(hiddenAlready);
    EXPECT_TRUE(IsWindowVisible(probe.Window()));
    EXPECT_TRUE(IsWindowVisible(away));
    EXPECT_TRUE(List(hidden::kHiddenList).empty()) << "a window that was hidden is not listed";
    Hide(minimized, {-32000, -32000, 160, 28});
    EXPECT_FALSE(IsWindowVisible(minimized));
    EXPECT_EQ(windows_.Func_FindItemHide(minimized), 0);
}

TEST_F(HiddenWindowsModelTest, WindowsShownByTheirProgramOrGoneLeaveTheListsAndTheLog) {
    Probe probe = Probe::Start(L"--caption 一 --rect 100,100,300,200");
    const HWND second = probe.Create(L"--caption 二 --rect 150,150,300,200");
    Hide(probe.Window());
    Hide(second);
    ASSERT_EQ(ReadBytes(log_), Handles({probe.Window(), second}));
    probe.Show(SW_SHOW);
    windows_.Proc_DeleteHide();
    EXPECT_EQ(List(hidden::kHiddenList).size(), 1u);
    EXPECT_EQ(ReadBytes(log_), Handles({second}));
    probe.Request(L"destroy " + std::to_wstring(reinterpret_cast<INT_PTR>(second)));
    windows_.Proc_DeleteHide();
    EXPECT_TRUE(List(hidden::kHiddenList).empty());
    EXPECT_EQ(GetFileAttributesW(log_.c_str()), INVALID_FILE_ATTRIBUTES)
        << "an empty log leaves no file";
}

TEST_F(HiddenWindowsModelTest, TheDesktopSetsSwapAndTurningThemOffLeavesTheHiddenList) {
    Probe probe = Probe::Start(L"--caption 一 --rect 100,100,300,200");
    const HWND second = probe.Create(L"--caption 二 --rect 150,150,300,200");
    const HWND third = probe.Create(L"--caption 三 --rect 200,200,300,200");
    Hide(third);
    // Desktop 1 goes: its windows fill list 1, and list 2 (empty) shows.
    windows_.MHideC = hidden::kDeskTop1List;
    windows_.Proc_SwapDeskTop(probe.Window(), L"一", L"VelmadoProbe", {100, 100, 300, 200});
    windows_.Proc_SwapDeskTop(second, L"二", L"VelmadoProbe", {150, 150, 300, 200});
    windows_.Proc_ShowDeskTop();
    EXPECT_EQ(windows_.Lists().IndexIn(hidden::kDeskTop1List, Id(second)), 1) << "kept in order";
    // Back: desktop 2 has nothing, and desktop 1's windows show.
    windows_.MHideC = hidden::kDeskTop2List;
    windows_.Proc_ShowDeskTop();
    EXPECT_TRUE(IsWindowVisible(probe.Window()) && IsWindowVisible(second));
    EXPECT_TRUE(windows_.Lists().Empty(hidden::kDeskTop1List));

    windows_.MHideC = hidden::kDeskTop1List;
    windows_.Proc_SwapDeskTop(second, L"二", L"VelmadoProbe", {150, 150, 300, 200});
    windows_.Proc_ShowAllHideWindow(false);
    EXPECT_TRUE(IsWindowVisible(second));
    EXPECT_FALSE(IsWindowVisible(third)) << "the hidden-window list stays";
    windows_.ShowEverythingAndForget();
    EXPECT_TRUE(IsWindowVisible(third));
    EXPECT_EQ(GetFileAttributesW(log_.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(HiddenWindowsModelTest, AnEarlierRunsLogKeepsTheWindowsThatAreStillHidden) {
    Probe probe = Probe::Start(L"--caption 残る --rect 100,100,300,200 --hidden");
    const HWND shown = probe.Create(L"--caption 見える --rect 150,150,300,200");
    std::ofstream(log_.c_str(), std::ios::binary)
        << Handles({probe.Window(), shown}) << "壊れた行\r\n"
        << Handles({reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7ffe))});
    windows_.TakeOverHideLog();
    EXPECT_EQ(ReadBytes(log_), Handles({probe.Window()}));
    EXPECT_TRUE(windows_.InHideLog(probe.Window()));

    // The recovery command shows what the file names, also windows the log no longer holds.
    probe.Show(SW_HIDE, shown);
    std::ofstream(log_.c_str(), std::ios::binary) << Handles({shown});
    windows_.ShowHideLogFile();
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_FALSE(IsWindowVisible(probe.Window()));
    EXPECT_FALSE(windows_.HideLogFileExists());
}

TEST_F(HiddenWindowsModelTest, AWindowWhoseHideLogCannotBeWrittenStaysInSight) {
    Probe probe = Probe::Start(L"--caption 見えたまま --rect 100,100,300,200");
    HiddenWindows unwritable(ScratchFolder() + L"無い\\Hide.log");
    std::vector<std::wstring> errors;
    unwritable.errorLog = [&](const std::wstring& text) { errors.push_back(text); };
    unwritable.Proc_HideWindow(probe.Window(), L"見えたまま", L"VelmadoProbe",
                               {100, 100, 300, 200});
    EXPECT_TRUE(IsWindowVisible(probe.Window())) << "hidden without a record of it";
    EXPECT_TRUE(unwritable.Lists().List(hidden::kHiddenList).empty());
    EXPECT_FALSE(unwritable.InHideLog(probe.Window()));
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
} // namespace velmado::e2e
