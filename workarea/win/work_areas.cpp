#include "workarea/win/work_areas.h"

#include <algorithm>

#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "storage/win/text_files.h"

namespace velmado::workarea {

WorkAreas::WorkAreas(win::Screen& screen) : screen_(screen) {
    model_.Load(storage::IniDocument{}, AllFacts(), screen_.PrimaryIndex(),
                win::TaskbarMonitorIndex(screen_));
}

MonitorFacts WorkAreas::Facts(int index) const {
    return {screen_.Bounds(index), screen_.WorkArea(index)};
}

std::vector<MonitorFacts> WorkAreas::AllFacts() const {
    std::vector<MonitorFacts> monitors;
    const int count = std::min(screen_.MonitorCount(), kMaxMonitors);
    for (int i = 0; i < count; ++i) {
        monitors.push_back(Facts(i));
    }
    return monitors;
}

void WorkAreas::Proc_MonitorInitial(const std::wstring& workAreaIni) {
    screen_.Refresh();
    model_.Load(storage::LoadIniFile(workAreaIni), AllFacts(), screen_.PrimaryIndex(),
                win::TaskbarMonitorIndex(screen_));
}

storage::FileStatus WorkAreas::StoreEnabled(int index, bool enabled,
                                            const std::wstring& workAreaIni) {
    model_.SetEnabled(index, enabled);
    if (index < 0 || index >= model_.MonitorCount()) {
        return {};
    }
    // The file keeps the encoding it was found in; a new one is written in the ANSI code page.
    return storage::UpdateIniFile(workAreaIni, [&](storage::IniDocument& ini) {
        StoreMonitor(ini, index, Facts(index), model_.Slot(index));
    });
}

} // namespace velmado::workarea
