#include "common/win/other_window.h"

#include <array>

#include "common/win/remote_messages.h"
#include "common/win/screen.h"

namespace velmado::win {

namespace {

// Long enough for a busy program on a loaded machine, short enough not to stall a pass; a thread
// that has not read its messages for seconds is given up at once.
constexpr UINT kAnswerMs = 200;

// By ShowCommand.
constexpr std::array<int, 7> kShowCommands = {SW_SHOW,           SW_HIDE,     SW_RESTORE,
                                              SW_SHOWMAXIMIZED,  SW_MINIMIZE, SW_SHOWMINIMIZED,
                                              SW_SHOWMINNOACTIVE};

int ShowCode(ShowCommand command) {
    return kShowCommands[static_cast<std::size_t>(command)];
}

bool Logged(HWND window, ChangeLog* log) {
    return log == nullptr || log->Record(window);
}

} // namespace

bool OtherWindow::Answers() {
    if (answer_ == Answer::Unknown) {
        const bool ours = GetWindowThreadProcessId(window_, nullptr) == GetCurrentThreadId();
        answer_ = ours || SendMessageWaiting(window_, WM_NULL, 0, 0, kAnswerMs) ? Answer::Yes
                                                                                : Answer::No;
    }
    return answer_ == Answer::Yes;
}

Change OtherWindow::Made(bool made) {
    if (!made) {
        return Change::Failed;
    }
    return Answers() ? Change::Done : Change::Requested;
}

Change OtherWindow::SetWindowPosition(HWND insertAfter, const common::XYWH& rect, UINT flags) {
    const UINT queued = Answers() ? 0 : SWP_ASYNCWINDOWPOS;
    return Made(SetWindowPos(window_, insertAfter, rect.left, rect.top, rect.width, rect.height,
                             flags | queued) != FALSE);
}

Change OtherWindow::MoveTo(const common::XYWH& rect) {
    return SetWindowPosition(nullptr, rect, SWP_NOZORDER | SWP_NOACTIVATE);
}

Change OtherWindow::ShowOnTopAt(common::Point corner) {
    return SetWindowPosition(HWND_TOP, {corner.x, corner.y, 0, 0}, SWP_SHOWWINDOW | SWP_NOSIZE);
}

Change OtherWindow::BringToTop() {
    return SetWindowPosition(HWND_TOP, {}, SWP_NOMOVE | SWP_NOSIZE);
}

Change OtherWindow::Show(ShowCommand command, ChangeLog* log) {
    if (!Logged(window_, log)) {
        return Change::Failed;
    }
    if (!Answers()) {
        return RequestShow(command);
    }
    const bool wasVisible = ShowWindow(window_, ShowCode(command)) != FALSE;
    if (command == ShowCommand::Hide) {
        return wasVisible ? Change::Done : Change::Failed;
    }
    return IsWindow(window_) ? Change::Done : Change::Failed;
}

Change OtherWindow::RequestShow(ShowCommand command) {
    return ShowWindowAsync(window_, ShowCode(command)) ? Change::Requested : Change::Failed;
}

Change OtherWindow::SetTopmost(bool on, ChangeLog* log) {
    if (!Logged(window_, log)) {
        return Change::Failed;
    }
    return SetWindowPosition(on ? HWND_TOPMOST : HWND_NOTOPMOST, {},
                             SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
}

Change OtherWindow::PutPlacement(const ShownPlacement& wanted) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (GetWindowPlacement(window_, &placement)) {
        placement.flags = Answers() ? 0 : WPF_ASYNCWINDOWPLACEMENT;
        placement.rcNormalPosition = ToRECT(wanted.normal);
        switch (wanted.state) {
        case common::ShowState::Normal:
            placement.showCmd = SW_SHOWNOACTIVATE;
            break;
        case common::ShowState::Maximized:
            placement.showCmd = SW_SHOWMAXIMIZED;
            break;
        case common::ShowState::Minimized:
            placement.showCmd = SW_SHOWMINNOACTIVE;
            break;
        }
        if (SetWindowPlacement(window_, &placement)) {
            return Made(true);
        }
    }
    if (IsZoomed(window_) || IsIconic(window_)) {
        Show(ShowCommand::Restore);
    }
    const Change moved = MoveTo(
        {wanted.normal.left, wanted.normal.top, wanted.normal.Width(), wanted.normal.Height()});
    if (wanted.state == common::ShowState::Maximized) {
        Show(ShowCommand::Maximize);
    } else if (wanted.state == common::ShowState::Minimized) {
        Show(ShowCommand::ShowMinNoActive);
    }
    return moved;
}

Change OtherWindow::SetAlpha(std::optional<BYTE> alpha, ChangeLog* log) {
    if (!Answers() || !Logged(window_, log)) {
        return Change::Failed;
    }
    const LONG_PTR exStyle = GetWindowLongPtrW(window_, GWL_EXSTYLE);
    SetWindowLongPtrW(window_, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    const bool made =
        SetLayeredWindowAttributes(window_, 0, alpha.value_or(255), LWA_ALPHA) != FALSE;
    if (!alpha) {
        SetWindowLongPtrW(window_, GWL_EXSTYLE,
                          GetWindowLongPtrW(window_, GWL_EXSTYLE) &
                              ~static_cast<LONG_PTR>(WS_EX_LAYERED));
    }
    return made ? Change::Done : Change::Failed;
}

} // namespace velmado::win
