// Display changes and profiles in the real program. Wine sends no WM_DISPLAYCHANGE of its own and
// its monitors cannot change while it runs: on the two-monitor display the program is first shown
// the primary monitor alone through the screen model's seam, then both, and the test sends the
// message itself.
#include "storage/win/text_files.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/rule_files.h"
#include "workarea/work_area_model.h"

namespace velmado::e2e {
namespace {

constexpr wchar_t kSimulation[] = L"VELMADO_SIMULATED_WORK_AREAS";
const common::Rect kPrimary{0, 0, 1280, 1024};
const common::Rect kSecond{1280, 0, 2304, 768};

std::wstring Quoted(const std::wstring& path) {
    return L"\"" + path + L"\"";
}

// A rule that places the probe's windows of this caption.
std::wstring RuleFilePlacing(const std::wstring& name, const std::wstring& caption, int left) {
    return WriteRuleFile(name, {{ProbePath(), caption, L"全部", L"", L"通常", std::to_wstring(left),
                                 L"120", L"300", L"200"}});
}

// The monitor's switch as WorkArea.ini keeps it (true where it was never written).
bool StoredSwitch(int index, const common::Rect& bounds) {
    return storage::LoadIniFile(DataFolder() + L"WorkArea.ini")
        .ReadBool(workarea::MonitorSectionName(index, {bounds, bounds}), L"Enabled", true);
}

// Types a path into the open file dialog of that title and accepts it.
void ChooseFile(const std::wstring& title, const std::wstring& path) {
    const HWND dialog = WaitForWindow(L"#32770", title, 5s);
    ASSERT_NE(dialog, nullptr) << "no dialog " << Utf8(title);
    HWND name = GetDlgItem(dialog, 0x480); // edt1
    if (name == nullptr) {
        name = GetDlgItem(dialog, 0x47c); // cmb13
    }
    ASSERT_NE(name, nullptr) << "no file name field";
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_TRUE(WaitUntil([&] { return IsWindow(dialog) == FALSE; })) << "the dialog stayed";
}

class MultiMonitorDisplayChangeTest : public E2ETest {
protected:
    void SetUp() override {
        E2ETest::SetUp();
        if (GetSystemMetrics(SM_CMONITORS) < 2) {
            GTEST_SKIP() << "needs two monitors (tools/wine-session.sh --monitors 2)";
        }
        simulation_ = ScratchFolder() + L"monitors.txt";
        SetEnvironmentVariableW(kSimulation, simulation_.c_str());
        Attach("0,0,1280,1024\r\n");
    }
    void TearDown() override {
        SetEnvironmentVariableW(kSimulation, nullptr);
        E2ETest::TearDown();
    }

    // The monitors the program sees from now on; empty text: all of them.
    void Attach(const std::string& monitors) const {
        ASSERT_TRUE(storage::WriteFileAtomic(simulation_, monitors));
    }
    // The second monitor comes, and the message that tells it.
    void AttachSecondMonitor() const {
        Attach("");
        PostMessageW(velmado_.Main(), WM_DISPLAYCHANGE, 32, MAKELPARAM(2304, 1024));
    }

