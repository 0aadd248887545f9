#include "input/win/hotkey_form.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <utility>

#include "common/win/files.h"
#include "common/win/foreground.h"
#include "common/win/window_geometry.h"
#include "input/program_lists.h"
#include "storage/win/text_files.h"
#include "ui/file_filter.h"
#include "ui/win/modal.h"

namespace velmado::input {

namespace {

constexpr wchar_t kCaption[] = L"Velmado - ホットキーとマウス設定";
// A candidate list lost the focus; looked at once the focus has settled on its new window.
constexpr UINT kCandidatesLeft = WM_APP + 1;
// The user's Programs folder (of the Explorer shell folders).
constexpr int kProgramsFolder = 5;
constexpr int kDesignWidth = 820;
constexpr int kDesignHeight = 660;

constexpr wchar_t kAddHint[] = L"ダブルクリックで追加";
constexpr wchar_t kExclusionHint[] = L"ダブルクリックで削除、右クリックでプログラムを追加できます";

// The short help of the controls the tables do not make, shown in the status bar.
constexpr std::array kHints = {
    ui::ControlHint{HotkeyForm::kPageControl, L"ページを切り替えます"},
    ui::ControlHint{HotkeyForm::kHTK + 1,
                    L"キーを押すとその組み合わせを設定します。Esc で消去します",
                    config::kHotkeyCount},
    ui::ControlHint{HotkeyForm::kListBoxHookAdd, kAddHint},
    ui::ControlHint{HotkeyForm::kListBoxCursor, kAddHint},
    ui::ControlHint{HotkeyForm::kListBoxWheel, kAddHint},
    ui::ControlHint{HotkeyForm::kListBoxHookDisable, kExclusionHint},
    ui::ControlHint{HotkeyForm::kListBoxMouse, kExclusionHint},
    ui::ControlHint{HotkeyForm::kListBoxScroll, kExclusionHint},
    ui::ControlHint{HotkeyForm::kRGRClose, L"閉じるボタンを右ボタンで押したときの動作です", 10},
    ui::ControlHint{HotkeyForm::kRGMClose, L"閉じるボタンを中ボタンで押したときの動作です", 10},
    ui::ControlHint{HotkeyForm::kRGMSystem,
                    L"タイトルバーのアイコンを中ボタンで押したときの動作です", 10},
    ui::ControlHint{HotkeyForm::kRGCapCursorPos,
                    L"ウィンドウリストで選んだウィンドウのどこにマウスカーソルを置くかです", 10},
};

} // namespace

HotkeyForm::HotkeyForm(HotkeyFormContext context)
    : ctx_(std::move(context)),
      // Not clipping children: group boxes leave their inside to the form's background.
      form_({.className = L"THotkeyForm",
             .caption = kCaption,
             .style = WS_OVERLAPPEDWINDOW & ~(WS_MAXIMIZEBOX | WS_MINIMIZEBOX),
             .ownTaskbarButton = true,
             .screen = &ctx_.screen}) {
    form_.OnLayout = [this] { Layout(); };
    form_.MinimumSize = [this] { return SIZE{Scale(kDesignWidth), Scale(kDesignHeight)}; };
    form_.SnapRange = [this] { return ctx_.snapRange; };
    form_.OnMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(message, wParam, lParam);
    };
    ask = [this](const std::wstring& text) {
        return ui::AskQuestion(Handle(), text, L"Velmado", MB_YESNO);
    };
    chooseFile = [this](const ui::FileDialogOptions& options) {
        return ui::OpenFileDialog(Handle(), options);
    };
}

HotkeyForm::~HotkeyForm() {
    form_.Discard();
}

bool HotkeyForm::Create(int page) {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    return form_.Create([this, page] { FormCreate(page); });
}

