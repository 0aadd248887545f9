#include "ui/win/settings_dialog.h"

#include <commctrl.h>

#include "ui/win/controls.h"

namespace velmado::ui {

namespace {

struct KindTraits {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

KindTraits TraitsOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        return {WC_STATICW, SS_LEFT | SS_CENTERIMAGE, 0};
    case ControlKind::Button:
        return {WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP, 0};
    case ControlKind::DefaultButton:
        return {WC_BUTTONW, BS_DEFPUSHBUTTON | WS_TABSTOP, 0};
    case ControlKind::CheckBox:
        return {WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP, 0};
    case ControlKind::GroupBox:
        return {WC_BUTTONW, BS_GROUPBOX, 0};
    case ControlKind::Edit:
        return {WC_EDITW, WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::ListBox:
        return {WC_LISTBOXW, WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::DropDownList:
        return {WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    case ControlKind::DropDown:
        return {WC_COMBOBOXW, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0};
    case ControlKind::StatusBar:
        return {STATUSCLASSNAMEW, SBARS_SIZEGRIP, 0};
    }
    return {WC_STATICW, 0, 0};
}

} // namespace

SettingsDialog::SettingsDialog(Options options)
    : screen_(options.screen), form_(options.className, std::move(options.caption)) {
    if (options.ownTaskbarButton && screen_ != nullptr) {
        taskbarButton_.emplace(*screen_);
    }
    form_.style = options.style;
    form_.exStyle = options.exStyle;
    form_.unowned = options.unowned;
    form_.OnMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(message, wParam, lParam);
    };
}

bool SettingsDialog::Create(const std::function<void()>& build) {
    if (!form_.Create()) {
        return false;
    }
    dpi_ = WindowDpi(Handle());
    font_ = CreateMessageFont(dpi_);
    build();
    built_ = true;
    return true;
}

bool SettingsDialog::Close() {
    return form_.Close();
}

void SettingsDialog::Discard() {
    form_.Discard();
}

int SettingsDialog::Scale(int value) const {
    return ScaleForDpi(value, dpi_);
}

void SettingsDialog::CreateControls(std::span<const ControlRow> rows) {
    for (const ControlRow& row : rows) {
        const KindTraits traits = TraitsOf(row.kind);
        *row.handle = CreateControl(Handle(), traits.className, row.caption,
                                    traits.style | row.style, row.id, Font(), traits.exStyle);
        if (row.hint != nullptr) {
            hints_.push_back({row.id, row.hint});
        }
    }
}

void SettingsDialog::ShowHints(HWND statusBar, std::span<const ControlHint> more) {
    moreHints_ = more;
    statusHints_.Attach(Handle(), statusBar, [this](int id) { return HintOf(id); });
    showsHints_ = true;
}

std::wstring SettingsDialog::HintOf(int id) const {
    std::wstring hint = HintIn(hints_, id);
    return hint.empty() ? HintIn(moreHints_, id) : hint;
}

void SettingsDialog::FollowWindowDpi() {
    if (const UINT dpi = WindowDpi(Handle()); dpi != dpi_) {
        ChangeDpi(dpi, nullptr);
    }
}

void SettingsDialog::ChangeDpi(UINT dpi, const RECT* suggested) {
    const UINT oldDpi = dpi_;
    dpi_ = dpi;
    font_ = CreateMessageFont(dpi_);
    SetChildFonts(Handle(), Font());
    if (auto rescale = OnRescale) {
        rescale(oldDpi);
    }
    {
        rescaling_ = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{rescaling_};
        if (suggested != nullptr) {
            SetWindowPos(Handle(), nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    Layout();
}

void SettingsDialog::Layout() {
    if (auto layout = OnLayout) {
        layout();
    }
}

std::optional<LRESULT> SettingsDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (showsHints_) {
        if (message == WM_SETCURSOR) {
            statusHints_.Show(reinterpret_cast<HWND>(wParam));
        } else if (message == WM_COMMAND &&
                   statusHints_.ShowOnFocus(HIWORD(wParam), reinterpret_cast<HWND>(lParam))) {
            return 0;
        }
    }
    if (auto handler = OnMessage) {
        if (auto answer = handler(message, wParam, lParam)) {
            return answer;
        }
    }
    return ShellMessage(message, wParam, lParam);
}

std::optional<LRESULT> SettingsDialog::ShellMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        if (built_ && !rescaling_ && wParam != SIZE_MINIMIZED) {
            Layout();
        }
        return std::nullopt;
    case WM_GETMINMAXINFO:
        if (font_ && MinimumSize) {
            const SIZE minimum = MinimumSize();
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {minimum.cx, minimum.cy};
            return 0;
        }
        return std::nullopt;
    case WM_MOVING:
        if (SnapRange && screen_ != nullptr) {
            SnapToWorkAreaEdges(*screen_, *reinterpret_cast<RECT*>(lParam), SnapRange());
            return TRUE;
        }
        return std::nullopt;
    case WM_MOVE:
        if (taskbarButton_) {
            // Moved to another monitor: the taskbar button follows it there.
            taskbarButton_->Moved(Handle());
        }
        return std::nullopt;
    case WM_DPICHANGED:
        ChangeDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_HELP:
        return TRUE; // no help of its own
    default:
        return std::nullopt;
    }
}

} // namespace velmado::ui
