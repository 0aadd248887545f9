#include "commands/win/monitor_areas.h"

#include "common/win/screen.h"
#include "workarea/win/work_areas.h"

namespace velmado::commands {

bool MonitorEnabled(int index) {
    return index >= 0 && index < win::Screen::Get().MonitorCount() &&
           workarea::WorkAreas::Get().Enabled(index);
}

common::Rect MonitorWorkArea(int index) {
    return workarea::WorkAreas::Get().Model().Slot(index).workArea;
}

common::Rect PlacementArea(int index, bool taskbarHidden, bool workAreasOn) {
    const win::Screen& screen = win::Screen::Get();
    if (index < 0 || index >= screen.MonitorCount()) {
        return {};
    }
    if (taskbarHidden) {
        return screen.Bounds(index);
    }
    return workAreasOn ? workarea::WorkAreas::Get().Area(index) : screen.WorkArea(index);
}

} // namespace velmado::commands
