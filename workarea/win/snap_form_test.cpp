#include "workarea/win/snap_form.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "common/win/window_identity.h"
#include "rules/test_window.h"
#include "storage/win/test_folder.h"
#include "storage/win/text_files.h"
#include "ui/win/test_support.h"
#include "workarea/win/work_areas.h"

namespace velmado::workarea {
namespace {

using common::Rect;

class SnapFormTest : public storage::TestFolder {
protected:
    void SetUp() override {
        storage::TestFolder::SetUp();
        files = storage::DataFiles::In(Path(L""));
    }
    void TearDown() override {
        form.reset();
        storage::TestFolder::TearDown();
    }

    void CreateForm() {
        form = std::make_unique<SnapForm>(
            SnapFormContext{areas, files, Path(L"prog\\"),
                            [this](const std::wstring& text) { errors.push_back(text); }});
        form->chooseFile = [this](const ui::FileDialogOptions& options) {
            dialogs.push_back(options);
            return chosen;
        };
        ASSERT_TRUE(form->Create());
    }

    HWND Item(int id) const { return GetDlgItem(form->Handle(), id); }
    // A tab chosen by the user.
    void ChoosePage(int page) const {
        const HWND tab = Item(SnapForm::kPageControl);
        SendMessageW(tab, TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
        NMHDR header{tab, static_cast<UINT_PTR>(SnapForm::kPageControl),
                     static_cast<UINT>(TCN_SELCHANGE)};
        SendMessageW(form->Handle(), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }
    void Click(int id) const { SendMessageW(Item(id), BM_CLICK, 0, 0); }
    std::wstring Text(int id) const { return ui::ControlText(Item(id)); }
    void SetText(int id, const std::wstring& text) const { ui::SetControlText(Item(id), text); }
    // A list entry chosen by the user.
    void Choose(int list, int index) const {
        SendMessageW(Item(list), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(Item(list)));
    }
    std::vector<std::wstring> Entries(int list) const {
        std::vector<std::wstring> entries;
        const auto count = static_cast<int>(SendMessageW(Item(list), LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            wchar_t text[1024] = {};
            SendMessageW(Item(list), LB_GETTEXT, static_cast<WPARAM>(i),
                         reinterpret_cast<LPARAM>(text));
            entries.emplace_back(text);
        }
        return entries;
    }
    int Primary() const { return areas.Model().Primary(); }
    MonitorFacts PrimaryFacts() const { return areas.Facts(Primary()); }
    std::wstring PrimarySection() const { return MonitorSectionName(Primary(), PrimaryFacts()); }

    win::Screen screen;
    WorkAreas areas{screen}; // every monitor on with its system work area
    storage::DataFiles files;
    std::unique_ptr<SnapForm> form;
    std::vector<std::wstring> errors;
    std::vector<ui::FileDialogOptions> dialogs;
    std::optional<std::wstring> chosen;
};

TEST_F(SnapFormTest, ApplyKeepsTheEdgesWithinAFifthOfTheDefaultUnlessCtrlIsHeld) {
    CreateForm();
    ChoosePage(SnapForm::kWorkAreaPage);
    const Rect d = PrimaryFacts().workArea;
    const int reach = d.Height() / 5;
    SetText(SnapForm::kEditTop, std::to_wstring(d.top - 300));
    SetText(SnapForm::kEditRight, std::to_wstring(d.right - 10));
    Click(SnapForm::kTBWorkAreaApply);
    EXPECT_EQ(Text(SnapForm::kEditTop), std::to_wstring(d.top - reach)) << "corrected in the edit";
    const Rect kept{d.left, d.top - reach, d.right - 10, d.bottom};
    EXPECT_EQ(areas.Model().Slot(Primary()).workArea, kept);
    const storage::IniDocument ini = storage::LoadIniFile(files.workAreaIni);
    EXPECT_EQ(ini.ReadInteger(PrimarySection(), L"Top", 0), d.top - reach);
    EXPECT_EQ(ini.ReadInteger(PrimarySection(), L"Right", 0), d.right - 10);
    EXPECT_TRUE(ini.ReadBool(PrimarySection(), L"Enabled", false));
    EXPECT_EQ(ini.encoding(), storage::Encoding::Ansi) << "a new file in the ANSI code page";

    {
        const ui::test::KeysHeld ctrl({VK_CONTROL, VK_LCONTROL});
        SetText(SnapForm::kEditTop, std::to_wstring(d.top - 300));
        SetText(SnapForm::kEditBottom, L"not a number");
        Click(SnapForm::kTBWorkAreaApply);
    }
    EXPECT_EQ(areas.Model().Slot(Primary()).workArea,
              (Rect{d.left, d.top - 300, d.right - 10, d.bottom}))
        << "with Ctrl any value; a text that is no number keeps its edge";
    EXPECT_EQ(Text(SnapForm::kEditBottom), std::to_wstring(d.bottom));
}

TEST_F(SnapFormTest, PresetsFillTheEditsFromTheDefaultAndApplyThem) {
    CreateForm();
    ChoosePage(SnapForm::kWorkAreaPage);
    const Rect d = PrimaryFacts().workArea;
    ui::MenuItem* three = form->DefaultMenu().Find(L"PPDefBorder3");
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->caption, L"&3");
    three->Click();
    EXPECT_EQ(areas.Model().Slot(Primary()).workArea,
              (Rect{d.left - 3, d.top - 3, d.right + 3, d.bottom + 3}));
    EXPECT_EQ(Text(SnapForm::kEditLeft), std::to_wstring(d.left - 3));

    Click(SnapForm::kTBWorkAreaDef);
    EXPECT_EQ(areas.Model().Slot(Primary()).workArea, d);

    ui::MenuItem* border = form->DefaultMenu().Find(L"PPDefBorder");
    ASSERT_NE(border, nullptr);
    border->Click();
    const Rect widened = areas.Model().Slot(Primary()).workArea;
    EXPECT_EQ(d.left - widened.left, widened.bottom - d.bottom) << "the same border every side";
    EXPECT_GE(d.left - widened.left, 0);
}

TEST_F(SnapFormTest, TheWorkAreaPageShowsTheChosenMonitorAndKeepsThePrimaryOneOn) {
    CreateForm();
    ChoosePage(SnapForm::kWorkAreaPage);
    const Rect d = PrimaryFacts().workArea;
    EXPECT_EQ(ui::ComboItemIndex(Item(SnapForm::kCBMonitor)), Primary());
    EXPECT_EQ(ui::ComboItemText(Item(SnapForm::kCBMonitor), Primary()),
              MonitorChooserCaption(Primary(), PrimaryFacts().bounds));
    EXPECT_EQ(Text(SnapForm::kEditBottom), std::to_wstring(d.bottom));
    EXPECT_TRUE(ui::IsChecked(Item(SnapForm::kCHKMonitor)));
    EXPECT_FALSE(IsWindowEnabled(Item(SnapForm::kCHKMonitor)));
    // The captions of the edits tell the defaults.
    HWND label = GetWindow(Item(SnapForm::kEditTop), GW_HWNDPREV);
    EXPECT_EQ(ui::ControlText(label), L"上(&T) [" + std::to_wstring(d.top) + L"]");
}

TEST_F(SnapFormTest, ClosingKeepsTheSettingsTheSoundsAndTheListedWindows) {
    // A WorkArea.ini that another tool wrote in UTF-16 stays so.
    ASSERT_TRUE(storage::SaveIniFile(storage::IniDocument::Parse(L"[Snap]\r\nSize=30\r\n"),
                                     files.workAreaIni, storage::Encoding::Utf16LE));
    ASSERT_TRUE(
        storage::SaveListToFile(std::vector<std::wstring>{L"C:\\a.exe,", L"junk", L"C:\\b.exe,W,"},
                                files.snapIni, storage::Encoding::Utf16LE));
    CreateForm();
    EXPECT_EQ(form->DisabledWindows(), (std::vector<std::wstring>{L"C:\\a.exe,", L"C:\\b.exe,W,"}))
        << "a line without a comma names nothing";
    EXPECT_EQ(form->Settings().snapRange, 30);
    EXPECT_EQ(form->SoundSnap(), Path(L"prog\\Snap.wav"));

    ChoosePage(SnapForm::kSnapPage);
    SendMessageW(Item(SnapForm::kTrackBar), TBM_SETPOS, TRUE, 55);
    SendMessageW(form->Handle(), WM_HSCROLL, TB_THUMBPOSITION,
                 reinterpret_cast<LPARAM>(Item(SnapForm::kTrackBar)));
    EXPECT_EQ(Text(SnapForm::kLabelSnap), L"55");
    Click(SnapForm::kTBMoveWindowSpeed);
    Click(SnapForm::kTBMaxDisable);
    Click(SnapForm::kRGConstraints + 2);
    Click(SnapForm::kCHKSoundSnap);
    ChoosePage(SnapForm::kWorkAreaPage);
    Click(SnapForm::kCHKMessage);
    SetText(SnapForm::kEditSoundWorkArea, L"D:\\音\\領域.wav");
    EXPECT_TRUE(form->Settings().inertia) << "in force at once";
    EXPECT_EQ(form->SoundSnap(), L"") << "switched off";
    form->Close();

    const storage::IniDocument workArea = storage::LoadIniFile(files.workAreaIni);
    EXPECT_EQ(workArea.ReadInteger(L"Snap", L"Size", 0), 55);
    EXPECT_TRUE(workArea.ReadBool(L"Snap", L"MoveWindowSpeed", false));
    EXPECT_FALSE(workArea.ReadBool(L"MAX", L"Disable", true));
    EXPECT_EQ(workArea.ReadInteger(L"Window", L"Constraints", 0), 2);
    EXPECT_TRUE(workArea.ReadBool(L"Message", L"Enabled", false));
    EXPECT_TRUE(workArea.SectionExists(PrimarySection())) << "every monitor's section";
    EXPECT_EQ(workArea.encoding(), storage::Encoding::Utf16LE) << "the encoding found";
    const storage::IniDocument config = storage::LoadIniFile(files.configIni);
    EXPECT_EQ(config.encoding(), storage::Encoding::Utf16LE);
    EXPECT_FALSE(config.ReadBool(L"Sound", L"SnapEnabled", true));
    EXPECT_EQ(config.ReadString(L"Sound", L"WorkArea", L""), L"D:\\音\\領域.wav");
    EXPECT_EQ(storage::LoadListFromFile(files.snapIni),
              (std::vector<std::wstring>{L"C:\\a.exe,", L"C:\\b.exe,W,"}));
    EXPECT_EQ(Contents(L"Snap.ini").substr(0, 2), "\xFF\xFE");
    EXPECT_TRUE(errors.empty());

    // A new form reads all of it back.
    form.reset();
    CreateForm();
    EXPECT_EQ(form->Settings().snapRange, 55);
    EXPECT_EQ(form->Settings().minimumSize, MinimumSize::Third);
    EXPECT_TRUE(ui::IsChecked(Item(SnapForm::kTBMoveWindowSpeed)));
    EXPECT_EQ(Text(SnapForm::kEditSoundWorkArea), L"D:\\音\\領域.wav");
}

TEST_F(SnapFormTest, ProcessedWindowsCanBeListedAsWindowsNeverToProcess) {
    CreateForm();
    rules::test::TestWindow window(L"動いた窓");
    MoveWindow(window.get(), -100, 200, 320, 240, TRUE);
    const win::WindowIdentity id = win::GetWindowIdentity(window.get());
    form->Engine().hooks.watchOn = [] { return true; };
    form->Engine().Proc_MoveWindow(window.get(), id.programPath, id.caption, id.className,
                                   {-100, 200, 220, 440});
    const std::vector<std::wstring> executed = Entries(SnapForm::kListBoxExecute);
    ASSERT_EQ(executed.size(), 3u);
    EXPECT_TRUE(IsWindowEnabled(Item(SnapForm::kBtnExecuteClear)));
    EXPECT_FALSE(IsWindowEnabled(Item(SnapForm::kBtnExecuteAdd)));

    Choose(SnapForm::kListBoxExecute, 1);
    EXPECT_TRUE(IsWindowEnabled(Item(SnapForm::kBtnExecuteAdd)));
    Click(SnapForm::kBtnExecuteAdd);
    Click(SnapForm::kBtnExecuteAdd);
    EXPECT_EQ(Entries(SnapForm::kListBoxDisable), std::vector<std::wstring>{executed[1]}) << "once";
    // Choosing it again shows it in the other list.
    Choose(SnapForm::kListBoxExecute, 1);
    EXPECT_EQ(SendMessageW(Item(SnapForm::kListBoxDisable), LB_GETCURSEL, 0, 0), 0);

    // A program chosen in the file dialog: every window of it.
    chosen = L"C:\\Program Files\\Tool\\tool.exe";
    ui::MenuItem* add = form->ProgramMenu().Find(L"PPExe");
    ASSERT_NE(add, nullptr);
    add->Click();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, L"Velmado - プログラムの追加");
    EXPECT_EQ(dialogs[0].filter, L"プログラム(*.exe)|*.exe");
    chosen = L"C:\\readme.txt";
    add->Click();
    EXPECT_EQ(form->DisabledWindows(),
              (std::vector<std::wstring>{L"C:\\Program Files\\Tool\\tool.exe,", executed[1]}));

    Choose(SnapForm::kListBoxDisable, 0);
    Click(SnapForm::kBtnDisableDelete);
    EXPECT_EQ(form->DisabledWindows(), std::vector<std::wstring>{executed[1]});
    Click(SnapForm::kBtnExecuteClear);
    EXPECT_TRUE(Entries(SnapForm::kListBoxExecute).empty());
    EXPECT_FALSE(IsWindowEnabled(Item(SnapForm::kBtnExecuteClear)));
}

TEST_F(SnapFormTest, EveryCaptionFitsItsControlAndEveryControlTheDialogAt96And144Dpi) {
    CreateForm();
    int lineHeight = 0;
    for (const UINT dpi : {96u, 144u}) {
        const RECT suggested{100, 100, 100 + MulDiv(560, static_cast<int>(dpi), 96),
                             100 + MulDiv(480, static_cast<int>(dpi), 96)};
        SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        const int height = ui::TextHeight(Item(SnapForm::kBtnClose));
        EXPECT_GT(height, lineHeight) << "the font grows with the DPI";
        lineHeight = height;
        for (const int page :
             {SnapForm::kWindowsPage, SnapForm::kWorkAreaPage, SnapForm::kSnapPage}) {
            ChoosePage(page);
            ui::test::ExpectCaptionsFit(form->Handle(), "page " + std::to_string(page) + " at " +
                                                            std::to_string(dpi) + " DPI");
        }
    }
}

class WorkAreaQuestionTest : public SnapFormTest {
protected:
    void SetUp() override {
        SnapFormTest::SetUp();
        Plant(L"WorkArea.ini", "[Message]\r\nEnabled=1\r\n");
        CreateForm();
        form->question = {.watchOn = [] { return true; },
                          .pause = [this](bool paused) { pauses.push_back(paused); },
                          .openWorkAreaPage = [this] { ++opened; }};
        SetForegroundWindow(front.get());
    }
    // The system's work area as it was last seen and configured differs from the one now.
    void PretendItChanged() {
        const Rect other{1, 2, 300, 400};
        WorkAreaModel& model = areas.Model();
        std::vector<Rect> seen(static_cast<std::size_t>(model.MonitorCount()), other);
        model.NoteSystemWorkAreas(seen);
        model.SetWorkArea(Primary(), other);
    }
    static HWND Question() { return FindWindowW(L"#32770", L"Velmado - 作業領域の確認"); }

