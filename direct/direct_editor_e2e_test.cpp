// The direct editor in the real program: opened from the tray menu, it lists the probe; numbers
// typed for it and applied put it exactly there, and numbers that would put it off every monitor
// leave it where it was.
#include "tests/e2e/harness.h"

#include "direct/win/direct_form.h"

namespace velmado::e2e {
namespace {

using Editor = direct::DirectForm;

class DirectEditorTest : public E2ETest {
protected:
    // "直接操作" in the tray menu, by keyboard: with one monitor it is the third item.
    static HWND OpenEditor(const Velmado& velmado) {
        PostTrayMouse(velmado.TrayIcons(), WM_RBUTTONDOWN);
        PostTrayMouse(velmado.TrayIcons(), WM_RBUTTONUP);
        if (OpenMenuOf(velmado.Id()) == nullptr) {
            ADD_FAILURE() << "the tray menu did not open";
            return nullptr;
        }
        TypeKeys({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
        return WaitForWindow([](HWND window) {
            return ClassName(window) == L"TDirectForm" && IsWindowVisible(window) &&
                   WindowText(window) == L"Velmado - 直接操作";
        });
    }

    static std::wstring Edit(HWND editor, int id) { return WindowText(GetDlgItem(editor, id)); }

    // Chooses the probe's row: typing selects the row whose program starts so, and the probe is
    // the only program on Z: with a window.
    static void ChooseProbe(HWND editor) {
        TypeKeys({'G'}, {VK_MENU});     // "一覧取得(&G)"
        TypeKeys({VK_TAB}, {VK_SHIFT}); // back to the list
        TypeKeys({'Z'});
        ASSERT_TRUE(WaitUntil([&] { return Edit(editor, Editor::kEditX) != L"0"; }))
            << "the probe's row was not chosen";
    }

    // Alt with the label's key goes to its edit and selects its text, which the digits replace.
    static void TypeNumber(WORD label, const std::wstring& digits) {
        TypeKeys({label}, {VK_MENU});
        for (const wchar_t digit : digits) {
            TypeKeys({digit == L'-' ? static_cast<WORD>(VK_OEM_MINUS) : static_cast<WORD>(digit)});
        }
    }
};

TEST_F(DirectEditorTest, TypedNumbersPlaceTheProbeExactlyAndNumbersOffEveryMonitorDoNot) {
    Probe probe = Probe::Start(L"--caption \"直接の窓\" --rect 100,90,300,200");
    Velmado velmado = Velmado::Start();
    const HWND editor = OpenEditor(velmado);
    ASSERT_NE(editor, nullptr) << "the direct editor did not open";

    ChooseProbe(editor);
    EXPECT_EQ(Edit(editor, Editor::kEditX), L"100");
    EXPECT_EQ(Edit(editor, Editor::kEditW), L"300");
    TypeNumber('L', L"350");
    TypeNumber('T', L"260");
    TypeNumber('R', L"500");
    TypeNumber('B', L"320");
    TypeKeys({'O'}, {VK_MENU}); // "適用(&O)"
    EXPECT_TRUE(WindowRectIs(probe.Window(), {350, 260, 500, 320}));

    ChooseProbe(editor);
    TypeNumber('L', L"12000"); // five digits reach a third 4K monitor
    TypeKeys({VK_RETURN});
    ASSERT_TRUE(WaitUntil([&] { return Edit(editor, Editor::kEditX) == L"0"; }))
        << "nothing was applied";
    EXPECT_TRUE(WindowRectIs(probe.Window(), {350, 260, 500, 320}, 0s))
        << "off every monitor it went back";

    // The menu key on the chosen row opens the window menu for the probe, which flashes its title.
    ChooseProbe(editor);
    probe.Request(L"clear " + std::to_wstring(reinterpret_cast<LONG_PTR>(probe.Window())));
    TypeKeys({VK_APPS});
    EXPECT_NE(OpenMenuOf(velmado.Id()), nullptr) << "the window menu did not open";
    EXPECT_TRUE(WaitUntil([&] { return !probe.Messages().empty(); }))
        << "the window menu was not for the probe";
    TypeKeys({VK_ESCAPE});
}

} // namespace
} // namespace velmado::e2e
