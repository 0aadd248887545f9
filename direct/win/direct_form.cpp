#include "direct/win/direct_form.h"

#include <commctrl.h>

#include <utility>

#include "common/paths.h"
#include "common/placement.h"
#include "common/text.h"
#include "common/win/foreground.h"
#include "common/win/icons.h"
#include "common/win/other_window.h"
#include "common/win/screen.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "storage/win/text_files.h"
#include "ui/win/application.h"
#include "ui/win/controls.h"

namespace velmado::direct {

namespace {

constexpr wchar_t kCaption[] = L"Velmado - 直接操作";

const wchar_t* const kColumnCaptions[kColumnCount] = {
    L"プログラム", L"キャプション", L"クラス", L"左", L"上", L"横", L"縦", L"ハンドル"};

bool IsExplorer(const std::wstring& program) {
    return common::EqualIgnoringAsciiCase(common::FileName(program), L"EXPLORER.EXE");
}

} // namespace

DirectForm::DirectForm(DirectFormContext context)
    : ctx_(std::move(context)),
      // Not clipping children: the group box leaves its inside to the form's background.
      form_({.className = L"TDirectForm",
             .caption = kCaption,
             .exStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT,
             .unowned = true,
             .ownTaskbarButton = true,
             .screen = &ctx_.screen}) {
    form_.OnLayout = [this] { Layout(); };
    form_.OnRescale = [this](UINT oldDpi) { Rescale(oldDpi); };
    form_.MinimumSize = [this] { return MinimumSize(); };
    form_.SnapRange = [this] { return ctx_.snapRange ? ctx_.snapRange() : 0; };
    form_.OnMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(message, wParam, lParam);
    };
}

DirectForm::~DirectForm() {
    if (const HWND form = form_.Handle(); form != nullptr) {
        ui::Application::Instance().RemoveDialogWindow(form);
    }
    // The list view refers to the image list, which goes first.
    form_.Discard();
}

bool DirectForm::Create() {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES |
                                                                         ICC_BAR_CLASSES |
                                                                         ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    if (!form_.Create([this] { CreateControls(); })) {
        return false;
    }
    LoadSettings();
    ResetEdits();
    EnablePosition(false);
    ui::EnableControl(TBApply, false);
    ui::Application::Instance().AddDialogWindow(Handle());
    return true;
}

bool DirectForm::Visible() const {
    return form_.Handle() != nullptr && IsWindowVisible(form_.Handle());
}

void DirectForm::PPDirectClick() {
    const HWND form = Handle();
    if (form == nullptr) {
        return; // it could not be made at start-up; the log says so
    }
    if (IsIconic(form)) {
        ShowWindow(form, SW_RESTORE);
    }
    if (!IsWindowVisible(form)) {
        FormShow();
        ShowWindow(form, SW_SHOW);
    }
    win::ForceForeground(form);
    SetFocus(ListViewWindowList.Handle());
}

