// What a run that was killed left changed on other programs' windows comes back: the next run
// takes over its logs at start and gives everything back at its normal end.
#include "tests/e2e/harness.h"

#include <fstream>

#include "tests/e2e/rule_files.h"
#include "tests/shellstub/shellstub_client.h"

namespace velmado::e2e {
namespace {

const std::wstring kNotepad = L"C:\\windows\\system32\\notepad.exe";

std::string Line(HWND window) {
    return std::to_string(reinterpret_cast<INT_PTR>(window)) + "\r\n";
}

// The log names the window, once the program has written it.
::testing::AssertionResult LogNames(const std::wstring& name, HWND window) {
    const std::string line = Line(window);
    if (WaitUntil([&] { return ReadBytes(DataFolder() + name).find(line) != std::string::npos; })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << name << " is \"" << ReadBytes(DataFolder() + name)
                                         << "\", without " << Describe(window);
}

using RecoveryTest = E2ETest;

TEST_F(RecoveryTest, WhatAKilledRunChangedIsGivenBackByTheNextRunsNormalEnd) {
    ShellStub stub = ShellStub::Start();
    const HWND taskbar = stub.Window(L"Shell_TrayWnd");
    ASSERT_NE(taskbar, nullptr);
    // With the mouse-button actions on, a window a rule made topmost stays so while it runs.
    WriteUtf16File(DataFolder() + L"Config.ini", L"[MouseHook]\r\nMouse=1\r\n");
    const std::wstring ruleFile =
        WriteRuleFile(L"回復.ibk", {{kNotepad, L"", L"", L"Notepad", L"半透明：0%"},
                                    {BinFolder() + L"probe.exe", L"手前の窓", L"全部", L"", L"通常",
                                     L"450", L"100", L"", L"", L"", L"", L"する"}});
    Velmado first = Velmado::Start(L"\"" + ruleFile + L"\"");
    Process notepad = Process::Start(kNotepad);
    const HWND editor =
        WaitForWindow([](HWND w) { return ClassName(w) == L"Notepad" && IsWindowVisible(w); });
    ASSERT_NE(editor, nullptr);
    Probe hidden = Probe::Start(L"--caption \"隠される窓\" --rect 100,100,300,200");
    Probe topmost = Probe::Start(L"--caption \"手前の窓\" --rect 450,100,300,200");

    ASSERT_TRUE(WaitUntil([&] { return Layered(editor); })) << "the rule made notepad translucent";
    ASSERT_TRUE(WaitUntil([&] { return Topmost(topmost.Window()); })) << "nor the probe topmost";
    ASSERT_NE(first.OpenWindowMenu(hidden), nullptr);
    first.Choose({'T'}); // "隠す(&T)"
    ASSERT_NE(first.OpenTrayMenu(), nullptr);
    // "タスクバー設定" > "半透明度" > "50%", from the bottom of the tray menu.
    std::vector<WORD> keys(9, VK_UP);
    keys.insert(keys.end(), {VK_RIGHT, VK_DOWN, VK_RIGHT});
    keys.insert(keys.end(), 10, VK_DOWN);
    for (const WORD key : keys) {
        TypeKeys({key});
    }
    first.Choose({VK_RETURN});
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(hidden.Window()); }));
    EXPECT_TRUE(WaitUntil([&] { return Layered(taskbar); }));
    EXPECT_TRUE(LogNames(L"Hide.log", hidden.Window()));
    EXPECT_TRUE(LogNames(L"Top.log", topmost.Window()));
    EXPECT_TRUE(LogNames(L"Trans.log", editor));
    EXPECT_TRUE(LogNames(L"Trans.log", taskbar));

    first.Program().Kill();
    // The next run has no rules that could change the windows again: only the logs know.
    WriteRuleFile(L"回復.ibk", {});
    Velmado second = Velmado::Start(L"\"" + ruleFile + L"\"");
    // Something changed by the new run does not drop what the killed run logged.
    Probe later = Probe::Start(L"--caption \"後で隠す窓\" --rect 150,350,300,200");
    ASSERT_NE(second.OpenWindowMenu(later), nullptr);
    second.Choose({'T'});
    ASSERT_TRUE(LogNames(L"Hide.log", later.Window()));
    EXPECT_TRUE(LogNames(L"Hide.log", hidden.Window()));
    EXPECT_TRUE(LogNames(L"Top.log", topmost.Window()));
    EXPECT_TRUE(LogNames(L"Trans.log", editor));
    EXPECT_FALSE(IsWindowVisible(hidden.Window())) << "given back at the end, not at the start";

    ASSERT_TRUE(second.EndSession());
    EXPECT_TRUE(IsWindowVisible(hidden.Window()));
    EXPECT_TRUE(IsWindowVisible(later.Window()));
    EXPECT_FALSE(Topmost(topmost.Window()));
    EXPECT_FALSE(Layered(editor));
    EXPECT_FALSE(Layered(taskbar));
    for (const wchar_t* log : {L"Hide.log", L"Top.log", L"Trans.log"}) {
        EXPECT_FALSE(FileExists(DataFolder() + log)) << Utf8(log);
    }
}

TEST_F(RecoveryTest, TheOneShotRunLeavesTheLogsAndTheirWindowsAlone) {
    Probe hidden = Probe::Start(L"--caption \"隠れた窓\" --rect 100,100,300,200 --hidden");
    Probe translucent = Probe::Start(L"--caption \"薄い窓\" --rect 450,100,300,200");
    const std::string logged = Line(hidden.Window());
    for (const wchar_t* log : {L"Hide.log", L"Top.log", L"Trans.log"}) {
        WriteUtf16File(DataFolder() + log, L""); // makes the folder
        std::ofstream((DataFolder() + log).c_str(), std::ios::binary) << logged;
    }
    const std::wstring ruleFile = WriteRuleFile(
        L"一回.ibk", {{BinFolder() + L"probe.exe", L"薄い窓", L"全部", L"", L"半透明：50%"}});
    Process once = Process::Start(BinFolder() + L"Velmado.exe", L"/Q \"" + ruleFile + L"\"");
    ASSERT_TRUE(once.WaitExit(10s));
    EXPECT_TRUE(Layered(translucent.Window())) << "the rule acted";
    EXPECT_FALSE(IsWindowVisible(hidden.Window()));
    for (const wchar_t* log : {L"Hide.log", L"Top.log", L"Trans.log"}) {
        EXPECT_EQ(ReadBytes(DataFolder() + log), logged) << Utf8(log);
    }
}

} // namespace
} // namespace velmado::e2e
