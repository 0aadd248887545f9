// The hotkeys as a user presses them: keys typed at the X server (the only keys that fire the
// system's hotkeys under Wine), with the combinations stored in Config.ini.
#include "tests/e2e/harness.h"
#include "tests/e2e/rule_files.h"
#include "tests/shellstub/shellstub_client.h"

#include <fstream>

namespace velmado::e2e {
namespace {

// A resident run with these [HotKey] lines in its Config.ini.
class HotkeyTest : public E2ETest {
protected:
    void StartWith(const std::wstring& hotkeys) {
        WriteUtf16File(DataFolder() + L"Config.ini", L"[HotKey]\r\n" + hotkeys);
        velmado_ = Velmado::Start();
    }

    HWND OpenMenu(Duration timeout = 3s) const { return OpenMenuOf(velmado_.Id(), timeout); }

    // Wine's notepad, its window shown and in front.
    HWND StartNotepad() {
        notepad_ = Process::Start(L"C:\\windows\\system32\\notepad.exe");
        const DWORD id = notepad_.Id();
        const HWND editor = WaitForWindow([id](HWND window) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            return owner == id && ClassName(window) == L"Notepad" && IsWindowVisible(window);
        });
        EXPECT_NE(editor, nullptr) << "notepad showed no window";
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == editor; }));
        return editor;
    }

    // "ホットキーとマウス設定" from the tray menu, once it shows; null when it did not open.
    HWND OpenSettingsDialog() const {
        const HWND icons = velmado_.TrayIcons();
        PostTrayMouse(icons, WM_RBUTTONDOWN);
        PostTrayMouse(icons, WM_RBUTTONUP);
        if (OpenMenu() == nullptr) {
            return nullptr;
        }
        // The eighth command of the tray menu with one monitor.
        TypeKeys(
            {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
        const HWND dialog = WaitForWindow(L"THotkeyForm", L"Velmado - ホットキーとマウス設定");
        if (dialog == nullptr || !WaitUntil([&] { return IsWindowVisible(dialog) != FALSE; })) {
            return nullptr;
        }
        return dialog;
    }

    // Config.ini as the close leaves it, as ASCII (other characters as '?').
    std::string ConfigAfterClose() {
        EXPECT_TRUE(velmado_.EndSession());
        return ReadUtf16FileAscii(DataFolder() + L"Config.ini");
    }

    Velmado velmado_;
    Process notepad_;
};

TEST_F(HotkeyTest, TheMenuHotkeyOpensTheWindowMenuAtTheTitleBarOfTheWindowInFront) {
    StartWith(L"Menu=Shift+Ctrl+M\r\n");
    Probe probe = Probe::Start(L"--caption \"前の窓\" --rect 200,150,400,300");
    probe.Foreground();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == probe.Window(); }));
    TypeXKeys("shift+ctrl+m");
    ASSERT_NE(OpenMenu(), nullptr) << "the hotkey opened no menu";
    const POINT expected{200 + 16, 150 + GetSystemMetrics(SM_CYCAPTION)};
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, expected.x);
    EXPECT_EQ(cursor.y, expected.y);
    // Opening the menu flashes its target's title.
    const std::vector<std::wstring> flash = {L"SETTEXT \"\"", L"SETTEXT \"前の窓\"",
                                             L"SETTEXT \"\"", L"SETTEXT \"前の窓\""};
    std::vector<std::wstring> seen;
    EXPECT_TRUE(WaitUntil([&] { return (seen = probe.Messages()) == flash; }))
        << "the window in front was not the target: " << Joined(seen);
    TypeKeys({VK_ESCAPE});
    EXPECT_TRUE(WaitUntil([&] { return OpenMenu(0ms) == nullptr; }));
}

TEST_F(HotkeyTest, AHotkeyWhileAMenuOfTheProgramIsOpenOnlyClosesTheMenu) {
    StartWith(L"SnapEnabled=Ctrl+Alt+F5\r\n");
    const HWND icons = velmado_.TrayIcons();
    PostTrayMouse(icons, WM_RBUTTONDOWN);
    PostTrayMouse(icons, WM_RBUTTONUP);
    ASSERT_NE(OpenMenu(), nullptr) << "the tray menu did not open";
    TypeXKeys("ctrl+alt+F5");
    EXPECT_TRUE(WaitUntil([&] { return OpenMenu(0ms) == nullptr; })) << "the menu stayed open";
    ASSERT_TRUE(velmado_.WaitTicks(2));
    // The hotkey's own command did not run: the work areas are still on.
    const std::string config = ConfigAfterClose();
    EXPECT_NE(config.find("[Snap]\r\nEnable=1\r"), std::string::npos) << config;
}

