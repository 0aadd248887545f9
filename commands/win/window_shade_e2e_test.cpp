// The window shade on real windows of other programs (the probe, Wine's notepad): the shade runs
// in the test process, as the main form runs it, and its bars are clicked, hovered and keyed as a
// user would.
#include "commands/win/window_shade.h"

#include <memory>
#include <vector>

#include "commands/win/target_lookup.h"
#include "common/win/module_path.h"
#include "common/win/screen.h"
#include "common/win/window_identity.h"
#include "rules/test_window.h"
#include "tests/e2e/harness.h"

namespace velmado::e2e {
namespace {

void SendMouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(INPUT));
}

// A click with the right or middle button on the middle of the bar's caption.
void ClickBar(HWND bar, DWORD down, DWORD up) {
    const Rect place = WindowRectOf(bar);
    SetCursorPos(place.left + place.width / 2, place.top + GetSystemMetrics(SM_CYCAPTION) / 2);
    SendMouse(down);
    SendMouse(up);
}

class WindowShadeTest : public E2ETest {
protected:
    void SetUp() override {
        E2ETest::SetUp();
        shade_.hooks.giveBackRequest = [this](HWND bar) { Aim(bar); };
        shade_.hooks.addHideLog = [this](HWND window) {
            logged_.push_back(window);
            return true;
        };
        shade_.hooks.actionFlash = [this] { ++flashes_; };
    }

    void TearDown() override {
        shade_.GiveBackAll();
        E2ETest::TearDown();
    }

    // As a gesture aims at a window (or a bar) and shades.
    void Aim(HWND window) {
        if (shade_.Proc_UnShade(window)) {
            return;
        }
        const commands::TargetWindow target =
            commands::SelectTarget({.hookWindow = window,
                                    .applicationWindow = nullptr,
                                    .offscreenCheck = false,
                                    .ownProgram = win::ModulePath()});
        if (target.window != nullptr) {
            shade_.Proc_Shade(target);
        }
    }

    // The visible bar of this test process, or null.
    static HWND Bar() {
        for (const HWND window : TopLevelWindows(GetCurrentProcessId())) {
            if (ClassName(window) == L"TShadeForm" && IsWindowVisible(window)) {
                return window;
            }
        }
        return nullptr;
    }

    win::Screen screen_;
    workarea::WorkAreas areas_{screen_};
    commands::WindowShade shade_{areas_};
    std::vector<HWND> logged_;
    int flashes_ = 0;
};

TEST_F(WindowShadeTest, AProbeAndNotepadBecomeBarsAndComeBackWhereTheBarIs) {
    Probe probe = Probe::Start(L"--caption \"巻き上げ\" --rect 100,100,400,300");
    Aim(probe.Window());
    ASSERT_FALSE(IsWindowVisible(probe.Window()));
    const HWND bar = Bar();
    ASSERT_NE(bar, nullptr) << "no bar";
    EXPECT_EQ(WindowText(bar), L"巻き上げ");
    EXPECT_EQ(WindowRectOf(bar), (Rect{100, 100, 400, GetSystemMetrics(SM_CYMIN)}));
    EXPECT_TRUE(win::IsTopmost(bar));
    EXPECT_EQ(logged_, std::vector<HWND>{probe.Window()});
    EXPECT_EQ(GetWindow(bar, GW_OWNER), nullptr) << "the bar has a taskbar button of its own";

    // Dragged elsewhere, a right click gives the window back at the bar's new place.
    SetWindowPos(bar, nullptr, 300, 250, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ClickBar(bar, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(probe.Window()); }));
    EXPECT_EQ(WindowRectOf(probe.Window()), (Rect{300, 250, 400, 300}));
    EXPECT_FALSE(IsWindowVisible(bar));
    EXPECT_EQ(flashes_, 2);

    Process notepad = Process::Start(L"C:\\windows\\system32\\notepad.exe");
    const HWND editor =
        WaitForWindow([](HWND w) { return ClassName(w) == L"Notepad" && IsWindowVisible(w); });
    ASSERT_NE(editor, nullptr);
    MoveWindow(editor, 200, 150, 500, 400, TRUE);
    Aim(editor);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(editor); }));
    ASSERT_EQ(Bar(), bar) << "the free bar is taken again";
    EXPECT_EQ(WindowText(bar), win::WindowCaption(editor));
    ClickBar(bar, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(editor); }));
    EXPECT_EQ(WindowRectOf(editor), (Rect{200, 150, 500, 400}));
}

