// The work areas at work in the real program: windows held inside their monitor's work area,
// snapping and the inertial move at the end of a drag (the probe raises the start and end that
// Wine does not report), the settings dialog driven from the tray menu, the question about a
// changed system work area, and a monitor switched off from the tray menu.
#include <chrono>

#include "storage/win/text_files.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/rule_files.h"
#include "tests/shellstub/shellstub_client.h"
#include "workarea/win/snap_form.h"
#include "workarea/work_area_model.h"

namespace velmado::e2e {
namespace {

constexpr wchar_t kSimulatedWorkAreas[] = L"VELMADO_SIMULATED_WORK_AREAS";

class WorkAreaTest : public E2ETest {
protected:
    void StartVelmado() {
        velmado_ = Velmado::Start({}, 10s, program_);
        icons_ = velmado_.TrayIcons();
        ASSERT_NE(icons_, nullptr) << "no tray icon window";
    }

    // The tray menu opened by a right click on the icon; the keys choose in it.
    void ChooseFromTrayMenu(std::initializer_list<WORD> keys) const {
        PostTrayMouse(icons_, WM_RBUTTONDOWN);
        PostTrayMouse(icons_, WM_RBUTTONUP);
        ASSERT_NE(OpenMenuOf(velmado_.Id()), nullptr) << "the tray menu did not open";
        TypeKeys(keys);
        ASSERT_TRUE(WaitUntil([&] { return OpenMenuOf(velmado_.Id(), 0ms) == nullptr; }))
            << "the menu stayed open";
    }

    // A drag as the system reports it: the start, the window moved, the end.
    void Drag(const Probe& probe, const Rect& to) const {
        const int starts = velmado_.MoveSizeStarts();
        probe.Raise(EVENT_SYSTEM_MOVESIZESTART);
        ASSERT_TRUE(WaitUntil([&] { return velmado_.MoveSizeStarts() > starts; }, 5s, 5ms));
        MoveWindow(probe.Window(), to.left, to.top, to.width, to.height, TRUE);
        probe.Raise(EVENT_SYSTEM_MOVESIZEEND);
    }

    static Rect Screen() { return WindowRectOf(GetDesktopWindow()); }

    Velmado velmado_;
    HWND icons_ = nullptr;
    std::wstring program_; // the build's own program unless a test needs another
};

TEST_F(WorkAreaTest, WindowsThatStickOutComeBackInsideAndATallOneFillsTheHeight) {
    StartVelmado();
    Probe probe = Probe::Start(L"--caption \"はみ出す窓\" --rect -200,100,400,300");
    EXPECT_TRUE(WindowRectIs(probe.Window(), {0, 100, 400, 300}));
    const HWND tall = probe.Create(L"--caption \"高い窓\" --rect 300,-50,400,1300");
    EXPECT_TRUE(WindowRectIs(tall, {300, 0, 400, Screen().height}));

    Process notepad = Process::Start(L"C:\\windows\\system32\\notepad.exe");
    const HWND editor = WaitForWindow(
        [&](HWND w) { return ClassName(w) == L"Notepad" && IsWindowVisible(w) != FALSE; });
    ASSERT_NE(editor, nullptr) << "notepad showed no window";
    velmado_.Settle();
    const Rect before = WindowRectOf(editor);
    MoveWindow(editor, -before.width / 2, 150, before.width, before.height, TRUE);
    // Another window appears: the pass that follows looks at every window.
    probe.Create(L"--caption \"次の窓\" --rect 500,500,200,150");
    EXPECT_TRUE(WindowRectIs(editor, {0, 150, before.width, before.height}));
}

TEST_F(WorkAreaTest, AMoveEndingWithinTheSnapRangeOfAnEdgeSnapsToIt) {
    StartVelmado();
    Probe probe = Probe::Start(L"--caption \"吸着\" --rect 300,200,400,300");
    velmado_.Settle();
    Drag(probe, {20, 200, 400, 300});
    EXPECT_TRUE(WindowRectIs(probe.Window(), {0, 200, 400, 300})) << "20 px inside";
    MoveWindow(probe.Window(), 300, 200, 400, 300, TRUE);
    Drag(probe, {40, 200, 400, 300});
    ASSERT_TRUE(velmado_.WaitTicks(2));
    EXPECT_EQ(WindowRectOf(probe.Window()), (Rect{40, 200, 400, 300})) << "40 px inside stays";
}

TEST_F(WorkAreaTest, AQuickDragGoesOnByFourTimesItsDistance) {
    WriteUtf16File(DataFolder() + L"WorkArea.ini", L"[Snap]\r\nMoveWindowSpeed=1\r\n");
    StartVelmado();
    Probe probe = Probe::Start(L"--caption \"慣性\" --rect 200,300,400,300");
    velmado_.Settle();
    const auto started = std::chrono::steady_clock::now();
    Drag(probe, {300, 300, 400, 300});
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_LT(took, 200ms) << "the drag took too long to count as quick";
    EXPECT_TRUE(WindowRectIs(probe.Window(), {700, 300, 400, 300}));
}

TEST_F(WorkAreaTest, TheDialogSetsAMonitorsAreaThatHoldsWindowsAfterARestart) {
    StartVelmado();
    // "作業領域の監視設定" > "設定"
    ChooseFromTrayMenu({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN,
                        VK_DOWN, VK_RETURN});
    const HWND dialog = WaitForWindow(
        [&](HWND w) { return ClassName(w) == L"TSnapForm" && IsWindowVisible(w) != FALSE; });
    ASSERT_NE(dialog, nullptr) << "the dialog did not open";
    EXPECT_EQ(WindowText(dialog), L"Velmado - 作業領域の監視設定");
    TypeKeys({'W'}, {VK_MENU}); // "[作業領域(&W)]"
    const auto edit = [&](int id) { return GetDlgItem(dialog, id); };
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(edit(workarea::SnapForm::kEditTop)); }));
    SendMessageW(edit(workarea::SnapForm::kEditTop), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"60"));
    SendMessageW(edit(workarea::SnapForm::kEditLeft), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"100"));
    TypeKeys({'O'}, {VK_MENU}); // "適用(&O)"
    TypeKeys({'X'}, {VK_MENU}); // "閉じる(&X)"
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(dialog) == FALSE; })) << "still open";

    ASSERT_TRUE(velmado_.EndSession());
    const Rect screen = Screen();
    const std::wstring section = workarea::MonitorSectionName(
        0, {{0, 0, screen.width, screen.height}, {0, 0, screen.width, screen.height}});
    const storage::IniDocument ini = storage::LoadIniFile(DataFolder() + L"WorkArea.ini");
    EXPECT_EQ(ini.ReadInteger(section, L"Top", 0), 60);
    EXPECT_EQ(ini.ReadInteger(section, L"Left", 0), 100);
    EXPECT_EQ(ini.ReadInteger(section, L"Right", 0), screen.width);

    StartVelmado();
    Probe probe = Probe::Start(L"--caption \"領域の中\" --rect 20,30,400,300");
    EXPECT_TRUE(WindowRectIs(probe.Window(), {100, 60, 400, 300}));
}

