// What the program hides and gives back, driven as a user would: the window menu's "隠す(&T)",
// the tray menu's hidden-window commands and list, minimising to the tray, the dual desktop, the
// hide log after an abnormal end, and the close that shows everything again.
#include "tests/e2e/harness.h"

#include <shellapi.h>

#include <algorithm>
#include <fstream>

#include "tests/e2e/rule_files.h"
#include "tests/shellstub/shellstub_client.h"

namespace velmado::e2e {
namespace {

// The tray menu's "隠したウィンドウ" submenu and its items, from the top.
constexpr std::initializer_list<WORD> kShowList = {VK_DOWN, VK_DOWN,  VK_DOWN,
                                                   VK_DOWN, VK_RIGHT, VK_RETURN};
constexpr std::initializer_list<WORD> kHideAll = {VK_DOWN,  VK_DOWN, VK_DOWN,  VK_DOWN,
                                                  VK_RIGHT, VK_DOWN, VK_RETURN};
constexpr std::initializer_list<WORD> kShowAll = {VK_DOWN,  VK_DOWN, VK_DOWN, VK_DOWN,
                                                  VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN};
constexpr std::initializer_list<WORD> kRecover = {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN,  VK_RIGHT,
                                                  VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN};
// "オプション" > "デュアルデスクトップを使用", from the bottom of the tray menu.
constexpr std::initializer_list<WORD> kDualDeskTopOption = {VK_UP, VK_UP,    VK_UP,   VK_UP,
                                                            VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN};

std::string Handles(std::initializer_list<HWND> windows) {
    std::string lines;
    for (const HWND window : windows) {
        lines += std::to_string(reinterpret_cast<INT_PTR>(window)) + "\r\n";
    }
    return lines;
}

std::wstring HideLog() {
    return DataFolder() + L"Hide.log";
}

// The log names these windows, once the program has written it after hiding them.
::testing::AssertionResult HideLogIs(std::initializer_list<HWND> windows) {
    const std::string expected = Handles(windows);
    std::string seen;
    if (WaitUntil([&] { return (seen = ReadBytes(HideLog())) == expected; })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "Hide.log is \"" << seen << "\", not \"" << expected << "\"";
}

bool AllHidden(std::initializer_list<HWND> windows) {
    return WaitUntil([&] {
        for (const HWND window : windows) {
            if (IsWindowVisible(window)) {
                return false;
            }
        }
        return true;
    });
}

bool AllShown(std::initializer_list<HWND> windows) {
    return WaitUntil([&] {
        for (const HWND window : windows) {
            if (!IsWindowVisible(window)) {
                return false;
            }
        }
        return true;
    });
}

// The probe's program shows its window again and activates it, as Windows reports it.
void ShowByItself(const Probe& probe, HWND window = nullptr) {
    probe.Show(SW_SHOW, window);
    probe.Foreground(window);
    probe.Raise(EVENT_SYSTEM_FOREGROUND, window);
}

// A Wine program's window once it shows.
HWND ShownWindowOf(const std::wstring& className) {
    return WaitForWindow([&](HWND w) { return ClassName(w) == className && IsWindowVisible(w); });
}

// The lines of the hidden-window form's list.
std::vector<std::wstring> ListLines(HWND form) {
    std::vector<std::wstring> lines;
    const HWND list = FindWindowExW(form, nullptr, L"ListBox", nullptr);
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring line(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)), L' ');
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
        lines.push_back(line);
    }
    return lines;
}

using HiddenWindowsTest = E2ETest;

