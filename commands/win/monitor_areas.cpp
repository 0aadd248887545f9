#include "commands/win/monitor_areas.h"

#include "common/win/screen.h"

namespace velmado::commands {

bool MonitorEnabled(const workarea::WorkAreas& areas, int index) {
    return index >= 0 && index < areas.Screen().MonitorCount() && areas.Enabled(index);
}

common::Rect MonitorWorkArea(const workarea::WorkAreas& areas, int index) {
    return areas.Model().Slot(index).workArea;
}

common::Rect PlacementArea(const workarea::WorkAreas& areas, int index, bool taskbarHidden,
                           bool workAreasOn) {
    const win::Screen& screen = areas.Screen();
    if (index < 0 || index >= screen.MonitorCount()) {
        return {};
    }
    if (taskbarHidden) {
        return screen.Bounds(index);
    }
    return workAreasOn ? areas.Area(index) : screen.WorkArea(index);
}

} // namespace velmado::commands
