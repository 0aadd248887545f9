#include "workarea/win/snap_form.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <utility>

#include "common/win/foreground.h"
#include "common/win/screen.h"
#include "common/win/window_geometry.h"
#include "ui/win/modal.h"

namespace velmado::workarea {

namespace {

constexpr wchar_t kCaption[] = L"Velmado - 作業領域の監視設定";
// A list lost the focus; looked at once the focus has settled on its new window.
constexpr UINT kListLeft = WM_APP + 1;

// The short help of the controls the tables do not make, shown in the status bar.
constexpr std::array kHints = {
    ui::ControlHint{SnapForm::kPageControl, L"ページを切り替えます"},
    ui::ControlHint{SnapForm::kTrackBar, L"0でスナップしない"},
    ui::ControlHint{SnapForm::kRGConstraints,
                    L"ウィンドウの幅と高さをモニタのこの割合より小さくしません", 4},
};

} // namespace

SnapForm::SnapForm(SnapFormContext context)
    : ctx_(std::move(context)),
      // Not clipping children: group boxes leave their inside to the form's background.
      form_({.className = L"TSnapForm",
             .caption = kCaption,
             .style = WS_OVERLAPPEDWINDOW & ~(WS_MAXIMIZEBOX | WS_MINIMIZEBOX),
             .ownTaskbarButton = true,
             .screen = &ctx_.workAreas.Screen()}),
      engine_(ctx_.workAreas, settings_, ListBoxDisable, ListBoxExecute) {
    form_.OnLayout = [this] { Layout(); };
    form_.MinimumSize = [this] { return SIZE{Scale(480), Scale(420)}; };
    // The dialog itself snaps to the work area's edges within the snap range.
    form_.SnapRange = [this] { return settings_.snapRange; };

    form_.OnMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(message, wParam, lParam);
    };
    chooseFile = [this](const ui::FileDialogOptions& options) {
        return ui::OpenFileDialog(Handle(), options);
    };
    engine_.hooks.executedChanged = [this] { ExecutedChanged(); };
    TimerCheck.OnTimer = [this] { TimerCheckTimer(); };
}

SnapForm::~SnapForm() {
    form_.Discard();
}

bool SnapForm::Create() {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    return form_.Create([this] { FormCreate(); });
}

void SnapForm::FormCreate() {
    CreateControls();
    LoadDisabledList();
    Proc_MonitorInitial();
    PlaceDialog();
    SelectPage(kWindowsPage);
}

void SnapForm::CreateControls() {
    const HWND form = Handle();
    const HFONT font = form_.Font();
    CreateWindowsPage();
    CreateWorkAreaPage();
    CreateSnapPage();
    const ui::ControlRow below[] = {
        {&BtnClose, kBtnClose, ui::ControlKind::Button, L"閉じる(&X)", WS_GROUP,
         L"設定を保存して閉じます"},
        {&StatusBar, kStatusBar, ui::ControlKind::StatusBar, L"", 0},
    };
    form_.CreateControls(below);
    form_.ShowHints(StatusBar, kHints);
    PageControl.Create(form, kPageControl,
                       {L"[処理しないウィンドウ(&P)]", L"[作業領域(&W)]", L"[スナップ(&S)]"}, font);
    PageControl.OnChange = [this] { PageControlChange(); };
}

int SnapForm::ShowModal(int page) {
    const HWND form = Handle();
    if (!IsWindowVisible(form)) {
        FormShow();
    }
    SelectPage(page >= kWindowsPage && page <= kSnapPage ? page : kWindowsPage);
    ShowWindow(form, SW_SHOW);
    win::ForceForeground(form);
    SetFocus(PageControl.Handle());
    ui::RunModal(form, [this](const MSG& message) { return PageKey(message); });
    return PageControl.Index();
}

bool SnapForm::PageKey(const MSG& message) {
    if (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd)) {
        return false;
    }
    const std::optional<int> page = PageControl.PageFromKey(message, L"pws");
    if (!page) {
        return false;
    }
    SelectPage(*page);
    SetFocus(PageControl.Handle());
    return true;
}

// The dialog comes back where it was, with a taskbar button of its own, the snap range as its own
// snap to the screen edges and the system's drag setting as it is now.
void SnapForm::FormShow() {
    PlaceDialog();
    form_.TaskbarButton().Shown(Handle());
    ShowSettings();
}