    std::wstring simulation_;
    Velmado velmado_;
};

TEST_F(MultiMonitorDisplayChangeTest, TheConfirmationCountsDownAndTheProgramStartsAfreshOnce) {
    WriteUtf16File(DataFolder() + L"Config.ini",
                   L"[DispDialogTime]\r\nTime=0\r\nDisp=1\r\n[HotKey]\r\nHide=Shift+Ctrl+H\r\n");
    velmado_ = Velmado::Start({}, 10s, SimulatedProgram());
    Probe probe = Probe::Start(L"--caption \"移る窓\" --rect 100,100,400,300");

    // Only the colour depth changed: nothing happens.
    PostMessageW(velmado_.Main(), WM_DISPLAYCHANGE, 16, MAKELPARAM(1280, 1024));
    ASSERT_TRUE(velmado_.WaitTicks(3)) << "the main timer stopped";
    EXPECT_EQ(velmado_.Reinitializations(), 0);

    AttachSecondMonitor();
    const HWND dialog = WaitForWindow(L"#32770", L"Velmado - (2秒)", 5s);
    ASSERT_NE(dialog, nullptr) << "no confirmation";
    EXPECT_NE(StaticTexts(dialog).find(L"モニタ表示の状態が安定したら[OK]をクリックしてください。"),
              std::wstring::npos);
    EXPECT_TRUE(WaitUntil([&] { return WindowText(dialog) == L"Velmado - (1秒)"; }, 3s))
        << "the title did not count down";
    EXPECT_TRUE(WaitUntil([&] { return IsWindow(dialog) == FALSE; }, 4s))
        << "OK was not pressed at the end";
    ASSERT_TRUE(WaitUntil([&] { return velmado_.Reinitializations() == 1; }));
    ASSERT_TRUE(velmado_.WaitTicks(2)) << "the main timer runs again";
    EXPECT_EQ(velmado_.Reinitializations(), 1);

    // The event hook is back, and the window menu offers the new monitor.
    const int starts = velmado_.MoveSizeStarts();
    probe.Raise(EVENT_SYSTEM_MOVESIZESTART);
    EXPECT_TRUE(WaitUntil([&] { return velmado_.MoveSizeStarts() > starts; }));
    probe.Raise(EVENT_SYSTEM_MOVESIZEEND);
    ASSERT_NE(velmado_.OpenWindowMenu(probe), nullptr);
    velmado_.Choose({'1', '2'}); // "モニタ #1 [...](&1)" > "#2 [(1280,0)-(2304,768)](&2)"
    EXPECT_TRUE(WindowRectIs(probe.Window(), {1360, 75, 320, 225}));

    // The hotkeys are registered again.
    probe.Foreground();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == probe.Window(); }));
    TypeXKeys("shift+ctrl+h");
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(probe.Window()) == FALSE; }))
        << "the hide hotkey did nothing after the re-initialization";
}

TEST_F(MultiMonitorDisplayChangeTest, ASecondChangeDuringTheWaitClosesTheFirstConfirmation) {
    WriteUtf16File(DataFolder() + L"Config.ini", L"[DispDialogTime]\r\nTime=0\r\nDisp=1\r\n");
    velmado_ = Velmado::Start({}, 10s, SimulatedProgram());
    AttachSecondMonitor();
    const HWND first = WaitForWindow(L"#32770", L"Velmado - (2秒)", 5s);
    ASSERT_NE(first, nullptr) << "no confirmation";

    Attach("0,0,1280,1024\r\n");
    PostMessageW(velmado_.Main(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 1024));
    const HWND second = WaitForWindow(
        [&](HWND window) {
            return window != first && ClassName(window) == L"#32770" &&
                   WindowText(window).starts_with(L"Velmado - (");
        },
        5s);
    ASSERT_NE(second, nullptr) << "no confirmation of the second change";
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(first) == FALSE; }, 1500ms))
        << "the first stayed open";
    // Each change ends with its own re-initialization, the later one first.
    ASSERT_TRUE(WaitUntil([&] { return velmado_.Reinitializations() == 2; }, 6s));
    EXPECT_FALSE(IsWindow(second));
    ASSERT_TRUE(velmado_.WaitTicks(2)) << "the main timer runs again";
    EXPECT_EQ(velmado_.Reinitializations(), 2);
}

TEST_F(MultiMonitorDisplayChangeTest, TheProfileOfTwoMonitorsTakesOverWhenTheSecondArrives) {
    const std::wstring rules = RuleFilePlacing(L"二台.ibk", L"規則の窓", 200);
    const std::wstring profile = ScratchFolder() + L"二台.pwm";
    WriteUtf16File(profile, L"[WindowFile]\r\nFile=" + rules +
                                L"\r\n[Monitor]\r\nWorkArea0=1\r\nWorkArea1=0\r\n");
    WriteUtf16File(DataFolder() + L"AutoProfile.ini",
                   L"[Profile]\r\n1=指定無し\r\n2=" + profile + L"\r\n");
    WriteUtf16File(DataFolder() + L"Config.ini",
                   L"[Start]\r\nReStart=3\r\n[DispDialogTime]\r\nTime=0\r\nDisp=0\r\n");
    velmado_ = Velmado::Start({}, 10s, SimulatedProgram());
    Probe before = Probe::Start(L"--caption \"規則の窓\" --rect 10,10,250,150");
    ASSERT_TRUE(velmado_.WaitTicks(2));
    EXPECT_EQ(WindowRectOf(before.Window()), (Rect{10, 10, 250, 150})) << "no rule yet";

    AttachSecondMonitor();
    EXPECT_EQ(WaitForWindow(L"#32770", L"Velmado - (2秒)", 1s), nullptr) << "no confirmation";
    ASSERT_TRUE(WaitUntil([&] { return velmado_.Reinitializations() == 1; }, 6s));
    EXPECT_TRUE(WindowRectIs(before.Window(), {200, 120, 300, 200}))
        << "the profile's rule file acts on every window afresh";
    EXPECT_FALSE(StoredSwitch(1, kSecond)) << "the second monitor's own work area is off";
    EXPECT_TRUE(StoredSwitch(0, kPrimary));

    ASSERT_TRUE(velmado_.EndSession());
    const std::vector<std::wstring> recent =
        storage::LoadListFromFile(DataFolder() + L"ProfileMRU.ini");
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.front(), profile) << "the applied profile heads the recent profiles";
}

