#include "workarea/win/work_areas.h"

#include <algorithm>

#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "storage/win/text_files.h"

namespace velmado::workarea {

WorkAreas& WorkAreas::Get() {
    static WorkAreas areas;
    return areas;
}

WorkAreas::WorkAreas() {
    model_.Load(storage::IniDocument{}, AllFacts(), win::PrimaryMonitorIndex(),
                win::TaskbarMonitorIndex());
}

MonitorFacts WorkAreas::Facts(int index) {
    const win::Screen& screen = win::Screen::Get();
    return {screen.Bounds(index), screen.WorkArea(index)};
}

std::vector<MonitorFacts> WorkAreas::AllFacts() {
    std::vector<MonitorFacts> monitors;
    const int count = std::min(win::Screen::Get().MonitorCount(), kMaxMonitors);
    for (int i = 0; i < count; ++i) {
        monitors.push_back(Facts(i));
    }
    return monitors;
}

void WorkAreas::Proc_MonitorInitial(const std::wstring& workAreaIni) {
    win::Screen::Get().Refresh();
    model_.Load(storage::LoadIniFile(workAreaIni), AllFacts(), win::PrimaryMonitorIndex(),
                win::TaskbarMonitorIndex());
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
