#pragma once
// A tool form's own taskbar button while it is shown: the application window, which would carry
// the program's button, stays hidden. When the form is dragged to another monitor the button
// follows it there: it is taken away and added again after a short pause, in which the taskbar of
// the old monitor lets it go. The form also snaps to the work area's edges while it is dragged.
//
//   OwnTaskbarButton button_{screen};
//   button_.Shown(form);   // as the form is shown
//   button_.Moved(form);   // on WM_MOVE
//   button_.Hidden(form);  // as the form is hidden
//   button_.StepAside();   // while a modal dialog of the program has the taskbar
//   button_.StepBack();
#include <windows.h>

#include "common/win/screen.h"
#include "ui/win/timer.h"

namespace velmado::ui {

class OwnTaskbarButton {
public:
    explicit OwnTaskbarButton(const win::Screen& screen);

    void Shown(HWND form);
    void Moved(HWND form);
    void Hidden(HWND form);
    // A modal dialog of the program comes first: the shown form's button goes and comes back.
    void StepAside();
    void StepBack();

private:
    const win::Screen& screen_;
    HWND form_ = nullptr;
    int MMonNo = -1; // the monitor the form was last on
    Timer return_;
};

// On WM_MOVING: the rectangle taken to the edges of its monitor's work area that it has come
// nearer than `range` pixels to.
void SnapToWorkAreaEdges(const win::Screen& screen, RECT& moving, int range);

} // namespace velmado::ui
