#include "hidden/win/window_id.h"
#include "hidden/win/hide_form.h"

#include <commctrl.h>

#include <algorithm>

#include "common/win/foreground.h"
#include "common/win/icons.h"
#include "common/win/screen.h"
#include "common/win/window_identity.h"
#include "ui/win/application.h"

namespace velmado::hidden {

HideForm::HideForm(const win::Screen& screen, HiddenWindows& windows, std::wstring configIni)
    : screen_(screen), windows_(windows), configIni_(std::move(configIni)),
      form_({.className = L"THideForm", .caption = HideFormCaption(kHiddenList)}) {
    form_.OnLayout = [this] { Layout(); };
    form_.OnRescale = [this](UINT) {
        UpdateItemHeight();
        Proc_DispHide();
    };
    form_.MinimumSize = [this] { return MinimumSize(); };
    form_.OnMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(message, wParam, lParam);
    };
    windows_.OnListsChanged = [this] {
        if (Visible()) {
            Proc_DispHide();
        }
    };
}

HideForm::~HideForm() {
    windows_.OnListsChanged = nullptr;
    form_.OnMessage = nullptr;
    if (const HWND form = form_.Handle(); form != nullptr) {
        ui::Application::Instance().RemoveDialogWindow(form);
    }
}

bool HideForm::Visible() const {
    return form_.Handle() != nullptr && IsWindowVisible(form_.Handle());
}

bool HideForm::EnsureCreated() {
    if (form_.Handle() != nullptr) {
        return true;
    }
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    if (!form_.Create([this] { CreateControls(); })) {
        return false;
    }
    ui::Application::Instance().AddDialogWindow(Handle());
    return true;
}

