// Starting a program again from the window menu, on the probe: the question comes first, and the
// file-system redirection of a 32-bit build is switched off for the start alone, never across the
// question's message loop, where the rest of the program would run with it off.
#include "commands/win/window_state_commands.h"

#include "common/win/handles.h"
#include "common/win/wow64.h"
#include "tests/e2e/harness.h"

namespace velmado::e2e {
namespace {

// What the question found when it showed: whether redirection was off meanwhile.
struct Question {
    bool shown = false;
    bool redirectionOff = false;
};
Question g_question;

// Answers "いいえ" to the question about the arguments, once it shows.
void CALLBACK AnswerNo(HWND, UINT, UINT_PTR, DWORD) {
    const HWND question = FindWindowW(L"#32770", L"Velmado - 確認");
    if (question == nullptr || g_question.shown) {
        return;
    }
    g_question = {.shown = true, .redirectionOff = win::RedirectionOffHere()};
    PostMessageW(question, WM_COMMAND, IDNO, 0);
}

// The probe window started without arguments by the command, once it shows.
HWND StartedAgain(DWORD before) {
    return WaitForWindow([before](HWND window) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        return process != before && ClassName(window) == L"VelmadoProbe" &&
               WindowText(window) == L"Probe";
    });
}

void EndProcessOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const win::UniqueHandle handle(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, process));
    if (handle) {
        TerminateProcess(handle.get(), 0);
        WaitForSingleObject(handle.get(), 5000);
    }
}

class StartAgainTest : public E2ETest {};

TEST_F(StartAgainTest, TheQuestionComesWithRedirectionOnAndTheStartAfterIt) {
    const struct {
        const char* name;
        void (*command)(HWND owner, const commands::TargetWindow& target);
    } kCommands[] = {{"start again", commands::StartAgain},
                     {"start again as administrator", commands::StartAgainElevated},
                     {"close, then start as administrator", commands::CloseAndStartElevated}};
    for (const auto& c : kCommands) {
        SCOPED_TRACE(c.name);
        Probe probe = Probe::Start(L"--caption 再起動の窓"); // arguments the question offers
        ASSERT_NE(probe.Window(), nullptr);
        commands::TargetWindow target;
        target.window = probe.Window();
        target.program = BinFolder() + L"probe.exe";
        g_question = {};
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerNo);
        c.command(nullptr, target);
        KillTimer(nullptr, timer);
        EXPECT_TRUE(g_question.shown);
        EXPECT_FALSE(g_question.redirectionOff);
        EXPECT_FALSE(win::RedirectionOffHere()) << "switched back after the start";
        const HWND again = StartedAgain(probe.Program().Id());
        ASSERT_NE(again, nullptr) << "the program was not started again without its arguments";
        EndProcessOf(again);
    }
}

} // namespace
} // namespace velmado::e2e
