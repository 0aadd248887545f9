#include "rules/win/window_form.h"

#include <commctrl.h>

#include <array>
#include <utility>

#include "common/win/files.h"
#include "common/win/foreground.h"
#include "ui/win/modal.h"

namespace velmado::rules {

namespace {

constexpr wchar_t kCaption[] = L"Velmado - 位置と大きさの監視設定";
constexpr wchar_t kQuestionTitle[] = L"Velmado - 確認";
constexpr wchar_t kExplainCaption[] = L"ルールの適用理由(&T)...";

// The short help of the controls the table does not make, shown in the status bar.
constexpr std::array kHints = {
    ui::ControlHint{WindowForm::kPageControl, L"ページを切り替えます"},
    ui::ControlHint{WindowForm::kListViewWindow,
                    L"監視するウィンドウの一覧です。チェックで有効／無効、プログ"
                    L"ラムはクリックして編集できます"},
    ui::ControlHint{WindowForm::kListViewWindowList,
                    L"表示中のウィンドウです。ダブルクリックまたは Enter で登録ページへ送ります"},
    ui::ControlHint{WindowForm::kRDCapCls, L"キャプションとクラスのどちらで判定するかを選びます",
                    WindowForm::kRGSize - WindowForm::kRDCapCls},
    ui::ControlHint{WindowForm::kRGSize, L"ルールの適用時の大きさや処理を選びます",
                    WindowForm::kRDPosSize - WindowForm::kRGSize},
    ui::ControlHint{WindowForm::kRDPosSize, L"記録する位置と大きさを選びます", 10},
};

} // namespace

WindowForm::WindowForm(WindowFormContext context)
    : ctx_(std::move(context)),
      // Not clipping children: group boxes leave their inside to the form's background.
      form_({.className = L"TWindowForm",
             .caption = kCaption,
             .exStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT,
             .unowned = true,
             .ownTaskbarButton = true,
             .screen = &ctx_.screen}) {
    form_.OnLayout = [this] { Layout(); };
    form_.OnRescale = [this](UINT oldDpi) { Rescale(oldDpi); };
    form_.MinimumSize = [this] { return SIZE{Scale(640), Scale(550)}; };
    form_.OnMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(message, wParam, lParam);
    };
    ask = [this](const std::wstring& text, UINT buttons) {
        return ui::AskQuestion(Handle(), text, kQuestionTitle, buttons);
    };
    chooseFile = [this](FileDialogKind kind, const ui::FileDialogOptions& options) {
        return kind == FileDialogKind::Open ? ui::OpenFileDialog(Handle(), options)
                                            : ui::SaveFileDialog(Handle(), options);
    };
}

WindowForm::~WindowForm() {
    // The list views refer to the image lists, which go first.
    form_.Discard();
}

bool WindowForm::Create() {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES |
                                           ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    if (!form_.Create([this] { FormCreate(); })) {
        return false;
    }
    return subForm_.Create();
}

void WindowForm::FormCreate() {
    CreateControls();
    CreateImageLists();
    Proc_FormConfigLoad();
    LoadFinderHistory();
    dialogRect_ = RuleStore::ReadDialogRect(ctx_.ruleFilePath);
    RefreshRuleList();
    UpdateFileState();
    SelectPage(0);
    Layout();
}

void WindowForm::CreateImageLists() {
    const int size = Scale(16);
    ImageListWindow.Create(size);
    ImageListWindowList.Create(size);
    ListViewWindow.SetImageList(ImageListWindow.Handle());
    ListViewWindowList.SetImageList(ImageListWindowList.Handle());
}

