// The dialog's files: its settings in WorkArea.ini, the sounds in Config.ini and the windows the
// watch never touches in Snap.ini.
#include "storage/win/text_files.h"
#include "workarea/win/snap_form.h"
#include "workarea/win/work_areas.h"
#include "workarea/window_entries.h"

namespace velmado::workarea {

void SnapForm::LoadSettings() {
    settings_ = ReadSnapSettings(storage::LoadIniFile(ctx_.files.workAreaIni),
                                 storage::LoadIniFile(ctx_.files.configIni), ctx_.programFolder);
    ShowSettings();
}

// Every monitor's section, the dialog's settings and the sounds. WorkArea.ini keeps the encoding
// it was found in; the main configuration is UTF-16.
void SnapForm::SaveSettings() {
    Report(storage::UpdateIniFile(ctx_.files.workAreaIni, [this](storage::IniDocument& ini) {
        const WorkAreas& areas = ctx_.workAreas;
        for (int i = 0; i < areas.MonitorCount(); ++i) {
            StoreMonitor(ini, i, areas.Facts(i), areas.Model().Slot(i));
        }
        WriteWorkAreaSettings(ini, settings_);
    }));
    Report(storage::UpdateIniFile(
        ctx_.files.configIni, storage::Encoding::Utf16LE,
        [this](storage::IniDocument& ini) { WriteSoundSettings(ini, settings_); }));
}

void SnapForm::LoadDisabledList() {
    ListBoxDisable = EntryLines(storage::LoadListFromFile(ctx_.files.snapIni));
    FillList(ListBoxDisableView, ListBoxDisable);
}

void SnapForm::SaveDisabledList() {
    Report(storage::SaveListToFile(ListBoxDisable, ctx_.files.snapIni, storage::Encoding::Utf16LE));
}

void SnapForm::Report(const storage::FileStatus& status) const {
    if (!status && ctx_.errorLog) {
        ctx_.errorLog(status.error);
    }
}

} // namespace velmado::workarea
