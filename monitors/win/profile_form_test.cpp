#include "monitors/win/profile_form.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/win/test_scratch.h"
#include "storage/win/text_files.h"
#include "ui/win/controls.h"
#include "ui/win/test_support.h"

namespace velmado::monitors {
namespace {

std::vector<std::wstring> Items(HWND combo) {
    std::vector<std::wstring> items;
    for (LRESULT i = 0; i < SendMessageW(combo, CB_GETCOUNT, 0, 0); ++i) {
        items.push_back(ui::ComboItemText(combo, static_cast<int>(i)));
    }
    return items;
}

class ProfileFormTest : public win::test::ScratchTest {
protected:
    void SetUp() override {
        ScratchTest::SetUp();
        office_ = Make(L"office.pwm");
        home_ = Make(L"home.pwm");
        ini_ = Folder() + L"AutoProfile.ini";
    }

    storage::IniDocument Saved() const {
        return storage::LoadIniFile(ini_, storage::Encoding::Utf16LE);
    }

    std::wstring office_, home_, ini_;
};

TEST_F(ProfileFormTest, EachCountOffersTheRecentProfilesAndSelectsItsAssignmentWhileItExists) {
    const std::wstring gone = Folder() + L"gone.pwm";
    std::wstring shouted = office_;
    shouted.replace(shouted.size() - 10, 10, L"OFFICE.PWM");
    storage::IniDocument ini;
    AutoProfiles assigned;
    assigned.fill(kNoProfile);
    assigned[0] = shouted; // another letter case of a recent profile
    assigned[1] = gone;    // deleted since
    assigned[2] = home_;
    WriteAutoProfiles(ini, assigned);
    ini.WriteString(L"DesktopRect", L"0,0x1920,1080", L"C:\\rules.ibk");
    ASSERT_TRUE(storage::SaveIniFile(ini, ini_, storage::Encoding::Utf16LE));

    ProfileForm form(ini_, {office_, home_});
    ASSERT_TRUE(form.Create());
    for (int n = 1; n <= kAutoProfileSlots; ++n) {
        EXPECT_EQ(Items(form.ComboBox(n)), (std::vector<std::wstring>{kNoProfile, office_, home_}));
        EXPECT_EQ(GetWindowTextLengthW(GetDlgItem(form.Handle(), ProfileForm::kGroupBox1 + n - 1)),
                  static_cast<int>(std::wstring(L"モニター数：(&1)").size()));
    }
    EXPECT_EQ(ui::ComboItemIndex(form.ComboBox(1)), 1);
    EXPECT_EQ(ui::ComboItemIndex(form.ComboBox(2)), 0) << "a deleted profile shows as none";
    EXPECT_EQ(ui::ComboItemIndex(form.ComboBox(3)), 2);
    EXPECT_EQ(ui::ComboItemIndex(form.ComboBox(4)), 0);

    EXPECT_EQ(ui::ControlText(GetDlgItem(form.Handle(), ProfileForm::kBtnApply)), L"適用");
    ui::SetComboItemIndex(form.ComboBox(4), 1);
    SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(ProfileForm::kBtnApply, BN_CLICKED), 0);
    EXPECT_TRUE(IsWindow(form.Handle())) << "適用 keeps the dialog open";
    const storage::IniDocument applied = Saved();
    EXPECT_EQ(AutoProfileFor(applied, 1), office_);
    EXPECT_EQ(AutoProfileFor(applied, 2), kNoProfile);
    EXPECT_EQ(AutoProfileFor(applied, 4), office_);
    EXPECT_EQ(applied.ReadString(L"DesktopRect", L"0,0x1920,1080", L""), L"C:\\rules.ibk")
        << "the rule files per desktop stay";
}

// A profile that fell off the recent list stays assigned while its file exists: its row offers it
// as an item of its own, and "適用" writes it back.
TEST_F(ProfileFormTest, AnAssignmentThatFellOffTheRecentListIsKeptWhileItsFileExists) {
    const std::wstring old = Make(L"old.pwm");
    storage::IniDocument ini;
    AutoProfiles assigned;
    assigned.fill(kNoProfile);
    assigned[1] = old;
    WriteAutoProfiles(ini, assigned);
    ASSERT_TRUE(storage::SaveIniFile(ini, ini_, storage::Encoding::Utf16LE));
    const std::vector<std::wstring> recent{kNoProfile, office_, home_};
    {
        ProfileForm form(ini_, {office_, home_});
        ASSERT_TRUE(form.Create());
        std::vector<std::wstring> kept = recent;
        kept.push_back(old);
        EXPECT_EQ(Items(form.ComboBox(2)), kept);
        EXPECT_EQ(ui::ComboItemIndex(form.ComboBox(2)), 3);
        EXPECT_EQ(Items(form.ComboBox(3)), recent) << "the other rows offer the recent ones only";
        SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(ProfileForm::kBtnApply, BN_CLICKED), 0);
        EXPECT_EQ(AutoProfileFor(Saved(), 2), old);
    }
    ASSERT_TRUE(DeleteFileW(old.c_str()));
    ProfileForm form(ini_, {office_, home_});
    ASSERT_TRUE(form.Create());
    EXPECT_EQ(Items(form.ComboBox(2)), recent);
    EXPECT_EQ(ui::ComboItemIndex(form.ComboBox(2)), 0) << "a deleted profile shows as none";
}