TEST_F(WindowShadeTest, AMaximisedWindowsBarSpansItsWorkAreaAndEscapeBringsItBackMaximised) {
    Probe probe = Probe::Start(L"--caption \"最大の窓\" --maximized");
    Aim(probe.Window());
    const HWND bar = Bar();
    ASSERT_NE(bar, nullptr);
    const common::Rect area = screen_.WorkArea(0);
    EXPECT_EQ(WindowRectOf(bar),
              (Rect{area.left, area.top, area.Width(), GetSystemMetrics(SM_CYMIN)}));
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == bar; }));
    TypeKeys({VK_ESCAPE});
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(probe.Window()); }));
    EXPECT_TRUE(IsZoomed(probe.Window()));
}

TEST_F(WindowShadeTest, TheBarGrowsUnderTheMouseFollowsTheCaptionAndGoesWithItsWindow) {
    Probe probe = Probe::Start(L"--caption \"追う窓\" --rect 100,300,400,300");
    SetCursorPos(700, 700);
    Aim(probe.Window());
    const HWND bar = Bar();
    ASSERT_NE(bar, nullptr);
    const int height = GetSystemMetrics(SM_CYMIN);
    SetCursorPos(300, 300 + height / 2);
    EXPECT_TRUE(WaitUntil([&] { return WindowRectOf(bar).height == 2 * height; }));
    SetCursorPos(700, 700);
    EXPECT_TRUE(WaitUntil([&] { return WindowRectOf(bar).height == height; }));

    probe.SetCaption(L"新しい題");
    shade_.CleanUp();
    EXPECT_EQ(WindowText(bar), L"新しい題");
    probe.Show(SW_SHOW);
    shade_.CleanUp();
    EXPECT_FALSE(IsWindowVisible(bar)) << "a window shown by its program needs no bar";
}

TEST_F(WindowShadeTest, AnApplicationOwnerIsHiddenAndGivenBackWithItsWindow) {
    Probe probe = Probe::Start(L"--class TApplication --caption アプリ --rect 0,0,10,10");
    const HWND owned = probe.Create(L"--caption \"持たれる窓\" --rect 100,100,400,300 --owner " +
                                    std::to_wstring(reinterpret_cast<INT_PTR>(probe.Window())));
    Aim(owned);
    EXPECT_FALSE(IsWindowVisible(owned));
    EXPECT_FALSE(IsWindowVisible(probe.Window()));
    EXPECT_EQ(logged_, (std::vector<HWND>{owned, probe.Window()}));
    Aim(Bar());
    EXPECT_TRUE(
        WaitUntil([&] { return IsWindowVisible(owned) && IsWindowVisible(probe.Window()); }));
}

TEST_F(WindowShadeTest, CtrlHeldKeepsTheBarOffTheTopAndAHundredBarsAreTheMost) {
    keybd_event(VK_CONTROL, 0, 0, 0);
    std::vector<std::unique_ptr<rules::test::TestWindow>> windows;
    std::vector<HWND> shaded;
    // Windows of the test process itself: the lookup would refuse them, so they are the target.
    for (std::size_t i = 0; i <= commands::WindowShade::kMaxBars; ++i) {
        windows.push_back(std::make_unique<rules::test::TestWindow>(L"窓"));
        shaded.push_back(windows.back()->get());
        commands::TargetWindow target;
        target.window = shaded.back();
        target.caption = L"窓";
        target.rect = {10, 10, 200, 100};
        shade_.Proc_Shade(target);
        if (i == 0) {
            keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
            ASSERT_NE(Bar(), nullptr);
            EXPECT_FALSE(win::IsTopmost(Bar()));
        }
    }
    EXPECT_FALSE(IsWindowVisible(shaded[commands::WindowShade::kMaxBars - 1]));
    EXPECT_TRUE(IsWindowVisible(shaded.back())) << "the 101st window has no bar left";
    shade_.GiveBackAll();
    EXPECT_TRUE(IsWindowVisible(shaded.front()));
}

} // namespace
} // namespace velmado::e2e
