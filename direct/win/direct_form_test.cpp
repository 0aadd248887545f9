#include "direct/win/direct_form.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>

#include "common/win/module_path.h"
#include "common/win/window_geometry.h"
#include "rules/test_window.h"
#include "storage/win/test_folder.h"
#include "storage/win/text_files.h"
#include "ui/win/controls.h"

namespace velmado::direct {
namespace {

using Form = DirectForm;
using rules::test::TestWindow;

class DirectFormTest : public storage::TestFolder {
protected:
    void SetUp() override {
        storage::TestFolder::SetUp();
        files_ = storage::DataFiles::In(Path(L""));
    }
    void TearDown() override {
        form_.reset();
        storage::TestFolder::TearDown();
    }

    // The form lists `listed_` as the pass would hand them over.
    void CreateForm() {
        form_ = std::make_unique<DirectForm>(DirectFormContext{
            .screen = screen_,
            .files = files_,
            .listWindows =
                [this](const rules::WindowStep& step) {
                    for (const HWND window : listed_) {
                        const auto rect = win::GetWindowXYWH(window);
                        step(window, win::ModulePath(), ui::ControlText(window),
                             window == application_.get() ? L"TApplication" : L"Static",
                             rect.value_or(common::XYWH{}));
                    }
                },
            .windowMenu = [this](HWND window) { menus_.push_back(window); },
            .snapRange = [] { return 0; },
            .errorLog = [this](const std::wstring& text) { errors_.push_back(text); }});
        ASSERT_TRUE(form_->Create());
    }