// Its size as stored (else its design size), where it was last (else centred on the primary
// monitor), and never entirely off the screen.
void SnapForm::PlaceDialog() {
    const int width = settings_.width > 0 ? settings_.width : Scale(560);
    const int height = settings_.height > 0 ? settings_.height : Scale(480);
    POINT at{};
    if (position_) {
        at = *position_;
    } else {
        const win::Screen& screen = ctx_.workAreas.Screen();
        const common::Rect work = screen.WorkArea(screen.PrimaryIndex());
        at = {work.left + (work.Width() - width) / 2, work.top + (work.Height() - height) / 2};
    }
    SetWindowPos(Handle(), nullptr, at.x, at.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    win::RescueOffscreenWindow(Handle());
    Layout();
}

bool SnapForm::Visible() const {
    return form_.Handle() != nullptr && IsWindowVisible(form_.Handle());
}

void SnapForm::Close() {
    const HWND form = Handle();
    if (form == nullptr) {
        return;
    }
    // The size also of a dialog never shown: its design size is what the file keeps then.
    RECT bounds{};
    if (!IsIconic(form) && GetWindowRect(form, &bounds)) {
        settings_.width = bounds.right - bounds.left;
        settings_.height = bounds.bottom - bounds.top;
        if (IsWindowVisible(form)) {
            position_ = POINT{bounds.left, bounds.top};
        }
    }
    form_.TaskbarButton().Hidden(form);
    SaveSettings();
    SaveDisabledList();
    ShowWindow(form, SW_HIDE);
}

std::wstring SnapForm::SoundWorkArea() const {
    return settings_.workAreaSoundOn ? settings_.workAreaSound : std::wstring();
}

std::wstring SnapForm::SoundSnap() const {
    return settings_.snapSoundOn ? settings_.snapSound : std::wstring();
}

void SnapForm::SelectPage(int page) {
    PageControl.SetIndex(page);
    PageControlChange();
}

void SnapForm::PageControlChange() {
    const int page = PageControl.Index();
    for (int i = kWindowsPage; i <= kSnapPage; ++i) {
        for (const HWND control : PageControls(i)) {
            ui::ShowControl(control, i == page);
        }
    }
    RGConstraints.Show(page == kSnapPage);
    if (page == kWorkAreaPage) {
        CBMonitorChange();
    }
    // The group boxes do not paint their inside: repaint the page as a whole.
    RedrawWindow(Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_ERASENOW | RDW_UPDATENOW);
}

std::vector<HWND> SnapForm::PageControls(int page) const {
    switch (page) {
    case kWindowsPage:
        return {GroupBoxExecute, ListBoxExecuteView, BtnExecuteAdd,   BtnExecuteClear,
                GroupBoxDisable, ListBoxDisableView, BtnDisableDelete};
    case kWorkAreaPage:
        return {LabelMonitor,
                CBMonitor,
                GroupBoxWorkArea,
                LabelTop,
                EditTop,
                LabelBottom,
                EditBottom,
                LabelLeft,
                EditLeft,
                LabelRight,
                EditRight,
                CHKMonitor,
                CHKMessage,
                TBWorkAreaDef,
                TBWorkAreaDefDrop,
                TBWorkAreaApply,
                GroupBoxSoundWorkArea,
                CHKSoundWorkArea,
                EditSoundWorkArea,
                BtnSoundWorkArea};
    default:
        return {GroupBoxSnap, TrackBar,          LabelSnap,    TBMoveWindowSpeed,
                TBMaxDisable, GroupBoxSoundSnap, CHKSoundSnap, EditSoundSnap,
                BtnSoundSnap, CHKDragfullwindows};
    }
}

std::optional<LRESULT> SnapForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto answer = ui::PageFrameMessage(Handle(), PageControl, pageArea_, message, wParam,
                                           lParam, {BtnClose})) {
        return answer;
    }
    switch (message) {
    case WM_COMMAND:
        HandleCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        return PageControl.Notify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_HSCROLL:
        if (reinterpret_cast<HWND>(lParam) == TrackBar) {
            TrackBarChange();
            return 0;
        }
        return std::nullopt;
    case WM_GETMINMAXINFO:
        // The system's work area may have changed; the main timer looks at its next tick.
        FWMGETMINMAXINFO = true;
        return std::nullopt;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETWORKAREA) {
            FWMGETMINMAXINFO = true;
        }
        return std::nullopt;
    case WM_CLOSE:
        Close();
        return 0;
    case WM_SETCURSOR: {
        const auto control = reinterpret_cast<HWND>(wParam);
        POINT cursor{};
        GetCursorPos(&cursor);
        ScreenToClient(Handle(), &cursor);
        if (control == Handle() && OnSplitter(cursor)) {
            SetCursor(LoadCursorW(nullptr, IDC_SIZENS));
            return TRUE;
        }
        return std::nullopt;
    }
    case WM_LBUTTONDOWN:
        if (OnSplitter({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))})) {
            draggingSplitter_ = true;
            SetCapture(Handle());
        }
        return 0;
    case WM_MOUSEMOVE:
        if (draggingSplitter_) {
            DragSplitter(static_cast<short>(HIWORD(lParam)));
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (draggingSplitter_) {
            draggingSplitter_ = false;
            if (message == WM_LBUTTONUP) {
                ReleaseCapture();
            }
        }
        return 0;
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(wParam) == ListBoxDisableView) {
            POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            if (at.x == -1 && at.y == -1) {
                RECT bounds{};
                GetWindowRect(ListBoxDisableView, &bounds);
                at = {bounds.left, bounds.top};
            }
            PPExe.Popup(at.x, at.y);
            return 0;
        }
        return std::nullopt;
    case kListLeft:
        ListLostFocus(reinterpret_cast<HWND>(lParam));
        return 0;
    default:
        return std::nullopt;
    }
}

