#include "workarea/win/work_area_commands.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>

#include "rules/test_window.h"
#include "storage/win/test_folder.h"
#include "storage/win/test_unreadable_file.h"
#include "storage/win/text_files.h"
#include "ui/win/test_support.h"
#include "ui/win/timer.h"
#include "workarea/win/work_areas.h"

namespace velmado::workarea {
namespace {

using common::Rect;

class WorkAreaCommandsTest : public storage::TestFolder {
protected:
    void SetUp() override {
        storage::TestFolder::SetUp();
        files = storage::DataFiles::In(Path(L""));
        areas.Proc_MonitorInitial(files.workAreaIni); // no file yet: the defaults
        form = std::make_unique<SnapForm>(
            SnapFormContext{areas, files, Path(L"prog\\"), [](const std::wstring&) {}});
        commands = std::make_unique<WorkAreaCommands>(WorkAreaContext{
            .config = config,
            .workAreas = areas,
            .snapForm = *form,
            .ruleEngine = engine,
            .rules = ruleList,
            .workAreaIni = files.workAreaIni,
            .taskbarHidden = [this] { return taskbarHidden; },
            .workAreaApplied = [] {},
            .snapped = [] {},
            .pause = [this](bool paused) { pauses.push_back(paused); },
            .monitorCaptions = [this] { ++captionRefreshes; },
            .modalDialog =
                [this](const std::function<void()>& dialog) {
                    ++modalDialogs;
                    if (inModal) {
                        inModal();
                    }
                    dialog();
                },
            .errorLog = [this](const std::wstring& text) { errors.push_back(text); }});
    }
    void TearDown() override {
        commands.reset();
        form.reset();
        DeleteFileW(files.workAreaIni.c_str());
        storage::TestFolder::TearDown();
    }
    int Primary() const { return areas.Model().Primary(); }

    win::Screen screen;
    WorkAreas areas{screen};
    storage::DataFiles files;
    config::MainConfig config;
    rules::RuleSet ruleList;
    // The engine's lists are never written here: no rule makes a window topmost or translucent.
    rules::WindowStateList topList{L""};
    rules::WindowStateList transList{L""};
    rules::RuleEngine engine{screen, ruleList, topList, transList};
    std::unique_ptr<SnapForm> form;
    std::unique_ptr<WorkAreaCommands> commands;

