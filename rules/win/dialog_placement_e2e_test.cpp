// Dialog placement on real dialogs: message boxes that no rule covers are centred, the common
// open dialog gets the details view with grid lines, again after it changes folder, and comes back
// where the user last had it, also after a restart (Dialog.xml).
#include <windows.h>
#include <commctrl.h>

#include "tests/e2e/harness.h"
#include "tests/e2e/rule_files.h"

namespace velmado::e2e {
namespace {

constexpr wchar_t kOpenCaption[] = L"ファイルを開く";
constexpr int kFileNameBox = 1148; // the file-name combo box of the common dialogs

class DialogPlacementTest : public E2ETest {
protected:
    static HWND FileList(HWND dialog) {
        const HWND view = FindWindowExW(dialog, nullptr, L"SHELLDLL_DefView", nullptr);
        return view != nullptr ? FindWindowExW(view, nullptr, WC_LISTVIEWW, nullptr) : nullptr;
    }

    // The file list shows details with grid lines and nothing else of the two options.
    static bool DetailsWithGrid(HWND dialog) {
        const HWND list = FileList(dialog);
        if (list == nullptr) {
            return false;
        }
        const auto exStyle = SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
        return SendMessageW(list, LVM_GETVIEW, 0, 0) == LV_VIEW_DETAILS &&
               (exStyle & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT)) == LVS_EX_GRIDLINES;
    }

    static HWND OpenFileDialog(const Probe& probe) {
        probe.Request(std::wstring(L"opendialog \"") + kOpenCaption + L"\"");
        return WaitForWindow(
            [](HWND w) { return ClassName(w) == L"#32770" && WindowText(w) == kOpenCaption; });
    }

    static void Close(HWND dialog) {
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    }
};

TEST_F(DialogPlacementTest, AMessageBoxNoRuleCoversIsCentredOnItsMonitorAndARulesOneIsLeftAlone) {
    WriteUtf16File(DataFolder() + L"Config.ini", L"[Dialog]\r\nCenter=1\r\n");
    // The rule matches without moving anything.
    const std::wstring rules =
        WriteRuleFile(L"箱.ibk", {{ProbePath(), L"規則の箱", L"全部", L"#32770", L"通常"}});
    Velmado velmado = Velmado::Start(L"\"" + rules + L"\"");
    Probe probe = Probe::Start(L"--caption \"持ち主\" --rect 0,0,200,150");

    probe.Request(L"messagebox 10,10 \"真ん中の箱\" \"中央に出ます\"");
    const HWND centred = WaitForWindow(L"#32770", L"真ん中の箱");
    ASSERT_NE(centred, nullptr);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(centred, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const Rect box = WindowRectOf(centred);
    EXPECT_TRUE(
        WindowRectIs(centred, {(work.left + work.right - box.width) / 2,
                               (work.top + work.bottom - box.height) / 2, box.width, box.height}));
    Close(centred);

    probe.Request(L"messagebox 10,10 \"規則の箱\" \"規則があります\"");
    const HWND ruled = WaitForWindow(L"#32770", L"規則の箱");
    ASSERT_NE(ruled, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return WindowRectOf(ruled).left == 10; }));
    velmado.WaitTicks(4);
    EXPECT_EQ(WindowRectOf(ruled).left, 10) << "the dialog placement left the rule's dialog alone";
    EXPECT_EQ(WindowRectOf(ruled).top, 10);
    Close(ruled);
}

// Two monitors: (0,0)-(1280,1024) and (1280,0)-(2304,768).
using MultiMonitorDialogPlacementTest = DialogPlacementTest;

TEST_F(MultiMonitorDialogPlacementTest, AMessageBoxIsCentredOnTheMonitorItAppearsOn) {
    WriteUtf16File(DataFolder() + L"Config.ini", L"[Dialog]\r\nCenter=1\r\n");
    Velmado velmado = Velmado::Start();
    Probe probe = Probe::Start(L"--caption \"持ち主\" --rect 1300,20,200,150");
    probe.Request(L"messagebox 1400,100 \"右の箱\" \"右のモニタの中央に出ます\"");
    const HWND box = WaitForWindow(L"#32770", L"右の箱");
    ASSERT_NE(box, nullptr);
    const Rect size = WindowRectOf(box);
    EXPECT_TRUE(WindowRectIs(
        box, {(1280 + 2304 - size.width) / 2, (768 - size.height) / 2, size.width, size.height}));
    Close(box);
}

