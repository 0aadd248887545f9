#pragma once
// The program's per-monitor work areas: read from the system and WorkArea.ini, switched per
// monitor from the tray menu and edited in the settings dialog. The start-up makes one, and every
// part of the program that places windows asks it.
#include <string>
#include <vector>

#include "common/win/screen.h"
#include "storage/win/file_io.h"
#include "workarea/work_area_model.h"

namespace velmado::workarea {

class WorkAreas {
public:
    // Every monitor is on with its system work area until the first Proc_MonitorInitial.
    explicit WorkAreas(win::Screen& screen);
    WorkAreas(const WorkAreas&) = delete;
    WorkAreas& operator=(const WorkAreas&) = delete;

    // The monitors the areas belong to.
    const win::Screen& Screen() const { return screen_; }

    // Reads the monitors afresh and takes the stored areas and switches of this arrangement.
    void Proc_MonitorInitial(const std::wstring& workAreaIni);

    const WorkAreaModel& Model() const { return model_; }
    WorkAreaModel& Model() { return model_; }
    int MonitorCount() const { return model_.MonitorCount(); }
    bool Enabled(int index) const { return model_.Enabled(index); }
    common::Rect Area(int index) const { return model_.Area(index); }

    // A monitor's bounds and system work area as the system reports them now.
    MonitorFacts Facts(int index) const;
    std::vector<MonitorFacts> AllFacts() const;

    // Switches a monitor on or off and keeps the switch in its section of the file.
    storage::FileStatus StoreEnabled(int index, bool enabled, const std::wstring& workAreaIni);

private:
    win::Screen& screen_;
    WorkAreaModel model_;
};

} // namespace velmado::workarea