TEST_F(HiddenWindowsTest, HideHideAllAndShowAllWorkOnProbesNotepadAndRegedit) {
    Velmado velmado = Velmado::Start();
    Process notepad = Process::Start(L"C:\\windows\\system32\\notepad.exe");
    Process regedit = Process::Start(L"C:\\windows\\regedit.exe");
    const HWND editor = ShownWindowOf(L"Notepad");
    const HWND registry = ShownWindowOf(L"RegEdit_RegEdit");
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(registry, nullptr);
    velmado.Settle(); // both have come up and taken the foreground in turn
    Probe probe = Probe::Start(L"--caption \"隠れる窓\" --rect 100,100,300,200");
    const HWND second = probe.Create(L"--caption \"二つ目\" --rect 150,150,300,200");

    // "隠す(&T)" on the probe: hidden, listed and logged.
    ASSERT_NE(velmado.OpenWindowMenu(probe), nullptr);
    velmado.Choose({'T'});
    ASSERT_TRUE(AllHidden({probe.Window()}));
    EXPECT_TRUE(HideLogIs({probe.Window()}));

    // The list shows it; Enter shows the selected window again.
    ASSERT_NE(velmado.OpenTrayMenu(), nullptr);
    velmado.Choose(kShowList);
    const HWND form =
        WaitForWindow([](HWND w) { return ClassName(w) == L"THideForm" && IsWindowVisible(w); });
    ASSERT_NE(form, nullptr) << "the list did not show";
    EXPECT_EQ(WindowText(form), L"Velmado - 隠したウィンドウの一覧");
    const std::vector<std::wstring> lines = ListLines(form);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], BinFolder() + L"probe.exe 【隠れる窓】");
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == form; }));
    TypeKeys({VK_RETURN});
    EXPECT_TRUE(AllShown({probe.Window()}));
    EXPECT_TRUE(WaitUntil([&] { return ListLines(form).empty(); }));

    // "全て隠す" takes every other program's window, "全て表示" brings them all back.
    ASSERT_NE(velmado.OpenTrayMenu(), nullptr);
    velmado.Choose(kHideAll);
    EXPECT_TRUE(AllHidden({probe.Window(), second, editor, registry}));
    EXPECT_TRUE(IsWindowVisible(form)) << "the program's own form stays";
    EXPECT_GE(ListLines(form).size(), 4u);
    ASSERT_NE(velmado.OpenTrayMenu(), nullptr);
    velmado.Choose(kShowAll);
    EXPECT_TRUE(AllShown({probe.Window(), second, editor, registry}));

    EXPECT_TRUE(velmado.EndSession());
    EXPECT_FALSE(FileExists(HideLog()));
}

TEST_F(HiddenWindowsTest, AWindowThatItsProgramShowsAgainLeavesTheListAndTheLog) {
    Probe probe = Probe::Start(L"--caption \"戻る窓\" --rect 100,100,300,200");
    Velmado velmado = Velmado::Start();
    ASSERT_NE(velmado.OpenWindowMenu(probe), nullptr);
    velmado.Choose({'T'});
    ASSERT_TRUE(AllHidden({probe.Window()}));
    ShowByItself(probe);
    EXPECT_TRUE(WaitUntil([] { return !FileExists(HideLog()); }))
        << "the log still names the window";
    probe.Show(SW_HIDE);
    EXPECT_TRUE(velmado.EndSession());
    EXPECT_FALSE(IsWindowVisible(probe.Window())) << "the close showed a window it no longer hid";
}

TEST_F(HiddenWindowsTest, ARuleHidesItsWindowIntoTheListAndTheCloseShowsIt) {
    const std::wstring rules = WriteRuleFile(
        L"hide.ibk", {{BinFolder() + L"probe.exe", L"規則で隠す", L"全部", L"", L"隠す"}});
    Probe probe = Probe::Start(L"--caption \"規則で隠す\" --rect 100,100,300,200");
    Velmado velmado = Velmado::Start(L"\"" + rules + L"\"");
    ASSERT_TRUE(AllHidden({probe.Window()}));
    EXPECT_TRUE(HideLogIs({probe.Window()}));
    EXPECT_TRUE(velmado.EndSession());
    EXPECT_TRUE(AllShown({probe.Window()}));
    EXPECT_FALSE(FileExists(HideLog()));
}