// The system's work area never changes here: the tests' own build of the program is shown another
// one.
class WorkAreaQuestionTest : public WorkAreaTest {
protected:
    void SetUp() override {
        WorkAreaTest::SetUp();
        program_ = SimulatedProgram();
        simulation_ = ScratchFolder() + L"work-areas.txt";
        SetEnvironmentVariableW(kSimulatedWorkAreas, simulation_.c_str());
    }
    void TearDown() override {
        SetEnvironmentVariableW(kSimulatedWorkAreas, nullptr);
        WorkAreaTest::TearDown();
    }
    std::wstring simulation_;
};

TEST_F(WorkAreaQuestionTest, AChangedSystemWorkAreaIsAskedAboutAndAnsweredNoAfterTenSeconds) {
    WriteUtf16File(DataFolder() + L"WorkArea.ini", L"[Message]\r\nEnabled=1\r\n");
    StartVelmado();
    Probe probe = Probe::Start(L"--caption \"手前\" --rect 200,200,400,300");
    probe.Foreground();
    velmado_.Settle();

    const Rect screen = Screen();
    const std::string line =
        "0,0," + std::to_string(screen.width) + "," + std::to_string(screen.height) + "=0,0," +
        std::to_string(screen.width) + "," + std::to_string(screen.height - 40) + "\r\n";
    ASSERT_TRUE(storage::WriteFileAtomic(simulation_, line));
    const HWND form = FindWindowW(L"TSnapForm", nullptr);
    ASSERT_NE(form, nullptr);
    SendMessageTimeoutW(form, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0, SMTO_ABORTIFHUNG, 5000,
                        nullptr);
    const HWND question = WaitForWindow(L"#32770", L"Velmado - 作業領域の確認", 5s);
    ASSERT_NE(question, nullptr) << "no question";
    const auto shown = std::chrono::steady_clock::now();
    const std::wstring text = StaticTexts(question);
    EXPECT_NE(text.find(L"作業領域の大きさに変更がありました。"), std::wstring::npos) << Utf8(text);
    EXPECT_NE(text.find(L"[作業領域] [(0,0)-(" + std::to_wstring(screen.height - 40) + L"," +
                        std::to_wstring(screen.width) + L")]"),
              std::wstring::npos)
        << Utf8(text);

    ASSERT_TRUE(WaitUntil([&] { return IsWindow(question) == FALSE; }, 15s))
        << "the question was not answered";
    const auto open = std::chrono::steady_clock::now() - shown;
    EXPECT_GE(open, 9s);
    EXPECT_FALSE(IsWindowVisible(form)) << "answered No: no dialog";
    EXPECT_TRUE(velmado_.WaitTicks(2)) << "the main timer runs again";
}