    bool taskbarHidden = false;
    std::vector<bool> pauses;
    int captionRefreshes = 0;
    int modalDialogs = 0;
    std::function<void()> inModal; // runs in the dialog frame, before the dialog
    std::vector<std::wstring> errors;
};

TEST_F(WorkAreaCommandsTest, OnlyAnEnabledRuleThatHoldsThePlaceKeepsAWindowFromTheWatch) {
    const rules::test::TestWindow window(L"Velmado fixed probe");
    struct Case {
        const char* name;
        bool rulesOn;
        bool ruleEnabled;
        const wchar_t* fixed;
        const wchar_t* action;
        bool keeps;
    } const cases[] = {
        {"fixed place", true, true, L"位置", L"通常", true},
        {"fixed place and size", true, true, L"位置大きさ", L"通常", true},
        {"full screen", true, true, L"", L"全画面", true},
        {"fixed size only", true, true, L"大きさ", L"通常", false},
        {"rule switched off", true, false, L"位置", L"通常", false},
        {"rules switched off", false, true, L"位置", L"通常", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rules::Rule rule;
        rule.enabled = c.ruleEnabled;
        rule[rules::Rule::Program] = L"C:\\Tools\\Probe.exe";
        rule[rules::Rule::Caption] = L"Velmado fixed probe";
        rule[rules::Rule::Match] = L"全部";
        rule[rules::Rule::Fixed] = c.fixed;
        rule[rules::Rule::Action] = c.action;
        ruleList = rules::RuleSet({rule});
        config.PPWindowEnable = c.rulesOn;
        EXPECT_EQ(commands->RuleFixesPlace(window.get(), L"c:\\tools\\probe.exe",
                                           L"Velmado fixed probe", L"STATIC"),
                  c.keeps);
        // The watch asks the same through its hook.
        EXPECT_EQ(form->Engine().hooks.ruleFixesPlace(window.get(), L"C:\\Tools\\Probe.exe",
                                                      L"Velmado fixed probe", L"STATIC"),
                  c.keeps);
    }
}

// A WorkArea.ini that cannot be read is not replaced by the one section of the switch: the
// failure goes to the error log and the file keeps every byte.
TEST_F(WorkAreaCommandsTest, ASwitchDoesNotRewriteAFileThatCouldNotBeRead) {
    const std::string head = "[Monitor9]\r\nEnabled=1\r\n";
    storage::test::PlantUnreadableFile(files.workAreaIni, head);
    commands->PPMonEnabledClick(Primary(), true);
    EXPECT_TRUE(storage::test::HoldsUnreadableFile(files.workAreaIni, head));
    EXPECT_EQ(FileNames(), std::vector<std::wstring>{L"WorkArea.ini"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(L"WorkArea.ini"), std::wstring::npos);
}

TEST_F(WorkAreaCommandsTest, TheWatchAndTheQuestionFollowTheSwitchesAndTheHiddenTaskbar) {
    const SnapEngineHooks& hooks = form->Engine().hooks;
    for (const bool on : {true, false}) {
        config.PPSnapEnable = on;
        config.PPDisableDeskTop = !on;
        taskbarHidden = on;
        EXPECT_EQ(hooks.watchOn(), on);
        EXPECT_EQ(form->question.watchOn(), on);
        EXPECT_EQ(hooks.offscreenCheck(), !on);
        EXPECT_EQ(hooks.taskbarHidden(), on);
    }
    form->question.pause(true);
    form->question.pause(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(WorkAreaCommandsTest, TheSettingsDialogOpensOnceInTheFrameAndKeepsThePageLeftOpen) {
    ASSERT_TRUE(form->Create());
    config.MSnapPage = SnapForm::kWindowsPage;
    ui::Timer user;
    int nestedModalDialogs = -1;
    // While the dialog is up: "設定" again, then the snap page, then "閉じる(&X)".
    user.SetInterval(50);
    user.OnTimer = [&] {
        user.SetEnabled(false);
        commands->PPConfigSnapClick();
        nestedModalDialogs = modalDialogs;
        const HWND tab = GetDlgItem(form->Handle(), SnapForm::kPageControl);
        SendMessageW(tab, TCM_SETCURSEL, SnapForm::kSnapPage, 0);
        NMHDR header{tab, static_cast<UINT_PTR>(SnapForm::kPageControl),
                     static_cast<UINT>(TCN_SELCHANGE)};
        SendMessageW(form->Handle(), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
        SendMessageW(GetDlgItem(form->Handle(), SnapForm::kBtnClose), BM_CLICK, 0, 0);
    };
    inModal = [&user] { user.SetEnabled(true); };
    commands->PPConfigSnapClick();
    EXPECT_EQ(nestedModalDialogs, 1) << "the open dialog is not opened again";
    EXPECT_EQ(modalDialogs, 1);
    EXPECT_EQ(config.MSnapPage, SnapForm::kSnapPage);
    EXPECT_EQ(captionRefreshes, 1) << "the window menu's monitors after the dialog only";
    EXPECT_FALSE(form->Visible());

    // "Yes" to the question: the dialog on the work-area page.
    user.OnTimer = [&] {
        user.SetEnabled(false);
        EXPECT_EQ(
            SendMessageW(GetDlgItem(form->Handle(), SnapForm::kPageControl), TCM_GETCURSEL, 0, 0),
            SnapForm::kWorkAreaPage);
        SendMessageW(GetDlgItem(form->Handle(), SnapForm::kBtnClose), BM_CLICK, 0, 0);
    };
    inModal = [&user] { user.SetEnabled(true); };
    form->question.openWorkAreaPage();
    EXPECT_EQ(modalDialogs, 2);
    EXPECT_EQ(config.MSnapPage, SnapForm::kWorkAreaPage);
}

TEST_F(WorkAreaCommandsTest, ADialogIsCentredInTheProgramsWorkAreaOfItsMonitor) {
    const int primary = Primary();
    const Rect system = areas.Facts(primary).workArea;
    const Rect area{system.left + 100, system.top + 50, system.left + 900, system.top + 650};
    storage::IniDocument ini;
    const std::wstring section = MonitorSectionName(primary, areas.Facts(primary));
    ini.WriteInteger(section, L"Left", area.left);
    ini.WriteInteger(section, L"Top", area.top);
    ini.WriteInteger(section, L"Right", area.right);
    ini.WriteInteger(section, L"Bottom", area.bottom);
    ASSERT_TRUE(storage::SaveIniFile(ini, files.workAreaIni));
    areas.Proc_MonitorInitial(files.workAreaIni);
    ASSERT_EQ(areas.Area(primary), area);

    const rules::test::TestWindow dialog(L"Velmado centred probe");
    commands->CentreDialog(dialog.get());
    RECT placed{};
    GetWindowRect(dialog.get(), &placed);
    EXPECT_EQ(placed.left, (area.left + area.right - 320) / 2);
    EXPECT_EQ(placed.top, (area.top + area.bottom - 240) / 2);
}

} // namespace
} // namespace velmado::workarea