void SnapForm::HandleCommand(int id, int code) {
    if (RGConstraints.Owns(id)) {
        if (code == BN_CLICKED) {
            settings_.minimumSize =
                static_cast<MinimumSize>(std::max(RGConstraints.ItemIndex(), 0));
        }
        return;
    }
    switch (id) {
    case IDCANCEL:
        Close();
        return;
    case kListBoxExecute:
        if (code == LBN_SELCHANGE) {
            ListBoxExecuteClick();
        } else if (code == LBN_DBLCLK) {
            BtnExecuteAddClick();
        } else if (code == LBN_KILLFOCUS) {
            PostMessageW(Handle(), kListLeft, 0, reinterpret_cast<LPARAM>(ListBoxExecuteView));
        }
        return;
    case kListBoxDisable:
        if (code == LBN_SELCHANGE) {
            ListBoxDisableClick();
        } else if (code == LBN_DBLCLK) {
            BtnDisableDeleteClick();
        } else if (code == LBN_KILLFOCUS) {
            PostMessageW(Handle(), kListLeft, 0, reinterpret_cast<LPARAM>(ListBoxDisableView));
        }
        return;
    case kCBMonitor:
        if (code == CBN_SELCHANGE) {
            CBMonitorChange();
        }
        return;
    case kEditSoundWorkArea:
        if (code == EN_CHANGE) {
            settings_.workAreaSound = ui::ControlText(EditSoundWorkArea);
        }
        return;
    case kEditSoundSnap:
        if (code == EN_CHANGE) {
            settings_.snapSound = ui::ControlText(EditSoundSnap);
        }
        return;
    default:
        break;
    }
    if (code != BN_CLICKED) {
        return;
    }
    switch (id) {
    case kBtnClose:
        Close();
        break;
    case kBtnExecuteAdd:
        BtnExecuteAddClick();
        break;
    case kBtnExecuteClear:
        BtnExecuteClearClick();
        break;
    case kBtnDisableDelete:
        BtnDisableDeleteClick();
        break;
    case kTBWorkAreaApply:
        TBWorkAreaApplyClick();
        break;
    case kTBWorkAreaDef:
        TBWorkAreaDefClick();
        break;
    case kTBWorkAreaDefDrop:
        PPMenuDef.PopupBelow(TBWorkAreaDefDrop);
        break;
    case kCHKMessage:
        settings_.message = ui::IsChecked(CHKMessage);
        break;
    case kCHKSoundWorkArea:
        settings_.workAreaSoundOn = ui::IsChecked(CHKSoundWorkArea);
        break;
    case kBtnSoundWorkArea:
        BtnSoundClick(EditSoundWorkArea);
        break;
    case kTBMoveWindowSpeed:
        settings_.inertia = ui::IsChecked(TBMoveWindowSpeed);
        break;
    case kTBMaxDisable:
        settings_.maxDisable = ui::IsChecked(TBMaxDisable);
        break;
    case kCHKSoundSnap:
        settings_.snapSoundOn = ui::IsChecked(CHKSoundSnap);
        break;
    case kBtnSoundSnap:
        BtnSoundClick(EditSoundSnap);
        break;
    case kCHKDragfullwindows:
        CHKDragfullwindowsClick();
        break;
    default:
        break;
    }
}

} // namespace velmado::workarea
