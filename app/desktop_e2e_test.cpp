// The desktop as a user keeps it: icon positions saved per screen size and put back, window
// layouts saved and restored, the taskbar hidden or translucent, and the icon view switches,
// all against the shell stand-in and driven through the tray menu.
#include "tests/e2e/harness.h"

#include <commctrl.h>

#include <algorithm>

#include "storage/win/text_files.h"
#include "tests/e2e/rule_files.h"
#include "tests/shellstub/shellstub_client.h"

namespace velmado::e2e {
namespace {

// "デスクトップのアイコン設定" > "位置の保存／復元" > an item, from the bottom of the tray menu.
std::vector<WORD> IconItem(int downs) {
    std::vector<WORD> keys(7, VK_UP);
    keys.insert(keys.end(), {VK_RIGHT, VK_RIGHT});
    keys.insert(keys.end(), static_cast<std::size_t>(downs), VK_DOWN);
    keys.push_back(VK_RETURN);
    return keys;
}
const std::vector<WORD> kIconRestore = IconItem(0);
const std::vector<WORD> kIconSave = IconItem(3);
const std::vector<WORD> kIconDefaultRestore = IconItem(5);

// "デスクトップのウィンドウの位置と大きさ設定" > an item, from the bottom of the tray menu.
std::vector<WORD> LayoutItem(std::initializer_list<WORD> keys) {
    std::vector<WORD> path(8, VK_UP);
    path.push_back(VK_RIGHT);
    path.insert(path.end(), keys);
    return path;
}
const std::vector<WORD> kLayoutSave = LayoutItem({VK_DOWN, VK_DOWN, VK_RETURN});
const std::vector<WORD> kLayoutRecent0 = LayoutItem({VK_RIGHT, VK_RETURN});

// "タスクバー設定" > "表示／非表示", and "半透明度" > the item of a percentage.
const std::vector<WORD> kTaskbarShowHide = {VK_UP, VK_UP, VK_UP, VK_UP,    VK_UP,    VK_UP,
                                            VK_UP, VK_UP, VK_UP, VK_RIGHT, VK_RETURN};
std::vector<WORD> TaskbarOpacity(int percent) {
    std::vector<WORD> keys(9, VK_UP);
    keys.insert(keys.end(), {VK_RIGHT, VK_DOWN, VK_RIGHT});
    keys.insert(keys.end(), static_cast<std::size_t>((100 - percent) / 5), VK_DOWN);
    keys.push_back(VK_RETURN);
    return keys;
}
// "デスクトップのアイコン設定" > "非表示" / "小さく表示".
const std::vector<WORD> kIconsHidden = {VK_UP, VK_UP, VK_UP,    VK_UP,   VK_UP,
                                        VK_UP, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN};
const std::vector<WORD> kSmallIcons = {VK_UP, VK_UP,    VK_UP,   VK_UP,   VK_UP,    VK_UP,
                                       VK_UP, VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN};
// "スクリーンセーバー設定" > "モニタの電源を切る(&M)".
const std::vector<WORD> kMonitorsOff = {VK_UP, VK_UP,    VK_UP,   VK_UP,   VK_UP,
                                        VK_UP, VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN};

void Choose(const Velmado& velmado, const std::vector<WORD>& keys) {
    ASSERT_NE(velmado.OpenTrayMenu(), nullptr);
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        TypeKeys({keys[i]});
    }
    velmado.Choose({keys.back()});
}

std::wstring IconIni() {
    return DataFolder() + L"Icon.ini";
}

std::wstring ScreenSection() {
    return std::to_wstring(GetSystemMetrics(SM_CXVIRTUALSCREEN)) + L"x" +
           std::to_wstring(GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

::testing::AssertionResult IconsAre(const ShellStub& stub, const std::vector<StubIcon>& expected) {
    std::vector<StubIcon> seen;
    if (WaitUntil([&] { return (seen = stub.Icons()) == expected; })) {
        return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure() << "icons:";
    for (const StubIcon& icon : seen) {
        failure << " " << ::testing::PrintToString(icon);
    }
    return failure;
}

using DesktopIconsTest = E2ETest;

TEST_F(DesktopIconsTest, SavedPositionsComeBackAfterTheIconsWereShuffled) {
    ShellStub stub = ShellStub::Start(L"--desktop");
    Velmado velmado = Velmado::Start();
    const std::vector<StubIcon> original = stub.Icons();
    ASSERT_EQ(original.size(), 5u);

    Choose(velmado, kIconSave);
    ASSERT_TRUE(
        WaitUntil([] { return GetFileAttributesW(IconIni().c_str()) != INVALID_FILE_ATTRIBUTES; }));
    EXPECT_EQ(ReadBytes(IconIni()).substr(0, 2), "\xFF\xFE") << "a new file is UTF-16";
    const storage::IniDocument ini = storage::LoadIniFile(IconIni());
    const std::wstring section = ScreenSection();
    EXPECT_EQ(ini.ReadInteger(section, L"Count", 0), 5);
    for (std::size_t i = 0; i < original.size(); ++i) {
        const std::wstring n = std::to_wstring(i);
        EXPECT_EQ(ini.ReadString(section, L"Capion" + n, L""), original[i].caption);
        EXPECT_EQ(ini.ReadInteger(section, L"X" + n, -1), original[i].x);
        EXPECT_EQ(ini.ReadInteger(section, L"Y" + n, -1), original[i].y);
    }

    // Everything elsewhere; the two icons named alike trade places.
    for (int i = 0; i < 3; ++i) {
        stub.MoveIcon(i, 500 + 40 * i, 300);
    }
    stub.MoveIcon(3, original[4].x, original[4].y);
    stub.MoveIcon(4, original[3].x, original[3].y);
    ASSERT_NE(stub.Icons(), original);

    Choose(velmado, kIconRestore);
    EXPECT_TRUE(IconsAre(stub, original));
}

TEST_F(DesktopIconsTest, TheSetOfTheScreenSizeIsRestoredAtStartAndTheDefaultOnRequest) {
    ShellStub stub = ShellStub::Start(L"--desktop");
    const std::vector<StubIcon> original = stub.Icons();
    ASSERT_EQ(original.size(), 5u);
    // The current size's set moves ごみ箱 and メモ.txt; ドキュメント is saved at (0, 0) and the
    // first Project off every monitor, so both stay. Another size's set is never used.
    WriteUtf16File(IconIni(),
                   L"[640x480]\r\nCount=1\r\nCapion0=ごみ箱\r\nX0=7\r\nY0=7\r\n"
                   L"[" +
                       ScreenSection() +
                       L"]\r\nCount=4\r\n"
                       L"Capion0=メモ.txt\r\nX0=400\r\nY0=40\r\n"
                       L"Capion1=ごみ箱\r\nX1=300\r\nY1=40\r\n"
                       L"Capion2=ドキュメント\r\nX2=0\r\nY2=0\r\n"
                       L"Capion3=Project\r\nX3=-30000\r\nY3=20\r\n"
                       L"[Default]\r\nCount=1\r\nCapion0=ドキュメント\r\nX0=60\r\nY0=60\r\n");
    WriteUtf16File(DataFolder() + L"Config.ini", L"[DeskTopIcon]\r\nStart=1\r\n");

    Velmado velmado = Velmado::Start();
    std::vector<StubIcon> expected = original;
    expected[0] = {L"ごみ箱", 300, 40};
    expected[2] = {L"メモ.txt", 400, 40};
    EXPECT_TRUE(IconsAre(stub, expected));

    Choose(velmado, kIconDefaultRestore);
    expected[1] = {L"ドキュメント", 60, 60};
    EXPECT_TRUE(IconsAre(stub, expected));
}

TEST_F(DesktopIconsTest, AFailedReadLeavesIconIniAsItWas) {
    ShellStub stub = ShellStub::Start(); // no desktop icon view
    const std::wstring saved =
        L"[" + ScreenSection() + L"]\r\nCount=1\r\nCapion0=ごみ箱\r\nX0=5\r\nY0=6\r\n";
    WriteUtf16File(IconIni(), saved);
    const std::string before = ReadBytes(IconIni());
    Velmado velmado = Velmado::Start();

    Choose(velmado, kIconSave);
    EXPECT_TRUE(WaitUntil([] {
        return ReadBytes(DataFolder() + L"Error.log").find("Icon.ini") != std::string::npos;
    })) << "the failure is logged";
    EXPECT_EQ(ReadBytes(IconIni()), before);
}

// The program's question now open, its text, answered with `answer` (IDYES, IDNO).
::testing::AssertionResult Answer(const Velmado& velmado, const std::wstring& expected,
                                  int answer) {
    const HWND box = WaitForWindow([&](HWND w) {
        DWORD process = 0;
        GetWindowThreadProcessId(w, &process);
        return process == velmado.Id() && ClassName(w) == L"#32770" && IsWindowVisible(w) &&
               WindowText(w) == L"Velmado - 確認";
    });
    if (box == nullptr) {
        return ::testing::AssertionFailure() << "no question for \"" << Utf8(expected) << "\"";
    }
    const std::wstring text = StaticTexts(box);
    PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(answer), 0);
    WaitUntil([&] { return !IsWindow(box); });
    if (text.find(expected) == std::wstring::npos) {
        return ::testing::AssertionFailure() << "the question reads \"" << Utf8(text) << "\"";
    }
    return ::testing::AssertionSuccess();
}

HWND WindowCaptioned(const std::wstring& caption) {
    return WaitForWindow([&](HWND w) { return IsWindowVisible(w) && WindowText(w) == caption; });
}

using DesktopLayoutTest = E2ETest;

TEST_F(DesktopLayoutTest, ALayoutComesBackAndAClosedProgramIsStartedAgainWithItsArguments) {
    Velmado velmado = Velmado::Start();
    Process notepad = Process::Start(L"C:\\windows\\system32\\notepad.exe");
    const HWND editor =
        WaitForWindow([](HWND w) { return ClassName(w) == L"Notepad" && IsWindowVisible(w); });
    ASSERT_NE(editor, nullptr);
    SetWindowPos(editor, nullptr, 200, 150, 500, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    Probe stays = Probe::Start(L"--caption \"残る窓\" --rect 60,70,300,200");
    // A class of its own: a window of the same program and class would stand in for it.
    Probe closes =
        Probe::Start(L"--class LayoutProbe --caption \"閉じる窓\" --rect 420,260,320,240");
    velmado.Settle();
    const Rect editorRect = WindowRectOf(editor);

    Choose(velmado, kLayoutSave);
    ASSERT_TRUE(WaitUntil([] {
        return GetFileAttributesW((DataFolder() + L"DeskTop.win").c_str()) !=
               INVALID_FILE_ATTRIBUTES;
    }));
    const storage::IniDocument layout = storage::LoadIniFile(DataFolder() + L"DeskTop.win");
    bool recorded = false;
    for (int i = 0; i < layout.ReadInteger(L"Window", L"Count", 0); ++i) {
        const std::wstring section = L"Window" + std::to_wstring(i);
        if (layout.ReadString(section, L"Caption", L"") == L"閉じる窓") {
            recorded = true;
            EXPECT_NE(layout.ReadString(section, L"Option", L"").find(L"--rect 420,260,320,240"),
                      std::wstring::npos);
            EXPECT_EQ(layout.ReadString(section, L"x", L""), L"420");
            EXPECT_EQ(layout.ReadString(section, L"Max", L""), L"False");
        }
    }
    EXPECT_TRUE(recorded) << "the probe's window is in DeskTop.win";
    EXPECT_EQ(ReadUtf16File(DataFolder() + L"DesktopWinMRU.ini").find(L"DeskTop.win") !=
                  std::wstring::npos,
              false)
        << "the recent layouts are written at the close";

    // Everything elsewhere, one probe gone.
    SetWindowPos(editor, nullptr, 10, 10, 400, 250, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(stays.Window(), nullptr, 500, 400, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE);
    closes.Program().Kill();
    ASSERT_TRUE(closes.Program().WaitExit());

    Choose(velmado, kLayoutRecent0);
    EXPECT_TRUE(Answer(velmado, L"を起動しますか？", IDYES));
    EXPECT_TRUE(Answer(velmado, L"オプションを付加しますか？\r\n", IDYES));
    const HWND restarted = WindowCaptioned(L"閉じる窓");
    ASSERT_NE(restarted, nullptr) << "the probe was started again with its arguments";
    EXPECT_TRUE(WindowRectIs(restarted, {420, 260, 320, 240}));
    EXPECT_TRUE(WindowRectIs(editor, editorRect));
    EXPECT_TRUE(WindowRectIs(stays.Window(), {60, 70, 300, 200}));

    ASSERT_TRUE(velmado.EndSession());
    EXPECT_NE(ReadUtf16File(DataFolder() + L"DesktopWinMRU.ini").find(L"DeskTop.win"),
              std::wstring::npos);
}

TEST_F(DesktopLayoutTest, TheAnswersDecideWhetherAndHowTheProgramStarts) {
    struct Case {
        const char* name;
        int start, arguments;        // the answers; 0: that question is not asked
        const wchar_t* shownCaption; // the started probe's window; null: nothing starts
    } cases[] = {
        {"no start", IDNO, 0, nullptr},
        {"without its arguments", IDYES, IDNO, L"Probe"},
    };
    const std::wstring layoutFile = ScratchFolder() + L"閉じた窓.win";
    WriteUtf16File(layoutFile, L"[Window]\r\nCount=1\r\n[Window0]\r\nProgram=" + BinFolder() +
                                   L"probe.exe\r\nCaption=閉じる窓\r\nClass=LayoutProbe\r\n"
                                   L"Handle=0\r\nx=420\r\ny=260\r\nw=320\r\nh=240\r\n"
                                   L"Max=False\r\nStyle=14CF0000\r\nUAC=False\r\n"
                                   L"Option=--class LayoutProbe --caption 閉じる窓\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteUtf16File(DataFolder() + L"DesktopWinMRU.ini", layoutFile + L"\r\n");
        Velmado velmado = Velmado::Start();
        Choose(velmado, kLayoutRecent0);
        EXPECT_TRUE(Answer(velmado,
                           BinFolder() + L"probe.exe --class LayoutProbe --caption 閉じる窓\r\n"
                                         L"を起動しますか？",
                           c.start));
        if (c.arguments != 0) {
            EXPECT_TRUE(Answer(velmado, L"--class LayoutProbe --caption 閉じる窓", c.arguments));
        }
        if (c.shownCaption != nullptr) {
            EXPECT_NE(WindowCaptioned(c.shownCaption), nullptr);
        } else {
            EXPECT_TRUE(velmado.WaitTicks(4));
            EXPECT_EQ(FindWindowW(nullptr, L"Probe"), nullptr) << "nothing was started";
        }
        EXPECT_EQ(FindWindowW(L"LayoutProbe", nullptr), nullptr);
        ASSERT_TRUE(velmado.EndSession());
        E2ETest::TearDown(); // the started probe goes
    }
}

// Wine reaches "\\server\share" through the prefix's "dosdevices\unc\server\share" folder: the
// probe copied there is a program on a network share.
std::wstring ProbeOnShare() {
    wchar_t prefix[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return {};
    }
    std::wstring folder = L"Z:" + std::wstring(prefix);
    std::replace(folder.begin(), folder.end(), L'/', L'\\');
    for (const wchar_t* part : {L"\\dosdevices\\unc", L"\\layoutserver", L"\\share"}) {
        folder += part;
        CreateDirectoryW(folder.c_str(), nullptr);
    }
    if (!CopyFileW((BinFolder() + L"probe.exe").c_str(), (folder + L"\\probe.exe").c_str(),
                   FALSE)) {
        return {};
    }
    return L"\\\\layoutserver\\share\\probe.exe";
}

TEST_F(DesktopLayoutTest, AProgramOnANetworkShareIsNeverStartedAndIsLogged) {
    const std::wstring shared = ProbeOnShare();
    ASSERT_FALSE(shared.empty());
    const std::wstring programs[] = {shared, L"\\\\?\\UNC\\layoutserver\\share\\probe.exe"};
    std::wstring layout = L"[Window]\r\nCount=2\r\n";
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(GetFileAttributesW(programs[i].c_str()), INVALID_FILE_ATTRIBUTES)
            << "the share holds the program";
        layout += L"[Window" + std::to_wstring(i) + L"]\r\nProgram=" + programs[i] +
                  L"\r\nCaption=共有の窓\r\nClass=LayoutProbe\r\nHandle=0\r\nx=420\r\ny=260\r\n"
                  L"w=320\r\nh=240\r\nMax=False\r\nStyle=14CF0000\r\nUAC=False\r\n"
                  L"Option=--class LayoutProbe --caption 共有の窓\r\n";
    }
    const std::wstring layoutFile = ScratchFolder() + L"共有.win";
    WriteUtf16File(layoutFile, layout);
    WriteUtf16File(DataFolder() + L"DesktopWinMRU.ini", layoutFile + L"\r\n");
    Velmado velmado = Velmado::Start();

    Choose(velmado, kLayoutRecent0);
    EXPECT_TRUE(WaitUntil([&] {
        const std::string log = ReadBytes(DataFolder() + L"Error.log");
        return log.find("\\\\layoutserver\\share\\probe.exe") != std::string::npos &&
               log.find("\\\\?\\UNC\\layoutserver\\share\\probe.exe") != std::string::npos;
    })) << "both refusals are logged";
    EXPECT_TRUE(velmado.WaitTicks(4));
    EXPECT_EQ(FindWindowW(nullptr, L"Velmado - 確認"), nullptr) << "nothing was asked";
    EXPECT_EQ(FindWindowW(L"LayoutProbe", nullptr), nullptr) << "nothing was started";
    ASSERT_TRUE(velmado.EndSession());
}

TEST_F(DesktopLayoutTest, AnElevatedInstanceStartsNothingFromALayoutItDidNotWrite) {
    const UacPolicyOn uac;
    ASSERT_TRUE(uac.Switched());
    Probe stays = Probe::Start(L"--caption \"残る窓\" --rect 60,70,300,200");
    const std::wstring layoutFile = ScratchFolder() + L"unlabelled.win";
    WriteUtf16File(layoutFile, L"[Window]\r\nCount=2\r\n[Window0]\r\nProgram=" + BinFolder() +
                                   L"probe.exe\r\nCaption=閉じる窓\r\nClass=LayoutProbe\r\n"
                                   L"Handle=0\r\nx=420\r\ny=260\r\nw=320\r\nh=240\r\n"
                                   L"Max=False\r\nStyle=14CF0000\r\nUAC=False\r\n"
                                   L"Option=--class LayoutProbe\r\n[Window1]\r\nProgram=" +
                                   BinFolder() +
                                   L"probe.exe\r\nCaption=残る窓\r\nClass=VelmadoProbe\r\n"
                                   L"Handle=0\r\nx=500\r\ny=400\r\nw=200\r\nh=100\r\n"
                                   L"Max=False\r\nStyle=14CF0000\r\nUAC=False\r\nOption=\r\n");
    WriteUtf16File(DataFolder() + L"DesktopWinMRU.ini", layoutFile + L"\r\n");
    Velmado velmado = Velmado::Start();

    Choose(velmado, kLayoutRecent0);
    EXPECT_TRUE(WaitUntil([] {
        return ReadBytes(DataFolder() + L"Error.log").find("unlabelled.win") != std::string::npos;
    })) << "the file is named in the log";
    EXPECT_TRUE(WindowRectIs(stays.Window(), {500, 400, 200, 100})) << "positions still act";
    EXPECT_EQ(FindWindowW(nullptr, L"Velmado - 確認"), nullptr) << "nothing was asked";
    EXPECT_EQ(FindWindowW(L"LayoutProbe", nullptr), nullptr) << "nothing was started";
    ASSERT_TRUE(velmado.EndSession());
}

HWND DesktopListView(const ShellStub& stub) {
    const HWND view = FindWindowExW(stub.Window(L"Progman"), nullptr, L"SHELLDLL_DefView", nullptr);
    return FindWindowExW(view, nullptr, WC_LISTVIEWW, nullptr);
}

using DesktopShellTest = E2ETest;

TEST_F(DesktopShellTest, TheHiddenTaskbarReturnsUnderTheRestingCursorAndAtTheClose) {
    ShellStub stub = ShellStub::Start();
    const HWND taskbar = stub.Window(L"Shell_TrayWnd");
    ASSERT_NE(taskbar, nullptr);
    const Rect place = WindowRectOf(taskbar);
    SetCursorPos(place.left + place.width / 2, place.top - 200);
    Velmado velmado = Velmado::Start();

    Choose(velmado, kTaskbarShowHide);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(taskbar); }));
    EXPECT_TRUE(WaitUntil([&] {
        return ReadBytes(DataFolder() + L"Hide.log") ==
               std::to_string(reinterpret_cast<INT_PTR>(taskbar)) + "\r\n";
    })) << "the hidden taskbar is in the hide log";
    ASSERT_TRUE(velmado.WaitTicks(15));
    EXPECT_FALSE(IsWindowVisible(taskbar)) << "the cursor is elsewhere";

    SetCursorPos(place.left + place.width / 2, place.top + place.height / 2);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(taskbar) != FALSE; }, 8s))
        << "back after the cursor rested on its place";

    SetCursorPos(place.left + place.width / 2, place.top - 200);
    Choose(velmado, kTaskbarShowHide);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(taskbar); }));
    ASSERT_TRUE(velmado.EndSession());
    EXPECT_TRUE(IsWindowVisible(taskbar)) << "shown again at the close";
}

