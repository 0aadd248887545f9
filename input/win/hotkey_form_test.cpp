#include "input/win/hotkey_form.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <deque>

#include "storage/win/test_folder.h"
#include "storage/win/text_files.h"
#include "ui/win/test_support.h"

namespace velmado::input {
namespace {

using Form = HotkeyForm;
using List = std::vector<std::wstring>;

config::MainConfig Defaults() {
    config::RuleFileLookup noRuleFile;
    noRuleFile.argumentCount = 1;
    return config::ReadMainConfig(storage::IniDocument{}, {}, noRuleFile).config;
}

class HotkeyFormTest : public storage::TestFolder {
protected:
    void SetUp() override {
        storage::TestFolder::SetUp();
        files = storage::DataFiles::In(Path(L""));
    }
    void TearDown() override {
        form.reset();
        storage::TestFolder::TearDown();
    }

    void CreateForm(int page = Form::kHotkeyPage, bool hookEnabled = true,
                    WheeledWindow lastWheeled = {}) {
        form = std::make_unique<Form>(HotkeyFormContext{
            .config = config,
            .screen = screen,
            .hookList = hook,
            .mouseList = mouse,
            .scrollList = scroll,
            .files = files,
            .hookEnabled = hookEnabled,
            .version = {10, 0, 19045},
            .snapRange = 30,
            .lastWheeled = std::move(lastWheeled),
            .errorLog = [this](const std::wstring& text) { errors.push_back(text); }});
        form->ask = [this](const std::wstring& text) {
            questions.push_back(text);
            const int answer = answers.empty() ? IDNO : answers.front();
            if (!answers.empty()) {
                answers.pop_front();
            }
            return answer;
        };
        form->chooseFile = [this](const ui::FileDialogOptions& options) {
            dialogs.push_back(options);
            return chosen;
        };
        ASSERT_TRUE(form->Create(page));
        ShowWindow(form->Handle(), SW_SHOWNA);
    }

