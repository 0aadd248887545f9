#include "monitors/win/display_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "common/win/mru_list.h"
#include "storage/win/test_folder.h"
#include "storage/win/text_files.h"
#include "ui/win/application.h"
#include "ui/win/test_support.h"
#include "workarea/win/work_areas.h"

namespace velmado::monitors {
namespace {

using Log = std::vector<std::wstring>;

// The steps of a whole re-initialization in the resident run, without a restart action.
const Log kResidentRun = {L"forget foreground", L"work areas",    L"monitor captions",
                          L"check work areas",  L"desktop icons", L"resume input",
                          L"rules afresh",      L"go on"};

class DisplayCommandsTest : public storage::TestFolder {
protected:
    void SetUp() override {
        storage::TestFolder::SetUp();
        files = storage::DataFiles::In(Path(L""));
        Make(true);
    }
    void TearDown() override {
        ui::Application::Instance().OnException = nullptr;
        display.reset();
        storage::TestFolder::TearDown();
    }

    void Make(bool resident) {
        auto step = [this](const wchar_t* name) {
            return [this, name] { log.emplace_back(name); };
        };
        display = std::make_unique<DisplayCommands>(DisplayContext{
            .config = config,
            .screen = screen,
            .workAreas = areas,
            .files = files,
            .resident = resident,
            .tabletMode = [] { return false; },
            .steps = {.pauseProcessing =
                          [this](bool paused) { log.emplace_back(paused ? L"pause" : L"go on"); },
                      .suspendInput = step(L"suspend input"),
                      .forgetForeground = step(L"forget foreground"),
                      .initialWorkAreas = step(L"work areas"),
                      .monitorCaptions =
                          [this] {
                              log.emplace_back(L"monitor captions");
                              if (failures > 0) {
                                  --failures;
                                  throw std::runtime_error("no monitors");
                              }
                          },
                      .checkWorkAreas = step(L"check work areas"),
                      .restoreIcons = step(L"desktop icons"),
                      .resumeInput = step(L"resume input"),
                      .rulesAfresh = step(L"rules afresh")},
            .ruleFile = {.current = ruleFilePath,
                         .use = [this](const std::wstring& path) { log.push_back(L"use " + path); },
                         .choose = step(L"choose rule file"),
                         .forDesktop = [this] { return desktopRuleFile; }},
            .positionFixed = nullptr,
            .owner = [] { return HWND{}; },
            .modalDialog = [](const std::function<void()>& dialog) { dialog(); },
            .errorLog = [this](const std::wstring& text) { errors.push_back(text); }});
        display->retryDelayMs = 20;
        display->chooseFile = [this](const ui::FileDialogOptions& options, bool save) {
            log.push_back((save ? L"save dialog " : L"open dialog ") + options.title);
            return chosen;
        };
    }

    std::wstring File(const std::wstring& name, const std::vector<std::wstring>& lines = {}) {
        EXPECT_TRUE(storage::SaveListToFile(lines, Path(name), storage::Encoding::Utf16LE));
        return Path(name);
    }
    bool SamePath(const std::wstring& a, const std::wstring& b) const {
        return win::MruFiles().samePath(a, b);
    }