void WindowForm::CreateControls() {
    using Kind = ui::ControlKind;
    const HWND form = Handle();
    const HFONT font = form_.Font();
    constexpr DWORD kLine = ES_AUTOHSCROLL | WS_GROUP;
    constexpr DWORD kReadOnly = ES_AUTOHSCROLL | ES_READONLY | WS_GROUP;

    // The rule-list page.
    const ui::ControlRow file[] = {
        {&LabelFile, -1, Kind::Label, L"設定ファイル:"},
        {&EditFile, kEditFile, Kind::Edit, L"", kReadOnly, L"使用中の設定ファイルです"},
    };
    form_.CreateControls(file);
    ListViewWindow.Create(form, kListViewWindow, {.checkBoxes = true, .editLabels = true}, font);
    ListViewWindow.OnCheckChanged = [this] { ListViewCheckChanged(); };
    ListViewWindow.OnSelectionChanged = [this] { UpdateListButtons(); };
    ListViewWindow.OnEdited = [this](int row, const std::wstring& text) {
        return ListViewEdited(row, text);
    };
    const ui::ControlRow ruleList[] = {
        {&TBNew, kTBNew, Kind::Button, L"新規作成(&A)", WS_GROUP, L"新しい設定ファイルを作ります"},
        {&TBOpen, kTBOpen, Kind::Button, L"ファイルを開く(&B)", WS_GROUP,
         L"設定ファイルを開きます"},
        {&TBOpenDrop, kTBOpenDrop, Kind::Button, L"▼", WS_GROUP,
         L"最近使った設定ファイルを開きます"},
        {&TBSave, kTBSave, Kind::Button, L"保存(&L)", WS_GROUP, L"設定ファイルを保存します"},
        {&TBSaveAs, kTBSaveAs, Kind::Button, L"名前を付けて保存(&C)", WS_GROUP,
         L"名前を付けて設定ファイルを保存します"},
        {&TBUndo, kTBUndo, Kind::Button, L"デフォルトに戻す(&D)", WS_GROUP,
         L"既定の設定ファイル Window.ibk に戻します"},
        {&TBImport, kTBImport, Kind::Button, L"ファイルから登録(&E)", WS_GROUP,
         L"ほかの設定ファイルのルールを追加します"},
        {&TBDel, kTBDel, Kind::Button, L"削除(&H)", WS_GROUP, L"選択したルールを削除します"},
        {&TBUP, kTBUP, Kind::Button, L"上に移動(&I)", WS_GROUP, L"選択したルールを上に移動します"},
        {&TBDown, kTBDown, Kind::Button, L"下に移動(&J)", WS_GROUP,
         L"選択したルールを下に移動します"},
        {&LabelExeFind, -1, Kind::Label, L"プログラムの検索:"},
        {&CBExeFind, kCBExeFind, Kind::DropDown, L"", WS_GROUP,
         L"検索するプログラムのパスの一部を入力します"},
        {&BtnExeFindN, kBtnExeFindN, Kind::Button, L"検索(&R)", WS_GROUP,
         L"入力した文字を含むプログラムのルールを次に進んで探します"},
        {&BtnExeFindD, kBtnExeFindD, Kind::Button, L"無効なプログラム(&S)", WS_GROUP,
         L"プログラムのファイルがないルールを次に進んで探します"},
        {&CHKSoundWindow, kCHKSoundWindow, Kind::CheckBox, L"ルール適用時の効果音", WS_GROUP,
         L"ルールの適用時に効果音を鳴らします"},
        {&EditSoundWindow, kEditSoundWindow, Kind::Edit, L"", kLine,
         L"ルールの適用時に鳴らす効果音のファイルです"},
        {&BtnSoundWindow, kBtnSoundWindow, Kind::Button, L"参照(&N)", WS_GROUP,
         L"ルールの適用時の効果音を選びます"},
        {&CHKSoundShade, kCHKSoundShade, Kind::CheckBox, L"ウィンドウシェード時の効果音", WS_GROUP,
         L"ウィンドウシェードで効果音を鳴らします"},
        {&EditSoundShade, kEditSoundShade, Kind::Edit, L"", kLine,
         L"ウィンドウシェードで鳴らす効果音のファイルです"},
        {&BtnSoundShade, kBtnSoundShade, Kind::Button, L"参照(&P)", WS_GROUP,
         L"ウィンドウシェードの効果音を選びます"},

        // The registration page.
        {&LabelExe, -1, Kind::Label, L"プログラム"},
        {&TXTExe, kTXTExe, Kind::Edit, L"", kReadOnly, L"登録するウィンドウのプログラムです"},
        {&LabelCap, -1, Kind::Label, L"キャプション"},
        {&TXTCap, kTXTCap, Kind::Edit, L"", kReadOnly,
         L"ウィンドウのキャプションです。部分一致のときは編集できます"},
        {&CHKParts, kCHKParts, Kind::CheckBox, L"部分一致(&B)", WS_GROUP,
         L"キャプションの一部が一致すれば適用します"},
        {&LabelCls, -1, Kind::Label, L"クラス"},
        {&TXTCls, kTXTCls, Kind::Edit, L"", kReadOnly, L"ウィンドウのクラスです"},
        {&LabelPosSize, -1, Kind::Label, L"位置と大きさ"},
        {&TXTPosSize, kTXTPosSize, Kind::Edit, L"", kReadOnly, L"ウィンドウの位置と大きさです"},
        {&CHKRightBottom, kCHKRightBottom, Kind::CheckBox, L"右下基準", WS_GROUP,
         L"右下を基準に位置を記録します"},
        {&CHKStyle, kCHKStyle, Kind::CheckBox, L"スタイル", WS_GROUP,
         L"ウィンドウのスタイルも条件にします"},
        {&TxtStyle, kTxtStyle, Kind::Edit, L"", kReadOnly, L"ウィンドウのスタイルです"},
        {&CHKMessage, kCHKMessage, Kind::CheckBox, L"メッセージ(&C)", WS_GROUP,
         L"ダイアログのメッセージも条件にします"},
        {&TxtMessage, kTxtMessage, Kind::Edit, L"",
         ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_READONLY | WS_VSCROLL | WS_GROUP,
         L"ダイアログのメッセージに含まれる文字列です"},
    };
    form_.CreateControls(ruleList);
    RDCapCls.Create(form, L"[キャプション、クラス(&D)]",
                    {L"キャプション＋クラス", L"キャプション", L"クラス"}, kRDCapCls, font);
    RGSize.Create(form, L"[実行時の大きさ、処理(&E)]",
                  {L"通常", L"最大化", L"最小化", L"隠す", L"全画面", L"閉じる", L"[Enter]",
                   L"[Esc]", L"[キー]", L"優先度", L"半透明"},
                  kRGSize, font);
    RDPosSize.Create(form, L"[位置、大きさ(&F)]", {L"位置＋大きさ", L"位置", L"大きさ"}, kRDPosSize,
                     font);
    const ui::ControlRow options[] = {
        {&CHKFix, kCHKFix, Kind::CheckBox, L"固定(&H)", WS_GROUP,
         L"位置や大きさを固定し、変えられても戻します"},
        {&CHKNonTaskBar, kCHKNonTaskBar, Kind::CheckBox, L"タスクバー非表示(&I)", WS_GROUP,
         L"ルールの適用時にタスクバーを隠します"},
        {&CHKOnly, kCHKOnly, Kind::CheckBox, L"複数処理をしない(&J)", WS_GROUP,
         L"同時に処理するウィンドウを一つにします"},
        {&ChkTop, kChkTop, Kind::CheckBox, L"常に手前に表示(&K)", WS_GROUP,
         L"ウィンドウを常に手前に表示します"},
    };
    form_.CreateControls(options);

    // The window-list page.
    ListViewWindowList.Create(form, kListViewWindowList, {}, font);
    ListViewWindowList.OnActivate = [this](int row) { ListViewWindowListDblClick(row); };
    ListViewWindowList.OnSelectionChanged = [this] {
        ui::EnableControl(TBExplain, ListViewWindowList.Selected() >= 0);
    };

    // Below the pages.
    const ui::ControlRow below[] = {
        {&TBAdd, kTBAdd, Kind::Button, L"登録(&G)", WS_GROUP,
         L"このウィンドウをルールとして登録します"},
        {&TBGet, kTBGet, Kind::Button, L"一覧取得(&F)", WS_GROUP,
         L"表示中のウィンドウの一覧を取り直します"},
        {&TBExplain, kTBExplain, Kind::Button, kExplainCaption, WS_GROUP,
         L"選択したウィンドウにどのルールが適用されるか、ほかのルールはなぜ適用されないかを表示"
         L"します"},
        {&TBClose, kTBClose, Kind::Button, L"閉じる(&X)", WS_GROUP, L"設定を閉じます"},
        {&StatusBar, kStatusBar, Kind::StatusBar, L"", 0},
    };
    form_.CreateControls(below);
    form_.ShowHints(StatusBar, kHints);

    PageControl.Create(form, kPageControl,
                       {L"[監視するウィンドウのリスト(&Z)]", L"[監視するウィンドウの追加(&W)]",
                        L"[デスクトップに表示中のウィンドウの一覧(&Y)]"},
                       font);
    PageControl.OnChange = [this] { PageControlChange(); };

    PPWindow.Add(L"PPWindowExplain", kExplainCaption).OnClick = [this](ui::MenuItem&) {
        TBExplainClick();
    };
    PPRule.Add(L"PPRuleExplain", kExplainCaption).OnClick = [this](ui::MenuItem&) {
        const int selected = ListViewWindow.Selected();
        if (selected < 0) {
            return;
        }
        if (const auto window = WindowForRuleAt(static_cast<std::size_t>(selected))) {
            ExplainRules(*window);
        }
    };
    PPRule.OnPopup = [this] {
        const int selected = ListViewWindow.Selected();
        PPRule.Find(L"PPRuleExplain")->enabled =
            selected >= 0 && WindowForRuleAt(static_cast<std::size_t>(selected)).has_value();
    };
    PPFile.OnPopup = [this] { PPFilePopup(); };
    for (std::size_t i = 0; i < kMaxRecentRuleFiles; ++i) {
        ui::MenuItem& item = PPFile.Add(L"PPFile" + std::to_wstring(i), L"");
        item.tag = static_cast<int>(i);
        item.OnClick = [this](ui::MenuItem& sender) {
            PPFileClick(static_cast<std::size_t>(sender.tag));
        };
    }
}

