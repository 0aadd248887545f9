#include "monitors/win/profile_form.h"

#include <commctrl.h>

#include <algorithm>

#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/mru_list.h"
#include "storage/win/text_files.h"
#include "ui/win/application.h"
#include "ui/win/controls.h"
#include "ui/win/modal.h"

namespace velmado::monitors {

namespace {

constexpr wchar_t kCaption[] = L"Velmado - 自動プロファイル設定";
constexpr wchar_t kHint[] = L"この自動プロファイルを使用するにはトレイアイコンの\r\n"
                            L"右クリックメニュー \u30FC オプション \u30FC モニタの変更時で\r\n"
                            L"自動プロファイルを選択してください。";
// Design sizes at 96 DPI.
constexpr int kClientWidth = 490;
constexpr int kClientHeight = 460;
constexpr int kMinWidth = 600;
constexpr int kMinHeight = 400;
constexpr int kMargin = 8;
constexpr int kPanelHeight = 41;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

} // namespace

std::wstring AutoProfileData(const std::wstring& autoProfileIni, int monitorCount) {
    return AutoProfileFor(storage::LoadIniFile(autoProfileIni, storage::Encoding::Utf16LE),
                          monitorCount);
}

ProfileForm::ProfileForm(std::wstring autoProfileIni, std::vector<std::wstring> recentProfiles)
    : autoProfileIni_(std::move(autoProfileIni)), recent_(std::move(recentProfiles)),
      form_({.className = L"TProfileForm",
             .caption = kCaption,
             .style = WS_OVERLAPPEDWINDOW & ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
             .exStyle = WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME}) {
    form_.OnLayout = [this] { Layout(); };
    form_.MinimumSize = [this] { return MinimumSize(); };
    form_.OnMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(message, wParam, lParam);
    };
}

ProfileForm::~ProfileForm() {
    form_.OnMessage = nullptr;
}

bool ProfileForm::Create() {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    return form_.Create([this] { FormCreate(); });
}

void ProfileForm::ShowModal() {
    if (form_.Handle() == nullptr && !Create()) {
        return;
    }
    ShowWindow(Handle(), SW_SHOW);
    win::ForceForeground(Handle());
    SetFocus(MComboBox[0]);
    ui::RunModal(Handle());
}

HWND ProfileForm::ComboBox(int monitorCount) const {
    return monitorCount >= 1 && monitorCount <= kAutoProfileSlots
               ? MComboBox[static_cast<std::size_t>(monitorCount - 1)]
               : nullptr;
}

