#include "hidden/win/hide_form.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/win/module_path.h"
#include "common/win/test_scratch.h"
#include "rules/test_window.h"
#include "storage/win/test_unreadable_file.h"
#include "storage/win/text_files.h"
#include "ui/win/controls.h"
#include "ui/win/test_support.h"

namespace velmado::hidden {
namespace {

using ui::test::ChildRect;
using ui::test::IsButtonOfType;

std::vector<std::wstring> Lines(HWND form) {
    const HWND list = GetDlgItem(form, HideForm::kListBoxHide);
    std::vector<std::wstring> lines;
    for (LRESULT i = 0; i < SendMessageW(list, LB_GETCOUNT, 0, 0); ++i) {
        std::wstring line(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)), L' ');
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
        lines.push_back(line);
    }
    return lines;
}

bool Shows(HWND control) {
    return IsWindowVisible(control) != FALSE;
}

class HideFormTest : public win::test::ScratchTest {
protected:
    // The files go into the scratch folder, which exists only once SetUp has run.
    void SetUp() override {
        ScratchTest::SetUp();
        windows_.emplace(Folder() + L"Hide.log");
        config_ = Folder() + L"Config.ini";
    }

    void Hide(const rules::test::TestWindow& window, const wchar_t* caption) {
        windows_->Proc_HideWindow(window.get(), caption, L"Static", {80, 90, 320, 240});
    }

    std::optional<HiddenWindows> windows_;
    std::wstring config_;
    const win::Screen screen_;
};

TEST_F(HideFormTest, TheListNamesTheHiddenWindowsAndShowsThePickedOnesAgain) {
    rules::test::TestWindow first(L"一番目");
    rules::test::TestWindow second(L"二番目");
    Hide(first, L"一番目");
    Hide(second, L"二番目");
    HideForm form(screen_, *windows_, config_);
    form.LoadSettings();
    form.ShowList(kHiddenList);
    ASSERT_TRUE(form.Visible());
    const HWND handle = form.Handle();
    EXPECT_EQ(ui::ControlText(handle), L"Velmado - 隠したウィンドウの一覧");
    const std::wstring program = win::ModulePath();
    EXPECT_EQ(Lines(handle),
              (std::vector<std::wstring>{program + L" 【二番目】", program + L" 【一番目】"}));
    const HWND list = GetDlgItem(handle, HideForm::kListBoxHide);
    EXPECT_EQ(SendMessageW(list, LB_GETSEL, 0, 0), 1) << "the first line is selected";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(handle, IDOK)));
    EXPECT_FALSE(Shows(GetDlgItem(handle, HideForm::kRGCursor))) << "no dual-desktop settings";

    SendMessageW(list, LB_SETSEL, TRUE, -1);
    SendMessageW(handle, WM_COMMAND, IDOK, 0); // Enter
    EXPECT_TRUE(IsWindowVisible(first.get()));
    EXPECT_TRUE(IsWindowVisible(second.get()));
    EXPECT_TRUE(Lines(handle).empty());
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(handle, IDOK)));
    SendMessageW(handle, WM_COMMAND, IDCANCEL, 0); // Esc
    EXPECT_FALSE(form.Visible());
}

TEST_F(HideFormTest, TheDesktopListsShowTheSwitchingSettingsAndTheFormKeepsThemAndItsPlace) {
    storage::IniDocument ini;
    ini.WriteInteger(L"DualDeskTop", L"Cursor", 2);
    ini.WriteInteger(L"DualDeskTop", L"Time", 1700);
    ini.WriteInteger(L"DualDeskTop", L"Tray", 1);
    storage::SaveIniFile(ini, config_, storage::Encoding::Utf16LE);
    HideForm form(screen_, *windows_, config_);
    form.LoadSettings();
    EXPECT_EQ(form.Settings(), (DualDeskTopSettings{2, 1500, 1}));
    int changes = 0;
    form.OnSettingsChanged = [&] { ++changes; };

    form.ShowList(kDeskTop2List);
    const HWND handle = form.Handle();
    EXPECT_EQ(ui::ControlText(handle),
              L"Velmado - デュアルデスクトップマネージャー [2のウィンドウ]");
    EXPECT_TRUE(ui::IsChecked(GetDlgItem(handle, HideForm::kRGCursor + 2)));
    EXPECT_TRUE(ui::IsChecked(GetDlgItem(handle, HideForm::kRGTray + 1)));
    EXPECT_EQ(ui::ControlText(GetDlgItem(handle, HideForm::kEditCursorSpeed)), L"1500");
    SendMessageW(GetDlgItem(handle, HideForm::kRGTray), BM_CLICK, 0, 0);
    EXPECT_EQ(form.Settings().tray, 0);
    EXPECT_EQ(changes, 1);

    SetWindowPos(handle, nullptr, 40, 30, 700, 500, SWP_NOZORDER);
    form.Close();
    const storage::IniDocument saved = storage::LoadIniFile(config_);
    EXPECT_EQ(saved.ReadInteger(L"DualDeskTop", L"Tray", -1), 0);
    EXPECT_EQ(saved.ReadInteger(L"DualDeskTop", L"Time", -1), 1500);
    EXPECT_EQ(saved.ReadInteger(L"HideForm", L"DualLeft", -1), 40);
    EXPECT_EQ(saved.ReadInteger(L"HideForm", L"DualHeight", -1), 500);
    EXPECT_FALSE(saved.ValueExists(L"HideForm", L"HideLeft")) << "each use keeps its own place";
}

