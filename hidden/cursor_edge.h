#pragma once
// Switching the dual desktop by resting the cursor against a screen edge: desktop 1 lies to the
// left of (above) desktop 2, so the cursor leaves one desktop at the edge that faces the other and
// enters the other desktop near its opposite edge.
#include <optional>

#include "common/geometry.h"

namespace velmado::hidden {

struct CursorEdgeSettings {
    int mode = 0;     // CursorSwitch: 0 none, 1 left/right, 2 top/bottom
    int restMs = 500; // how long the cursor rests at the edge
    int hideList = 0; // the list the last switch filled (MHideC): 1 while desktop 2 shows
    int width = 0;    // of the screen
    int height = 0;
};

class CursorEdgeSwitch {
public:
    // One main-timer tick (250 ms) with the cursor at `cursor`: where the cursor goes when the
    // desktops switch now, else nothing.
    std::optional<common::Point> Tick(common::Point cursor, const CursorEdgeSettings& settings);
    // The cursor rests from now on anew.
    void ResetRest() { MDualChataC = 0; }

private:
    common::Point MPBack;
    int MDualChataC = 0; // ticks the cursor has rested at MPBack
};

} // namespace velmado::hidden
