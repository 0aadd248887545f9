// The mouse hook as a user works it: buttons and the wheel at the X server over real windows (the
// probe, Wine's notepad), gestures on title bars, close buttons and borders, the wheel over an
// inactive window, a hung window under the cursor, and the cursor kept off a disabled monitor.
#include <algorithm>
#include <chrono>
#include <optional>

#include "commands/placement_commands.h"
#include "common/placement.h"
#include "common/win/screen.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/rule_files.h"
#include "tests/shellstub/shellstub_client.h"
#include "workarea/work_area_model.h"

namespace velmado::e2e {
namespace {

constexpr wchar_t kHookOn[] = L"[MouseHook]\r\nEnabled=1\r\nMouse=1\r\n";

// A point of the window near `aim` where it answers `code` to the hit test: the nearest ring of
// points around `aim` (up to 40 pixels out) that holds one.
std::optional<POINT> HitPoint(HWND window, int code, POINT aim) {
    const Rect r = WindowRectOf(window);
    auto answers = [&](int x, int y) {
        if (x < r.left || y < r.top || x >= r.left + r.width || y >= r.top + r.height) {
            return false;
        }
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 200,
                            &answer);
        return static_cast<int>(answer) == code;
    };
    for (int ring = 0; ring <= 40; ++ring) {
        for (int d = -ring; d <= ring; ++d) {
            const POINT candidates[] = {{aim.x + d, aim.y - ring},
                                        {aim.x + d, aim.y + ring},
                                        {aim.x - ring, aim.y + d},
                                        {aim.x + ring, aim.y + d}};
            for (const POINT& p : candidates) {
                if (answers(p.x, p.y)) {
                    return p;
                }
            }
        }
    }
    return std::nullopt;
}

std::string At(POINT p) {
    return "mousemove " + std::to_string(p.x) + " " + std::to_string(p.y);
}

// The program's visible shade bar, or null.
HWND ShadeBarOf(DWORD processId) {
    for (const HWND window : TopLevelWindows(processId)) {
        if (ClassName(window) == L"TShadeForm" && IsWindowVisible(window)) {
            return window;
        }
    }
    return nullptr;
}

// The bar shows after its window has gone: waits for it.
HWND WaitForShadeBar(DWORD processId) {
    HWND bar = nullptr;
    WaitUntil([&] { return (bar = ShadeBarOf(processId)) != nullptr; });
    return bar;
}

class MouseHookTest : public E2ETest {
protected:
    void StartWith(const std::wstring& config) {
        // The X server gives the pointer to the window on top at the X level: the backdrop that
        // lets X input reach the hook comes first, so that the windows made later lie above it.
        XMouse("mousemove 1000 900");
        WriteUtf16File(DataFolder() + L"Config.ini", config);
        velmado_ = Velmado::Start();
    }

    // Moves the mouse to the part of the window that answers `code`, nearest to `aim`, and
    // works the buttons there.
    void ClickAt(HWND window, int code, POINT aim, const std::string& buttons) const {
        const std::optional<POINT> point = HitPoint(window, code, aim);
        ASSERT_TRUE(point) << "no point with hit code " << code << " on " << Describe(window);
        XMouse(At(*point) + " sleep 0.3 " + buttons);
    }

    Velmado velmado_;
};

TEST_F(MouseHookTest, AMiddleClickOnTheCaptionShadesAProbeAndNotepadAndOneOnTheBarGivesThemBack) {
    StartWith(kHookOn);
    Probe probe = Probe::Start(L"--caption \"巻く窓\" --rect 100,100,400,300");
    Process notepad = Process::Start(L"C:\\windows\\system32\\notepad.exe");
    const HWND editor =
        WaitForWindow([](HWND w) { return ClassName(w) == L"Notepad" && IsWindowVisible(w); });
    ASSERT_NE(editor, nullptr);
    MoveWindow(editor, 300, 250, 500, 400, TRUE);
    for (const HWND window : {probe.Window(), editor}) {
        const Rect place = WindowRectOf(window);
        ClickAt(window, HTCAPTION, {place.left + place.width / 2, place.top}, "click 2");
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }))
            << "not shaded: " << Describe(window);
        const HWND bar = WaitForShadeBar(velmado_.Id());
        ASSERT_NE(bar, nullptr) << "no shade bar";
        const Rect barPlace = WindowRectOf(bar);
        XMouse(At({barPlace.left + barPlace.width / 2, barPlace.top + barPlace.height / 2}) +
               " sleep 0.3 click 2");
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(window); }))
            << "not given back: " << Describe(window);
        EXPECT_EQ(WindowRectOf(window), place);
        // The click that gave it back does not shade it again.
        ASSERT_TRUE(velmado_.WaitTicks(2));
        EXPECT_TRUE(IsWindowVisible(window));
    }
}

