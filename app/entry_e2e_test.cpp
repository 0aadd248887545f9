// The process entry: the kind of run, a single resident instance, the hand-off and the data folder.
#include "tests/e2e/harness.h"
#include "tests/e2e/rule_files.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace velmado::e2e {
namespace {

class EntryTest : public E2ETest {
protected:
    static std::wstring Velmado() { return BinFolder() + L"Velmado.exe"; }
};

TEST_F(EntryTest, AnInvalidOptionIsShownWithItsArgumentsAndEndsTheProgram) {
    const struct {
        const wchar_t* arguments;
        const wchar_t* message;
    } cases[] = {
        {L"/q", L"不正なオプションです。\n/q\n\n終了します。"},
        {L"/debug /Q", L"不正なオプションです。\n/debug\n/Q\n終了します。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.arguments));
        Process velmado = Process::Start(Velmado(), c.arguments);
        const HWND box = WaitForWindow(L"#32770", L"Velmado");
        ASSERT_NE(box, nullptr) << "no message box titled Velmado appeared";
        // The static control shows the CR LF line breaks as line breaks.
        std::wstring text = StaticTexts(box);
        std::erase(text, L'\r');
        EXPECT_EQ(text, c.message);
        EXPECT_EQ(FindWindowW(L"TTrayForm", L"Velmado"), nullptr) << "no main form may exist";
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(velmado.WaitExit());
    }
}

TEST_F(EntryTest, TheResidentProgramKeepsItsHiddenMainWindowAndDataFolder) {
    e2e::Velmado velmado = e2e::Velmado::Start();
    ASSERT_NE(velmado.Main(), nullptr);
    EXPECT_FALSE(IsWindowVisible(velmado.Main())) << Describe(velmado.Main());
    EXPECT_TRUE(velmado.Program().Running());
    const DWORD attributes = GetFileAttributesW(DataFolder().c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        << Utf8(DataFolder()) << " was not created";
}

TEST_F(EntryTest, ASecondStartWithoutArgumentsEndsAtOnce) {
    e2e::Velmado first = e2e::Velmado::Start();
    Process second = Process::Start(Velmado());
    EXPECT_TRUE(second.WaitExit());
    EXPECT_TRUE(first.Program().Running());
    EXPECT_EQ(FindWindowW(L"TTrayForm", L"Velmado"), first.Main())
        << "exactly the first main form stays";
}

TEST_F(EntryTest, OfResidentStartsInTheSameMomentExactlyOneStays) {
    std::vector<Process> starts;
    for (int i = 0; i < 3; ++i) {
        starts.push_back(Process::Start(Velmado()));
    }
    ASSERT_NE(WaitForWindow(L"TTrayForm", L"Velmado"), nullptr);
    // The others end without a window of their own.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return std::count_if(starts.begin(), starts.end(),
                                 [](const Process& p) { return p.Running(); }) == 1;
        },
        10s));
    const std::vector<HWND> windows = TopLevelWindows();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](HWND w) { return ClassName(w) == L"TTrayForm"; }),
              1);
}

TEST_F(EntryTest, ASecondStartHandsItsRuleFileToTheRunningInstance) {
    e2e::Velmado first = e2e::Velmado::Start();
    const std::wstring rules = ScratchFolder() + L"手渡し.IBK";
    std::ofstream(rules.c_str()) << "";
    Process second = Process::Start(Velmado(), L"\"" + rules + L"\"");
    EXPECT_TRUE(second.WaitExit());
    EXPECT_EQ(second.ExitCode(), 0u);
    EXPECT_TRUE(first.Program().Running());
}

// The probe's window stands in for the main window of an instance that has stopped answering:
// a second start with a file does not wait for it and says so in the error log.
TEST_F(EntryTest, ASecondStartDoesNotWaitForAHungInstance) {
    const Probe hung = Probe::Start(L"--class TTrayForm --caption Velmado");
    ASSERT_NE(hung.Window(), nullptr);
    ASSERT_EQ(hung.Request(L"hang 60000"), L"ok");
    ASSERT_TRUE(WaitUntil([&] { return IsHungAppWindow(hung.Window()) != FALSE; }, 10s));
    const std::wstring rules = ScratchFolder() + L"hung-instance.ibk";
    std::ofstream(rules.c_str()) << "";
    Process second = Process::Start(Velmado(), L"\"" + rules + L"\"");
    EXPECT_TRUE(second.WaitExit(20s));
    EXPECT_NE(ReadBytes(DataFolder() + L"Error.log").find("hung-instance.ibk"), std::string::npos);
}

TEST_F(EntryTest, TheRunningInstanceIgnoresMalformedHandOffs) {
    e2e::Velmado velmado = e2e::Velmado::Start();
    const HWND main = velmado.Main();
    ASSERT_NE(main, nullptr);
    // A text without its terminating NUL, a null payload, and an odd size.
    wchar_t unterminated[] = {L'C', L':', L'\\', L'x'};
    COPYDATASTRUCT hostile[] = {
        {0, sizeof(unterminated), unterminated},
        {0, 0, nullptr},
        {7, 3, unterminated},
    };
    for (COPYDATASTRUCT& data : hostile) {
        DWORD_PTR result = 1;
        EXPECT_TRUE(SendMessageTimeoutW(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                                        SMTO_ABORTIFHUNG, 5000, &result));
    }
    EXPECT_TRUE(velmado.Program().Running());
}

} // namespace
} // namespace velmado::e2e
