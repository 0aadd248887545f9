#pragma once
// The automatic-profile dialog ("Velmado - 自動プロファイル設定"): one drop-down list per monitor
// count 1 to 9 offering "指定無し", the recent profiles and the count's own profile when it is no
// longer among them; OK and "適用" write the nine choices to AutoProfile.ini. It exists only while
// it is shown.
//
//   monitors::ProfileForm form(files.autoProfileIni, recentProfiles);
//   form.ShowModal();
#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/win/handles.h"
#include "monitors/profile.h"
#include "storage/win/file_io.h"
#include "ui/win/settings_dialog.h"

namespace velmado::monitors {

// Func_AutoProfileData: the profile assigned to the monitor count ("指定無し", a path or empty).
std::wstring AutoProfileData(const std::wstring& autoProfileIni, int monitorCount);

class ProfileForm {
public:
    enum ControlId : int {
        kComboBox1 = 100, // up to kComboBox1 + 8
        kGroupBox1 = 120, // up to kGroupBox1 + 8
        kBtnApply = 140,
    };

    ProfileForm(std::wstring autoProfileIni, std::vector<std::wstring> recentProfiles);
    ProfileForm(const ProfileForm&) = delete;
    ProfileForm& operator=(const ProfileForm&) = delete;
    ~ProfileForm();

    std::function<void(const std::wstring&)> errorLog;

    // Creates the dialog, shows it and returns once it is closed.
    void ShowModal();
    // Creates the dialog without showing it (FormCreate); false when it could not be made.
    bool Create();
    HWND Handle() const { return form_.Handle(); }
    HWND ComboBox(int monitorCount) const;

    void Proc_AutoProfileLoad();
    storage::FileStatus Proc_AutoProfileSave();
    void BtnOKClick();
    void BtnApplyClick();
    void BtnCancelClick();

private:
    void FormCreate();
    void Layout();
    SIZE MinimumSize() const;
    int ComboHeight() const;
    int RowHeight() const;
    int Scale(int value) const { return form_.Scale(value); }
    void AddHint(HWND control);
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    std::wstring autoProfileIni_;
    std::vector<std::wstring> recent_;
    ui::SettingsDialog form_;
    std::array<HWND, kAutoProfileSlots> MGroupBox{};
    std::array<HWND, kAutoProfileSlots> MComboBox{};
    HWND BtnOK = nullptr;
    HWND BtnCancel = nullptr;
    HWND BtnApply = nullptr;
    HWND hints_ = nullptr; // the tooltip window, destroyed with the form
};

} // namespace velmado::monitors