TEST_F(MouseHookTest, ARightClickOnTheCloseButtonOpensTheWindowMenuAndNeverReachesTheWindow) {
    StartWith(std::wstring(kHookOn) + L"RButtonClose=1\r\n");
    Probe probe = Probe::Start(L"--caption \"閉じない窓\" --rect 150,120,400,300");
    const Rect place = WindowRectOf(probe.Window());
    probe.Request(L"clear " + std::to_wstring(reinterpret_cast<INT_PTR>(probe.Window())));
    ClickAt(probe.Window(), HTCLOSE, {place.left + place.width, place.top}, "click 3");
    ASSERT_NE(OpenMenuOf(velmado_.Id()), nullptr) << "no window menu";
    TypeKeys({VK_ESCAPE});
    EXPECT_TRUE(WaitUntil([&] { return OpenMenuOf(velmado_.Id(), 0ms) == nullptr; }));
    const std::vector<std::wstring> seen = probe.Messages();
    EXPECT_TRUE(std::none_of(seen.begin(), seen.end(), [](const std::wstring& m) {
        return m.find(L"RBUTTON") != m.npos;
    })) << Joined(seen);
    EXPECT_TRUE(IsWindow(probe.Window()));
}

// The first probe becomes the target through its window menu, whose "登録" opens a settings
// dialog of the program, the rule editor; returns the dialog.
HWND AimThenOpenADialog(const Velmado& velmado, const Probe& aimed) {
    EXPECT_NE(velmado.OpenWindowMenu(aimed), nullptr);
    TypeKeys({'F'});
    return WaitForWindow(
        [](HWND window) { return ClassName(window) == L"TWindowForm" && IsWindowVisible(window); });
}

void CloseDialog(HWND dialog) {
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(dialog); }));
}

TEST_F(MouseHookTest, AGestureWhileASettingsDialogIsOpenActsOnNoWindow) {
    StartWith(kHookOn); // a middle click on a close button hides the window
    Probe aimed = Probe::Start(L"--caption \"狙った窓\" --rect 100,100,400,300");
    Probe clicked = Probe::Start(L"--caption \"押す窓\" --rect 1450,700,400,300");
    const HWND dialog = AimThenOpenADialog(velmado_, aimed);
    ASSERT_NE(dialog, nullptr);

    // The cursor rests on the close button first, beside the dialog: the hook's gates follow it
    // at the ticks.
    const Rect place = WindowRectOf(clicked.Window());
    ClickAt(clicked.Window(), HTCLOSE, {place.left + place.width, place.top}, "");
    POINT cursor{};
    GetCursorPos(&cursor);
    ASSERT_EQ(GetAncestor(WindowFromPoint(cursor), GA_ROOT), clicked.Window())
        << "covered by " << Describe(WindowFromPoint(cursor));
    ASSERT_TRUE(velmado_.WaitTicks(3));
    XMouse("click 2");
    ASSERT_TRUE(velmado_.WaitTicks(4));
    EXPECT_TRUE(IsWindowVisible(aimed.Window())) << "the window aimed at before the dialog";
    EXPECT_TRUE(IsWindowVisible(clicked.Window()));

    // Without the dialog the same click hides the window it is made on.
    CloseDialog(dialog);
    ClickAt(clicked.Window(), HTCLOSE, {place.left + place.width, place.top}, "click 2");
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(clicked.Window()); }));
    EXPECT_TRUE(IsWindowVisible(aimed.Window()));
}

