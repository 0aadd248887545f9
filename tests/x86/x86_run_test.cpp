// The 32-bit program at work on a 32-bit window, as a user meets it: the one-shot run places the
// window by its rule and ends; the resident run hides the window in front by its hotkey, names it
// in Hide.log, and shows it again at its normal end.
#include "tests/e2e/harness.h"
#include "tests/e2e/rule_files.h"

namespace velmado::e2e {
namespace {

// A 32-bit process starts in about a second under emulation, several times that on a busy
// machine.
constexpr Duration kEmulated = 60s;

using X86RunTest = E2ETest;

TEST_F(X86RunTest, TheOneShotRunPlacesTheWindowByItsRuleAndEnds) {
    Probe probe = Probe::Start(L"--caption \"一回の窓\" --rect 10,10,200,150", kEmulated);
    const std::wstring rules =
        WriteRuleFile(L"一回.ibk", {{BinFolder() + L"probe.exe", L"一回の窓", L"全部", L"", L"通常",
                                     L"300", L"200", L"420", L"300"}});
    Process velmado = Process::Start(BinFolder() + L"Velmado.exe", L"/Q \"" + rules + L"\"");
    ASSERT_TRUE(velmado.WaitExit(kEmulated)) << "the one-shot run did not end";
    EXPECT_EQ(velmado.ExitCode(), 0u);
    EXPECT_TRUE(WindowRectIs(probe.Window(), {300, 200, 420, 300}));
}

TEST_F(X86RunTest, TheHideHotkeyHidesTheWindowInFrontUntilTheNormalEnd) {
    WriteUtf16File(DataFolder() + L"Config.ini", L"[HotKey]\r\nHide=Shift+Ctrl+H\r\n");
    // The pointer comes to rest first, over the backdrop that takes the X keys: a 32-bit window
    // handles the X events of its own mapping late, and Wine raises it then, which must be over
    // before the hotkey looks for the window in front.
    XMouse("mousemove 1200 800");
    Velmado velmado = Velmado::Start({}, kEmulated);
    Probe probe = Probe::Start(L"--caption \"隠れる窓\" --rect 100,100,300,200", kEmulated);
    const Rect before = WindowRectOf(probe.Window());
    probe.Foreground();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == probe.Window(); }));

    TypeXKeys("shift+ctrl+h");
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(probe.Window()); }, kEmulated))
        << Describe(probe.Window()) << " was not hidden";
    const std::wstring log = DataFolder() + L"Hide.log";
    const std::string logged = std::to_string(reinterpret_cast<INT_PTR>(probe.Window())) + "\r\n";
    std::string seen;
    EXPECT_TRUE(WaitUntil([&] { return (seen = ReadBytes(log)) == logged; }))
        << "Hide.log is \"" << seen << "\", not \"" << logged << "\"";

    ASSERT_TRUE(velmado.EndSession(kEmulated)) << "the program did not end";
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(probe.Window()) != FALSE; }))
        << Describe(probe.Window()) << " stayed hidden";
    EXPECT_EQ(WindowRectOf(probe.Window()), before);
    EXPECT_EQ(GetFileAttributesW(log.c_str()), INVALID_FILE_ATTRIBUTES) << "Hide.log was kept";
}

} // namespace
} // namespace velmado::e2e
