// The window list menu as a user opens it: by its hotkeys (keys typed at the X server) and by a
// left click on the tray icon when the tray menu's option says so; its entries chosen by their
// accelerators.
#include "tests/e2e/harness.h"
#include "tests/e2e/rule_files.h"

namespace velmado::e2e {
namespace {

class WindowListTest : public E2ETest {
protected:
    void StartWith(const std::wstring& config) {
        WriteUtf16File(DataFolder() + L"Config.ini", config);
        velmado_ = Velmado::Start();
    }

    HWND OpenMenu(Duration timeout = 3s) const { return OpenMenuOf(velmado_.Id(), timeout); }

    // Three probe windows, the last one created on top.
    void StartProbes() {
        probe_ = Probe::Start(L"--caption \"下の窓\" --rect 100,100,400,300");
        middle_ = probe_.Create(L"--caption \"中の窓\" --rect 200,150,400,300");
        top_ = probe_.Create(L"--caption \"上の窓\" --rect 300,200,400,300");
        probe_.Foreground(top_);
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == top_; }));
    }

    static const std::vector<std::wstring>& Flash(const wchar_t* caption) {
        static std::vector<std::wstring> flash;
        flash = {L"SETTEXT \"\"", std::wstring(L"SETTEXT \"") + caption + L"\"", L"SETTEXT \"\"",
                 std::wstring(L"SETTEXT \"") + caption + L"\""};
        return flash;
    }

    Velmado velmado_;
    Probe probe_;
    HWND middle_ = nullptr;
    HWND top_ = nullptr;
};

TEST_F(WindowListTest, TheHotkeyListsTheWindowsInStackingOrderAndActivatesTheChosenOne) {
    StartWith(L"[HotKey]\r\nWindowList=Shift+Ctrl+L\r\n");
    StartProbes();
    TypeXKeys("shift+ctrl+l");
    ASSERT_NE(OpenMenu(), nullptr) << "the window list did not open";
    // "(&1)上の窓", "(&2)中の窓", "(&3)下の窓": the third is the one at the bottom.
    TypeKeys({'3'});
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == probe_.Window(); }))
        << Describe(GetForegroundWindow());
    // The cursor rests on its title bar beside the icon.
    const Rect rect = WindowRectOf(probe_.Window());
    const POINT expected{rect.left + GetSystemMetrics(SM_CXSIZE) / 2 +
                             2 * GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXSMICON),
                         rect.top + GetSystemMetrics(SM_CYCAPTION) / 2 +
                             GetSystemMetrics(SM_CYBORDER)};
    POINT cursor{};
    EXPECT_TRUE(WaitUntil([&] {
        GetCursorPos(&cursor);
        return cursor.x == expected.x && cursor.y == expected.y;
    })) << cursor.x
        << "," << cursor.y;
}

TEST_F(WindowListTest, AClickOnTheTrayIconListsTheWindowsForTheirWindowMenu) {
    StartWith(L"[TrayLClick]\r\nWindowList=1\r\n");
    StartProbes();
    const HWND icons = velmado_.TrayIcons();
    PostTrayMouse(icons, WM_LBUTTONDOWN);
    PostTrayMouse(icons, WM_LBUTTONUP);
    ASSERT_NE(OpenMenu(), nullptr) << "the window list did not open";
    TypeKeys({'2'});
    // The window menu opens for the window chosen, which shows it by flashing its title.
    EXPECT_TRUE(WaitUntil([&] { return probe_.Messages(middle_) == Flash(L"中の窓"); }))
        << "no window menu for the chosen window";
    EXPECT_NE(OpenMenu(), nullptr);
    TypeKeys({VK_ESCAPE});
}

TEST_F(WindowListTest, TheWindowMenuHotkeyGivesBackAMinimisedWindowInsteadOfAMenu) {
    StartWith(L"[HotKey]\r\nWindowListW=Shift+Ctrl+W\r\n");
    probe_ = Probe::Start(L"--caption \"前の窓\" --rect 100,100,400,300");
    const HWND minimised = probe_.Create(L"--caption \"最小化した窓\" --minimized");
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(minimised) != FALSE; }));
    probe_.Foreground();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == probe_.Window(); }));
    // The list opens over the window in front, with the minimised one second.
    SetWindowPos(minimised, probe_.Window(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_TRUE(WaitUntil([&] { return GetWindow(probe_.Window(), GW_HWNDNEXT) == minimised; }));
    ASSERT_TRUE(velmado_.WaitTicks(2));
    TypeXKeys("shift+ctrl+w");
    ASSERT_NE(OpenMenu(), nullptr) << "the window list did not open";
    TypeKeys({'2'});
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(minimised) == FALSE; })) << Describe(minimised);
    ASSERT_TRUE(velmado_.WaitTicks(2));
    EXPECT_EQ(OpenMenu(0ms), nullptr) << "a menu opened for a window that was minimised";
}

} // namespace
} // namespace velmado::e2e
