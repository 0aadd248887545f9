// The profiles of the display commands: applying one from the recent list, the command line or a
// hand-off, loading and saving one through the file dialogs, the recent list's file, and the
// automatic profiles' dialog.
#include <algorithm>

#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/mru_list.h"
#include "common/win/shell_windows.h"
#include "monitors/profile.h"
#include "monitors/win/display_commands.h"
#include "monitors/win/profile_form.h"
#include "storage/win/text_files.h"
#include "ui/file_filter.h"
#include "ui/win/application.h"
#include "workarea/win/work_areas.h"

namespace velmado::monitors {

namespace {

ui::FileDialogOptions ProfileDialog(const std::wstring& folder, const wchar_t* title) {
    return {.filter = L"プロファイル(*.pwm)|*.pwm",
            .title = title,
            .initialFolder = folder,
            .defaultExtension = L"pwm"};
}

bool IsProfileFile(const std::wstring& path) {
    return ui::LowerExtension(path) == L".pwm";
}

} // namespace

// Its rule file becomes current and the monitors that may be switched take its work-area
// switches.
void DisplayCommands::PPProfileClick(int index) {
    if (index < 0 || index >= static_cast<int>(ListBoxProfile.size())) {
        return;
    }
    const std::wstring path = ListBoxProfile[static_cast<std::size_t>(index)];
    win::AddToMruList(ListBoxProfile, path, kMaxRecentProfiles);
    workarea::WorkAreas& areas = context_.workAreas;
    const Profile profile =
        ReadProfile(storage::LoadIniFile(path, storage::Encoding::Utf16LE), areas.MonitorCount());

    // A profile without a rule file keeps the current one; an empty path is never taken.
    const std::wstring ruleFile =
        profile.ruleFile.empty() ? context_.ruleFile.current : profile.ruleFile;
    context_.ruleFile.use(ruleFile);

    for (int i = 0; i < areas.MonitorCount(); ++i) {
        if (areas.Model().AlwaysEnabled(i)) {
            continue;
        }
        const storage::FileStatus saved = areas.StoreEnabled(
            i, profile.workAreas[static_cast<std::size_t>(i)], context_.files.workAreaIni);
        if (!saved) {
            context_.errorLog(saved.error);
        }
    }
    context_.steps.monitorCaptions();
    win::ForceForeground(win::Shell().desktopHost != nullptr ? win::Shell().desktopHost
                                                             : GetDesktopWindow());
}

void DisplayCommands::PPProfileLoadClick() {
    const std::optional<std::wstring> chosen =
        chooseFile(ProfileDialog(context_.files.folder, L"Velmado - プロファイルを開く"), false);
    if (chosen && IsProfileFile(*chosen)) {
        win::AddToMruList(ListBoxProfile, *chosen, kMaxRecentProfiles);
        if (!ListBoxProfile.empty()) {
            PPProfileClick(0);
        }
    }
    ui::Application::Instance().ShowApplicationWindow(SW_HIDE); // no taskbar button left
}

void DisplayCommands::PPProfileSaveClick() {
    const std::optional<std::wstring> chosen =
        chooseFile(ProfileDialog(context_.files.folder, L"Velmado - プロファイルを保存"), true);
    if (!chosen || !IsProfileFile(*chosen)) {
        return;
    }
    storage::IniForUpdate file = storage::LoadIniForUpdate(*chosen, storage::Encoding::Utf16LE);
    if (!file.status) {
        context_.errorLog(file.status.error);
        return;
    }
    const workarea::WorkAreaModel& model = context_.workAreas.Model();
    std::vector<bool> workAreas;
    for (int i = 0; i < model.MonitorCount(); ++i) {
        workAreas.push_back(model.Enabled(i) || model.AlwaysEnabled(i));
    }
    WriteProfile(file.ini, context_.ruleFile.current, workAreas);
    const storage::FileStatus saved =
        storage::SaveIniFile(file.ini, *chosen, storage::Encoding::Utf16LE);
    if (!saved) {
        context_.errorLog(saved.error);
        return;
    }
    win::AddToMruList(ListBoxProfile, *chosen, kMaxRecentProfiles);
}

void DisplayCommands::PPAutoProfileClick() {
    context_.modalDialog([this] {
        ProfileForm form(context_.files.autoProfileIni, ListBoxProfile);
        form.errorLog = context_.errorLog;
        form.ShowModal();
    });
}

void DisplayCommands::OpenProfile(const std::wstring& path) {
    const int index =
        win::FindOrAddRecent(ListBoxProfile, win::LongPathName(path), kMaxRecentProfiles);
    if (index >= 0) {
        PPProfileClick(index);
    }
}

void DisplayCommands::Proc_ProfileMRULoad() {
    const std::wstring& file = context_.files.profileMruIni;
    if (!win::SafeFileExists(file)) {
        return;
    }
    ListBoxProfile = storage::LoadListFromFile(file);
    std::erase_if(ListBoxProfile,
                  [](const std::wstring& path) { return !win::SafeFileExists(path); });
    // The menu has one item per entry and no more.
    if (ListBoxProfile.size() > kMaxRecentProfiles) {
        ListBoxProfile.resize(kMaxRecentProfiles);
    }
}

void DisplayCommands::Proc_ProfileMRUSave() {
    const storage::FileStatus saved = storage::SaveListToFile(
        ListBoxProfile, context_.files.profileMruIni, storage::Encoding::Utf16LE);
    if (!saved) {
        context_.errorLog(saved.error);
    }
}

} // namespace velmado::monitors