TEST_F(DesktopShellTest, IconViewSwitchesHoldAgainstTheShellAndAreUndoneAtTheClose) {
    ShellStub stub = ShellStub::Start(L"--desktop");
    const HWND list = DesktopListView(stub);
    ASSERT_NE(list, nullptr);
    const HWND view = GetParent(list);
    // The text colour is kept from the settings.
    WriteUtf16File(DataFolder() + L"Config.ini",
                   L"[DeskTopIcon]\r\nColor=255\r\nColorEnabled=1\r\n");
    Velmado velmado = Velmado::Start();
    EXPECT_TRUE(WaitUntil([&] { return SendMessageW(list, LVM_GETTEXTCOLOR, 0, 0) == 255; }));

    Choose(velmado, kSmallIcons);
    ASSERT_TRUE(
        WaitUntil([&] { return SendMessageW(list, LVM_GETVIEW, 0, 0) == LV_VIEW_SMALLICON; }));
    // What the shell undoes comes back.
    SendMessageW(list, LVM_SETVIEW, LV_VIEW_ICON, 0);
    SendMessageW(list, LVM_SETTEXTCOLOR, 0, RGB(255, 255, 255));
    EXPECT_TRUE(
        WaitUntil([&] { return SendMessageW(list, LVM_GETVIEW, 0, 0) == LV_VIEW_SMALLICON; }));
    EXPECT_TRUE(WaitUntil([&] { return SendMessageW(list, LVM_GETTEXTCOLOR, 0, 0) == 255; }));

    Choose(velmado, kIconsHidden);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(view); }));
    EXPECT_TRUE(WaitUntil([&] {
        return ReadBytes(DataFolder() + L"Hide.log")
                   .find(std::to_string(reinterpret_cast<INT_PTR>(view))) != std::string::npos;
    }));
    const std::wstring config = ReadUtf16File(DataFolder() + L"Config.ini");
    EXPECT_NE(config.find(L"Small=1"), std::wstring::npos);
    EXPECT_NE(config.find(L"Hide=1"), std::wstring::npos);

    ASSERT_TRUE(velmado.EndSession());
    EXPECT_TRUE(IsWindowVisible(view));
    EXPECT_EQ(SendMessageW(list, LVM_GETVIEW, 0, 0), LV_VIEW_ICON);
}