    win::Screen screen;
    workarea::WorkAreas areas{screen}; // every monitor on with its system work area
    storage::DataFiles files;
    config::MainConfig config;
    std::wstring ruleFilePath = L"C:\\rules\\current.ibk";
    std::wstring desktopRuleFile;
    std::optional<std::wstring> chosen;
    int failures = 0; // the monitor captions fail this many more times
    std::unique_ptr<DisplayCommands> display;
    Log log;
    std::vector<std::wstring> errors;
};

TEST_F(DisplayCommandsTest, TheReinitializationRunsTheFeaturesStepsInOrderAndGoesOnAfterwards) {
    display->Proc_InitialMain();
    EXPECT_EQ(log, kResidentRun);
    EXPECT_EQ(display->Reinitializations(), 1);

    // The one-shot run takes no input from the system.
    Make(false);
    log.clear();
    display->PPMonitorInitialClick();
    Log oneShot = kResidentRun;
    std::erase(oneShot, L"resume input");
    EXPECT_EQ(log, oneShot);
}

TEST_F(DisplayCommandsTest, ARunBrokenOffByAnErrorStartsAgainFromItsBeginningAndGivesUpAtLast) {
    ui::Application::Instance().OnException = [this](const std::wstring&) {
        display->RetryAfterException();
    };
    failures = 1;
    ui::Guarded([this] { display->Proc_InitialMain(); });
    EXPECT_EQ(log, (Log{L"forget foreground", L"work areas", L"monitor captions"}));
    log.clear();
    ASSERT_TRUE(ui::test::PumpUntil([this] { return display->Reinitializations() == 1; }));
    Log again = {L"pause", L"suspend input"}; // the run that broke off is cleaned up first
    again.insert(again.end(), kResidentRun.begin(), kResidentRun.end());
    EXPECT_EQ(log, again);

    // Three runs again at most, then the input and the processing go on without one.
    failures = 100;
    log.clear();
    ui::Guarded([this] { display->Proc_InitialMain(); });
    ASSERT_TRUE(ui::test::PumpUntil([this] { return !errors.empty(); }));
    EXPECT_EQ(errors, Log{L"モニタ情報の再取得を中止しました"});
    EXPECT_EQ(std::count(log.begin(), log.end(), L"monitor captions"), 4);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(Log(log.end() - 3, log.end()), (Log{L"monitor captions", L"resume input", L"go on"}));
    EXPECT_EQ(display->Reinitializations(), 1);

    // An error outside a re-initialization runs nothing again.
    log.clear();
    display->RetryAfterException();
    ui::test::PumpUntil([] { return false; }, 200);
    EXPECT_TRUE(log.empty());
}

TEST_F(DisplayCommandsTest, TheRestartActionFollowsTheChoiceAndTheFilesThatExist) {
    const int monitors = areas.MonitorCount();
    const std::wstring profileRules = File(L"profile.ibk");
    const std::wstring profile =
        File(L"auto.pwm", {L"[WindowFile]", L"File=" + profileRules, L"[Monitor]"});
    const std::wstring existingRules = File(L"desktop.ibk");
    File(L"AutoProfile.ini", {L"[Profile]", std::to_wstring(monitors) + L"=" + profile});
    struct Case {
        const char* name;
        int action;
        std::wstring desktopRuleFile;
        Log calls;
    } const cases[] = {
        {"nothing", 0, existingRules, {}},
        {"choose a profile", 1, existingRules, {L"open dialog Velmado - プロファイルを開く"}},
        {"choose a rule file", 2, existingRules, {L"choose rule file"}},
        {"the monitor count's profile",
         3,
         existingRules,
         {L"use " + profileRules, L"monitor captions"}},
        {"the desktop's rule file", 4, existingRules, {L"use " + existingRules}},
        {"the desktop's rule file is gone", 4, Path(L"gone.ibk"), {}},
        {"no rule file for the desktop", 4, L"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config.MPPReStartC = c.action;
        desktopRuleFile = c.desktopRuleFile;
        log.clear();
        display->ReStartActionStep();
        EXPECT_EQ(log, c.calls);
    }
    ASSERT_FALSE(display->RecentProfiles().empty());
    EXPECT_TRUE(SamePath(display->RecentProfiles().front(), profile));

    // The count's profile whose file is gone does nothing.
    DeleteFileW(profile.c_str());
    config.MPPReStartC = 3;
    log.clear();
    display->ReStartActionStep();
    EXPECT_TRUE(log.empty());
}

TEST_F(DisplayCommandsTest, ASavedProfileHeadsTheRecentOnesAndBringsBackItsRuleFile) {
    chosen = Path(L"office.pwm");
    display->PPProfileSaveClick();
    const storage::IniDocument saved = storage::LoadIniFile(*chosen, storage::Encoding::Utf16LE);
    EXPECT_EQ(saved.ReadString(L"WindowFile", L"File", L""), ruleFilePath);
    EXPECT_TRUE(saved.ReadBool(L"Monitor", L"WorkArea0", false));
    ASSERT_EQ(display->RecentProfiles().size(), 1u);
    EXPECT_TRUE(SamePath(display->RecentProfiles()[0], *chosen));

    // Opened later, as from the command line or another instance.
    const std::wstring savedWith = ruleFilePath;
    ruleFilePath = L"C:\\rules\\other.ibk";
    log.clear();
    display->OpenProfile(*chosen);
    EXPECT_EQ(log, (Log{L"use " + savedWith, L"monitor captions"}));

    // A profile without a rule file keeps the one in use; a missing one does nothing.
    const std::wstring bare = File(L"bare.pwm", {L"[Monitor]", L"WorkArea0=1"});
    log.clear();
    display->OpenProfile(bare);
    display->OpenProfile(Path(L"missing.pwm"));
    EXPECT_EQ(log, (Log{L"use " + ruleFilePath, L"monitor captions"}));
    EXPECT_EQ(display->RecentProfiles().size(), 2u);

    // A file of another kind is neither written nor kept.
    chosen = Path(L"office.txt");
    log.clear();
    display->PPProfileSaveClick();
    display->PPProfileLoadClick();
    EXPECT_EQ(log, (Log{L"save dialog Velmado - プロファイルを保存",
                        L"open dialog Velmado - プロファイルを開く"}));
    EXPECT_EQ(GetFileAttributesW(chosen->c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(display->RecentProfiles().size(), 2u);

    // The recent profiles outlive the run, without those whose files went meanwhile.
    display->Proc_ProfileMRUSave();
    DeleteFileW(bare.c_str());
    Make(true);
    display->Proc_ProfileMRULoad();
    ASSERT_EQ(display->RecentProfiles().size(), 1u);
    EXPECT_TRUE(SamePath(display->RecentProfiles()[0], Path(L"office.pwm")));
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace velmado::monitors