TEST_F(HiddenWindowsTest, WindowsLeftHiddenByAnAbnormalEndAreKeptShownAndFinallyForgotten) {
    Probe probe = Probe::Start(L"--caption \"一\" --rect 100,100,300,200");
    const HWND second = probe.Create(L"--caption \"二\" --rect 150,150,300,200");
    const HWND third = probe.Create(L"--caption \"三\" --rect 200,200,300,200");
    Velmado first = Velmado::Start();
    ASSERT_NE(first.OpenWindowMenu(probe), nullptr);
    first.Choose({'T'});
    probe.Foreground(second);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == second; }));
    ASSERT_NE(first.OpenMenuFromTray(WM_LBUTTONDOWN, WM_LBUTTONUP), nullptr);
    first.Choose({'T'});
    ASSERT_TRUE(AllHidden({probe.Window(), second}));
    ASSERT_TRUE(HideLogIs({probe.Window(), second}));
    first.Program().Kill();

    // A line that is no number, and a window that is visible again, do not survive the start.
    probe.Show(SW_SHOW, second);
    const std::string log = ReadBytes(HideLog()) + "壊れた行\r\n";
    std::ofstream(HideLog().c_str(), std::ios::binary) << log;
    Velmado next = Velmado::Start();
    probe.Foreground(third);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == third; }));
    ASSERT_NE(next.OpenMenuFromTray(WM_LBUTTONDOWN, WM_LBUTTONUP), nullptr);
    next.Choose({'T'});
    ASSERT_TRUE(AllHidden({third}));
    EXPECT_TRUE(HideLogIs({probe.Window(), third}));

    // The recovery command shows every window the log names and deletes it.
    ASSERT_NE(next.OpenTrayMenu(), nullptr);
    next.Choose(kRecover);
    EXPECT_TRUE(AllShown({probe.Window(), third}));
    EXPECT_FALSE(FileExists(HideLog()));

    // Hidden again and ended hard; the next run's normal end shows it and deletes the log.
    ASSERT_NE(next.OpenWindowMenu(probe), nullptr);
    next.Choose({'T'});
    ASSERT_TRUE(AllHidden({probe.Window()}));
    ASSERT_TRUE(WaitUntil(
        [&] { return ReadBytes(HideLog()).find(Handles({probe.Window()})) != std::string::npos; }));
    next.Program().Kill();
    Velmado last = Velmado::Start();
    EXPECT_TRUE(last.EndSession());
    EXPECT_TRUE(AllShown({probe.Window()}));
    EXPECT_FALSE(FileExists(HideLog()));
}

TEST_F(HiddenWindowsTest, TheCursorRestingAtTheEdgeFacingTheOtherDesktopSwitchesToIt) {
    WriteUtf16File(DataFolder() + L"Config.ini",
                   L"[DualDeskTop]\r\nEnable=1\r\nCursor=1\r\nTime=500\r\n");
    Probe probe = Probe::Start(L"--caption \"左の窓\" --rect 100,100,300,200");
    Velmado velmado = Velmado::Start();
    const int width = GetSystemMetrics(SM_CXSCREEN);
    SetCursorPos(width - 1, 300);
    ASSERT_TRUE(AllHidden({probe.Window()})) << "desktop 2 lies to the right";
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, width / 8) << "the cursor enters desktop 2 at its left";
    // Desktop 1 lies to the left: the right edge leads nowhere now.
    SetCursorPos(width - 1, 300);
    ASSERT_TRUE(velmado.WaitTicks(4));
    EXPECT_FALSE(IsWindowVisible(probe.Window()));
    SetCursorPos(0, 300);
    EXPECT_TRUE(AllShown({probe.Window()}));
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, width - width / 8);
    EXPECT_TRUE(velmado.EndSession());
}

// The shell stand-in records the notification icons; it starts before the program.
class TrayIconsTest : public E2ETest {
protected:
    void SetUp() override {
        E2ETest::SetUp();
        shell_ = ShellStub::Start();
    }

    // The id of the icon added with this tip after the first `after` requests; 0 for none.
    unsigned IconWithTip(const std::wstring& tip, std::size_t after = 0) const {
        unsigned id = 0;
        WaitUntil([&] {
            const std::vector<IconRequest> requests = shell_.IconRequests();
            for (std::size_t i = after; i < requests.size(); ++i) {
                if (requests[i].message == NIM_ADD && requests[i].tip == tip) {
                    id = requests[i].id;
                }
            }
            return id != 0;
        });
        return id;
    }