TEST_F(HotkeyTest, TheWorkAreaHotkeySwitchesTheWatchAndTheTrayImageEachTime) {
    const ShellStub shell = ShellStub::Start(); // first, so that it sees the icon added
    StartWith(L"SnapEnabled=Ctrl+Alt+F5\r\n");
    auto image = [&] {
        unsigned long long last = 0;
        for (const IconRequest& request : shell.IconRequests()) {
            if (request.id == 1 && request.digest != 0) {
                last = request.digest;
            }
        }
        return last;
    };
    ASSERT_TRUE(WaitUntil([&] { return image() != 0; }));
    const unsigned long long on = image();
    TypeXKeys("ctrl+alt+F5");
    ASSERT_TRUE(WaitUntil([&] { return image() != on; })) << "the image did not change";
    const unsigned long long off = image();
    TypeXKeys("ctrl+alt+F5");
    EXPECT_TRUE(WaitUntil([&] { return image() == on; }));
    TypeXKeys("ctrl+alt+F5");
    EXPECT_TRUE(WaitUntil([&] { return image() == off; }));
    const std::string config = ConfigAfterClose();
    EXPECT_NE(config.find("[Snap]\r\nEnable=0\r"), std::string::npos) << config;
}

TEST_F(HotkeyTest, TheHideHotkeyHidesTheWindowInFrontAndTheShowAllHotkeyGivesItBack) {
    StartWith(L"Hide=Shift+Ctrl+H\r\nAllShow=Shift+Ctrl+S\r\n");
    const HWND editor = StartNotepad();
    ASSERT_NE(editor, nullptr);
    const Rect before = WindowRectOf(editor);
    TypeXKeys("shift+ctrl+h");
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(editor); })) << Describe(editor);
    TypeXKeys("shift+ctrl+s");
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(editor) != FALSE; })) << Describe(editor);
    EXPECT_EQ(WindowRectOf(editor), before);
}

TEST_F(HotkeyTest, TheDualDesktopHotkeysSwitchTheSetsAndListTheOneThatDoesNotShow) {
    WriteUtf16File(DataFolder() + L"Config.ini",
                   L"[HotKey]\r\nDualWindow=Shift+Ctrl+D\r\nDualDeskTop=Shift+Ctrl+E\r\n"
                   L"[DualDeskTop]\r\nEnable=1\r\n");
    velmado_ = Velmado::Start();
    Probe probe = Probe::Start(L"--caption \"一の窓\" --rect 100,100,300,200");
    probe.Foreground();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == probe.Window(); }));
    TypeXKeys("shift+ctrl+e");
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(probe.Window()); }))
        << "the switch left desktop 1 showing";
    // Desktop 2 shows: the list is that of desktop 1.
    TypeXKeys("shift+ctrl+d");
    const HWND form =
        WaitForWindow([](HWND w) { return ClassName(w) == L"THideForm" && IsWindowVisible(w); });
    ASSERT_NE(form, nullptr) << "no list of the other desktop";
    EXPECT_EQ(WindowText(form), L"Velmado - デュアルデスクトップマネージャー [1のウィンドウ]");
    TypeXKeys("shift+ctrl+e");
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(probe.Window()) != FALSE; }))
        << "the switch back did not show desktop 1";
}

TEST_F(HotkeyTest, TheHiddenListAndDirectEditorHotkeysOpenTheirWindows) {
    StartWith(L"HideWindow=Shift+Ctrl+J\r\nDirect=Shift+Ctrl+K\r\n");
    const struct {
        const char* keys;
        const wchar_t* className;
        const wchar_t* caption;
    } hotkeys[] = {{"shift+ctrl+j", L"THideForm", L"Velmado - 隠したウィンドウの一覧"},
                   {"shift+ctrl+k", L"TDirectForm", L"Velmado - 直接操作"}};
    for (const auto& hotkey : hotkeys) {
        TypeXKeys(hotkey.keys);
        const HWND window = WaitForWindow([&](HWND w) {
            return ClassName(w) == hotkey.className && IsWindowVisible(w) != FALSE;
        });
        ASSERT_NE(window, nullptr) << hotkey.keys;
        EXPECT_EQ(WindowText(window), hotkey.caption);
    }
}