class ProfileTest : public E2ETest {
protected:
    // "プロファイル" is the seventh item of the tray menu on one monitor.
    void OpenProfileMenu() const {
        ASSERT_NE(velmado_.OpenTrayMenu(), nullptr);
        TypeKeys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT});
    }
    // Hands a file over as a second start does.
    static void HandOver(const std::wstring& path) {
        Process second = Process::Start(BinFolder() + L"Velmado.exe", Quoted(path));
        EXPECT_TRUE(second.WaitExit()) << "the second start did not end";
    }
    // A new window of the rule's caption, where the rule puts it when its file is current.
    ::testing::AssertionResult RulePlaces(Probe& probe, bool placed) const {
        const HWND window = probe.Create(L"--caption \"規則の窓\" --rect 10,10,250,150");
        if (placed) {
            return WindowRectIs(window, {600, 120, 300, 200});
        }
        if (!velmado_.WaitTicks(3)) {
            return ::testing::AssertionFailure() << "the main timer stopped";
        }
        return WindowRectIs(window, {10, 10, 250, 150}, 0ms);
    }

    Velmado velmado_;
};

TEST_F(ProfileTest, ASavedProfileLoadsAlikeFromTheTrayTheCommandLineAndAHandOff) {
    const std::wstring rules = RuleFilePlacing(L"右寄せ.ibk", L"規則の窓", 600);
    const std::wstring profile = ScratchFolder() + L"保存した.pwm";
    velmado_ = Velmado::Start(Quoted(rules));
    Probe probe = Probe::Start(L"--caption \"ほかの窓\" --rect 10,10,200,150");

    OpenProfileMenu();
    TypeKeys({VK_RETURN}); // no recent profile yet: "保存" comes first
    ChooseFile(L"Velmado - プロファイルを保存", profile);
    std::wstring saved;
    EXPECT_TRUE(WaitUntil([&] { // written once the dialog has gone
        saved = ReadUtf16File(profile);
        return !saved.empty();
    })) << "no profile written";
    EXPECT_NE(saved.find(L"[WindowFile]\r\nFile=" + rules + L"\r\n"), std::wstring::npos)
        << Utf8(saved);
    EXPECT_NE(saved.find(L"[Monitor]\r\nWorkArea0=1\r\n"), std::wstring::npos) << Utf8(saved);

    // Away to the default rule file, and back through "読込".
    HandOver(DataFolder() + L"Window.ibk");
    EXPECT_TRUE(RulePlaces(probe, false));
    OpenProfileMenu();
    TypeKeys({VK_DOWN, VK_DOWN, VK_RETURN}); // past the recent profile and "保存"
    ChooseFile(L"Velmado - プロファイルを開く", profile);
    EXPECT_TRUE(RulePlaces(probe, true));

    // Away again, and back by a second start with the profile.
    HandOver(DataFolder() + L"Window.ibk");
    EXPECT_TRUE(RulePlaces(probe, false));
    HandOver(profile);
    EXPECT_TRUE(RulePlaces(probe, true));

    // The recent profile outlives the program, and its entry applies it.
    HandOver(DataFolder() + L"Window.ibk");
    ASSERT_TRUE(velmado_.EndSession());
    velmado_ = Velmado::Start();
    EXPECT_TRUE(RulePlaces(probe, false));
    OpenProfileMenu();
    velmado_.Choose({'0'}); // "保存した(&0)"
    EXPECT_TRUE(RulePlaces(probe, true));
    ASSERT_TRUE(velmado_.EndSession());

    // A first start with the profile.
    velmado_ = Velmado::Start(Quoted(profile));
    EXPECT_TRUE(RulePlaces(probe, true));
}

} // namespace
} // namespace velmado::e2e
