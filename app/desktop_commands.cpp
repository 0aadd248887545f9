// The desktop and the shell: the desktop icon positions, the window layouts, the taskbar, the
// start button, the desktop icon view, the screen saver and the monitors' power. What the program
// changes in the shell goes back at the close.
#include "app/tray_form.h"

#include "app/tray/tray_text.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/win/files.h"
#include "common/win/mru_list.h"
#include "desktop/win/desktop_icons.h"
#include "ui/win/common_dialogs.h"
#include "workarea/win/work_areas.h"

namespace velmado::app {

namespace {

ui::FileDialogOptions LayoutFileDialog(const std::wstring& folder, const wchar_t* title) {
    return {.filter = L"デスクトップのウィンドウの位置と大きさ設定ファイル(*.win)|*.win",
            .title = title,
            .initialFolder = folder,
            .defaultExtension = L"win"};
}

bool IsLayoutFile(const std::wstring& path) {
    const std::size_t dot = path.find_last_of(L'.');
    return dot != std::wstring::npos && common::EqualIgnoringAsciiCase(path.substr(dot), L".win");
}

} // namespace

void TrayForm::BindDesktopCommands() {
    auto on = [this](TrayItem id, std::function<void()> action) {
        Item(id).OnClick = [this, action = std::move(action)](ui::MenuItem&) {
            FPopUpR = false;
            action();
        };
    };
    on(TrayItem::PPDTPIconLoad, [this] { PPDTPIconLoadClick(); });
    on(TrayItem::PPDTPIconSave, [this] { PPDTPIconSaveClick(); });
    on(TrayItem::PPDTPIcondefaultSave,
       [this] { Proc_DTPIcon(desktop::kDefaultIconSection, false); });
    on(TrayItem::PPDTPIcondefaultLoad,
       [this] { Proc_DTPIcon(desktop::kDefaultIconSection, true); });
    on(TrayItem::PPDTPWinSave, [this] { PPDTPWinSaveClick(); });
    on(TrayItem::PPDTPWinSaveAs, [this] { PPDTPWinSaveAsClick(); });
    on(TrayItem::PPDTPWinLoadAs, [this] { PPDTPWinLoadAsClick(); });
    for (ui::MenuItem* item : menuArrays_.MPPDTPWinLoad) {
        item->OnClick = [this](ui::MenuItem& sender) {
            FPopUpR = false;
            PPDTPWinLoadClick(sender.tag);
        };
    }
}

// What the tray menu shows of the desktop as it opens.
void TrayForm::PrepareDesktopItems() {
    Item(TrayItem::PPDeskTopIcon).enabled = !config_.PPDeskTopSmall;
    Item(TrayItem::PPDTPIconLoad).enabled = IconIniExists();

    Item(TrayItem::PPDTPWinSave).caption =
        DesktopLayoutSaveCaption(windowLayouts_.LayoutFilePath());
    std::vector<std::wstring>& recent = windowLayouts_.Recent();
    std::erase_if(recent, [](const std::wstring& path) { return !win::SafeFileExists(path); });
    Item(TrayItem::PPDTPWinLoad).enabled = !recent.empty();
    for (std::size_t i = 0; i < menuArrays_.MPPDTPWinLoad.size(); ++i) {
        ui::MenuItem& item = *menuArrays_.MPPDTPWinLoad[i];
        item.visible = item.enabled = i < recent.size();
        item.caption = i < recent.size() ? RecentFileCaption(recent[i], static_cast<int>(i)) : L"";
    }
}

bool TrayForm::IconIniExists() const {
    return win::SafeFileExists(program_.files.iconIni);
}

void TrayForm::PPDTPIconLoadClick() {
    Proc_DTPIcon(desktop::CurrentIconSection(), true);
}

void TrayForm::PPDTPIconSaveClick() {
    Proc_DTPIcon(desktop::CurrentIconSection(), false);
}

void TrayForm::Proc_DTPIcon(const std::wstring& section, bool restore) {
    if (restore) {
        desktop::RestoreIconSet(program_.files.iconIni, section);
        return;
    }
    if (const std::wstring error = desktop::SaveIconSet(program_.files.iconIni, section);
        !error.empty()) {
        Proc_ErrorLog(program_.files.iconIni + L": " + error);
    }
}

// The layout of every window now on the desktop, into the current layout file.
void TrayForm::PPDTPWinSaveClick() {
    windowLayouts_.Clear();
    pass_.FDeskTopWindow = true;
    RunPass();
    if (const storage::FileStatus saved = windowLayouts_.Write(); !saved) {
        Proc_ErrorLog(saved.error);
    }
}

void TrayForm::PPDTPWinSaveAsClick() {
    const std::optional<std::wstring> file = ui::SaveFileDialog(
        form_.Handle(),
        LayoutFileDialog(program_.files.folder,
                         L"Velmado - デスクトップのウィンドウの位置と大きさ設定ファイルを保存"));
    if (!file || !IsLayoutFile(*file)) {
        return;
    }
    windowLayouts_.SetLayoutFilePath(*file);
    PPDTPWinSaveClick();
}

void TrayForm::PPDTPWinLoadAsClick() {
    const std::optional<std::wstring> file = ui::OpenFileDialog(
        form_.Handle(),
        LayoutFileDialog(program_.files.folder,
                         L"Velmado - デスクトップのウィンドウの位置と大きさ設定ファイルを開く"));
    if (!file || !IsLayoutFile(*file)) {
        return;
    }
    windowLayouts_.SetLayoutFilePath(*file);
    Proc_DTPWinReadAndRestore();
}

void TrayForm::PPDTPWinLoadClick(int index) {
    std::vector<std::wstring>& recent = windowLayouts_.Recent();
    if (index < 0 || static_cast<std::size_t>(index) >= recent.size()) {
        return;
    }
    const std::wstring path = recent[static_cast<std::size_t>(index)];
    win::AddToMruList(recent, path, desktop::kMaxRecentLayouts);
    windowLayouts_.SetLayoutFilePath(path);
    Proc_DTPWinReadAndRestore();
}

void TrayForm::Proc_DTPWinReadAndRestore() {
    windowLayouts_.Read();
    windowLayouts_.Restore({.owner = form_.Handle(), .monitorInUse = [](int monitor) {
                                return workarea::WorkAreas::Get().Enabled(monitor);
                            }});
}

void TrayForm::RestoreIconsForDesktopSize() {
    if (IconIniExists() && config_.PPDTPIconLoadD && Item(TrayItem::PPDeskTopIcon).visible) {
        PPDTPIconLoadClick();
    }
}

// The start-up's part: the icons where the user keeps them.
void TrayForm::StartDesktop() {
    windowLayouts_.LoadRecent();
    if (IconIniExists() && config_.PPDTPIconLoadS) {
        PPDTPIconLoadClick();
    }
}

void TrayForm::CloseDesktop() {
    if (const storage::FileStatus saved = windowLayouts_.SaveRecent(); !saved) {
        Proc_ErrorLog(saved.error);
    }
}

} // namespace velmado::app