TEST_F(HotkeyTest, TheDialogTakesCombinationsWhileTheHotkeysRestAndSetsTheNewOnesAtOnce) {
    WriteUtf16File(DataFolder() + L"Config.ini", L"[HotKey]\r\nSnapEnabled=Ctrl+Alt+F5\r\n");
    {
        // An exclusion list as another program might have left it, in the ANSI code page.
        std::ofstream((DataFolder() + L"Hook.ini").c_str(), std::ios::binary)
            << "C:\\Games\\game.exe\r\n";
    }
    velmado_ = Velmado::Start();
    Probe probe = Probe::Start(L"--caption \"前の窓\" --rect 200,150,400,300");
    const HWND dialog = OpenSettingsDialog();
    ASSERT_NE(dialog, nullptr) << "the dialog did not open";
    // From the tabs the first field, "ウィンドウ制御メニュー表示".
    TypeKeys({VK_TAB});
    const HWND field = GetDlgItem(dialog, 3001);
    auto shows = [&](const wchar_t* text) {
        return WaitUntil([&] { return WindowText(field) == text; });
    };
    TypeKeys({'A'}, {VK_SHIFT, VK_CONTROL});
    EXPECT_TRUE(shows(L"Shift+Ctrl+A")) << Utf8(WindowText(field));
    TypeKeys({'B'});
    EXPECT_TRUE(shows(L"")) << "a key alone: " << Utf8(WindowText(field));
    // The work areas' hotkey does not fire while the dialog is open: its keys reach the field.
    TypeXKeys("ctrl+alt+F5");
    EXPECT_TRUE(shows(L"Ctrl+Alt+F5")) << Utf8(WindowText(field));
    TypeKeys({'M'}, {VK_SHIFT, VK_CONTROL});
    ASSERT_TRUE(shows(L"Shift+Ctrl+M"));
    PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(dialog); }));

    // OK wrote the settings and the three lists at once.
    std::wstring config;
    EXPECT_TRUE(WaitUntil([&] {
        config = ReadUtf16File(DataFolder() + L"Config.ini");
        return config.find(L"\r\nMenu=Shift+Ctrl+M\r\n") != std::wstring::npos;
    })) << Utf8(config);
    EXPECT_NE(config.find(L"[Snap]\r\nEnable=1\r\n"), std::wstring::npos);
    EXPECT_EQ(ReadUtf16File(DataFolder() + L"Hook.ini"), L"C:\\Games\\game.exe\r\n");
    for (const wchar_t* list : {L"Mouse.ini", L"Scroll.ini"}) {
        EXPECT_NE(GetFileAttributesW((DataFolder() + list).c_str()), INVALID_FILE_ATTRIBUTES)
            << Utf8(list);
    }

    // The new hotkey fires at once.
    probe.Foreground();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == probe.Window(); }));
    TypeXKeys("shift+ctrl+m");
    EXPECT_NE(OpenMenu(), nullptr) << "the new hotkey opened no menu";
    TypeKeys({VK_ESCAPE});
}

// The re-initialization that "TrayIconVisible" asks for, as a display change does, while the
// dialog is open: the hotkeys stay at rest until the dialog closes.
TEST_F(HotkeyTest, AReinitializationWhileTheDialogIsOpenLeavesTheHotkeysAtRestUntilItCloses) {
    StartWith(L"Menu=Ctrl+Alt+F6\r\n");
    Probe probe = Probe::Start(L"--caption \"前の窓\" --rect 200,150,400,300");
    const HWND dialog = OpenSettingsDialog();
    ASSERT_NE(dialog, nullptr) << "the dialog did not open";
    const int before = velmado_.Reinitializations();
    HandOff(velmado_.Main(), L"TrayIconVisible");
    ASSERT_TRUE(WaitUntil([&] { return velmado_.Reinitializations() > before; }));

    TypeKeys({VK_TAB}); // "ウィンドウ制御メニュー表示", showing the menu's hotkey
    const HWND field = GetDlgItem(dialog, 3001);
    TypeKeys({'B'});
    ASSERT_TRUE(WaitUntil([&] { return WindowText(field).empty(); })) << Utf8(WindowText(field));
    TypeXKeys("ctrl+alt+F6");
    EXPECT_TRUE(WaitUntil([&] { return WindowText(field) == L"Ctrl+Alt+F6"; }))
        << "the hotkey fired instead: " << Utf8(WindowText(field));
    PostMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(dialog); }));

    probe.Foreground();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == probe.Window(); }));
    TypeXKeys("ctrl+alt+F6");
    EXPECT_NE(OpenMenu(), nullptr) << "the hotkey did not come back with the dialog's closing";
    TypeKeys({VK_ESCAPE});
}