TEST_F(DialogPlacementTest, AnOpenDialogGetsItsViewAndComesBackWhereTheUserLeftIt) {
    WriteUtf16File(DataFolder() + L"Config.ini",
                   L"[Dialog]\r\nSave=1\r\nDetail=1\r\nGrid=1\r\nEnabled=1\r\n");
    Velmado velmado = Velmado::Start();
    Probe probe = Probe::Start(L"--caption \"開く側\" --rect 600,500,300,200");
    HWND dialog = OpenFileDialog(probe);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return DetailsWithGrid(dialog); }))
        << "the file list is not in the details view with grid lines";

    // In front, it changes folder: the new folder's list gets the view too.
    probe.Foreground(dialog);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog; }));
    const HWND firstList = FileList(dialog);
    SendMessageW(GetDlgItem(dialog, kFileNameBox), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"C:\\users"));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return FileList(dialog) != firstList; })) << "no new folder";
    EXPECT_TRUE(WaitUntil([&] { return DetailsWithGrid(dialog); }))
        << "the new folder's list is not in the details view with grid lines";

    // The user moves and sizes it; the next one opens there.
    const Rect moved{150, 120, 640, 460};
    SetWindowPos(dialog, nullptr, moved.left, moved.top, moved.width, moved.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    probe.Raise(EVENT_SYSTEM_MOVESIZEEND, dialog);
    ASSERT_TRUE(velmado.WaitTicks(4));
    Close(dialog);
    dialog = OpenFileDialog(probe);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(WindowRectIs(dialog, moved));
    Close(dialog);

    // A restart reads it back from Dialog.xml.
    ASSERT_TRUE(velmado.EndSession());
    const std::string saved = ReadBytes(DataFolder() + L"Dialog.xml");
    EXPECT_NE(saved.find("<Width Type=\"9\">640</Width>"), std::string::npos) << saved;
    // The rule file keeps it too, for programs without a rectangle of their own.
    const std::wstring rules = ReadUtf16File(DataFolder() + L"Window.ibk");
    EXPECT_NE(rules.find(L"[Dialog]\r\nLeft=150\r\nTop=120\r\nWidth=640\r\nHeight=460"),
              std::wstring::npos)
        << Utf8(rules);
    velmado = Velmado::Start();
    dialog = OpenFileDialog(probe);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(WindowRectIs(dialog, moved));
    Close(dialog);
}

// The file dialogs of later systems hold the shell view several levels down: the view options
// reach it there too.
TEST_F(DialogPlacementTest, TheViewOptionsReachAShellViewNestedDeepInTheDialog) {
    WriteUtf16File(DataFolder() + L"Config.ini",
                   L"[Dialog]\r\nDetail=1\r\nGrid=1\r\nLowSelect=1\r\nEnabled=1\r\n");
    Velmado velmado = Velmado::Start();
    Probe probe =
        Probe::Start(L"--dialog --caption \"入れ子の一覧\" --rect 200,150,500,400 --shellview");
    const HWND dialog = WaitForWindow(L"#32770", L"入れ子の一覧");
    ASSERT_NE(dialog, nullptr);
    const HWND view = FindWindowExW(
        FindWindowExW(FindWindowExW(FindWindowExW(dialog, nullptr, L"DUIViewWndClassName", nullptr),
                                    nullptr, L"DirectUIHWND", nullptr),
                      nullptr, L"CtrlNotifySink", nullptr),
        nullptr, L"SHELLDLL_DefView", nullptr);
    const HWND list = FindWindowExW(view, nullptr, WC_LISTVIEWW, nullptr);
    ASSERT_NE(list, nullptr) << Describe(dialog);
    EXPECT_EQ(FindWindowExW(dialog, nullptr, L"SHELLDLL_DefView", nullptr), nullptr)
        << "the view is no direct child";
    const auto details = [&] {
        return (GetWindowLongPtrW(list, GWL_STYLE) & LVS_TYPEMASK) == LVS_REPORT;
    };
    const auto gridAndRows = [&] {
        const auto exStyle = SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
        return (exStyle & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT)) ==
               (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    };
    EXPECT_TRUE(WaitUntil(details)) << "no details view";
    EXPECT_TRUE(WaitUntil(gridAndRows)) << "no grid lines or full-row selection";
}

} // namespace
} // namespace velmado::e2e