// The rows, the buttons and their hints; the lists get their items from the assignments.
void ProfileForm::FormCreate() {
    const HWND form = Handle();
    for (int n = 1; n <= kAutoProfileSlots; ++n) {
        const auto slot = static_cast<std::size_t>(n - 1);
        const std::wstring caption = L"モニター数：(&" + std::to_wstring(n) + L")";
        const ui::ControlRow row[] = {
            {&MGroupBox[slot], kGroupBox1 + n - 1, ui::ControlKind::GroupBox, caption.c_str()},
            {&MComboBox[slot], kComboBox1 + n - 1, ui::ControlKind::DropDownList, L""},
        };
        form_.CreateControls(row);
    }
    const ui::ControlRow buttons[] = {
        {&BtnOK, IDOK, ui::ControlKind::DefaultButton, L"OK"},
        {&BtnCancel, IDCANCEL, ui::ControlKind::Button, L"キャンセル"},
        {&BtnApply, kBtnApply, ui::ControlKind::Button, L"適用"},
    };
    form_.CreateControls(buttons);
    hints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0,
                             0, 0, 0, form, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(hints_, TTM_SETMAXTIPWIDTH, 0, Scale(400));
    AddHint(BtnOK);
    AddHint(BtnApply);
    Proc_AutoProfileLoad();

    // Centred on the primary monitor at its design size, but never below the minimum.
    const SIZE minimum = MinimumSize();
    RECT frame{0, 0, Scale(kClientWidth), Scale(kClientHeight)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(form, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(form, GWL_EXSTYLE)));
    const int width = std::max<int>(frame.right - frame.left, minimum.cx);
    const int height = std::max<int>(frame.bottom - frame.top, minimum.cy);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    SetWindowPos(form, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
}

void ProfileForm::AddHint(HWND control) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(kHint);
    SendMessageW(hints_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The height the list's selection field took for its font.
int ProfileForm::ComboHeight() const {
    RECT r{};
    GetWindowRect(MComboBox[0], &r);
    return r.bottom - r.top;
}

// A row: the group box's caption line, the list below it, and the box's lower edge.
int ProfileForm::RowHeight() const {
    return ui::TextHeight(MGroupBox[0]) + ComboHeight() + Scale(8);
}

// The minimum size, or taller where the font needs more for the nine rows to stay apart.
SIZE ProfileForm::MinimumSize() const {
    RECT frame{0, 0, 0, kAutoProfileSlots * RowHeight() + Scale(kPanelHeight) + Scale(kMargin)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
    return {Scale(kMinWidth), std::max<int>(Scale(kMinHeight), frame.bottom - frame.top)};
}

// Nine rows share the height above the button panel; each list fills its row.
void ProfileForm::Layout() {
    RECT client{};
    GetClientRect(Handle(), &client);
    const int margin = Scale(kMargin);
    const int panel = Scale(kPanelHeight);
    const int width = client.right - 2 * margin;
    const int rowsHeight = client.bottom - panel - margin;
    const int captionHeight = ui::TextHeight(MGroupBox[0]);
    const int comboHeight = ComboHeight();
    for (int i = 0; i < kAutoProfileSlots; ++i) {
        const int top = margin + rowsHeight * i / kAutoProfileSlots;
        const int bottom = margin + rowsHeight * (i + 1) / kAutoProfileSlots;
        const auto slot = static_cast<std::size_t>(i);
        ui::PlaceControl(MGroupBox[slot], margin, top, width, bottom - top - Scale(2));
        // Below the caption line, in the middle of what the row leaves.
        const int spare = bottom - top - RowHeight();
        SetWindowPos(MComboBox[slot], nullptr, margin + Scale(8),
                     top + captionHeight + Scale(2) + std::max(0, spare / 2), width - Scale(16),
                     comboHeight + Scale(200), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const int buttonTop = client.bottom - panel + (panel - Scale(kButtonHeight)) / 2;
    int left = client.right - margin;
    for (const HWND button : {BtnApply, BtnCancel, BtnOK}) {
        const int buttonWidth = std::max(Scale(kButtonWidth), ui::ButtonWidth(button, form_.Dpi()));
        left -= buttonWidth;
        ui::PlaceControl(button, left, buttonTop, buttonWidth, Scale(kButtonHeight));
        left -= margin;
    }
}

void ProfileForm::Proc_AutoProfileLoad() {
    const storage::IniDocument ini =
        storage::LoadIniFile(autoProfileIni_, storage::Encoding::Utf16LE);
    for (int n = 1; n <= kAutoProfileSlots; ++n) {
        const AutoProfileChoices row = AutoProfileRow(
            AutoProfileFor(ini, n), recent_, win::SafeFileExists, win::MruFiles().samePath);
        ui::SetComboItems(ComboBox(n), row.items);
        ui::SetComboItemIndex(ComboBox(n), row.selected);
    }
}

storage::FileStatus ProfileForm::Proc_AutoProfileSave() {
    storage::IniForUpdate file =
        storage::LoadIniForUpdate(autoProfileIni_, storage::Encoding::Utf16LE);
    if (!file.status) {
        return file.status;
    }
    AutoProfiles profiles;
    for (int n = 1; n <= kAutoProfileSlots; ++n) {
        const HWND combo = ComboBox(n);
        const int index = ui::ComboItemIndex(combo);
        profiles[static_cast<std::size_t>(n - 1)] =
            index >= 0 ? ui::ComboItemText(combo, index) : std::wstring();
    }
    WriteAutoProfiles(file.ini, profiles);
    return storage::SaveIniFile(file.ini, autoProfileIni_, storage::Encoding::Utf16LE);
}

void ProfileForm::BtnOKClick() {
    BtnApplyClick();
    form_.Close();
}

void ProfileForm::BtnApplyClick() {
    const storage::FileStatus saved = Proc_AutoProfileSave();
    if (!saved && errorLog) {
        errorLog(saved.error);
    }
}

void ProfileForm::BtnCancelClick() {
    form_.Close();
}

std::optional<LRESULT> ProfileForm::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            BtnOKClick();
            return 0;
        case IDCANCEL:
            BtnCancelClick();
            return 0;
        case kBtnApply:
            BtnApplyClick();
            return 0;
        default:
            return std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

} // namespace velmado::monitors