// Wine's notepad between two monitors: (0,0)-(1280,1024) and (1280,0)-(2304,768).
class MultiMonitorHotkeyTest : public HotkeyTest {};

TEST_F(MultiMonitorHotkeyTest, TheMonitorHotkeysMoveTheWindowInFrontToTheOtherMonitorAndNoFurther) {
    StartWith(L"MonitorNext=Ctrl+Alt+F6\r\nMonitorPrev=Ctrl+Alt+F7\r\n");
    const HWND editor = StartNotepad();
    ASSERT_NE(editor, nullptr);
    SetWindowPos(editor, nullptr, 100, 100, 500, 400, SWP_NOZORDER | SWP_NOACTIVATE);
    auto monitor = [&] { return MonitorFromWindow(editor, MONITOR_DEFAULTTONULL); };
    const HMONITOR first = monitor();

    TypeXKeys("ctrl+alt+F6");
    ASSERT_TRUE(WaitUntil([&] { return monitor() != first; })) << Describe(editor);
    const Rect moved = WindowRectOf(editor);
    // There is no monitor after the last one.
    TypeXKeys("ctrl+alt+F6");
    ASSERT_TRUE(velmado_.WaitTicks(3));
    EXPECT_EQ(WindowRectOf(editor), moved);
    // Back, and from the first monitor the previous one is the first itself.
    TypeXKeys("ctrl+alt+F7");
    ASSERT_TRUE(WaitUntil([&] { return monitor() == first; })) << Describe(editor);
    const Rect back = WindowRectOf(editor);
    TypeXKeys("ctrl+alt+F7");
    ASSERT_TRUE(velmado_.WaitTicks(3));
    EXPECT_EQ(WindowRectOf(editor), back);
}

TEST_F(MultiMonitorHotkeyTest, AMonitorHotkeyMovesAFreeWindowAfterTheWindowMenuOfAFixedOne) {
    const std::wstring rules =
        WriteRuleFile(L"固定.ibk", {{BinFolder() + L"probe.exe", L"固定窓", L"全部", L"", L"通常",
                                     L"100", L"100", L"", L"", L"位置"}});
    WriteUtf16File(DataFolder() + L"Config.ini", L"[HotKey]\r\nMonitorNext=Ctrl+Alt+F6\r\n");
    velmado_ = Velmado::Start(L"\"" + rules + L"\"");
    Probe fixed = Probe::Start(L"--caption \"固定窓\" --rect 500,200,400,300");
    Probe free = Probe::Start(L"--caption \"自由な窓\" --rect 300,300,400,300");
    ASSERT_TRUE(WaitUntil([&] { return WindowRectOf(fixed.Window()).left == 100; }))
        << "the rule did not take the window";
    auto monitor = [](HWND window) { return MonitorFromWindow(window, MONITOR_DEFAULTTONULL); };
    const HMONITOR first = monitor(free.Window());

    // The window menu over the fixed window offers no position; Esc leaves it, a click settles it.
    ASSERT_NE(velmado_.OpenWindowMenu(fixed), nullptr);
    TypeKeys({VK_ESCAPE});
    ASSERT_TRUE(WaitUntil([&] { return OpenMenu(0ms) == nullptr; }));
    PostTrayMouse(velmado_.TrayIcons(), WM_RBUTTONDOWN);
    PostTrayMouse(velmado_.TrayIcons(), WM_RBUTTONUP);
    ASSERT_TRUE(velmado_.WaitTicks(2));

    free.Foreground();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == free.Window(); }));
    TypeXKeys("ctrl+alt+F6");
    EXPECT_TRUE(WaitUntil([&] { return monitor(free.Window()) != first; }))
        << Describe(free.Window());

    // The fixed window itself still stays.
    fixed.Foreground();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == fixed.Window(); }));
    TypeXKeys("ctrl+alt+F6");
    ASSERT_TRUE(velmado_.WaitTicks(4));
    EXPECT_EQ(monitor(fixed.Window()), first) << Describe(fixed.Window());
}

} // namespace
} // namespace velmado::e2e