void WindowForm::Show(int windowMode) {
    MWindowMode = windowMode >= 0 && windowMode <= 2 ? windowMode : 0;
    targetMessage_.clear();
    const HWND form = Handle();
    if (!IsWindowVisible(form)) {
        RestoreBounds();
        FModify = false;
        RefreshRuleList();
        UpdateFileState();
        ui::EnableControl(TBSave, false);
        ui::EnableControl(TBGet, false);
    }
    SelectPage(MWindowMode);
    if (!IsWindowVisible(form)) {
        ShowWindow(form, maximized_ ? SW_SHOWMAXIMIZED : SW_SHOW);
        form_.TaskbarButton().Shown(form);
    }
    win::ForceForeground(form);
    FocusPage();
}

// The focus goes to the page's main control: a list, or the first input of the registration.
void WindowForm::FocusPage() {
    switch (PageControl.Index()) {
    case 0:
        SetFocus(ListViewWindow.Handle());
        break;
    case 2:
        SetFocus(ListViewWindowList.Handle());
        break;
    default:
        SetFocus(IsWindowEnabled(CHKParts) ? CHKParts : PageControl.Handle());
        break;
    }
}

void WindowForm::ShowModal(int windowMode) {
    Show(windowMode);
    ui::RunModal(Handle(), [this](const MSG& message) { return PageKey(message); });
}

