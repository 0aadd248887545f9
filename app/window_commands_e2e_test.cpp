// The window menu's commands as a user drives them: the menu opened over the window in front by a
// left click on the tray icon, its items chosen by their accelerators.
#include "tests/e2e/harness.h"

#include <fstream>
#include <iterator>

namespace velmado::e2e {
namespace {

std::string FileBytes(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class WindowCommandsTest : public E2ETest {
protected:
    void SetUp() override {
        E2ETest::SetUp();
        velmado_ = Velmado::Start();
    }

    HWND OpenWindowMenu(const Probe& probe) const { return velmado_.OpenWindowMenu(probe); }
    HWND OpenMenuFromTray(UINT down, UINT up) const { return velmado_.OpenMenuFromTray(down, up); }
    void Choose(std::initializer_list<WORD> keys) const { velmado_.Choose(keys); }

    Velmado velmado_;
};

TEST_F(WindowCommandsTest, ALeftHalfIsUndoneOnce) {
    Probe probe = Probe::Start(L"--caption \"半分\" --rect 100,100,400,300");
    const Rect before{100, 100, 400, 300};
    ASSERT_NE(OpenWindowMenu(probe), nullptr);
    Choose({'B', '3'}); // "位置と大きさ(&B)" > "左1/2(&3)"
    const Rect screen = WindowRectOf(GetDesktopWindow());
    EXPECT_TRUE(WindowRectIs(probe.Window(), {0, 0, screen.width / 2, screen.height}));

    ASSERT_NE(OpenWindowMenu(probe), nullptr);
    Choose({'D'}); // "元に戻す(&D) - 左1/2"
    EXPECT_TRUE(WindowRectIs(probe.Window(), before));

    // Nothing left to undo: choosing the item again leaves the window where the user put it.
    MoveWindow(probe.Window(), 300, 250, 400, 300, TRUE);
    ASSERT_NE(OpenWindowMenu(probe), nullptr);
    Choose({'D'});
    EXPECT_EQ(WindowRectOf(probe.Window()), (Rect{300, 250, 400, 300}));
}

TEST_F(WindowCommandsTest, TranslucencyIsGivenBackAndItsLogDeletedAtLogOff) {
    Probe probe = Probe::Start(L"--caption \"半透明\" --rect 100,100,400,300");
    ASSERT_NE(OpenWindowMenu(probe), nullptr);
    // "半透明(&H)" opens on 100 %; 50 % is ten steps down.
    Choose({'H', VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN,
            VK_DOWN, VK_RETURN});
    const std::wstring opacity =
        L"opacity " + std::to_wstring(reinterpret_cast<INT_PTR>(probe.Window()));
    EXPECT_EQ(probe.Request(opacity), L"1 131 2") << "layered, alpha of 50 %, by alpha";
    const std::wstring log = DataFolder() + L"Trans.log";
    EXPECT_EQ(FileBytes(log), std::to_string(reinterpret_cast<INT_PTR>(probe.Window())) + "\r\n");

    ASSERT_TRUE(velmado_.EndSession());
    EXPECT_EQ(probe.Request(opacity).substr(0, 5), L"0 255") << "opaque again";
    EXPECT_FALSE(FileExists(log));
}

TEST_F(WindowCommandsTest, APlaceTheUserLeftIsOfferedByTheHistoryAlsoAfterARestart) {
    Probe probe = Probe::Start(L"--caption \"履歴\" --rect 100,100,400,300");
    ASSERT_TRUE(velmado_.WaitTicks(1));
    probe.Raise(EVENT_SYSTEM_MOVESIZESTART); // the user starts dragging it
    ASSERT_TRUE(velmado_.WaitTicks(1));
    MoveWindow(probe.Window(), 500, 400, 400, 300, TRUE);
    ASSERT_NE(OpenWindowMenu(probe), nullptr);
    Choose({'Y', '1'}); // "履歴(&Y)" > "(100,100) - (400,300)(&1)"
    EXPECT_TRUE(WindowRectIs(probe.Window(), {100, 100, 400, 300}));

    // The place it left came first in the history, which survives the restart and serves every
    // window of the same program and class.
    ASSERT_TRUE(velmado_.EndSession());
    EXPECT_NE(FileBytes(DataFolder() + L"History.xml").find("<Count Type=\"9\">1</Count>"),
              std::string::npos);
    velmado_ = Velmado::Start();
    Probe later = Probe::Start(L"--caption \"後の窓\" --rect 300,250,200,150");
    ASSERT_NE(OpenWindowMenu(later), nullptr);
    Choose({'Y', '1'});
    EXPECT_TRUE(WindowRectIs(later.Window(), {500, 400, 400, 300}));
    ASSERT_NE(OpenWindowMenu(later), nullptr);
    Choose({'Y', '3'}); // the place it just left went on top
    EXPECT_TRUE(WindowRectIs(later.Window(), {100, 100, 400, 300}));
}

TEST_F(WindowCommandsTest, StartingAgainOffersTheArgumentsAndStartsASecondProgram) {
    Probe probe = Probe::Start(L"--caption \"もう一度\" --rect 120,120,300,200");
    ASSERT_NE(OpenWindowMenu(probe), nullptr);
    TypeKeys({'J'}); // "多重起動(&J)"
    const HWND question = WaitForWindow(L"#32770", L"Velmado - 確認", 5s);
    ASSERT_NE(question, nullptr) << "no question about the arguments";
    const std::wstring text = StaticTexts(question);
    EXPECT_EQ(text.find(L"オプションを付加しますか？"), 0u) << Utf8(text);
    EXPECT_NE(text.find(L"--caption"), std::wstring::npos) << Utf8(text);
    PostMessageW(question, WM_COMMAND, IDYES, 0);
    const auto twins = [] {
        int count = 0;
        for (const HWND window : TopLevelWindows()) {
            count += IsWindowVisible(window) && WindowText(window) == L"もう一度";
        }
        return count;
    };
    EXPECT_TRUE(WaitUntil([&] { return twins() == 2; }, 10s)) << "no second program";
}

TEST_F(WindowCommandsTest, ADamagedHistoryIsLoggedAndLeftWhileTheProgramWorks) {
    ASSERT_TRUE(velmado_.EndSession());
    const std::wstring history = DataFolder() + L"History.xml";
    const std::string damaged = "<root><Window><Count Type=\"9\">3";
    {
        std::ofstream out(history.c_str(), std::ios::binary);
        out << damaged;
    }
    velmado_ = Velmado::Start();
    EXPECT_NE(FileBytes(DataFolder() + L"Error.log").find("History.xml"), std::string::npos);
    Probe probe = Probe::Start(L"--caption \"壊れた履歴\" --rect 100,100,400,300");
    ASSERT_NE(OpenWindowMenu(probe), nullptr);
    Choose({'S', '1'}); // "大きさ(&S)" > "縦に最大化(&1)"
    const Rect screen = WindowRectOf(GetDesktopWindow());
    EXPECT_TRUE(WindowRectIs(probe.Window(), {100, 0, 400, screen.height}));
    ASSERT_TRUE(velmado_.EndSession());
    EXPECT_EQ(FileBytes(history), damaged) << "nothing to save in its place";
}

TEST_F(WindowCommandsTest, NewWindowsAreMaximisedWhenTheOptionIsOn) {
    ASSERT_NE(OpenMenuFromTray(WM_RBUTTONDOWN, WM_RBUTTONUP), nullptr);
    Choose({VK_DOWN, VK_DOWN, VK_RETURN}); // "起動したウィンドウを最大化", with one monitor
    Probe probe = Probe::Start(L"--caption \"大きくなる窓\" --rect 100,100,400,300");
    EXPECT_TRUE(WaitUntil([&] { return IsZoomed(probe.Window()) != FALSE; }));
    // A window without a maximise box stays as it is.
    const HWND fixed =
        probe.Create(L"--caption \"固定の窓\" --style 00C80000 --rect 150,150,300,200");
    ASSERT_TRUE(velmado_.WaitTicks(2));
    EXPECT_FALSE(IsZoomed(fixed));
}

// On the two monitors (0,0)-(1280,1024) and (1280,0)-(2304,768) a window keeps its place and size
// in proportion to the work areas.
class MultiMonitorWindowCommands : public WindowCommandsTest {
protected:
    static bool OnSecondMonitor(HWND window) { return WindowRectOf(window).left >= 1280; }
};

TEST_F(MultiMonitorWindowCommands, TheMonitorEntriesMoveTheWindowKeepingItsPlace) {
    Probe probe = Probe::Start(L"--caption \"移る窓\" --rect 100,100,400,300");
    ASSERT_NE(OpenWindowMenu(probe), nullptr);
    Choose({'1', '2'}); // "モニタ #1 [(0,0)-(1280,1024)](&1)" > "#2 [(1280,0)-(2304,768)](&2)"
    EXPECT_TRUE(WindowRectIs(probe.Window(), {1360, 75, 320, 225}));
    ASSERT_NE(OpenWindowMenu(probe), nullptr);
    Choose({'2', '1'}); // now "モニタ #2 ...(&2)" > "#1 ...(&1)"
    EXPECT_TRUE(WindowRectIs(probe.Window(), {100, 100, 400, 300}));
}

TEST_F(MultiMonitorWindowCommands, TheTrayMovesAllWindowsToOneMonitorAndSwapsTheTwo) {
    Probe first = Probe::Start(L"--caption \"一つ目\" --rect 100,100,400,300");
    const HWND second = first.Create(L"--caption \"二つ目\" --rect 1380,100,400,300");
    Process notepad = Process::Start(L"C:\\windows\\system32\\notepad.exe");
    const HWND editor =
        WaitForWindow([](HWND w) { return ClassName(w) == L"Notepad" && IsWindowVisible(w); }, 10s);
    ASSERT_NE(editor, nullptr) << "notepad showed no window";
    MoveWindow(editor, 200, 150, 500, 400, TRUE);
    velmado_.Settle();

    // "全てのウィンドウを指定モニタに移動" > "#2 [(1280,0)-(2304,768)](&1)"
    ASSERT_NE(OpenMenuFromTray(WM_RBUTTONDOWN, WM_RBUTTONUP), nullptr);
    Choose({VK_DOWN, VK_DOWN, VK_RIGHT, '1'});
    EXPECT_TRUE(WindowRectIs(first.Window(), {1360, 75, 320, 225}));
    EXPECT_TRUE(WindowRectIs(second, {1380, 100, 400, 300})) << "already there";
    EXPECT_TRUE(WaitUntil([&] { return OnSecondMonitor(editor); })) << Describe(editor);

    // "モニタ#1と#2のウィンドウを入れ替え": all three now on the second monitor go to the first.
    ASSERT_NE(OpenMenuFromTray(WM_RBUTTONDOWN, WM_RBUTTONUP), nullptr);
    Choose({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
    EXPECT_TRUE(WindowRectIs(first.Window(), {100, 100, 400, 300}));
    EXPECT_TRUE(WindowRectIs(second, {125, 133, 500, 400}));
    EXPECT_TRUE(WaitUntil([&] { return !OnSecondMonitor(editor); })) << Describe(editor);
}

TEST_F(MultiMonitorWindowCommands, ANewWindowGoesToTheMonitorUnderTheCursor) {
    ASSERT_NE(OpenMenuFromTray(WM_RBUTTONDOWN, WM_RBUTTONUP), nullptr);
    Choose({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}); // "起動したウィンドウを…モニタに移動"
    SetCursorPos(1600, 300);
    Probe probe = Probe::Start(L"--caption \"新しい窓\" --rect 100,100,400,300");
    EXPECT_TRUE(WindowRectIs(probe.Window(), {1360, 75, 320, 225}));
}

} // namespace
} // namespace velmado::e2e