TEST_F(MouseHookTest, AnUnshadeFromABarWhileASettingsDialogIsOpenShadesNothingElse) {
    StartWith(kHookOn);
    Probe aimed = Probe::Start(L"--caption \"狙った窓\" --rect 100,100,400,300");
    Probe shaded = Probe::Start(L"--caption \"巻く窓\" --rect 600,400,400,300");
    const Rect place = WindowRectOf(shaded.Window());
    ClickAt(shaded.Window(), HTCAPTION, {place.left + place.width / 2, place.top}, "click 2");
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(shaded.Window()); }));
    const HWND bar = WaitForShadeBar(velmado_.Id());
    ASSERT_NE(bar, nullptr);
    const HWND dialog = AimThenOpenADialog(velmado_, aimed);
    ASSERT_NE(dialog, nullptr);

    // The dialog disables the bar for the mouse; Esc still reaches it.
    PostMessageW(bar, WM_KEYDOWN, VK_ESCAPE, 1);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(shaded.Window()); })) << "not given back";
    ASSERT_TRUE(velmado_.WaitTicks(4));
    EXPECT_TRUE(IsWindowVisible(aimed.Window())) << "the window aimed at before the dialog";
    EXPECT_EQ(ShadeBarOf(velmado_.Id()), nullptr);
    CloseDialog(dialog);
}

TEST_F(MouseHookTest, AMiddleClickOnACornerFillsThatQuarterAndOnTheRightBorderMaximisesAcross) {
    StartWith(kHookOn);
    const common::Rect area = win::Screen().WorkArea(0);
    struct Case {
        const char* name;
        int code;
        int tag;
        POINT (*aim)(const Rect&);
    } cases[] = {
        {"bottom-right corner", HTBOTTOMRIGHT, 23,
         [](const Rect& w) {
             return POINT{w.left + w.width - 1, w.top + w.height - 1};
         }},
        {"right border", HTRIGHT, 1,
         [](const Rect& w) {
             return POINT{w.left + w.width - 1, w.top + w.height / 2};
         }},
    };
    for (const Case& c : cases) {
        Probe probe = Probe::Start(L"--caption \"隅の窓\" --rect 200,150,400,300");
        const Rect before = WindowRectOf(probe.Window());
        const common::XYWH expected =
            common::PlaceInArea(commands::PlacementCommandOf(c.tag).types[0], area,
                                {before.left, before.top, before.width, before.height});
        ClickAt(probe.Window(), c.code, c.aim(before), "click 2");
        EXPECT_TRUE(WindowRectIs(probe.Window(),
                                 {expected.left, expected.top, expected.width, expected.height}))
            << c.name;
        probe.Program().Kill();
    }
}

TEST_F(MouseHookTest, TheWheelScrollsAnInactiveWindowGrowsOneByItsBorderAndFadesItByItsIcon) {
    StartWith(std::wstring(kHookOn) + L"Scroll=4\r\n");
    Probe probe = Probe::Start(L"--caption \"巻物\" --rect 100,100,400,300 --style 0x00EF0000");
    probe.Request(L"range " + std::to_wstring(reinterpret_cast<INT_PTR>(probe.Window())) + L" 500");
    Probe front = Probe::Start(L"--caption \"前\" --rect 600,100,300,200");
    front.Foreground();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == front.Window(); }));
    const Rect place = WindowRectOf(probe.Window());

    // The scroll range of another program's window is hidden from other processes under Wine:
    // over the client area the notch goes on as a wheel message, as for any window without one.
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    const int right = place.left + place.width - bar / 2 - 4;
    struct Case {
        const char* name;
        POINT at;
        std::string button;
        std::vector<std::wstring> messages;
    } cases[] = {
        {"a notch up over the middle of the scroll bar: a page",
         {right, place.top + place.height / 2},
         "click 4",
         {L"VSCROLL 2", L"VSCROLL 8"}},
        {"a notch down over the scroll bar's bottom arrow: to the end",
         {right, place.top + place.height - bar / 2 - 4},
         "click 5",
         {L"VSCROLL 7", L"VSCROLL 8"}},
        {"a notch down in the client area: passed on",
         {place.left + 150, place.top + 150},
         "click 5",
         {L"MOUSEWHEEL -120"}},
    };
    for (const Case& c : cases) {
        probe.Request(L"clear " + std::to_wstring(reinterpret_cast<INT_PTR>(probe.Window())));
        ASSERT_TRUE(velmado_.WaitTicks(2)); // the gates for the window under the cursor
        XMouse(At(c.at) + " sleep 0.6 " + c.button);
        std::vector<std::wstring> seen;
        EXPECT_TRUE(WaitUntil([&] { return (seen = probe.Messages()) == c.messages; }))
            << c.name << ": " << Joined(seen);
        ASSERT_TRUE(velmado_.WaitTicks(1)); // past the action flash
    }
    EXPECT_EQ(GetForegroundWindow(), front.Window()) << "the wheel activated the window";

    // A window too slow for the page request is not sent the notch's end-scroll: each request
    // would wait as long.
    probe.Request(L"clear " + std::to_wstring(reinterpret_cast<INT_PTR>(probe.Window())));
    probe.Request(L"stall 700");
    XMouse(At(cases[0].at) + " sleep 0.6 click 5");
    std::vector<std::wstring> seen;
    ASSERT_TRUE(WaitUntil([&] { return !(seen = probe.Messages()).empty(); }));
    ASSERT_TRUE(velmado_.WaitTicks(2)); // the notch's handler is done
    seen = probe.Messages();
    EXPECT_EQ(seen, std::vector<std::wstring>{L"VSCROLL 3"}) << Joined(seen);
    probe.Request(L"stall 0");

    // Backward over the right border: 10 pixels wider, the cursor stays on the border.
    ClickAt(probe.Window(), HTRIGHT, {place.left + place.width, place.top + place.height / 2},
            "sleep 0.3 click 5");
    EXPECT_TRUE(
        WindowRectIs(probe.Window(), {place.left, place.top, place.width + 10, place.height}));

    // Backward over the system-menu icon: 5 % less opaque.
    ASSERT_TRUE(velmado_.WaitTicks(1));
    ClickAt(probe.Window(), HTSYSMENU, {place.left, place.top}, "sleep 0.3 click 5");
    const std::wstring opacity =
        L"opacity " + std::to_wstring(reinterpret_cast<INT_PTR>(probe.Window()));
    EXPECT_TRUE(WaitUntil([&] { return probe.Request(opacity) == L"1 249 2"; }))
        << Utf8(probe.Request(opacity));
}

