#pragma once
// The one door through which this program changes other programs' windows: their place and
// size, show state, topmost state and styles. A window whose thread does not answer is never
// waited on: what can be asked for without waiting is only requested and lands, in order, once
// the program answers again; the rest is not done. A change that a recovery log covers is logged
// here, before it is made.
#include <windows.h>

#include <optional>

#include "common/geometry.h"
#include "common/win/window_geometry.h"

namespace velmado::win {

enum class Change {
    Done,      // made: reading the window back shows it
    Requested, // the window does not answer: queued for it, reading it back still shows the old
    Failed,    // not made: the window is gone or refused it, or its log could not be written
};

enum class ShowCommand {
    Show,
    Hide,
    Restore,
    Maximize,
    Minimize,
    ShowMinimized,
    ShowMinNoActive,
};

// A recovery log of changed windows: a window joins it before it is changed, so that an abnormal
// end leaves every change named. False when the log could not be written.
class ChangeLog {
public:
    virtual bool Record(HWND window) = 0;

protected:
    ChangeLog() = default;
    ChangeLog(const ChangeLog&) = default;
    ChangeLog& operator=(const ChangeLog&) = default;
    virtual ~ChangeLog() = default;
};

// Changes to one window. Whether it answers is asked once, at its first change, so that a series
// of changes is either made at once or queued as a whole, and lands in the order it was made.
class OtherWindow {
public:
    explicit OtherWindow(HWND window) : window_(window) {}

    HWND Handle() const { return window_; }

    // Moves and sizes it without activating it or changing its Z order.
    Change MoveTo(const common::XYWH& rect);
    // Shows it at its own size with its top left corner there, on top of the Z order.
    Change ShowOnTopAt(common::Point corner);
    Change BringToTop();
    // Hide fails when the window was not visible: nothing was hidden.
    Change Show(ShowCommand command, ChangeLog* log = nullptr);
    // Never waits, whether or not the window answers (windows of the shell).
    Change RequestShow(ShowCommand command);
    Change SetTopmost(bool on, ChangeLog* log = nullptr);
    // Puts it back into a placement read before, without activating it where the system allows.
    // Where the system refuses to place another process's window, it is restored, moved and
    // maximised or minimised again instead.
    Change PutPlacement(const ShownPlacement& placement);

    // Its alpha through the layered style; without one it is made opaque and the style dropped
    // again. Style changes send messages that cannot be queued: a window that does not answer is
    // left as it is.
    Change SetAlpha(std::optional<BYTE> alpha, ChangeLog* log = nullptr);

private:
    bool Answers();
    // Done, or only Requested for a window that does not answer.
    Change Made(bool made);
    // Queued for a window that does not answer.
    Change SetWindowPosition(HWND insertAfter, const common::XYWH& rect, UINT flags);

    HWND window_;
    enum class Answer { Unknown, Yes, No } answer_ = Answer::Unknown;
};

} // namespace velmado::win