bool WindowForm::PageKey(const MSG& message) {
    if (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd)) {
        return false;
    }
    const std::optional<int> page = PageControl.PageFromKey(message, L"zwy");
    if (!page) {
        return false;
    }
    SelectPage(*page);
    FocusPage();
    return true;
}

bool WindowForm::Visible() const {
    return form_.Handle() != nullptr && IsWindowVisible(form_.Handle());
}

bool WindowForm::Close() {
    Proc_FormConfigSave();
    if (!Func_SaveQuery()) {
        return false;
    }
    // The engine goes on with the rules as stored; declined changes are dropped here.
    Proc_DatLoad();
    if (win::FileExistsNative(ctx_.ruleFilePath)) {
        if (const auto status = RuleStore::WriteDialogRect(ctx_.ruleFilePath, dialogRect_);
            !status && ctx_.errorLog) {
            ctx_.errorLog(status.error);
        }
    }
    if (const auto status = ctx_.store.SaveRecent(); !status && ctx_.errorLog) {
        ctx_.errorLog(status.error);
    }
    SaveFinderHistory();
    form_.TaskbarButton().Hidden(Handle());
    ShowWindow(Handle(), SW_HIDE);
    return true;
}

void WindowForm::Proc_CheckDialog() {
    static constexpr std::array kDialogTitles = {
        L"Velmado - 確認", L"Velmado - 位置と大きさの監視設定ファイルを開く",
        L"Velmado - 位置と大きさの監視設定ファイルの保存", L"Velmado - 効果音"};
    HWND dialog = nullptr;
    for (const wchar_t* title : kDialogTitles) {
        dialog = FindWindowW(L"#32770", title);
        if (dialog != nullptr) {
            break;
        }
    }
    if (dialog == nullptr && subForm_.Visible()) {
        dialog = subForm_.Handle();
    }
    if (dialog != nullptr && GetForegroundWindow() == Handle()) {
        win::ForceForeground(dialog);
    }
}

