#pragma once
// The program's per-monitor work areas for the whole process: read from the system and
// WorkArea.ini, switched per monitor from the tray menu and edited in the settings dialog. Every
// part of the program that places windows asks here.
#include <string>
#include <vector>

#include "storage/win/file_io.h"
#include "workarea/work_area_model.h"

namespace velmado::workarea {

class WorkAreas {
public:
    // The process-wide model: on first use every monitor is on with its system work area.
    static WorkAreas& Get();

    // Reads the monitors afresh and takes the stored areas and switches of this arrangement.
    void Proc_MonitorInitial(const std::wstring& workAreaIni);

    const WorkAreaModel& Model() const { return model_; }
    WorkAreaModel& Model() { return model_; }
    int MonitorCount() const { return model_.MonitorCount(); }
    bool Enabled(int index) const { return model_.Enabled(index); }
    common::Rect Area(int index) const { return model_.Area(index); }

    // A monitor's bounds and system work area as the system reports them now.
    static MonitorFacts Facts(int index);
    static std::vector<MonitorFacts> AllFacts();

    // Switches a monitor on or off and keeps the switch in its section of the file.
    storage::FileStatus StoreEnabled(int index, bool enabled, const std::wstring& workAreaIni);

private:
    WorkAreas();
    WorkAreaModel model_;
};

} // namespace velmado::workarea