// It comes back where it was last, with its own taskbar button, and lists the windows now.
void DirectForm::FormShow() {
    const HWND form = Handle();
    SetWindowPos(form, nullptr, MLeft, MTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    form_.TaskbarButton().Shown(form);
    TBGetClick();
}

void DirectForm::Close() {
    const HWND form = Handle();
    if (form == nullptr || !IsWindowVisible(form)) {
        return;
    }
    if (!IsIconic(form) && !IsZoomed(form)) {
        if (const auto placed = win::GetWindowXYWH(form)) {
            MLeft = placed->left;
            MTop = placed->top;
            settings_.bounds = placed;
        }
    }
    form_.TaskbarButton().Hidden(form);
    SaveSettings();
    ShowWindow(form, SW_HIDE);
}

void DirectForm::RemoveTaskbarButton() {
    form_.TaskbarButton().StepAside();
}

void DirectForm::AddTaskbarButton() {
    form_.TaskbarButton().StepBack();
}

void DirectForm::LoadSettings() {
    settings_ = ReadDirectSettings(storage::LoadIniFile(ctx_.files.configIni));
    std::vector<ui::ListView::Column> columns;
    for (int i = 0; i < kColumnCount; ++i) {
        columns.push_back(
            {kColumnCaptions[i], Scale(settings_.columns[static_cast<std::size_t>(i)])});
    }
    ListViewWindowList.SetColumns(columns);
    for (const int right : {3, 4, 5, 6}) {
        LVCOLUMNW column{};
        column.mask = LVCF_FMT;
        column.fmt = LVCFMT_RIGHT;
        SendMessageW(ListViewWindowList.Handle(), LVM_SETCOLUMNW, right,
                     reinterpret_cast<LPARAM>(&column));
    }
    ui::SetChecked(CHKAspect, settings_.aspect);

    // The design size, centred on the primary work area, unless the file says otherwise.
    const SIZE minimum = MinimumSize();
    common::XYWH bounds;
    if (settings_.bounds) {
        bounds = *settings_.bounds;
    } else {
        const common::Rect work = ctx_.screen.WorkArea(ctx_.screen.PrimaryIndex());
        const int width = std::max<int>(Scale(640), minimum.cx);
        const int height = std::max<int>(Scale(420), minimum.cy);
        bounds = common::CentreIn(work, width, height);
    }
    SetWindowPos(Handle(), nullptr, bounds.left, bounds.top,
                 std::max<int>(bounds.width, minimum.cx), std::max<int>(bounds.height, minimum.cy),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    win::RescueOffscreenWindow(Handle());
    if (const auto placed = win::GetWindowXYWH(Handle())) {
        MLeft = placed->left;
        MTop = placed->top;
    }
    Layout();
}

void DirectForm::SaveSettings() {
    for (int i = 0; i < kColumnCount; ++i) {
        settings_.columns[static_cast<std::size_t>(i)] =
            MulDiv(ListViewWindowList.ColumnWidth(i), 96, static_cast<int>(form_.Dpi()));
    }
    settings_.aspect = ui::IsChecked(CHKAspect);
    if (const auto status = storage::UpdateIniFile(
            ctx_.files.configIni, storage::Encoding::Utf16LE,
            [this](storage::IniDocument& ini) { WriteDirectSettings(settings_, ini); });
        !status && ctx_.errorLog) {
        ctx_.errorLog(status.error);
    }
}

void DirectForm::TBGetClick() {
    {
        const bool before = std::exchange(quiet_, true);
        rows_.clear();
        ListViewWindowList.Clear();
        ImageListList.Clear();
        quiet_ = before;
    }
    if (ctx_.listWindows) {
        ctx_.listWindows([this](HWND window, const std::wstring& program,
                                const std::wstring& caption, const std::wstring& className,
                                const common::XYWH& rect) {
            Proc_GetWindowList(window, program, caption, className, rect);
        });
    }
    EnablePosition(false);
    ui::EnableControl(TBApply, false);
    ResetEdits();
}

void DirectForm::Proc_GetWindowList(HWND window, const std::wstring& program,
                                    const std::wstring& caption, const std::wstring& className,
                                    const common::XYWH& rect) {
    if (className == L"TApplication" || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    const win::UniqueIcon icon =
        IsExplorer(program) ? win::ExplorerWindowIcon(window) : win::GetFileIcon(program);
    const auto handle = static_cast<long long>(reinterpret_cast<LONG_PTR>(window));
    const bool before = std::exchange(quiet_, true);
    ListViewWindowList.AddRow({program, caption, className, std::to_wstring(rect.left),
                               std::to_wstring(rect.top), std::to_wstring(rect.width),
                               std::to_wstring(rect.height), std::to_wstring(handle)},
                              ImageListList.Add(icon.get()));
    quiet_ = before;
    rows_.push_back({window, program, caption, className, rect});
}

std::optional<std::size_t> DirectForm::ValidSelection() {
    const int selected = ListViewWindowList.Selected();
    if (selected >= 0 && static_cast<std::size_t>(selected) < rows_.size()) {
        const auto row = static_cast<std::size_t>(selected);
        const HWND window = rows_[row].window;
        if (win::IsNormalTopWindow(window, false)) {
            return row;
        }
        if (!IsWindowVisible(window) || IsIconic(window)) {
            RemoveRow(row);
        }
    }
    const bool before = std::exchange(quiet_, true);
    ListViewWindowList.Select(-1);
    quiet_ = before;
    ResetEdits();
    EnablePosition(false);
    return std::nullopt;
}

void DirectForm::SelectionChanged() {
    if (quiet_ || ListViewWindowList.Selected() < 0) {
        return;
    }
    SetStatus(L"");
    ui::EnableControl(TBApply, false);
    const std::optional<std::size_t> row = ValidSelection();
    if (!row) {
        return;
    }
    const Row& chosen = rows_[*row];
    EnablePosition(true);
    SetStatus(WindowStatusText(chosen.program, chosen.caption, chosen.className));
    const bool before = std::exchange(quiet_, true);
    EditX.SetValue(chosen.rect.left);
    EditY.SetValue(chosen.rect.top);
    EditW.SetValue(chosen.rect.width);
    EditH.SetValue(chosen.rect.height);
    quiet_ = before;
}

// The proportion follows the side the user is typing.
void DirectForm::EditChanged() {
    if (quiet_) {
        return;
    }
    const std::optional<std::size_t> row = ValidSelection();
    if (!row) {
        return;
    }
    const Row& chosen = rows_[*row];
    SetStatus(WindowStatusText(chosen.program, chosen.caption, chosen.className));
    ui::EnableControl(TBApply, true);
    if (!ui::IsChecked(CHKAspect)) {
        return;
    }
    const bool before = std::exchange(quiet_, true);
    const int w0 = chosen.rect.width;
    const int h0 = chosen.rect.height;
    if (MWHActive == SideTyped::Width && EditW.Value() != w0) {
        if (const auto height = KeepAspect(EditW.Value(), w0, h0)) {
            EditH.SetValue(*height);
        }
    } else if (MWHActive == SideTyped::Height && EditH.Value() != h0) {
        if (const auto width = KeepAspect(EditH.Value(), h0, w0)) {
            EditW.SetValue(*width);
        }
    }
    quiet_ = before;
}

void DirectForm::TBApplyClick() {
    const std::optional<std::size_t> row = ValidSelection();
    if (!row) {
        return;
    }
    const Row chosen = rows_[*row];
    SetStatus(WindowStatusText(chosen.program, chosen.caption, chosen.className));
    const HWND window = chosen.window;
    win::OtherWindow other(window);
    if (IsZoomed(window)) {
        other.Show(win::ShowCommand::Restore);
    }
    RECT before{};
    GetWindowRect(window, &before);
    const win::Change moved =
        other.MoveTo({EditX.Value(), EditY.Value(), EditW.Value(), EditH.Value()});
    // Off every monitor the user could not reach it any more: it goes back.
    if (moved == win::Change::Done && !win::IsNormalTopWindow(window, true)) {
        other.MoveTo(
            {before.left, before.top, before.right - before.left, before.bottom - before.top});
    }
    TBGetClick();
}

void DirectForm::Proc_ChangeWindow() {
    if (!Visible()) {
        return;
    }
    const int selected = ListViewWindowList.Selected();
    if (selected < 0 || static_cast<std::size_t>(selected) >= rows_.size() ||
        win::IsNormalTopWindow(rows_[static_cast<std::size_t>(selected)].window, false)) {
        return;
    }
    RemoveRow(static_cast<std::size_t>(selected));
    SetStatus(L"");
    ui::EnableControl(TBApply, false);
    ResetEdits();
    EnablePosition(false);
}

void DirectForm::RemoveRow(std::size_t row) {
    const bool before = std::exchange(quiet_, true);
    ListViewWindowList.DeleteRow(static_cast<int>(row));
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    quiet_ = before;
}

void DirectForm::ResetEdits() {
    const bool before = std::exchange(quiet_, true);
    for (SaNumEdit* edit : {&EditX, &EditY, &EditW, &EditH}) {
        edit->SetValue(0);
    }
    quiet_ = before;
}

void DirectForm::EnablePosition(bool enabled) {
    for (const HWND control : {GroupBoxPos, LabelX, EditX.Handle(), LabelY, EditY.Handle(), LabelW,
                               EditW.Handle(), LabelH, EditH.Handle(), CHKAspect}) {
        ui::EnableControl(control, enabled);
    }
}

void DirectForm::SetStatus(const std::wstring& text) {
    SendMessageW(StatusBar, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::optional<LRESULT> DirectForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        HandleCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        return ListViewWindowList.Notify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_CONTEXTMENU: {
        // The right button or the menu key on the list: the window menu for the selected row.
        const int selected = ListViewWindowList.Selected();
        if (reinterpret_cast<HWND>(wParam) != ListViewWindowList.Handle() || selected < 0 ||
            static_cast<std::size_t>(selected) >= rows_.size()) {
            return std::nullopt;
        }
        if (ctx_.windowMenu) {
            ctx_.windowMenu(rows_[static_cast<std::size_t>(selected)].window);
        }
        return 0;
    }
    case WM_CLOSE:
        Close();
        return 0;
    default:
        return std::nullopt;
    }
}

void DirectForm::HandleCommand(int id, int code) {
    switch (id) {
    case kEditX:
    case kEditY:
    case kEditW:
    case kEditH:
        if (code == EN_SETFOCUS && id == kEditW) {
            MWHActive = SideTyped::Width;
        } else if (code == EN_SETFOCUS && id == kEditH) {
            MWHActive = SideTyped::Height;
        } else if (code == EN_CHANGE) {
            EditChanged();
        }
        return;
    case IDOK: // Enter applies what was typed
        if (IsWindowEnabled(TBApply)) {
            TBApplyClick();
        }
        return;
    case IDCANCEL:
        Close();
        return;
    default:
        break;
    }
    if (code != BN_CLICKED) {
        return;
    }
    switch (id) {
    case kTBGet:
        TBGetClick();
        break;
    case kTBApply:
        TBApplyClick();
        break;
    case kTBClose:
        Close();
        break;
    default:
        break;
    }
}

} // namespace velmado::direct
