#include "commands/win/window_shade.h"

#include "commands/win/monitor_areas.h"
#include "common/win/foreground.h"
#include "common/win/icons.h"
#include "common/win/other_window.h"
#include "common/win/screen.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "rules/win/window_opacity.h"

namespace velmado::commands {

namespace {

// A window worth a bar: an ordinary visible top-level window with a frame or caption.
bool Shadeable(HWND window, bool offscreenCheck) {
    return win::IsNormalTopWindow(window, offscreenCheck) &&
           win::GetWindowRectChecked(window).has_value() &&
           GetWindowLongPtrW(window, GWL_STYLE) != 0 && !win::IsBareStyle(window);
}

} // namespace

bool WindowShade::Proc_UnShade(HWND aimed) {
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        ShadeBar* bar = bars_[i].get();
        if (bar->Visible() && bar->Handle() == aimed) {
            const HWND last = GiveBack(*bar);
            if (last != nullptr) {
                win::ForceForeground(last);
            }
            bar->Hide();
            if (hooks.actionFlash) {
                hooks.actionFlash();
            }
            return true;
        }
    }
    return false;
}

ShadeBar* WindowShade::FreeBar() {
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        if (!bars_[i]->Visible()) {
            return bars_[i].get();
        }
    }
    if (bars_.size() >= kMaxBars) {
        return nullptr;
    }
    auto bar = std::make_unique<ShadeBar>();
    if (!bar->Create()) {
        return nullptr;
    }
    ShadeBar* made = bar.get();
    const HWND handle = made->Handle();
    made->OnGiveBack = [this, handle] {
        if (hooks.giveBackRequest) {
            hooks.giveBackRequest(handle);
        }
    };
    bars_.push_back(std::move(bar));
    return made;
}

void WindowShade::Proc_Shade(const TargetWindow& target) {
    const ShadeOptions options = hooks.options ? hooks.options() : ShadeOptions{};
    if (!Shadeable(win::RootParent(target.window), options.offscreenCheck)) {
        return;
    }
    ShadeBar* bar = FreeBar();
    const HWND window = target.window;
    if (bar == nullptr || (hooks.addHideLog && !hooks.addHideLog(window))) {
        return;
    }
    common::XYWH place = target.rect;
    if (IsZoomed(window)) {
        const common::Rect area = MonitorWorkArea(areas_, areas_.Screen().IndexOfWindow(window));
        place = {area.left, area.top, area.Width(), area.Height()};
    }
    const HICON fallback = hooks.fallbackIcon ? hooks.fallbackIcon() : nullptr;
    bar->Prepare(target.caption, win::WindowProgramIcon(window, target.program, fallback),
                 place.left, place.top, place.width);
    bar->topmost = options.topMost != (GetAsyncKeyState(VK_CONTROL) < 0);
    bar->shaded = window;
    bar->owner = nullptr;
    win::OtherWindow(window).Show(win::ShowCommand::Hide);
    bar->Show();
    if (const HWND owner = win::GetApplicationOwner(window);
        owner != nullptr && IsWindowVisible(owner) &&
        (!hooks.addHideLog || hooks.addHideLog(owner))) {
        bar->owner = owner;
        win::OtherWindow(owner).Show(win::ShowCommand::Hide);
    }
    rules::SetWindowOpacity(bar->Handle(), 5 * options.opacityIndex + 5);
    win::ForceForeground(bar->Handle());
    SetWindowPos(bar->Handle(), bar->topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
    if (hooks.actionFlash) {
        hooks.actionFlash();
    }
}

// A window that was maximised comes back maximised; any other comes back at the bar's place,
// which the user may have dragged, with its own size.
HWND WindowShade::GiveBack(ShadeBar& bar) {
    RECT place{};
    GetWindowRect(bar.Handle(), &place);
    HWND last = nullptr;
    for (const HWND window : {bar.shaded, bar.owner}) {
        if (window == nullptr) {
            continue;
        }
        win::OtherWindow other(window);
        if (IsZoomed(window)) {
            other.Show(win::ShowCommand::Show);
        } else {
            other.ShowOnTopAt({place.left, place.top});
        }
        last = window;
    }
    return last;
}

void WindowShade::GiveBackAll() {
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        ShadeBar* bar = bars_[i].get();
        if (bar->Visible()) {
            GiveBack(*bar);
            bar->Hide();
        }
    }
}

void WindowShade::CleanUp() {
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        ShadeBar* bar = bars_[i].get();
        if (!bar->Visible()) {
            continue;
        }
        const HWND window = bar->shaded;
        if (!IsWindow(window) || IsWindowVisible(window)) {
            bar->Hide();
            continue;
        }
        if (const std::wstring caption = win::WindowCaption(window); caption != bar->Caption()) {
            bar->SetCaption(caption);
        }
    }
}

void WindowShade::PutBarsOnTop() {
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        ShadeBar* bar = bars_[i].get();
        if (bar->Visible() && bar->topmost) {
            SetWindowPos(bar->Handle(), HWND_TOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

HWND WindowShade::ShadedBy(HWND window) const {
    for (const std::unique_ptr<ShadeBar>& bar : bars_) {
        if (bar->Handle() == window && bar->Visible()) {
            return bar->shaded;
        }
    }
    return nullptr;
}

} // namespace velmado::commands