TEST_F(MouseHookTest, AHungWindowUnderTheCursorDoesNotHoldUpClicksElsewhere) {
    StartWith(kHookOn);
    Probe hung = Probe::Start(L"--caption \"止まる窓\" --rect 100,100,400,300");
    Probe other = Probe::Start(L"--caption \"動く窓\" --rect 600,100,300,200");
    ASSERT_TRUE(velmado_.WaitTicks(2));
    const std::optional<POINT> close = HitPoint(hung.Window(), HTCLOSE, {500, 100});
    ASSERT_TRUE(close);
    hung.Request(L"hang 8000");
    // Input sent inside the session: the hook hears it even while the hung window's thread,
    // which would read the X server's events over it, sleeps.
    auto click = [](POINT at, DWORD down, DWORD up) {
        SetCursorPos(at.x, at.y);
        INPUT inputs[2] = {};
        inputs[0].type = inputs[1].type = INPUT_MOUSE;
        inputs[0].mi.dwFlags = down;
        inputs[1].mi.dwFlags = up;
        SendInput(2, inputs, sizeof(INPUT));
    };
    const auto start = std::chrono::steady_clock::now();
    click(*close, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    click({750, 200}, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    std::vector<std::wstring> seen;
    ASSERT_TRUE(WaitUntil([&] {
        seen = other.Messages();
        return std::find(seen.begin(), seen.end(), L"LBUTTONDOWN") != seen.end();
    })) << Joined(seen);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s)
        << "the click waited for the hung window";
}

TEST_F(MouseHookTest, ALongPressOnAMaximisedTitleBarRestoresTheWindowAndTheDragGoesOn) {
    StartWith(kHookOn);
    Probe probe = Probe::Start(L"--caption \"最大の窓\" --rect 300,200,400,300 --maximized");
    ASSERT_TRUE(IsZoomed(probe.Window()));
    const Rect full = WindowRectOf(probe.Window());
    const std::optional<POINT> caption =
        HitPoint(probe.Window(), HTCAPTION, {full.left + full.width / 2, full.top});
    ASSERT_TRUE(caption);
    // A short click leaves it maximised.
    XMouse(At(*caption) + " sleep 0.3 click 1");
    ASSERT_TRUE(velmado_.WaitTicks(2));
    ASSERT_TRUE(IsZoomed(probe.Window()));

    const double held = 2.0 * GetDoubleClickTime() / 1000 + 0.5;
    XMouse(At(*caption) + " sleep 0.3 mousedown 1 sleep " + std::to_string(held));
    EXPECT_TRUE(WaitUntil([&] { return !IsZoomed(probe.Window()); })) << "not restored";
    EXPECT_EQ(WindowRectOf(probe.Window()), (Rect{300, 200, 400, 300}));
    // The button is still down for the window: it follows the mouse.
    XMouse("mousemove_relative 100 80 sleep 0.3");
    ASSERT_TRUE(WaitUntil([&] { return WindowRectOf(probe.Window()).left != 300; }))
        << "the drag did not go on";
    const Rect dragged = WindowRectOf(probe.Window());
    XMouse("mousemove_relative 20 10 sleep 0.3 mouseup 1");
    EXPECT_TRUE(WindowRectIs(probe.Window(), {dragged.left + 20, dragged.top + 10, 400, 300}));
    EXPECT_FALSE(IsZoomed(probe.Window()));
}

// The hook's state as the tooltip told it last ("有効" or "無効"), from the shell's icon log.
std::wstring LastHookState(const ShellStub& shell) {
    const std::wstring log = shell.Request(L"tray-log");
    const std::wstring head = L"【マウスフック】\\r\\n";
    const std::size_t at = log.rfind(head);
    return at == std::wstring::npos ? L"" : log.substr(at + head.size(), 2);
}

TEST_F(MouseHookTest, TheTooltipTellsTheHookAndAHandOffOrTheMiddleButtonSwitchesIt) {
    ShellStub shell = ShellStub::Start();
    StartWith(kHookOn);
    const HWND icons = velmado_.TrayIcons();
    PostTrayMouse(icons, WM_MOUSEMOVE);
    EXPECT_TRUE(WaitUntil([&] { return LastHookState(shell) == L"有効"; }));

    HandOff(velmado_.Main(), L"MouseHookDisable");
    PostTrayMouse(icons, WM_MOUSEMOVE);
    EXPECT_TRUE(WaitUntil([&] { return LastHookState(shell) == L"無効"; }));
    // Without the hook a middle click on a title bar is the window's own.
    Probe probe = Probe::Start(L"--caption \"そのままの窓\" --rect 100,100,400,300");
    ClickAt(probe.Window(), HTCAPTION, {300, 100}, "click 2");
    ASSERT_TRUE(velmado_.WaitTicks(2));
    EXPECT_TRUE(IsWindowVisible(probe.Window()));

    // A middle click on the icon switches it on again.
    PostTrayMouse(icons, WM_MBUTTONDOWN);
    PostTrayMouse(icons, WM_MBUTTONUP);
    PostTrayMouse(icons, WM_MOUSEMOVE);
    EXPECT_TRUE(WaitUntil([&] { return LastHookState(shell) == L"有効"; }));
}

// Two monitors: (0,0)-(1280,1024) primary and (1280,0)-(2304,768).
class MultiMonitorMouseHookTest : public MouseHookTest {
protected:
    void SetUp() override {
        MouseHookTest::SetUp();
        if (GetSystemMetrics(SM_CMONITORS) < 2) {
            GTEST_SKIP() << "needs two monitors (tools/wine-session.sh --monitors 2)";
        }
    }
};

TEST_F(MultiMonitorMouseHookTest, TheCursorIsHeldOffAMonitorSwitchedOffInTheWorkAreas) {
    const common::Rect second{1280, 0, 2304, 768};
    WriteUtf16File(DataFolder() + L"WorkArea.ini",
                   L"[" + workarea::MonitorSectionName(1, {second, second}) +
                       L"]\r\nEnabled=0\r\n");
    StartWith(L"[MouseHook]\r\nEnabled=1\r\n");
    // The last place on an allowed monitor is the one the hook saw before the cursor left it:
    // a tick lets the program take each move before the next.
    XMouse("mousemove 1000 300");
    XMouse("mousemove 1200 320");
    ASSERT_TRUE(velmado_.WaitTicks(1));
    XMouse("mousemove 1700 350");
    POINT cursor{};
    EXPECT_TRUE(WaitUntil([&] { return GetCursorPos(&cursor) && cursor.x < 1280; }))
        << "the cursor stays at " << cursor.x << "," << cursor.y;
    EXPECT_EQ(cursor.x, 1200);
    EXPECT_EQ(cursor.y, 320);
}

} // namespace
} // namespace velmado::e2e
