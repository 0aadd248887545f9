// Profiles from the main form: applying one from the recent list, the command line or a hand-off,
// loading and saving one through the file dialogs, the recent list's file, and the automatic
// profiles' dialog.
#include "app/tray_form.h"

#include <algorithm>

#include "app/startup_options.h"
#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/mru_list.h"
#include "common/win/shell_windows.h"
#include "monitors/profile.h"
#include "monitors/win/profile_form.h"
#include "storage/win/text_files.h"
#include "ui/win/application.h"
#include "ui/win/common_dialogs.h"
#include "workarea/win/work_areas.h"

namespace velmado::app {

namespace {

ui::FileDialogOptions ProfileDialog(const std::wstring& folder, const wchar_t* title) {
    return {.filter = L"プロファイル(*.pwm)|*.pwm",
            .title = title,
            .initialFolder = folder,
            .defaultExtension = L"pwm"};
}

} // namespace

void TrayForm::BindProfileCommands() {
    for (ui::MenuItem* item : menuArrays_.MPPProfile) {
        item->OnClick = [this](ui::MenuItem& sender) { PPProfileClick(sender.tag); };
    }
    Item(TrayItem::PPProfileSave).OnClick = [this](ui::MenuItem&) { PPProfileSaveClick(); };
    Item(TrayItem::PPProfileLoad).OnClick = [this](ui::MenuItem&) { PPProfileLoadClick(); };
    Item(TrayItem::PPAutoProfile).OnClick = [this](ui::MenuItem&) { PPAutoProfileClick(); };
}

// Applies the recent profile `index`: its rule file becomes current and the monitors that may be
// switched take its work-area switches.
void TrayForm::PPProfileClick(int index) {
    if (index < 0 || index >= static_cast<int>(ListBoxProfile.size())) {
        return;
    }
    const std::wstring path = ListBoxProfile[static_cast<std::size_t>(index)];
    win::AddToMruList(ListBoxProfile, path, monitors::kMaxRecentProfiles);
    workarea::WorkAreas& areas = workarea::WorkAreas::Get();
    const monitors::Profile profile = monitors::ReadProfile(
        storage::LoadIniFile(path, storage::Encoding::Utf16LE), areas.MonitorCount());

    // A profile without a rule file keeps the current one; an empty path is never taken.
    const std::wstring ruleFile =
        profile.ruleFile.empty() ? program_.ruleFilePath : profile.ruleFile;
    if (!ruleFile.empty()) {
        program_.ruleFilePath = ruleFile;
        ruleStore_.AddRecent(ruleFile);
    }
    windowForm_.Proc_WindowFileChange(0);

    for (int i = 0; i < areas.MonitorCount(); ++i) {
        if (areas.Model().AlwaysEnabled(i)) {
            continue;
        }
        const storage::FileStatus saved = areas.StoreEnabled(
            i, profile.workAreas[static_cast<std::size_t>(i)], program_.files.workAreaIni);
        if (!saved) {
            Proc_ErrorLog(saved.error);
        }
    }
    windowCommands_.Proc_MonitorCaption();
    win::ForceForeground(win::Shell().desktopHost != nullptr ? win::Shell().desktopHost
                                                             : GetDesktopWindow());
}

void TrayForm::PPProfileLoadClick() {
    const std::optional<std::wstring> chosen =
        ui::OpenFileDialog(ui::Application::Instance().Handle(),
                           ProfileDialog(program_.files.folder, L"Velmado - プロファイルを開く"));
    if (chosen && IsProfilePath(*chosen)) {
        win::AddToMruList(ListBoxProfile, *chosen, monitors::kMaxRecentProfiles);
        if (!ListBoxProfile.empty()) {
            PPProfileClick(0);
        }
    }
    ui::Application::Instance().ShowApplicationWindow(SW_HIDE); // no taskbar button left
}

void TrayForm::PPProfileSaveClick() {
    const std::optional<std::wstring> chosen =
        ui::SaveFileDialog(ui::Application::Instance().Handle(),
                           ProfileDialog(program_.files.folder, L"Velmado - プロファイルを保存"));
    if (!chosen || !IsProfilePath(*chosen)) {
        return;
    }
    storage::IniForUpdate file = storage::LoadIniForUpdate(*chosen, storage::Encoding::Utf16LE);
    if (!file.status) {
        Proc_ErrorLog(file.status.error);
        return;
    }
    const workarea::WorkAreaModel& model = workarea::WorkAreas::Get().Model();
    std::vector<bool> workAreas;
    for (int i = 0; i < model.MonitorCount(); ++i) {
        workAreas.push_back(model.Enabled(i) || model.AlwaysEnabled(i));
    }
    monitors::WriteProfile(file.ini, program_.ruleFilePath, workAreas);
    const storage::FileStatus saved =
        storage::SaveIniFile(file.ini, *chosen, storage::Encoding::Utf16LE);
    if (!saved) {
        Proc_ErrorLog(saved.error);
        return;
    }
    win::AddToMruList(ListBoxProfile, *chosen, monitors::kMaxRecentProfiles);
}

void TrayForm::PPAutoProfileClick() {
    ModalSettingsDialog([this] {
        monitors::ProfileForm form(program_.files.autoProfileIni, ListBoxProfile);
        form.errorLog = [this](const std::wstring& text) { Proc_ErrorLog(text); };
        form.ShowModal();
    });
}

// A profile named by the command line or handed over: as if chosen from the recent profiles.
void TrayForm::OpenProfile(const std::wstring& path) {
    const int index =
        FindOrAddRecent(ListBoxProfile, win::LongPathName(path), monitors::kMaxRecentProfiles);
    if (index >= 0) {
        PPProfileClick(index);
    }
}

void TrayForm::Proc_ProfileMRULoad() {
    if (!win::SafeFileExists(program_.files.profileMruIni)) {
        return;
    }
    ListBoxProfile = storage::LoadListFromFile(program_.files.profileMruIni);
    std::erase_if(ListBoxProfile,
                  [](const std::wstring& path) { return !win::SafeFileExists(path); });
    // The menu has one item per entry and no more.
    if (ListBoxProfile.size() > monitors::kMaxRecentProfiles) {
        ListBoxProfile.resize(monitors::kMaxRecentProfiles);
    }
}

void TrayForm::Proc_ProfileMRUSave() {
    const storage::FileStatus saved = storage::SaveListToFile(
        ListBoxProfile, program_.files.profileMruIni, storage::Encoding::Utf16LE);
    if (!saved) {
        Proc_ErrorLog(saved.error);
    }
}

} // namespace velmado::app