    HWND Item(int id) const { return GetDlgItem(form_->Handle(), id); }
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
    std::wstring Text(int id) const { return ui::ControlText(Item(id)); }
    int Rows() const {
        return static_cast<int>(
            SendMessageW(Item(Form::kListViewWindowList), LVM_GETITEMCOUNT, 0, 0));
    }
    std::wstring RowText(int row, int column) const {
        wchar_t buffer[512] = {};
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = 512;
        SendMessageW(Item(Form::kListViewWindowList), LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        return buffer;
    }
    int Selected() const {
        return static_cast<int>(SendMessageW(Item(Form::kListViewWindowList), LVM_GETNEXTITEM,
                                             static_cast<WPARAM>(-1), LVNI_SELECTED));
    }
    // A click on the row.
    void Select(int row) const {
        LVITEMW item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(Item(Form::kListViewWindowList), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
    }
    // The user puts the caret into the edit and types the text.
    void Type(int id, const std::wstring& text) const {
        SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(id, EN_SETFOCUS),
                     reinterpret_cast<LPARAM>(Item(id)));
        ui::SetControlText(Item(id), text);
    }
    std::array<std::wstring, 4> Edits() const {
        return {Text(Form::kEditX), Text(Form::kEditY), Text(Form::kEditW), Text(Form::kEditH)};
    }
    static common::XYWH RectOf(HWND window) {
        return win::GetWindowXYWH(window).value_or(common::XYWH{});
    }

    const win::Screen screen_;
    storage::DataFiles files_;
    TestWindow first_{L"一つ目"};
    TestWindow second_{L"二つ目"};
    TestWindow application_{L"アプリケーション"};
    std::vector<HWND> listed_{first_.get(), second_.get(), application_.get()};
    std::vector<HWND> menus_;
    std::vector<std::wstring> errors_;
    std::unique_ptr<DirectForm> form_;
};

TEST_F(DirectFormTest, TheListShowsOrdinaryWindowsAndASelectedRowFillsTheEdits) {
    MoveWindow(second_.get(), 30, 40, 500, 300, TRUE);
    CreateForm();
    form_->TBGetClick();
    ASSERT_EQ(Rows(), 2) << "the application window is left out";
    const auto handle = std::to_wstring(reinterpret_cast<LONG_PTR>(second_.get()));
    const std::vector<std::wstring> row = {
        win::ModulePath(), L"二つ目", L"Static", L"30", L"40", L"500", L"300", handle};
    for (int column = 0; column < kColumnCount; ++column) {
        EXPECT_EQ(RowText(1, column), row[static_cast<std::size_t>(column)]) << column;
    }
    EXPECT_FALSE(Enabled(Form::kEditX));
    EXPECT_FALSE(Enabled(Form::kTBApply));

    Select(1);
    EXPECT_TRUE(Enabled(Form::kEditX));
    EXPECT_EQ(Edits(), (std::array<std::wstring, 4>{L"30", L"40", L"500", L"300"}));
    EXPECT_FALSE(Enabled(Form::kTBApply)) << "nothing typed yet";
    Type(Form::kEditX, L"35");
    EXPECT_TRUE(Enabled(Form::kTBApply));
    EXPECT_EQ(Text(Form::kStatusBar), win::ModulePath() + L" 【二つ目】 [Static]");

    // A right click on the list asks for the window menu of the selected row's window.
    SendMessageW(form_->Handle(), WM_CONTEXTMENU,
                 reinterpret_cast<WPARAM>(Item(Form::kListViewWindowList)), MAKELPARAM(50, 60));
    EXPECT_EQ(menus_, std::vector<HWND>{second_.get()});
}

TEST_F(DirectFormTest, TheOtherSideKeepsItsProportionAndApplyPlacesTheWindowExactly) {
    MoveWindow(first_.get(), 60, 50, 400, 800, TRUE);
    CreateForm();
    form_->TBGetClick();
    Select(0);
    ui::SetChecked(Item(Form::kCHKAspect), true);
    Type(Form::kEditW, L"200");
    EXPECT_EQ(Text(Form::kEditH), L"400");
    Type(Form::kEditX, L"150");
    EXPECT_EQ(Text(Form::kEditW), L"200") << "the position leaves the size alone";
    EXPECT_EQ(Text(Form::kEditH), L"400");
    Type(Form::kEditH, L"300");
    EXPECT_EQ(Text(Form::kEditW), L"150");

    form_->TBApplyClick();
    EXPECT_EQ(RectOf(first_.get()), (common::XYWH{150, 50, 150, 300}));
    EXPECT_EQ(Selected(), -1) << "the list is filled afresh";
    EXPECT_EQ(RowText(0, 3), L"150");
    EXPECT_EQ(Edits(), (std::array<std::wstring, 4>{L"0", L"0", L"0", L"0"}));
}

TEST_F(DirectFormTest, APlaceOffEveryMonitorIsUndoneAndAMaximisedWindowIsRestoredFirst) {
    MoveWindow(first_.get(), 70, 80, 300, 200, TRUE);
    CreateForm();
    form_->TBGetClick();
    Select(0);
    Type(Form::kEditX, L"12000"); // five digits are taken
    Type(Form::kEditY, L"-9000");
    form_->TBApplyClick();
    EXPECT_EQ(RectOf(first_.get()), (common::XYWH{70, 80, 300, 200})) << "put back";

    ShowWindow(first_.get(), SW_MAXIMIZE);
    form_->TBGetClick();
    Select(0);
    Type(Form::kEditX, L"100");
    Type(Form::kEditY, L"110");
    Type(Form::kEditW, L"320");
    Type(Form::kEditH, L"240");
    form_->TBApplyClick();
    EXPECT_FALSE(IsZoomed(first_.get()));
    EXPECT_EQ(RectOf(first_.get()), (common::XYWH{100, 110, 320, 240}));
}

TEST_F(DirectFormTest, ARowWhoseWindowWentLeavesTheList) {
    CreateForm();
    form_->PPDirectClick();
    ShowWindow(first_.get(), SW_HIDE);
    Select(0);
    EXPECT_EQ(Rows(), 1) << "a hidden window's row goes when it is chosen";
    EXPECT_EQ(Selected(), -1);
    EXPECT_FALSE(Enabled(Form::kEditX));

    Select(0);
    EXPECT_TRUE(Enabled(Form::kEditX));
    ShowWindow(second_.get(), SW_MINIMIZE);
    form_->Proc_ChangeWindow();
    EXPECT_EQ(Rows(), 0) << "the selected row goes when its window changed";
    EXPECT_FALSE(Enabled(Form::kEditX));
    EXPECT_EQ(Edits(), (std::array<std::wstring, 4>{L"0", L"0", L"0", L"0"}));
}

TEST_F(DirectFormTest, ItsPlaceColumnsAndProportionSwitchAreKeptInConfigIni) {
    CreateForm();
    form_->PPDirectClick();
    MoveWindow(form_->Handle(), 120, 130, 700, 500, TRUE);
    ListView_SetColumnWidth(Item(Form::kListViewWindowList), 1, 222);
    ui::SetChecked(Item(Form::kCHKAspect), true);
    form_->Close();
    EXPECT_FALSE(form_->Visible());
    const storage::IniDocument ini = storage::LoadIniFile(files_.configIni);
    EXPECT_EQ(ini.ReadInteger(L"DirectForm", L"Left", 0), 120);
    EXPECT_EQ(ini.ReadInteger(L"DirectForm", L"Width", 0), 700);
    EXPECT_TRUE(ini.ReadBool(L"DirectForm", L"Aspect", false));

    CreateForm();
    EXPECT_EQ(RectOf(form_->Handle()), (common::XYWH{120, 130, 700, 500}));
    EXPECT_EQ(ListView_GetColumnWidth(Item(Form::kListViewWindowList), 1),
              ui::ScaleForDpi(222, ui::WindowDpi(form_->Handle())) * 96 /
                  static_cast<int>(ui::WindowDpi(form_->Handle())));
    EXPECT_TRUE(ui::IsChecked(Item(Form::kCHKAspect)));
}

// Where a control lies in the form's client area.
RECT ChildRect(HWND form, HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// At the smallest size, at 96 and at 144 DPI, every text fits its control, every control lies in
// the form and no two overlap, but for the group box around its own controls.
TEST_F(DirectFormTest, EveryTextFitsAndNothingOverlapsAt96And144Dpi) {
    CreateForm();
    const HWND handle = form_->Handle();
    const HWND group = Item(Form::kGroupBoxPos);
    for (const UINT dpi : {96u, 144u}) {
        RECT suggested{0, 0, 100, 100};
        SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        MINMAXINFO limits{};
        SendMessageW(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        EXPECT_GE(limits.ptMinTrackSize.x, ui::ScaleForDpi(460, dpi));
        EXPECT_GE(limits.ptMinTrackSize.y, ui::ScaleForDpi(300, dpi));
        SetWindowPos(handle, nullptr, 0, 0, limits.ptMinTrackSize.x, limits.ptMinTrackSize.y,
                     SWP_NOZORDER | SWP_NOMOVE);
        RECT client{};
        GetClientRect(handle, &client);
        std::vector<HWND> controls;
        for (HWND child = GetWindow(handle, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            controls.push_back(child);
        }
        ASSERT_EQ(controls.size(), 15u);
        const RECT box = ChildRect(handle, group);
        for (const HWND control : controls) {
            const RECT r = ChildRect(handle, control);
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right &&
                        r.bottom <= client.bottom)
                << dpi << " outside: " << GetDlgCtrlID(control);
            const std::wstring text = ui::ControlText(control);
            const bool check = control == Item(Form::kCHKAspect);
            if (!text.empty() && control != group && control != Item(Form::kStatusBar)) {
                const int needed =
                    check ? ui::CheckWidth(control, dpi) : ui::TextWidth(control, text);
                EXPECT_GE(r.right - r.left, needed) << dpi << " cut: " << GetDlgCtrlID(control);
            }
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                RECT a = ChildRect(handle, controls[i]);
                RECT b = ChildRect(handle, controls[j]);
                RECT common{};
                const bool overlap = IntersectRect(&common, &a, &b) != FALSE;
                const HWND other = controls[i] == group   ? controls[j]
                                   : controls[j] == group ? controls[i]
                                                          : nullptr;
                RECT held{};
                const RECT inner = other != nullptr ? ChildRect(handle, other) : RECT{};
                const bool inside = other != nullptr && IntersectRect(&held, &box, &inner) &&
                                    EqualRect(&held, &inner);
                EXPECT_TRUE(!overlap || inside) << dpi << " overlap: " << GetDlgCtrlID(controls[i])
                                                << " " << GetDlgCtrlID(controls[j]);
            }
        }
    }
}

} // namespace
} // namespace velmado::direct