std::wstring WindowForm::SoundWindow() const {
    return ui::IsChecked(CHKSoundWindow) ? ui::ControlText(EditSoundWindow) : std::wstring();
}

std::wstring WindowForm::SoundShade() const {
    return ui::IsChecked(CHKSoundShade) ? ui::ControlText(EditSoundShade) : std::wstring();
}

void WindowForm::SelectPage(int page) {
    PageControl.SetIndex(page);
    PageControlChange();
}

void WindowForm::PageControlChange() {
    ShowPageControls();
    ResetRegistration();
    if (MWindowMode == 1) {
        FillRegistration();
    } else {
        EnableRegistration(false);
    }
    if (PageControl.Index() == 2) {
        TBGetClick();
    }
    // The group boxes do not paint their inside: repaint the page as a whole, or what the
    // hidden controls showed stays visible through them.
    RedrawWindow(Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_ERASENOW | RDW_UPDATENOW);
}

std::array<HWND, 19> WindowForm::RegistrationControls() const {
    return {LabelExe,     TXTExe,        LabelCap,       TXTCap,   CHKParts, LabelCls,   TXTCls,
            LabelPosSize, TXTPosSize,    CHKRightBottom, CHKStyle, TxtStyle, CHKMessage, TxtMessage,
            CHKFix,       CHKNonTaskBar, CHKOnly,        ChkTop,   TBAdd};
}

void WindowForm::ShowPageControls() {
    const int page = PageControl.Index();
    const bool ruleList = page == 0;
    for (const HWND control : {LabelFile,       EditFile,       ListViewWindow.Handle(),
                               TBNew,           TBOpen,         TBOpenDrop,
                               TBSave,          TBSaveAs,       TBUndo,
                               TBImport,        TBDel,          TBUP,
                               TBDown,          LabelExeFind,   CBExeFind,
                               BtnExeFindN,     BtnExeFindD,    CHKSoundWindow,
                               EditSoundWindow, BtnSoundWindow, CHKSoundShade,
                               EditSoundShade,  BtnSoundShade}) {
        ui::ShowControl(control, ruleList);
    }
    const bool registration = page == 1;
    for (const HWND control : RegistrationControls()) {
        ui::ShowControl(control, registration);
    }
    RDCapCls.Show(registration);
    RGSize.Show(registration);
    RDPosSize.Show(registration);
    ui::ShowControl(ListViewWindowList.Handle(), page == 2);
    ui::ShowControl(TBGet, page == 2);
    ui::ShowControl(TBExplain, page == 2);
}