TEST_F(ProfileFormTest, OkWritesAllNineCountsAndCancelNothing) {
    {
        ProfileForm form(ini_, {});
        ASSERT_TRUE(form.Create());
        EXPECT_EQ(Items(form.ComboBox(9)), std::vector<std::wstring>{kNoProfile});
        SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        EXPECT_FALSE(IsWindow(form.Handle()));
        EXPECT_EQ(GetFileAttributesW(ini_.c_str()), INVALID_FILE_ATTRIBUTES);
    }
    ProfileForm form(ini_, {home_});
    ASSERT_TRUE(form.Create());
    ui::SetComboItemIndex(form.ComboBox(2), 1);
    SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_FALSE(IsWindow(form.Handle()));
    const storage::IniDocument saved = Saved();
    ASSERT_EQ(saved.Keys(L"Profile").size(), 9u);
    for (int n = 1; n <= kAutoProfileSlots; ++n) {
        EXPECT_EQ(AutoProfileFor(saved, n), n == 2 ? home_ : kNoProfile) << n;
    }
    EXPECT_EQ(AutoProfileData(ini_, 2), home_);
    EXPECT_EQ(AutoProfileData(ini_, 10), L"");
}

// At the smallest size, at 96 and at 144 DPI, every caption fits and nothing overlaps (a row's
// group box holds its list).
TEST_F(ProfileFormTest, EveryCaptionFitsAndNothingOverlapsAt96And144Dpi) {
    ProfileForm form(ini_, {office_});
    ASSERT_TRUE(form.Create());
    const HWND handle = form.Handle();
    for (const UINT dpi : {96u, 144u}) {
        const RECT client = ui::test::AtDpiAndMinimumSize(handle, dpi);
        RECT frame{};
        GetWindowRect(handle, &frame);
        EXPECT_EQ(frame.right - frame.left, ui::ScaleForDpi(600, dpi));
        EXPECT_GE(frame.bottom - frame.top, ui::ScaleForDpi(400, dpi));
        std::vector<HWND> controls;
        for (HWND child = GetWindow(handle, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            controls.push_back(child);
        }
        ASSERT_EQ(controls.size(), 21u);
        for (const HWND control : controls) {
            const RECT r = ui::test::ChildRect(handle, control);
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right &&
                        r.bottom <= client.bottom)
                << dpi << " outside: " << GetDlgCtrlID(control);
            if (ui::test::IsButtonOfType(control, BS_PUSHBUTTON) ||
                ui::test::IsButtonOfType(control, BS_DEFPUSHBUTTON)) {
                EXPECT_GE(r.right - r.left, ui::TextWidth(control, ui::ControlText(control)))
                    << dpi << " cut: " << GetDlgCtrlID(control);
            }
            if (ui::test::IsButtonOfType(control, BS_GROUPBOX)) {
                EXPECT_GE(r.bottom - r.top, 2 * ui::TextHeight(control))
                    << dpi << " row too low: " << GetDlgCtrlID(control);
            }
        }
        EXPECT_EQ(ui::test::Overlaps(handle, controls), (std::vector<std::pair<int, int>>{}))
            << dpi;
    }
}

} // namespace
} // namespace velmado::monitors