TEST_F(DesktopShellTest, TheMonitorsGoOffFiveSecondsAfterTheClick) {
    Velmado velmado = Velmado::Start();
    Probe probe = Probe::Start(L"--caption \"画面\" --rect 100,100,300,200");
    auto offAsked = [&] {
        for (const std::wstring& message : probe.Messages()) {
            if (message == L"SYSCOMMAND 61808 2") {
                return true;
            }
        }
        return false;
    };
    Choose(velmado, kMonitorsOff);
    const auto chosen = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitUntil(offAsked, 10s)) << "no monitor-power command reached the probe";
    EXPECT_GE(std::chrono::steady_clock::now() - chosen, 4s);
}

using MultiMonitorDesktopTest = E2ETest;

TEST_F(MultiMonitorDesktopTest, EveryTaskbarTakesTheOpacityAndIsOpaqueAgainAtTheClose) {
    ShellStub stub = ShellStub::Start(L"--secondary bottom");
    const HWND primary = stub.Window(L"Shell_TrayWnd");
    const HWND secondary = stub.Window(L"Shell_SecondaryTrayWnd");
    ASSERT_NE(primary, nullptr);
    ASSERT_NE(secondary, nullptr);
    Velmado velmado = Velmado::Start();

    Choose(velmado, TaskbarOpacity(50));
    EXPECT_TRUE(WaitUntil([&] { return Layered(primary) && Layered(secondary); }));
    EXPECT_TRUE(WaitUntil([&] {
        return ReadBytes(DataFolder() + L"Trans.log")
                   .find(std::to_string(reinterpret_cast<INT_PTR>(primary))) != std::string::npos;
    })) << "an abnormal end can still be undone";

    Choose(velmado, TaskbarOpacity(100));
    EXPECT_TRUE(WaitUntil([&] { return !Layered(primary) && !Layered(secondary); }));

    Choose(velmado, TaskbarOpacity(30));
    ASSERT_TRUE(WaitUntil([&] { return Layered(primary) && Layered(secondary); }));
    ASSERT_TRUE(velmado.EndSession());
    EXPECT_FALSE(Layered(primary));
    EXPECT_FALSE(Layered(secondary));
    EXPECT_NE(ReadUtf16File(DataFolder() + L"Config.ini").find(L"TransTaskBar=5"),
              std::wstring::npos);
}

} // namespace
} // namespace velmado::e2e
