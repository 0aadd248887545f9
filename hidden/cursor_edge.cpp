#include "hidden/cursor_edge.h"

#include "hidden/hidden_lists.h"

namespace velmado::hidden {

namespace {

constexpr int kTickMs = 250;
constexpr int kEdge = 2; // the cursor counts as at the edge within this many pixels

} // namespace

std::optional<common::Point> CursorEdgeSwitch::Tick(common::Point cursor,
                                                    const CursorEdgeSettings& s) {
    if (cursor != MPBack) {
        MPBack = cursor;
        MDualChataC = 0;
        return std::nullopt;
    }
    if (++MDualChataC < s.restMs / kTickMs) {
        return std::nullopt;
    }
    MDualChataC = 0;
    const bool fromFirst = s.hideList == kDeskTop1List;
    switch (static_cast<CursorSwitch>(s.mode)) {
    case CursorSwitch::LeftRight:
        if (fromFirst && cursor.x <= kEdge) {
            return common::Point{s.width - s.width / 8, cursor.y};
        }
        if (!fromFirst && cursor.x >= s.width - kEdge) {
            return common::Point{s.width / 8, cursor.y};
        }
        break;
    case CursorSwitch::TopBottom:
        if (fromFirst && cursor.y <= kEdge) {
            return common::Point{cursor.x, s.height - s.height / 8};
        }
        if (!fromFirst && cursor.y >= s.height - kEdge) {
            return common::Point{cursor.x, s.height / 8};
        }
        break;
    case CursorSwitch::None:
        break;
    }
    return std::nullopt;
}

} // namespace velmado::hidden