    bool IconDeleted(unsigned id, std::size_t after = 0) const {
        return WaitUntil([&] {
            const std::vector<IconRequest> requests = shell_.IconRequests();
            for (std::size_t i = after; i < requests.size(); ++i) {
                if (requests[i].message == NIM_DELETE && requests[i].id == id) {
                    return true;
                }
            }
            return false;
        });
    }

    static void Click(const Velmado& velmado, unsigned id, UINT down, UINT up) {
        PostTrayMouse(velmado.TrayIcons(), down, id);
        PostTrayMouse(velmado.TrayIcons(), up, id);
    }

    ShellStub shell_;
};

TEST_F(TrayIconsTest, AMarkedProgramGoesToItsOwnIconWhenMinimisedAndTheMarkSurvivesARestart) {
    Probe probe = Probe::Start(L"--caption \"トレイの窓\" --rect 100,100,300,200");
    Velmado velmado = Velmado::Start();
    ASSERT_NE(velmado.OpenWindowMenu(probe), nullptr);
    velmado.Choose({'I'}); // "最小化でタスクトレイ(&I)"

    probe.Raise(EVENT_SYSTEM_MINIMIZESTART);
    ASSERT_TRUE(AllHidden({probe.Window()}));
    const unsigned icon = IconWithTip(L"トレイの窓");
    ASSERT_NE(icon, 0u) << "no icon for the window";
    EXPECT_TRUE(HideLogIs({probe.Window()}));
    // Without "…クリックで表示" a left click does nothing and a right click brings it back.
    Click(velmado, icon, WM_LBUTTONDOWN, WM_LBUTTONUP);
    ASSERT_TRUE(velmado.WaitTicks(2));
    EXPECT_FALSE(IsWindowVisible(probe.Window()));
    Click(velmado, icon, WM_RBUTTONDOWN, WM_RBUTTONUP);
    EXPECT_TRUE(AllShown({probe.Window()}));
    EXPECT_TRUE(IconDeleted(icon));

    // The menu shows the mark: choosing the item again takes it away, and once more puts it back.
    ASSERT_NE(velmado.OpenWindowMenu(probe), nullptr);
    velmado.Choose({'I'});
    probe.Raise(EVENT_SYSTEM_MINIMIZESTART);
    ASSERT_TRUE(velmado.WaitTicks(2));
    EXPECT_TRUE(IsWindowVisible(probe.Window())) << "an unmarked program's window stays";
    ASSERT_NE(velmado.OpenWindowMenu(probe), nullptr);
    velmado.Choose({'I'});
    EXPECT_TRUE(velmado.EndSession());
    const std::wstring saved = ReadUtf16File(DataFolder() + L"MinimizeTray.ini");
    EXPECT_NE(saved.find(L"Program=" + BinFolder() + L"probe.exe,VelmadoProbe"), std::wstring::npos)
        << Utf8(saved);

    // After a restart the mark still holds; the close brings the window back.
    Velmado again = Velmado::Start();
    const std::size_t before = shell_.IconRequests().size();
    probe.Raise(EVENT_SYSTEM_MINIMIZESTART);
    ASSERT_TRUE(AllHidden({probe.Window()}));
    EXPECT_TRUE(again.EndSession());
    EXPECT_TRUE(AllShown({probe.Window()}));
    EXPECT_TRUE(IconDeleted(IconWithTip(L"トレイの窓", before), before));
}

TEST_F(TrayIconsTest, TheWindowMenuSendsAWindowToTheTrayAndItsIconGoesWhenTheWindowDoes) {
    Probe probe = Probe::Start(L"--caption \"一時の窓\" --rect 100,100,300,200");
    const HWND other = probe.Create(L"--caption \"閉じる窓\" --rect 150,150,300,200");
    Velmado velmado = Velmado::Start();
    ASSERT_NE(velmado.OpenWindowMenu(probe), nullptr);
    velmado.Choose({'E'}); // "タスクトレイに最小化(&E)"
    ASSERT_TRUE(AllHidden({probe.Window()}));
    const unsigned icon = IconWithTip(L"一時の窓");
    ASSERT_NE(icon, 0u);
    // Its program shows it again: the icon goes at the next processing edge.
    ShowByItself(probe);
    EXPECT_TRUE(IconDeleted(icon));

    probe.Foreground(other);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other; }));
    ASSERT_NE(velmado.OpenMenuFromTray(WM_LBUTTONDOWN, WM_LBUTTONUP), nullptr);
    velmado.Choose({'E'});
    const unsigned closing = IconWithTip(L"閉じる窓");
    ASSERT_NE(closing, 0u);
    const std::size_t before = shell_.IconRequests().size();
    probe.Request(L"destroy " + std::to_wstring(reinterpret_cast<INT_PTR>(other)));
    EXPECT_TRUE(IconDeleted(closing, before)) << "the icon of a closed window stayed";
}

