// The desktop and the shell: the desktop icon positions, the window layouts, the taskbar, the
// start button, the desktop icon view, the screen saver and the monitors' power. What the program
// changes in the shell goes back at the close.
#include "app/tray_form.h"

#include "common/win/files.h"
#include "desktop/win/desktop_icons.h"

namespace velmado::app {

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
}

// What the tray menu shows of the desktop as it opens.
void TrayForm::PrepareDesktopItems() {
    Item(TrayItem::PPDeskTopIcon).enabled = !config_.PPDeskTopSmall;
    Item(TrayItem::PPDTPIconLoad).enabled = IconIniExists();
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

void TrayForm::RestoreIconsForDesktopSize() {
    if (IconIniExists() && config_.PPDTPIconLoadD && Item(TrayItem::PPDeskTopIcon).visible) {
        PPDTPIconLoadClick();
    }
}

// The start-up's part: the icons where the user keeps them.
void TrayForm::StartDesktop() {
    if (IconIniExists() && config_.PPDTPIconLoadS) {
        PPDTPIconLoadClick();
    }
}

void TrayForm::CloseDesktop() {}

} // namespace velmado::app