    rules::test::TestWindow front{L"手前の窓", SW_SHOW};
    std::vector<bool> pauses;
    int opened = 0;
};

TEST_F(WorkAreaQuestionTest, TheQuestionAnswersNoByItselfInTime) {
    form->questionTimeoutMs = 200;
    EXPECT_FALSE(form->Func_CheckDesktop(true)) << "nothing changed";
    EXPECT_TRUE(pauses.empty());

    PretendItChanged();
    EXPECT_TRUE(form->Func_CheckDesktop(true));
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(areas.Model().Slot(Primary()).desktop, PrimaryFacts().workArea)
        << "the new area is the default now";
    EXPECT_FALSE(form->Func_CheckDesktop(true)) << "seen once, it is no news";
}

TEST_F(WorkAreaQuestionTest, YesOpensTheWorkAreaPage) {
    PretendItChanged();
    ui::Timer answer;
    answer.SetInterval(50);
    answer.OnTimer = [&] {
        if (const HWND box = Question()) {
            answer.SetEnabled(false);
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
        }
    };
    answer.SetEnabled(true);
    EXPECT_TRUE(form->Func_CheckDesktop(true));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(WorkAreaQuestionTest, NoQuestionWithoutTheSettingOrWithAFullScreenProgramInFront) {
    ChoosePage(SnapForm::kWorkAreaPage);
    Click(SnapForm::kCHKMessage); // off
    PretendItChanged();
    EXPECT_TRUE(form->Func_CheckDesktop(true));
    EXPECT_TRUE(pauses.empty());

    Click(SnapForm::kCHKMessage); // on again
    PretendItChanged();
    const Rect bounds = PrimaryFacts().bounds;
    const HWND game = CreateWindowExW(0, L"STATIC", L"全画面", WS_POPUP | WS_SYSMENU | WS_VISIBLE,
                                      bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                                      nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(game);
    EXPECT_FALSE(form->Func_CheckDesktop(true)) << "not looked at while a game is in front";
    DestroyWindow(game);
    EXPECT_TRUE(pauses.empty());
}

} // namespace
} // namespace velmado::workarea
