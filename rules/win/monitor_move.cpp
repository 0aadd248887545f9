#include "rules/win/monitor_move.h"

#include "common/win/other_window.h"
#include "common/win/window_geometry.h"
#include "rules/work_area_mapping.h"

namespace velmado::rules {

bool MoveBetweenAreas(HWND window, const common::Rect& source, const common::Rect& destination,
                      const std::function<void()>& afterMove) {
    if (IsIconic(window)) {
        return false;
    }
    const bool maximised = IsZoomed(window) != FALSE;
    win::OtherWindow other(window);
    // A restore only requested leaves the maximised rectangle to read: nothing to map.
    if (maximised && other.Show(win::ShowCommand::Restore) != win::Change::Done) {
        return false;
    }
    const auto rect = win::GetWindowXYWH(window);
    const auto mapped = rect ? MapBetweenWorkAreas(*rect, source, destination) : std::nullopt;
    if (mapped && other.MoveTo(*mapped) == win::Change::Done && afterMove) {
        afterMove();
    }
    if (maximised) {
        other.Show(win::ShowCommand::Maximize);
    }
    return mapped.has_value();
}

} // namespace velmado::rules