    HWND Item(int id) const { return GetDlgItem(form->Handle(), id); }
    HWND Field(config::HotkeyId id) const { return Item(Form::kHTK + static_cast<int>(id)); }
    void Click(int id) const { SendMessageW(Item(id), BM_CLICK, 0, 0); }
    bool Checked(int id) const { return ui::IsChecked(Item(id)); }
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
    void ChooseCombo(int id, int index) const {
        ui::SetComboItemIndex(Item(id), index);
        SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(Item(id)));
    }
    void ListEvent(int list, int index, WORD code) const {
        SendMessageW(Item(list), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(list, code),
                     reinterpret_cast<LPARAM>(Item(list)));
    }
    List Entries(int list) const {
        List entries;
        const auto count = static_cast<int>(SendMessageW(Item(list), LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            entries.push_back(ui::ListItemText(Item(list), i));
        }
        return entries;
    }
    std::wstring TabCaption(int page) const {
        wchar_t text[64] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(Item(Form::kPageControl), TCM_GETITEMW, static_cast<WPARAM>(page),
                     reinterpret_cast<LPARAM>(&item));
        return text;
    }
    void ChoosePage(int page) const {
        const HWND tab = Item(Form::kPageControl);
        SendMessageW(tab, TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
        NMHDR header{tab, static_cast<UINT_PTR>(Form::kPageControl),
                     static_cast<UINT>(TCN_SELCHANGE)};
        SendMessageW(form->Handle(), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }
    // A key pressed in a field as the dialog's message loop passes it on.
    void Press(HWND field, int key, std::vector<int> held = {}) const {
        const ui::test::KeysHeld keys(std::move(held));
        const bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
        MSG message{field,
                    static_cast<UINT>(alt ? WM_SYSKEYDOWN : WM_KEYDOWN),
                    static_cast<WPARAM>(key),
                    alt ? 0x20000001 : 1,
                    0,
                    {}};
        if (!IsDialogMessageW(form->Handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The lines of a list file, each followed by "\n".
    std::wstring ListFile(const wchar_t* name) const {
        std::wstring text;
        for (const std::wstring& line : storage::LoadListFromFile(Path(name))) {
            text += line + L"\n";
        }
        return text;
    }

    config::MainConfig config = Defaults();
    const win::Screen screen;
    List hook;
    List mouse;
    List scroll;
    storage::DataFiles files;
    std::unique_ptr<Form> form;
    std::vector<std::wstring> errors;
    std::vector<std::wstring> questions;
    std::deque<int> answers;
    std::vector<ui::FileDialogOptions> dialogs;
    std::optional<std::wstring> chosen;
};

TEST_F(HotkeyFormTest, AHotkeyFieldKeepsOnlyACompleteCombinationWithAModifier) {
    CreateForm();
    const HWND field = Field(config::HotkeyId::Menu);
    SetForegroundWindow(form->Handle());
    SetFocus(field);
    const struct {
        int key;
        std::vector<int> held;
        const wchar_t* shown;
    } presses[] = {
        {'A', {VK_SHIFT, VK_CONTROL}, L"Shift+Ctrl+A"},
        {VK_CONTROL, {VK_CONTROL}, L""},
        {'A', {}, L""},
        {VK_F4, {VK_MENU}, L"Alt+F4"},
        {VK_ESCAPE, {}, L""},
        {VK_RETURN, {VK_CONTROL, VK_MENU}, L"Ctrl+Alt+Enter"},
        {VK_TAB, {VK_CONTROL}, L"Ctrl+Tab"},
    };
    for (const auto& press : presses) {
        Press(field, press.key, press.held);
        EXPECT_EQ(ui::ControlText(field), press.shown) << "key " << press.key;
    }
    // Esc and Enter went to the field, not to the dialog's buttons.
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    // Plain Tab goes on to the next field.
    Press(field, VK_TAB);
    EXPECT_EQ(GetFocus(), Field(config::HotkeyId::RightMenu));
}

TEST_F(HotkeyFormTest, ApplyAndOkWriteTheSettingsAndTheListFilesAndCancelDropsTheRest) {
    config.hotkeys[config::HotkeyIndex(config::HotkeyId::Hide)] = L"Ctrl+Alt+H";
    config.MScroll = 4;
    config.MRBtnUpCls = 3;
    config.FXMouseAct = true;
    config.MXMouseSpeed = 29;
    hook = {L"C:\\Games\\game.exe"};
    mouse = {L"C:\\Tools\\paint.exe"};
    scroll = {L"C:\\Tools\\view.exe,Frame,Pane"};
    CreateForm();
    EXPECT_EQ(ui::ControlText(Field(config::HotkeyId::Hide)), L"Ctrl+Alt+H");
    EXPECT_EQ(ui::ComboItemText(Item(Form::kCBScroll), ui::ComboItemIndex(Item(Form::kCBScroll))),
              L"3行");
    EXPECT_EQ(ui::ComboItemText(Item(Form::kCBSpeed), ui::ComboItemIndex(Item(Form::kCBSpeed))),
              L"3000ms");
    // Nothing changed: the settings come back as they were.
    const config::MainConfig before = config;
    Click(Form::kBtnApply);
    EXPECT_EQ(config, before);
    EXPECT_EQ(ListFile(L"Hook.ini"), L"C:\\Games\\game.exe\n");
    EXPECT_EQ(ListFile(L"Mouse.ini"), L"C:\\Tools\\paint.exe\n");
    EXPECT_EQ(ListFile(L"Scroll.ini"), L"C:\\Tools\\view.exe,Frame,Pane\n");
    EXPECT_EQ(Contents(L"Hook.ini").substr(0, 2), "\xFF\xFE") << "written as UTF-16LE";

    ui::SetControlText(Field(config::HotkeyId::WindowList), L"Shift+Ctrl+L");
    Click(Form::kCHKLMaxCap);
    ChooseCombo(Form::kCBScroll, 1);
    Click(Form::kBtnApply);
    EXPECT_EQ(config.hotkeys[config::HotkeyIndex(config::HotkeyId::WindowList)], L"Shift+Ctrl+L");
    EXPECT_FALSE(config.FLMaxCap);
    EXPECT_EQ(config.MScroll, 1);

    // Cancel keeps what was applied and drops what came after.
    Click(Form::kCHKMShade);
    ui::SetControlText(Field(config::HotkeyId::Menu), L"Shift+Ctrl+M");
    Click(IDCANCEL);
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    EXPECT_TRUE(config.FMBtnShade);
    EXPECT_TRUE(config.hotkeys[config::HotkeyIndex(config::HotkeyId::Menu)].empty());
    EXPECT_EQ(config.hotkeys[config::HotkeyIndex(config::HotkeyId::WindowList)], L"Shift+Ctrl+L");
    EXPECT_TRUE(Checked(Form::kCHKMShade)) << "the controls show the settings again";
    EXPECT_TRUE(errors.empty());
}

TEST_F(HotkeyFormTest, WithoutTheMouseHookItsPagesSaySoAndTheirSwitchesStayOff) {
    CreateForm(Form::kMousePage, false);
    EXPECT_EQ(TabCaption(Form::kMousePage), L"マウス(＊マウスフック無効)");
    EXPECT_EQ(TabCaption(Form::kScrollPage), L"スクロール(＊マウスフック無効)");
    for (const int id : {Form::kCHKMouseHook, Form::kBtnDef, Form::kCHKRBorder, Form::kListBoxMouse,
                         Form::kCBScroll, Form::kCHKCapWheel}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    EXPECT_TRUE(Enabled(Form::kCHKWinListIcon));
}

TEST_F(HotkeyFormTest, TheGesturesFollowTheirSwitchAndTheRecommendedSettingsTurnThemOn) {
    config.FMouseHook = false;
    config.FRBtnUpBorder = config.FMBtnShade = config.FLMaxCap = false;
    config.MRBtnUpCls = config.MMBtnUpCls = config.MMBtnUpSys = 0;
    CreateForm(Form::kMousePage);
    EXPECT_TRUE(Enabled(Form::kCHKMouseHook));
    EXPECT_FALSE(Enabled(Form::kCHKRBorder));
    EXPECT_FALSE(Enabled(Form::kRGRClose + 1));
    Click(Form::kCHKMouseHook);
    EXPECT_TRUE(Enabled(Form::kCHKRBorder));
    EXPECT_TRUE(Enabled(Form::kRGRClose + 1));
    EXPECT_TRUE(Enabled(Form::kListBoxMouse));
    Click(Form::kBtnDef);
    form->Save();
    EXPECT_TRUE(config.FMouseHook);
    EXPECT_EQ(config.MRBtnUpCls, 1);
    EXPECT_EQ(config.MMBtnUpCls, 2);
    EXPECT_EQ(config.MMBtnUpSys, 3);
    EXPECT_TRUE(config.FRBtnUpBorder && config.FMBtnUpBorderTBLR && config.FMBtnShade &&
                config.FRBtnUpSys && config.FMBtnUpTsk && config.FLMaxCap);
}

TEST_F(HotkeyFormTest, TheWheelsOptionsNeedAScrollAmountAndTheTwoActivationsExcludeEachOther) {
    config.MScroll = 0;
    config.FXMouseAct = true;
    config.FFocus = true;
    CreateForm(Form::kScrollPage);
    for (const int id : {Form::kCHKCapWheel, Form::kCHKBorderWheel, Form::kCHKIconWheel,
                         Form::kCHKWheelAct, Form::kCHKCapCursorPos, Form::kListBoxScroll}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    ChooseCombo(Form::kCBScroll, 2);
    for (const int id : {Form::kCHKCapWheel, Form::kCHKBorderWheel, Form::kCHKIconWheel,
                         Form::kCHKWheelAct, Form::kCHKCapCursorPos, Form::kListBoxScroll}) {
        EXPECT_TRUE(Enabled(id)) << id;
    }
    Click(Form::kCHKWheelAct);
    EXPECT_FALSE(Checked(Form::kChkAct));
    EXPECT_FALSE(Checked(Form::kCHKFocus));
    EXPECT_FALSE(Enabled(Form::kCBSpeed));
    Click(Form::kChkAct);
    EXPECT_FALSE(Checked(Form::kCHKWheelAct));
    EXPECT_TRUE(Enabled(Form::kCBSpeed));
}

TEST_F(HotkeyFormTest, CandidatesAreTakenOverAndExclusionsDroppedByDoubleClicks) {
    mouse = {L"C:\\Tools\\paint.exe"};
    CreateForm(Form::kMousePage);
    form->Proc_ApplyCursor(L"C:\\Tools\\edit.exe");
    form->Proc_ApplyCursor(L"C:\\TOOLS\\PAINT.EXE");
    form->Proc_ApplyCursor(L"c:\\tools\\edit.exe");
    EXPECT_EQ(Entries(Form::kListBoxCursor),
              (List{L"C:\\TOOLS\\PAINT.EXE", L"C:\\Tools\\edit.exe"}));
    // A click shows the candidate among the exclusions, a double-click takes it over once.
    ListEvent(Form::kListBoxCursor, 0, LBN_SELCHANGE);
    EXPECT_EQ(ui::ListItemIndex(Item(Form::kListBoxMouse)), 0);
    ListEvent(Form::kListBoxCursor, 0, LBN_DBLCLK);
    ListEvent(Form::kListBoxCursor, 1, LBN_DBLCLK);
    EXPECT_EQ(Entries(Form::kListBoxMouse),
              (List{L"C:\\Tools\\edit.exe", L"C:\\Tools\\paint.exe"}));
    ListEvent(Form::kListBoxMouse, 1, LBN_DBLCLK);
    EXPECT_EQ(Entries(Form::kListBoxMouse), List{L"C:\\Tools\\edit.exe"});
    form->Save();
    EXPECT_EQ(mouse, List{L"C:\\Tools\\edit.exe"});
}

TEST_F(HotkeyFormTest, TheProgramMenuAddsProgramsAndClearsTheListOfThePageShowingAfterAsking) {
    hook = {L"C:\\Games\\game.exe"};
    scroll = {L"C:\\Tools\\view.exe"};
    CreateForm(Form::kHookPage);
    ui::PopupMenu& menu = form->ProgramMenu();
    for (const wchar_t* path :
         {L"C:\\Tools\\new.EXE", L"C:\\Tools\\notes.txt", L"c:\\games\\GAME.exe"}) {
        chosen = path;
        menu.Find(L"PPProgramAdd")->Click();
    }
    EXPECT_EQ(Entries(Form::kListBoxHookDisable),
              (List{L"C:\\Tools\\new.EXE", L"C:\\Games\\game.exe"}));
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[0].title, L"Velmado - プログラムの追加");
    EXPECT_EQ(dialogs[0].filter, L"プログラム(*.exe)|*.exe");

    answers = {IDNO, IDYES};
    menu.Find(L"PPProgramClear")->Click();
    EXPECT_EQ(Entries(Form::kListBoxHookDisable).size(), 2u);
    menu.Find(L"PPProgramClear")->Click();
    EXPECT_TRUE(Entries(Form::kListBoxHookDisable).empty());
    EXPECT_EQ(questions, (List{L"全て削除しますか？", L"全て削除しますか？"}));
    EXPECT_EQ(Entries(Form::kListBoxScroll), List{L"C:\\Tools\\view.exe"}) << "only that page's";
}

TEST_F(HotkeyFormTest, TheWheeledWindowIsOfferedInItsFourForms) {
    CreateForm(Form::kScrollPage, true, {L"C:\\Tools\\view.exe", L"Pane", L"Frame"});
    EXPECT_EQ(Entries(Form::kListBoxWheel),
              (List{L"C:\\Tools\\view.exe", L"C:\\Tools\\view.exe,Frame,Pane"}));
    form->Proc_ApplyScroll({L"C:\\Tools\\view.exe", L"Pane", L"Frame"});
    EXPECT_EQ(Entries(Form::kListBoxWheel),
              (List{L"C:\\Tools\\view.exe,Frame,Pane", L"C:\\Tools\\view.exe,Frame",
                    L"C:\\Tools\\view.exe,Pane", L"C:\\Tools\\view.exe"}));
}

TEST_F(HotkeyFormTest, TheShadeOptionsAreKeptWithTheOtherSettings) {
    config.FShadeTopMost = true;
    config.MShadeTrans = 19;
    CreateForm(Form::kMousePage);
    ui::PopupMenu& menu = form->ShadeOptionMenu();
    menu.Find(L"PPShadeTopMost")->Click();
    ui::MenuItem* fifty = menu.Find(L"PPShadeTrans50");
    ASSERT_NE(fifty, nullptr);
    EXPECT_EQ(fifty->caption, L"50%");
    fifty->Click();
    form->Save();
    EXPECT_FALSE(config.FShadeTopMost);
    EXPECT_EQ(config.MShadeTrans, 9);
}

TEST_F(HotkeyFormTest, EveryCaptionFitsItsControlAndEveryControlTheDialogAt96And144Dpi) {
    CreateForm();
    for (const UINT dpi : {96u, 144u}) {
        const RECT suggested{20, 20, 20 + MulDiv(820, static_cast<int>(dpi), 96),
                             20 + MulDiv(660, static_cast<int>(dpi), 96)};
        SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        for (int page = 0; page < Form::kPageCount; ++page) {
            ChoosePage(page);
            ui::test::ExpectCaptionsFit(form->Handle(), "page " + std::to_string(page) + " at " +
                                                            std::to_string(dpi) + " DPI");
        }
    }
}

} // namespace
} // namespace velmado::input