TEST_F(TrayIconsTest, SwappingTheDualDesktopTwiceRestoresEveryWindowAndTurningItOffShowsAll) {
    WriteUtf16File(DataFolder() + L"Config.ini", L"[DualDeskTop]\r\nEnable=1\r\n");
    Probe probe = Probe::Start(L"--caption \"普通\" --rect 100,100,300,200");
    const HWND maximized = probe.Create(L"--caption \"最大\" --maximized");
    const HWND minimized = probe.Create(L"--caption \"最小\" --minimized");
    const WINDOWPLACEMENT before = probe.Placement(minimized);
    Velmado velmado = Velmado::Start();
    const unsigned icon = IconWithTip(L"Velmado - デュアルデスクトップ");
    ASSERT_NE(icon, 0u) << "no desktop icon";

    Click(velmado, icon, WM_LBUTTONDOWN, WM_LBUTTONUP);
    ASSERT_TRUE(AllHidden({probe.Window(), maximized, minimized}));
    const HWND opened = probe.Create(L"--caption \"二の窓\" --rect 400,300,200,150");

    // A right click lists the hidden desktop's windows; there the icon is set to double clicks.
    Click(velmado, icon, WM_RBUTTONDOWN, WM_RBUTTONUP);
    const HWND form =
        WaitForWindow([](HWND w) { return ClassName(w) == L"THideForm" && IsWindowVisible(w); });
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(WindowText(form), L"Velmado - デュアルデスクトップマネージャー [1のウィンドウ]");
    const std::vector<std::wstring> lines = ListLines(form);
    for (const wchar_t* caption : {L"【普通】", L"【最大】", L"【最小】"}) {
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [&](const std::wstring& line) { return line.ends_with(caption); }),
                  lines.end())
            << Utf8(caption);
    }
    SendMessageW(FindWindowExW(form, nullptr, L"Button", L"ダブルクリック"), BM_CLICK, 0, 0);
    Click(velmado, icon, WM_LBUTTONDOWN, WM_LBUTTONUP);
    ASSERT_TRUE(velmado.WaitTicks(2));
    EXPECT_FALSE(IsWindowVisible(probe.Window())) << "a single click no longer switches";
    for (const UINT event : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
        PostTrayMouse(velmado.TrayIcons(), event, icon);
    }
    ASSERT_TRUE(AllShown({probe.Window(), maximized, minimized}));
    EXPECT_TRUE(AllHidden({opened})) << "the window opened on desktop 2 stays there";
    EXPECT_EQ(WindowRectOf(probe.Window()), (Rect{100, 100, 300, 200}));
    EXPECT_TRUE(IsZoomed(maximized));
    EXPECT_TRUE(IsIconic(minimized));
    EXPECT_EQ(probe.Placement(minimized).showCmd, before.showCmd);
    EXPECT_EQ(WindowText(form), L"Velmado - デュアルデスクトップマネージャー [2のウィンドウ]")
        << "the open list follows the switch";

    // Off: both sets show, the list and the icon go.
    ASSERT_NE(velmado.OpenTrayMenu(), nullptr);
    velmado.Choose(kDualDeskTopOption);
    EXPECT_TRUE(AllShown({probe.Window(), maximized, minimized, opened}));
    EXPECT_TRUE(IconDeleted(icon));
    EXPECT_FALSE(IsWindowVisible(form));
    EXPECT_TRUE(velmado.EndSession());
    EXPECT_NE(ReadUtf16File(DataFolder() + L"Config.ini").find(L"Tray=1"), std::wstring::npos);
}

} // namespace
} // namespace velmado::e2e