// The place belongs to the list the form was shown with, also when a desktop switch has since
// changed the list a switch fills.
TEST_F(HideFormTest, TheEndWritesThePlaceUnderTheListTheFormWasShownWith) {
    HideForm form(screen_, *windows_, config_);
    form.LoadSettings();
    form.ShowList(kHiddenList);
    SetWindowPos(form.Handle(), nullptr, 60, 50, 640, 420, SWP_NOZORDER);
    form.Close();
    windows_->MHideC = kDeskTop1List; // a switch hid desktop 1
    form.CloseForGood();
    const storage::IniDocument saved = storage::LoadIniFile(config_);
    EXPECT_EQ(saved.ReadInteger(L"HideForm", L"HideLeft", -1), 60);
    EXPECT_EQ(saved.ReadInteger(L"HideForm", L"HideWidth", -1), 640);
    EXPECT_FALSE(saved.ValueExists(L"HideForm", L"DualLeft"))
        << "the hidden-window list's place went to the desktops' key";
}

// A Config.ini that cannot be read at the end keeps every byte: writing the form's sections into
// an empty document would lose all the others.
TEST_F(HideFormTest, TheEndDoesNotRewriteAConfigThatCouldNotBeRead) {
    const std::string head = "[Other]\r\nKept=1\r\n";
    HideForm form(screen_, *windows_, config_);
    std::vector<std::wstring> errors;
    form.errorLog = [&errors](const std::wstring& text) { errors.push_back(text); };
    form.LoadSettings();
    form.ShowList(kHiddenList);
    form.Close();
    storage::test::PlantUnreadableFile(config_, head);
    form.CloseForGood();
    EXPECT_TRUE(storage::test::HoldsUnreadableFile(config_, head));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(L"Config.ini"), std::wstring::npos);
}

// At the smallest size, at 96 and at 144 DPI, every text fits its control and no two controls
// overlap (a group box holds its buttons).
TEST_F(HideFormTest, EveryTextFitsAndNothingOverlapsAt96And144Dpi) {
    HideForm form(screen_, *windows_, config_);
    form.LoadSettings();
    form.ShowList(kDeskTop1List);
    const HWND handle = form.Handle();
    for (const UINT dpi : {96u, 144u}) {
        const RECT client = ui::test::AtDpiAndMinimumSize(handle, dpi);
        std::vector<HWND> shown;
        for (HWND child = GetWindow(handle, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (Shows(child)) {
                shown.push_back(child);
            }
        }
        ASSERT_GE(shown.size(), 10u);
        for (const HWND control : shown) {
            const RECT r = ChildRect(handle, control);
            const std::wstring text = ui::ControlText(control);
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right &&
                        r.bottom <= client.bottom)
                << dpi << " outside: " << GetDlgCtrlID(control);
            if (!text.empty() && GetDlgCtrlID(control) != HideForm::kEditCursorSpeed) {
                const int box =
                    IsButtonOfType(control, BS_AUTORADIOBUTTON) ? ui::ScaleForDpi(16, dpi) : 0;
                EXPECT_GE(r.right - r.left, ui::TextWidth(control, text) + box)
                    << dpi << " cut: " << ui::ControlText(control).size();
            }
        }
        EXPECT_EQ(ui::test::Overlaps(handle, shown), (std::vector<std::pair<int, int>>{})) << dpi;
    }
}

} // namespace
} // namespace velmado::hidden