class MultiMonitorWorkAreaTest : public WorkAreaTest {
protected:
    void SetUp() override {
        WorkAreaTest::SetUp();
        if (GetSystemMetrics(SM_CMONITORS) < 2) {
            GTEST_SKIP() << "needs two monitors (tools/wine-session.sh --monitors 2)";
        }
    }
};

TEST_F(MultiMonitorWorkAreaTest, WindowsLeaveAMonitorSwitchedOffFromTheTrayMenu) {
    ShellStub shell = ShellStub::Start();
    StartVelmado();
    Probe probe = Probe::Start(L"--caption \"右の窓\" --rect 1400,100,300,200");
    const HWND maximised =
        probe.Create(L"--caption \"右の最大化\" --rect 1500,150,300,200 --maximized");
    ASSERT_TRUE(IsZoomed(maximised));
    velmado_.Settle();
    // "作業領域の監視設定" (ninth with two monitors) > "モニタ別作業領域の有効／無効" > "#2"
    ChooseFromTrayMenu({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN,
                        VK_DOWN, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN});
    // The next pass (here for a new window) takes the windows to the primary monitor
    // (0,0)-(1280,1024).
    probe.Create(L"--caption \"次の窓\" --rect 100,100,200,150");
    EXPECT_TRUE(WindowRectIs(probe.Window(), {980, 100, 300, 200}));
    EXPECT_TRUE(WaitUntil([&] {
        return IsZoomed(maximised) && MonitorFromWindow(maximised, MONITOR_DEFAULTTONULL) ==
                                          MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    })) << "maximised again on the primary monitor";

    PostTrayMouse(icons_, WM_MOUSEMOVE);
    EXPECT_TRUE(WaitUntil([&] {
        return shell.Request(L"tray-log").find(L"【モニター】\\r\\n#1:有効 #2:無効 ") !=
               std::wstring::npos;
    })) << "the tooltip tells each monitor's switch";

    ASSERT_TRUE(velmado_.EndSession());
    const storage::IniDocument ini = storage::LoadIniFile(DataFolder() + L"WorkArea.ini");
    EXPECT_FALSE(
        ini.ReadBool(workarea::MonitorSectionName(1, {{1280, 0, 2304, 768}, {1280, 0, 2304, 768}}),
                     L"Enabled", true));
}

// Three monitors: (0,0)-(1280,1024) primary, (1280,0)-(2304,768) and (2304,0)-(3104,600).
class ThreeMonitorWorkAreaTest : public WorkAreaTest {
protected:
    void SetUp() override {
        WorkAreaTest::SetUp();
        if (GetSystemMetrics(SM_CMONITORS) < 3) {
            GTEST_SKIP() << "needs three monitors (tools/wine-session.sh --monitors 3)";
        }
    }
};

TEST_F(ThreeMonitorWorkAreaTest, AMonitorSwitchedOffInTheFileIsOffLimitsFromTheStart) {
    const common::Rect third{2304, 0, 3104, 600};
    const common::Rect second{1280, 0, 2304, 768};
    WriteUtf16File(DataFolder() + L"WorkArea.ini",
                   L"[" + workarea::MonitorSectionName(2, {third, third}) + L"]\r\nEnabled=0\r\n[" +
                       workarea::MonitorSectionName(1, {second, second}) +
                       L"]\r\nTop=40\r\nBottom=768\r\nLeft=1280\r\nRight=2304\r\n");
    ShellStub shell = ShellStub::Start();
    StartVelmado();
    Probe probe = Probe::Start(L"--caption \"三番目の窓\" --rect 2500,100,300,200");
    EXPECT_TRUE(WindowRectIs(probe.Window(), {980, 100, 300, 200})) << "to the primary monitor";
    // The second monitor keeps its own area: a window at its top goes below the 40 pixels.
    const HWND high = probe.Create(L"--caption \"二番目の窓\" --rect 1500,10,300,200");
    EXPECT_TRUE(WindowRectIs(high, {1500, 40, 300, 200}));
    PostTrayMouse(icons_, WM_MOUSEMOVE);
    EXPECT_TRUE(WaitUntil([&] {
        return shell.Request(L"tray-log").find(L"#1:有効 #2:有効 #3:無効 ") != std::wstring::npos;
    }));
}

} // namespace
} // namespace velmado::e2e
