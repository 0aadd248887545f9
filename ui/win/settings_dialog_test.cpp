#include "ui/win/settings_dialog.h"

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "common/win/screen.h"
#include "ui/win/controls.h"

namespace velmado::ui {
namespace {

constexpr int kFirst = 100;
constexpr int kSecond = 101;
constexpr int kGroup = 200; // a radio group's three buttons
constexpr int kStatus = 300;

constexpr std::array kMoreHints = {ControlHint{kGroup, L"group", 3}};

// A dialog with two table controls, a radio group's buttons made by hand and a status bar; it
// records what the shell asks of it.
class ShellDialog {
public:
    ShellDialog()
        : form_({.className = L"VelmadoTestShell", .caption = L"shell", .screen = &screen}) {
        form_.OnLayout = [this] {
            ++layouts;
            RECT client{};
            GetClientRect(form_.Handle(), &client);
            laidOutWidth = client.right;
        };
        form_.OnRescale = [this](UINT oldDpi) { rescaledFrom.push_back(oldDpi); };
        form_.MinimumSize = [this] { return SIZE{form_.Scale(300), form_.Scale(200)}; };
    }

    bool Create() {
        return form_.Create([this] {
            const ControlRow rows[] = {
                {&first, kFirst, ControlKind::Button, L"first", WS_GROUP, L"first hint"},
                {&second, kSecond, ControlKind::CheckBox, L"second", WS_GROUP, L"second hint"},
                {&status, kStatus, ControlKind::StatusBar, L"", 0},
            };
            form_.CreateControls(rows);
            for (int i = 0; i < 3; ++i) {
                CreateControl(form_.Handle(), WC_BUTTONW, L"radio", BS_AUTORADIOBUTTON, kGroup + i,
                              form_.Font());
            }
            form_.ShowHints(status, kMoreHints);
        });
    }

    std::wstring StatusText() const {
        wchar_t text[64] = {};
        SendMessageW(status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
        return text;
    }

    const win::Screen screen;
    SettingsDialog form_;
    HWND first = nullptr;
    HWND second = nullptr;
    HWND status = nullptr;
    int layouts = 0;
    int laidOutWidth = 0;
    std::vector<UINT> rescaledFrom;
};

LONG FontHeight(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    return font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
}

// A new DPI rescales the font of every control, lets the dialog scale its own things once from
// the old DPI, takes the suggested rectangle and lays out once, at the new client size.
TEST(SettingsDialogTest, ADpiChangeRescalesTheFontAndLaysOutOnceAtTheSuggestedSize) {
    ShellDialog dialog;
    ASSERT_TRUE(dialog.Create());
    const HWND form = dialog.form_.Handle();
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(96, 96), 0);
    const LONG at96 = FontHeight(dialog.first);
    dialog.layouts = 0;
    dialog.rescaledFrom.clear();

    RECT suggested{40, 50, 640, 550};
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));

    EXPECT_EQ(dialog.layouts, 1);
    EXPECT_EQ(dialog.rescaledFrom, std::vector<UINT>{96});
    EXPECT_EQ(dialog.form_.Dpi(), 144u);
    EXPECT_EQ(FontHeight(dialog.first), MulDiv(at96, 144, 96));
    EXPECT_EQ(FontHeight(dialog.status), FontHeight(dialog.first));
    RECT window{};
    GetWindowRect(form, &window);
    EXPECT_EQ(window.left, 40);
    EXPECT_EQ(window.right - window.left, 600);
    RECT client{};
    GetClientRect(form, &client);
    EXPECT_EQ(dialog.laidOutWidth, client.right) << "laid out before the new size was taken";

    MINMAXINFO limits{};
    SendMessageW(form, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, 450);
    EXPECT_EQ(limits.ptMinTrackSize.y, 300);

    // A resize by the user lays out again.
    SetWindowPos(form, nullptr, 0, 0, 700, 600, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(dialog.layouts, 2);
}

// The hints come from the table's rows and, for a range of ids, from the extra table; as the
// mouse reaches a control and as the focus does.
TEST(SettingsDialogTest, HintsComeFromTheTableAndTheRangesOfTheExtraHints) {
    ShellDialog dialog;
    ASSERT_TRUE(dialog.Create());
    const HWND form = dialog.form_.Handle();
    EXPECT_EQ(dialog.form_.HintOf(kFirst), L"first hint");
    EXPECT_EQ(dialog.form_.HintOf(kGroup + 2), L"group");
    EXPECT_EQ(dialog.form_.HintOf(kGroup + 3), L"");

    SendMessageW(form, WM_SETCURSOR, reinterpret_cast<WPARAM>(dialog.second),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(dialog.StatusText(), L"second hint");
    SendMessageW(form, WM_COMMAND, MAKEWPARAM(kGroup + 1, BN_SETFOCUS),
                 reinterpret_cast<LPARAM>(GetDlgItem(form, kGroup + 1)));
    EXPECT_EQ(dialog.StatusText(), L"group");
    SendMessageW(form, WM_SETCURSOR, reinterpret_cast<WPARAM>(form),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(dialog.StatusText(), L"") << "the form itself has no hint";
}

// The table's order is the tab order.
TEST(SettingsDialogTest, TheTablesOrderIsTheTabOrder) {
    ShellDialog dialog;
    ASSERT_TRUE(dialog.Create());
    const HWND form = dialog.form_.Handle();
    EXPECT_EQ(GetNextDlgTabItem(form, dialog.first, FALSE), dialog.second);
    EXPECT_EQ(GetNextDlgTabItem(form, dialog.second, TRUE), dialog.first);
}

// Dragged nearEdge the work area's edge, a dialog with a snap range is taken to it; one without
// stays where it is dragged.
TEST(SettingsDialogTest, ADialogWithASnapRangeSnapsToTheWorkAreasEdge) {
    ShellDialog dialog;
    ASSERT_TRUE(dialog.Create());
    const win::Screen& screen = dialog.screen;
    const common::Rect work = screen.WorkArea(screen.PrimaryIndex());
    const RECT nearEdge{work.left + 5, work.top + 40, work.left + 305, work.top + 240};

    RECT moving = nearEdge;
    SendMessageW(dialog.form_.Handle(), WM_MOVING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&moving));
    EXPECT_EQ(moving.left, nearEdge.left) << "snapped without a snap range";

    int range = 10;
    dialog.form_.SnapRange = [&range] { return range; };
    SendMessageW(dialog.form_.Handle(), WM_MOVING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&moving));
    EXPECT_EQ(moving.left, work.left);
    EXPECT_EQ(moving.right - moving.left, 300);

    range = 3;
    moving = nearEdge;
    SendMessageW(dialog.form_.Handle(), WM_MOVING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&moving));
    EXPECT_EQ(moving.left, nearEdge.left) << "snapped from beyond the range";
}

} // namespace
} // namespace velmado::ui