void HotkeyForm::FormCreate(int page) {
    CreateControls();
    if (!ctx_.lastWheeled.className.empty()) {
        wheelLists_.SetCandidates(WheelStartForms(
            ctx_.lastWheeled.program, ctx_.lastWheeled.className, ctx_.lastWheeled.ancestorClass));
    }
    Load();
    const int width = Scale(kDesignWidth);
    const int height = Scale(kDesignHeight);
    const common::Rect work = [] {
        RECT area{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        return common::Rect{area.left, area.top, area.right, area.bottom};
    }();
    SetWindowPos(Handle(), nullptr, work.left + (work.Width() - width) / 2,
                 work.top + (work.Height() - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    win::RescueOffscreenWindow(Handle());
    SelectPage(page >= 0 && page < kPageCount ? page : kHotkeyPage);
    Layout();
}

int HotkeyForm::RowHeight() const {
    return std::max(Scale(22), ui::TextHeight(BtnOK) + Scale(8));
}

void HotkeyForm::CreateControls() {
    const HWND form = Handle();
    const auto font = form_.Font();
    // The pages in the order of their tabs, so that the keyboard goes through them in turn; the
    // tab control last, below them all.
    CreateHotkeyPage();
    CreateHookPage();
    CreateMousePage();
    CreateScrollPage();
    CreateXMousePage();
    const ui::ControlRow below[] = {
        {&BtnOK, IDOK, ui::ControlKind::DefaultButton, L"OK", WS_GROUP, L"設定を保存して閉じます"},
        {&BtnCancel, IDCANCEL, ui::ControlKind::Button, L"キャンセル", WS_GROUP,
         L"設定を保存せずに閉じます"},
        {&BtnApply, kBtnApply, ui::ControlKind::Button, L"適用", WS_GROUP, L"設定を保存します"},
        {&StatusBar, kStatusBar, ui::ControlKind::StatusBar, L"", 0},
    };
    form_.CreateControls(below);
    form_.ShowHints(StatusBar, kHints);
    // Without the mouse hook its pages say so.
    const wchar_t* mouse = ctx_.hookEnabled ? L"マウス" : L"マウス(＊マウスフック無効)";
    const wchar_t* scroll = ctx_.hookEnabled ? L"スクロール" : L"スクロール(＊マウスフック無効)";
    PageControl.Create(form, kPageControl,
                       {L"ホットキー", L"マウスフック", mouse, scroll, L"X-Mouse"}, font);
    PageControl.OnChange = [this] { PageControlChange(); };
    PPProgram.Add(L"PPProgramAdd", L"プログラムの追加").OnClick = [this](ui::MenuItem&) {
        ProgramListPair* pair = PairOfPage();
        const auto chosen = chooseFile({.filter = L"プログラム(*.exe)|*.exe",
                                        .title = L"Velmado - プログラムの追加",
                                        .initialFolder = win::GetShellFolderPath(kProgramsFolder),
                                        .defaultExtension = L"exe"});
        if (pair != nullptr && chosen && ui::LowerExtension(*chosen) == L".exe") {
            pair->Exclude(*chosen);
        }
    };
    PPProgram.Add(L"PPProgramClear", L"全て削除").OnClick = [this](ui::MenuItem&) {
        ProgramListPair* pair = PairOfPage();
        if (pair != nullptr && ask(L"全て削除しますか？") == IDYES) {
            pair->ClearExclusions();
        }
    };
}

// The exclusion list of the page showing.
ProgramListPair* HotkeyForm::PairOfPage() {
    switch (PageControl.Index()) {
    case kHookPage:
        return &hookLists_;
    case kMousePage:
        return &mouseLists_;
    case kScrollPage:
        return &wheelLists_;
    default:
        return nullptr;
    }
}

void HotkeyForm::Load() {
    LoadHotkeys();
    hookLists_.SetExclusions(ctx_.hookList);
    LoadMouse();
    LoadScroll();
    LoadXMouse();
}

void HotkeyForm::Save() {
    SaveHotkeys();
    SaveMouse();
    SaveScroll();
    SaveXMouse();
    const struct {
        const std::vector<std::wstring>& entries;
        std::vector<std::wstring>& list;
        const std::wstring& file;
    } lists[] = {{wheelLists_.Exclusions(), ctx_.scrollList, ctx_.files.scrollIni},
                 {mouseLists_.Exclusions(), ctx_.mouseList, ctx_.files.mouseIni},
                 {hookLists_.Exclusions(), ctx_.hookList, ctx_.files.hookIni}};
    for (const auto& [entries, list, file] : lists) {
        list = entries;
        const storage::FileStatus saved =
            storage::SaveListToFile(list, file, storage::Encoding::Utf16LE);
        if (!saved && ctx_.errorLog) {
            ctx_.errorLog(saved.error);
        }
    }
}

int HotkeyForm::ShowModal() {
    FormShow();
    ShowWindow(Handle(), SW_SHOW);
    win::ForceForeground(Handle());
    SetFocus(PageControl.Handle());
    ui::RunModal(Handle(), [this](const MSG& message) { return PageKey(message); });
    return PageControl.Index();
}

// The dialog takes the program's place on the taskbar and shows the system's own settings as
// they are now.
void HotkeyForm::FormShow() {
    form_.TaskbarButton().Shown(Handle());
    ShowSystemScroll();
}

void HotkeyForm::Close(bool ok) {
    form_.TaskbarButton().Hidden(Handle());
    if (ok) {
        Save();
    } else {
        Load();
    }
    ShowWindow(Handle(), SW_HIDE);
}

// Ctrl+Tab and Ctrl+PageDown go through the pages, except in a hotkey field, which takes every
// combination for itself.
bool HotkeyForm::PageKey(const MSG& message) {
    if (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd)) {
        return false;
    }
    if (std::find(HTK.begin(), HTK.end(), message.hwnd) != HTK.end()) {
        return false;
    }
    const std::optional<int> page = PageControl.PageFromKey(message, L"");
    if (!page) {
        return false;
    }
    SelectPage(*page);
    SetFocus(PageControl.Handle());
    return true;
}

void HotkeyForm::SelectPage(int page) {
    PageControl.SetIndex(page);
    PageControlChange();
}

void HotkeyForm::PageControlChange() {
    const int page = PageControl.Index();
    for (int i = 0; i < kPageCount; ++i) {
        for (const HWND control : PageControls(i)) {
            ui::ShowControl(control, i == page);
        }
    }
    for (ui::RadioGroup* group : {&RGRClose, &RGMClose, &RGMSystem}) {
        group->Show(page == kMousePage);
    }
    RGCapCursorPos.Show(page == kScrollPage);
    // The group boxes do not paint their inside: repaint the page as a whole.
    RedrawWindow(Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_ERASENOW | RDW_UPDATENOW);
}

std::vector<HWND> HotkeyForm::PageControls(int page) const {
    std::vector<HWND> controls;
    switch (page) {
    case kHotkeyPage:
        controls.assign(HTK.begin(), HTK.end());
        controls.insert(controls.end(), LabelHTK.begin(), LabelHTK.end());
        break;
    case kHookPage:
        controls = hookLists_.Controls();
        break;
    case kMousePage:
        controls = {CHKMouseHook, CHKRBorder, CHKMBorderTBLR, CHKMShade,
                    CHKRSysTray,  CHKMTask,   CHKLMaxCap,     BtnDef};
        for (const HWND list : mouseLists_.Controls()) {
            controls.push_back(list);
        }
        break;
    case kScrollPage:
        controls = {LabelScroll,       CBScroll,        CHKCapWheel,    CHKWinListIcon,
                    CHKWinListIconBig, CHKCapCursorPos, CHKBorderWheel, CHKIconWheel,
                    CHKCapDisable,     CHKWheelAct,     GroupSystem,    CBSystemScroll,
                    BtnSystemScroll,   CHKNoActiveWheel};
        for (const HWND list : wheelLists_.Controls()) {
            controls.push_back(list);
        }
        break;
    default:
        controls = {ChkAct, LabelSpeed, CBSpeed, ChkTop, CHKFocus, CHKXAllways};
        break;
    }
    return controls;
}

void HotkeyForm::Layout() {
    const ui::PageFrameLayout frame =
        ui::LayoutPageFrame(Handle(), PageControl, StatusBar, BtnApply, form_.Dpi());
    pageArea_ = frame.pageArea;
    // OK and Cancel to the left of "適用".
    const int gap = Scale(6);
    const int buttonWidth = std::max(
        {ui::ButtonWidth(BtnOK, form_.Dpi()), ui::ButtonWidth(BtnCancel, form_.Dpi()), Scale(96)});
    const int cancelLeft = frame.closeLeft - gap - buttonWidth;
    ui::PlaceControl(BtnCancel, cancelLeft, frame.buttonTop, buttonWidth, frame.buttonHeight);
    ui::PlaceControl(BtnOK, cancelLeft - gap - buttonWidth, frame.buttonTop, buttonWidth,
                     frame.buttonHeight);
    LayoutHotkeyPage(frame.page);
    LayoutHookPage(frame.page);
    LayoutMousePage(frame.page);
    LayoutScrollPage(frame.page);
    LayoutXMousePage(frame.page);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void HotkeyForm::ShowContextMenu(HWND control, LPARAM at) {
    POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (point.x == -1 && point.y == -1) {
        RECT bounds{};
        GetWindowRect(control, &bounds);
        point = {bounds.left, bounds.top};
    }
    if (control == CHKMShade && IsWindowEnabled(CHKMShade)) {
        PPShadeOption.Popup(point.x, point.y);
        return;
    }
    const ProgramListPair* pair = PairOfPage();
    if (pair != nullptr && control == pair->ExclusionList() && IsWindowEnabled(control)) {
        PPProgram.Popup(point.x, point.y);
    }
}

std::optional<LRESULT> HotkeyForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto answer = ui::PageFrameMessage(Handle(), PageControl, pageArea_, message, wParam,
                                           lParam, {BtnOK, BtnCancel, BtnApply})) {
        return answer;
    }
    switch (message) {
    case WM_COMMAND:
        HandleCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_NOTIFY:
        return PageControl.Notify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_CLOSE:
        Close(false);
        return 0;
    case WM_CONTEXTMENU:
        ShowContextMenu(reinterpret_cast<HWND>(wParam), lParam);
        return 0;
    case kCandidatesLeft:
        for (ProgramListPair* pair : {&hookLists_, &mouseLists_, &wheelLists_}) {
            if (pair->CandidateList() == reinterpret_cast<HWND>(lParam)) {
                pair->LeaveCandidates();
            }
        }
        return 0;
    default:
        return std::nullopt;
    }
}

void HotkeyForm::HandleCommand(int id, int code, HWND control) {
    for (ProgramListPair* pair : {&hookLists_, &mouseLists_, &wheelLists_}) {
        if (!pair->Owns(id)) {
            continue;
        }
        if (code == LBN_KILLFOCUS && control == pair->CandidateList()) {
            PostMessageW(Handle(), kCandidatesLeft, 0, reinterpret_cast<LPARAM>(control));
        } else {
            pair->Command(id, code);
        }
        return;
    }
    if ((id == kCBScroll || id == kCBSystemScroll) && code == CBN_SELCHANGE) {
        CBScrollChange();
        return;
    }
    if (id == kCBSpeed && code == CBN_SELCHANGE && ui::ComboItemIndex(CBSpeed) < 0) {
        ui::SetComboItemIndex(CBSpeed, 0);
        return;
    }
    if (code != BN_CLICKED) {
        return;
    }
    switch (id) {
    case IDOK:
        Close(true);
        break;
    case IDCANCEL:
        Close(false);
        break;
    case kBtnApply:
        Save();
        break;
    case kCHKMouseHook:
        EnableMousePage();
        break;
    case kBtnDef:
        BtnDefClick();
        break;
    case kBtnSystemScroll:
        BtnSystemScrollClick();
        break;
    case kCHKNoActiveWheel:
        CHKNoActiveWheelClick();
        break;
    case kCHKWheelAct:
        CHKWheelActClick();
        break;
    case kChkAct:
        ChkActClick();
        break;
    default:
        break;
    }
}

void HotkeyForm::Proc_ApplyHook(const std::wstring& program) {
    hookLists_.Offer(program);
}

void HotkeyForm::Proc_ApplyCursor(const std::wstring& program) {
    mouseLists_.Offer(program);
}

// The wheel's candidates come forward, and so does the dialog while the wheel's page is showing.
void HotkeyForm::Proc_ApplyScroll(const WheeledWindow& window) {
    wheelLists_.OfferForms(WheelEntryForms(window.program, window.className, window.ancestorClass));
    if (PageControl.Index() == kScrollPage) {
        win::ForceForeground(Handle());
    }
}

} // namespace velmado::input