void WindowForm::Rescale(UINT oldDpi) {
    for (ui::ListView* list : {&ListViewWindow, &ListViewWindowList}) {
        list->ScaleColumns(oldDpi, form_.Dpi());
    }
    CreateImageLists();
    RefreshRuleList();
    FillWindowListView();
}

std::optional<LRESULT> WindowForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto answer = ui::PageFrameMessage(Handle(), PageControl, pageArea_, message, wParam,
                                           lParam, {TBClose, TBAdd, TBGet, TBExplain})) {
        return answer;
    }
    switch (message) {
    case WM_COMMAND:
        HandleCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        return HandleNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_CLOSE:
        Close();
        return 0;
    case WM_CONTEXTMENU:
        if (ListContextMenu(reinterpret_cast<HWND>(wParam), {static_cast<short>(LOWORD(lParam)),
                                                             static_cast<short>(HIWORD(lParam))})) {
            return 0;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void WindowForm::HandleCommand(int id, int code) {
    const bool clicked = code == BN_CLICKED;
    if (RGSize.Owns(id)) {
        if (clicked) {
            RGSizeClick();
        }
        return;
    }
    switch (id) {
    case IDOK: {
        // Enter: in the finder it searches, in the window list it picks the row.
        const HWND focus = GetFocus();
        if (focus == ListViewWindowList.Handle() && ListViewWindowList.Selected() >= 0) {
            ListViewWindowListDblClick(ListViewWindowList.Selected());
        } else if ((focus == CBExeFind || GetParent(focus) == CBExeFind) &&
                   IsWindowEnabled(BtnExeFindN)) {
            BtnExeFindNClick();
        }
        return;
    }
    case IDCANCEL:
    case kTBClose:
        if (id == IDCANCEL || clicked) {
            Close();
        }
        return;
    case kCBExeFind:
        if (code == CBN_EDITCHANGE || code == CBN_SELCHANGE) {
            UpdateFinderButtons();
        }
        return;
    default:
        break;
    }
    if (!clicked) {
        return;
    }
    switch (id) {
    case kTBNew:
        TBNewClick();
        break;
    case kTBOpen:
        TBOpenClick();
        break;
    case kTBOpenDrop:
        PPFile.PopupBelow(TBOpenDrop);
        break;
    case kTBSave:
        TBSaveClick();
        break;
    case kTBSaveAs:
        TBSaveAsClick();
        break;
    case kTBUndo:
        TBUndoClick();
        break;
    case kTBImport:
        TBImportClick();
        break;
    case kTBDel:
        TBDelClick();
        break;
    case kTBUP:
        MoveSelected(true);
        break;
    case kTBDown:
        MoveSelected(false);
        break;
    case kBtnExeFindN:
        BtnExeFindNClick();
        break;
    case kBtnExeFindD:
        BtnExeFindDClick();
        break;
    case kBtnSoundWindow:
        BtnSoundClick(EditSoundWindow);
        break;
    case kBtnSoundShade:
        BtnSoundClick(EditSoundShade);
        break;
    case kCHKParts:
        SendMessageW(TXTCap, EM_SETREADONLY, ui::IsChecked(CHKParts) ? FALSE : TRUE, 0);
        break;
    case kCHKMessage:
        SendMessageW(TxtMessage, EM_SETREADONLY, ui::IsChecked(CHKMessage) ? FALSE : TRUE, 0);
        break;
    case kCHKRightBottom:
        CHKRightBottomClick();
        break;
    case kTBAdd:
        TBAddClick();
        break;
    case kTBGet:
        TBGetClick();
        break;
    case kTBExplain:
        TBExplainClick();
        break;
    default:
        break;
    }
}

std::optional<LRESULT> WindowForm::HandleNotify(const NMHDR& header) {
    if (auto result = PageControl.Notify(header)) {
        return result;
    }
    if (auto result = ListViewWindow.Notify(header)) {
        return result;
    }
    return ListViewWindowList.Notify(header);
}

} // namespace velmado::rules