void HideForm::CreateControls() {
    using Kind = ui::ControlKind;
    const HWND form = Handle();
    const HFONT font = form_.Font();
    const ui::ControlRow list[] = {
        {&ListBoxHide, kListBoxHide, Kind::ListBox, L"",
         LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
             WS_VSCROLL | WS_HSCROLL | WS_GROUP},
    };
    form_.CreateControls(list);
    UpdateItemHeight();
    RGCursor.Create(form, L"カーソル移動での切り替え", {L"なし", L"左右", L"上下"}, kRGCursor,
                    font);
    const ui::ControlRow speed[] = {
        {&LabelCursorSpeed, -1, Kind::Label, L"カーソル移動での切り替え時間"},
        {&EditCursorSpeed, kEditCursorSpeed, Kind::Edit, L"",
         ES_NUMBER | ES_READONLY | ES_RIGHT | WS_GROUP},
    };
    form_.CreateControls(speed);
    UDCursorSpeed = ui::CreateControl(form, UPDOWN_CLASSW, L"",
                                      UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                                      kUDCursorSpeed, nullptr);
    SendMessageW(UDCursorSpeed, UDM_SETBUDDY, reinterpret_cast<WPARAM>(EditCursorSpeed), 0);
    SendMessageW(UDCursorSpeed, UDM_SETRANGE32, kCursorRestMin, kCursorRestMax);
    UDACCEL step{0, kCursorRestStep};
    SendMessageW(UDCursorSpeed, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    const ui::ControlRow unit[] = {{&LabelMilliseconds, -1, Kind::Label, L"ミリ秒", 0}};
    form_.CreateControls(unit);
    RGTray.Create(form, L"トレイアイコンでの切り替え", {L"クリック", L"ダブルクリック"}, kRGTray,
                  font);
    const ui::ControlRow buttons[] = {
        {&TBDisp, IDOK, Kind::DefaultButton, L"ウィンドウを表示(&D)"},
        {&TBClose, IDCANCEL, Kind::Button, L"閉じる(&X)"},
    };
    form_.CreateControls(buttons);
}

void HideForm::UpdateItemHeight() {
    SendMessageW(ListBoxHide, LB_SETITEMHEIGHT, 0,
                 std::max(Scale(kLineHeight), ui::TextHeight(ListBoxHide) + Scale(4)));
}

void HideForm::ShowList(int list) {
    if (!EnsureCreated()) {
        return;
    }
    // Hidden first, so that it comes back built afresh and in front.
    if (Visible()) {
        ShowWindow(Handle(), SW_HIDE);
    }
    windows_.MHideC = list;
    FormShow();
    ShowWindow(Handle(), SW_SHOW);
    win::ForceForeground(Handle());
    SetFocus(ListBoxHide);
}

void HideForm::FormShow() {
    const bool dual = ShowsSettings();
    SetWindowTextW(Handle(), HideFormCaption(windows_.MHideC).c_str());
    ui::Application::Instance().ShowApplicationWindow(SW_HIDE); // no taskbar button
    RGCursor.SetItemIndex(settings_.cursor);
    RGTray.SetItemIndex(settings_.tray);
    SendMessageW(UDCursorSpeed, UDM_SETPOS32, 0, settings_.restMs);
    // Pushing the cursor against an edge means nothing with a second monitor beyond it.
    const bool oneMonitor = screen_.MonitorCount() == 1;
    RGCursor.Enable(oneMonitor);
    for (const HWND control :
         {LabelCursorSpeed, EditCursorSpeed, UDCursorSpeed, LabelMilliseconds}) {
        ui::EnableControl(control, oneMonitor);
    }
    RGCursor.Show(dual);
    RGTray.Show(dual);
    for (const HWND control :
         {LabelCursorSpeed, EditCursorSpeed, UDCursorSpeed, LabelMilliseconds}) {
        ui::ShowControl(control, dual);
    }
    ReadPlace();
    Layout();
    Proc_DispHide();
}

void HideForm::Proc_DispHide() {
    SetWindowTextW(Handle(), HideFormCaption(windows_.MHideC).c_str());
    SendMessageW(ListBoxHide, WM_SETREDRAW, FALSE, 0);
    SendMessageW(ListBoxHide, LB_RESETCONTENT, 0, 0);
    icons_.clear();
    int widest = 0;
    for (const HiddenEntry& entry : windows_.Lists().List(windows_.MHideC)) {
        const HWND window = ToHandle(entry.window);
        const std::wstring program = win::GetWindowExePath(window);
        const std::wstring line = HiddenLineText(program, entry.caption);
        icons_.push_back(win::WindowProgramIcon(window, program));
        SendMessageW(ListBoxHide, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        widest = std::max(widest, ui::TextWidth(ListBoxHide, line));
    }
    SendMessageW(ListBoxHide, LB_SETHORIZONTALEXTENT,
                 static_cast<WPARAM>(2 * (widest + Scale(kTextLeft))), 0);
    SendMessageW(ListBoxHide, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(ListBoxHide, nullptr, TRUE);
    if (!icons_.empty()) {
        SendMessageW(ListBoxHide, LB_SETSEL, TRUE, 0);
        SendMessageW(ListBoxHide, LB_SETCARETINDEX, 0, FALSE);
    }
    UpdateDispButton();
}

void HideForm::UpdateDispButton() {
    ui::EnableControl(TBDisp, SendMessageW(ListBoxHide, LB_GETSELCOUNT, 0, 0) > 0);
}

std::vector<int> HideForm::SelectedLines() const {
    const LRESULT count = SendMessageW(ListBoxHide, LB_GETSELCOUNT, 0, 0);
    if (count <= 0) {
        return {};
    }
    std::vector<int> lines(static_cast<std::size_t>(count));
    const LRESULT got = SendMessageW(ListBoxHide, LB_GETSELITEMS, static_cast<WPARAM>(count),
                                     reinterpret_cast<LPARAM>(lines.data()));
    lines.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    std::sort(lines.begin(), lines.end());
    return lines;
}

void HideForm::TBDispClick() {
    const std::vector<int> lines = SelectedLines();
    if (!lines.empty()) {
        windows_.ShowPicked(lines);
    }
}

void HideForm::DrawLine(const DRAWITEMSTRUCT& item) const {
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID < icons_.size()) {
        if (const HICON icon = icons_[item.itemID].get(); icon != nullptr) {
            DrawIconEx(item.hDC, item.rcItem.left + Scale(kIconInset),
                       item.rcItem.top + Scale(kIconInset), icon, Scale(kIconSize),
                       Scale(kIconSize), 0, nullptr, DI_NORMAL);
        }
        const LRESULT length = SendMessageW(ListBoxHide, LB_GETTEXTLEN, item.itemID, 0);
        std::wstring text(length > 0 ? static_cast<std::size_t>(length) : 0, L'\0');
        if (length > 0) {
            SendMessageW(ListBoxHide, LB_GETTEXT, item.itemID,
                         reinterpret_cast<LPARAM>(text.data()));
        }
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        RECT textRect = item.rcItem;
        textRect.left += Scale(kTextLeft);
        DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &textRect,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
    }
    if ((item.itemState & ODS_FOCUS) != 0) {
        DrawFocusRect(item.hDC, &item.rcItem);
    }
}

void HideForm::Close() {
    if (!Visible()) {
        return;
    }
    SavePlace(true);
    ShowWindow(Handle(), SW_HIDE);
}

void HideForm::CloseForGood() {
    if (Visible()) {
        Close();
    } else {
        SavePlace(true);
    }
}

void HideForm::SettingsFromControls() {
    settings_.cursor = std::max(RGCursor.ItemIndex(), 0);
    settings_.tray = std::max(RGTray.ItemIndex(), 0);
    BOOL failed = FALSE;
    const auto rest = static_cast<int>(
        SendMessageW(UDCursorSpeed, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed)));
    if (!failed) {
        settings_.restMs = rest;
    }
}

void HideForm::Proc_ChangeByCusor() {
    POINT cursor{};
    if (!GetCursorPos(&cursor)) {
        return;
    }
    const CursorEdgeSettings edge{settings_.cursor, settings_.restMs, windows_.MHideC,
                                  GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (const auto moved = cursorEdge_.Tick({cursor.x, cursor.y}, edge)) {
        SetCursorPos(moved->x, moved->y);
        if (switchDeskTop) {
            switchDeskTop();
        }
    }
}

std::optional<LRESULT> HideForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        HandleCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY: {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (header.idFrom == kUDCursorSpeed && header.code == UDN_DELTAPOS) {
            cursorEdge_.ResetRest();
        }
        return std::nullopt;
    }
    case WM_VSCROLL:
        // The up-down control moved by a click or an arrow key.
        if (reinterpret_cast<HWND>(lParam) == UDCursorSpeed) {
            SettingsFromControls();
            return 0;
        }
        return std::nullopt;
    case WM_DRAWITEM:
        if (wParam == kListBoxHide) {
            DrawLine(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        }
        return std::nullopt;
    case WM_EXITSIZEMOVE:
        SavePlace(false);
        return std::nullopt;
    case WM_CLOSE:
        Close();
        return 0;
    default:
        return std::nullopt;
    }
}

void HideForm::HandleCommand(int id, int code) {
    if (RGCursor.Owns(id) || RGTray.Owns(id)) {
        if (code == BN_CLICKED) {
            SettingsFromControls();
            if (auto changed = OnSettingsChanged) {
                changed();
            }
        }
        return;
    }
    switch (id) {
    case IDOK:
        TBDispClick();
        break;
    case IDCANCEL:
        Close();
        break;
    case kListBoxHide:
        if (code == LBN_SELCHANGE) {
            UpdateDispButton();
        } else if (code == LBN_DBLCLK) {
            TBDispClick();
        }
        break;
    default:
        break;
    }
}

} // namespace velmado::hidden
