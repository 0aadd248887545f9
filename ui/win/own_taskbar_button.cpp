#include "ui/win/own_taskbar_button.h"

#include "common/placement.h"
#include "common/win/screen.h"
#include "common/win/taskbar_list.h"
#include "ui/win/application.h"

namespace velmado::ui {

namespace {

constexpr UINT kReturnPauseMs = 100;

} // namespace

OwnTaskbarButton::OwnTaskbarButton(const win::Screen& screen) : screen_(screen) {
    return_.SetInterval(kReturnPauseMs);
    return_.OnTimer = [this] {
        return_.SetEnabled(false);
        if (form_ != nullptr && IsWindowVisible(form_)) {
            win::AddTaskbarButton(form_);
        }
    };
}

void OwnTaskbarButton::Shown(HWND form) {
    form_ = form;
    MMonNo = screen_.IndexOfWindow(form);
    Application::Instance().ShowApplicationWindow(SW_HIDE);
    win::AddTaskbarButton(form);
}

void OwnTaskbarButton::Moved(HWND form) {
    if (!IsWindowVisible(form)) {
        return;
    }
    const int monitor = screen_.IndexOfWindow(form);
    if (monitor == MMonNo) {
        return;
    }
    MMonNo = monitor;
    form_ = form;
    win::RemoveTaskbarButton(form);
    return_.SetEnabled(true);
}

void OwnTaskbarButton::Hidden(HWND form) {
    return_.SetEnabled(false);
    win::RemoveTaskbarButton(form);
}

void OwnTaskbarButton::StepAside() {
    return_.SetEnabled(false);
    if (form_ != nullptr && IsWindowVisible(form_)) {
        win::RemoveTaskbarButton(form_);
    }
}

void OwnTaskbarButton::StepBack() {
    if (form_ != nullptr && IsWindowVisible(form_)) {
        win::AddTaskbarButton(form_);
    }
}

void SnapToWorkAreaEdges(const win::Screen& screen, RECT& moving, int range) {
    if (range <= 0) {
        return;
    }
    const int monitor = screen.IndexOf(MonitorFromRect(&moving, MONITOR_DEFAULTTONEAREST));
    if (monitor < 0) {
        return;
    }
    moving =
        win::ToRECT(common::SnapToAreaEdges(win::ToRect(moving), screen.WorkArea(monitor), range));
}

} // namespace velmado::ui
