#include "rules/win/monitor_move.h"

#include "common/win/window_geometry.h"
#include "rules/work_area_mapping.h"

namespace velmado::rules {

bool MoveBetweenAreas(HWND window, const common::Rect& source, const common::Rect& destination,
                      const std::function<void()>& afterMove) {
    if (IsIconic(window)) {
        return false;
    }
    const bool maximised = IsZoomed(window) != FALSE;
    if (maximised) {
        ShowWindow(window, SW_RESTORE);
    }
    const auto rect = win::GetWindowXYWH(window);
    const auto mapped = rect ? MapBetweenWorkAreas(*rect, source, destination) : std::nullopt;
    if (mapped) {
        MoveWindow(window, mapped->left, mapped->top, mapped->width, mapped->height, TRUE);
        if (afterMove) {
            afterMove();
        }
    }
    if (maximised) {
        ShowWindow(window, SW_SHOWMAXIMIZED);
    }
    return mapped.has_value();
}

} // namespace velmado::rules
