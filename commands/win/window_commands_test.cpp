#include "commands/win/window_commands.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "commands/win/history_commands.h"
#include "common/win/test_scratch.h"
#include "rules/test_window.h"
#include "storage/win/file_io.h"
#include "ui/win/application.h"
#include "ui/win/test_support.h"
#include "ui/win/timer.h"

namespace velmado::commands {
namespace {

using rules::test::TestWindow;

// The window commands over a fake main form that records what they ask of it. The test's own
// windows count as another program's.
class WindowCommandsControllerTest : public win::test::ScratchTest {
protected:
    void SetUp() override {
        ScratchTest::SetUp();
        commands_.emplace(WindowCommandsContext{
            .config = config_,
            .workAreas = areas_,
            .engine = engine_,
            .rules = rules_,
            .topList = topList_,
            .transList = transList_,
            .historyPath = Folder() + L"History.xml",
            .ownProgram = L"C:\\Elsewhere\\Velmado.exe",
            .setPosWindow = [](HWND, int, const common::Rect&) { return true; },
            .taskbarHidden = [] { return false; },
            .runPass =
                [this](const rules::PassRequest& request) {
                    passes_.push_back(request);
                    rules::PassResult result;
                    result.monitorSwap[0] = {swapped_.get()};
                    return result;
                },
            .moveSwapped =
                [this](const std::array<std::vector<HWND>, 2>& windows) { moved_ = windows; },
            .showRuleEditor = [](int) {},
            .saveRules = [] {},
            .errorLog = [this](const std::wstring& text) { errors_.push_back(text); },
            .mainForm = [this] { return mainForm_.get(); },
            .canLookUp = [this] { return canLookUp_; },
            .aimedLookUp = [this] { ++aimedLookUps_; },
            .windowMenuOpening = [this] { ++menuOpenings_; },
            .minTrayListed = [](const TargetWindow&) { return false; },
            .fallbackIcon = [] { return HICON{}; }});
    }

    WindowCommands& Commands() { return *commands_; }
    // The user starts moving a window of the test: the history records the place it leaves.
    void RecordMovedWindow() {
        const TestWindow moved(L"動かす窓");
        MoveWindow(moved.get(), 130, 140, 300, 200, TRUE);
        Commands().Proc_HisSave(moved.get());
    }
    // What the commands wrote into History.xml, read back.
    PositionHistory WrittenHistory() {
        PositionHistory written;
        EXPECT_EQ(LoadHistory(written, Folder() + L"History.xml"), L"");
        return written;
    }
    ui::MenuItem& Item(const wchar_t* name) { return *Commands().Menu().Find(name); }

    // The window that was in front: the first visible one below the application window.
    void PutInFront(HWND window) {
        for (const HWND raised : {window, ui::Application::Instance().Handle()}) {
            SetWindowPos(raised, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }

    // Opens the menu by `open`; while it is open, `whileOpen` runs, then the menu closes.
    void WithMenuOpen(const std::function<void()>& open, const std::function<void()>& whileOpen) {
        ui::Timer driver;
        driver.SetInterval(50);
        driver.OnTimer = [&] {
            driver.SetEnabled(false);
            whileOpen();
            Commands().Menu().Close();
        };
        driver.SetEnabled(true);
        const ui::test::MenuWatchdog watchdog;
        open();
        EXPECT_FALSE(watchdog.fired) << "the menu did not open or close";
    }

    config::MainConfig config_{};
    win::Screen screen_;
    workarea::WorkAreas areas_{screen_};
    rules::RuleSet rules_;
    rules::WindowStateList topList_{Folder() + L"Top.log"};
    rules::WindowStateList transList_{Folder() + L"Trans.log"};
    rules::RuleEngine engine_{screen_, rules_, topList_, transList_};
    TestWindow mainForm_{L"Velmado", SW_HIDE};
    TestWindow swapped_{L"入れ替わる窓"};
    std::optional<WindowCommands> commands_;

    bool canLookUp_ = true;
    int aimedLookUps_ = 0;
    int menuOpenings_ = 0;
    std::vector<rules::PassRequest> passes_;
    std::array<std::vector<HWND>, 2> moved_;
    std::vector<std::wstring> errors_;
};

TEST_F(WindowCommandsControllerTest,
       AnExceptionInACommandOnAnAimedWindowLeavesNoAimedWindowBehind) {
    const TestWindow front(L"前面の窓");
    const TestWindow aimed(L"狙われた窓");
    PutInFront(front.get());

    // A gesture's action on the window it aimed at fails.
    HWND actedOn = nullptr;
    EXPECT_THROW(Commands().ActOnTarget(aimed.get(),
                                        [&](const TargetWindow& target) {
                                            actedOn = target.window;
                                            throw std::runtime_error("command failed");
                                        }),
                 std::runtime_error);
    EXPECT_EQ(actedOn, aimed.get());
    EXPECT_EQ(aimedLookUps_, 1);

    // The next lookup from the tray finds the window in front again, not the aimed one.
    const std::optional<TargetWindow> next = Commands().Proc_SelectTarget(nullptr);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->window, front.get());
    EXPECT_EQ(aimedLookUps_, 1);

    // The menu the tray icon opens next is the tray's: for the window in front, without the
    // items that only a hotkey or gesture offers.
    WithMenuOpen([&] { Commands().PopupAtCursor({100, 100}); }, [] {});
    EXPECT_EQ(menuOpenings_, 1);
    EXPECT_NE(Item(L"PPName").caption.find(L"前面の窓"), std::wstring::npos);
    EXPECT_FALSE(Item(L"PPTop").visible);
}

TEST_F(WindowCommandsControllerTest,
       TheMenusCommandsActOnTheTargetItWasShownForAndOnlyWhileItIsOpen) {
    const TestWindow shown(L"メニューの窓");
    const TestWindow later(L"後から調べた窓");
    std::vector<HWND> hidden;
    Commands().Bind(WindowMenuItem::PPHide, [&](ui::MenuItem&, const TargetWindow& target) {
        hidden.push_back(target.window);
    });

    const std::optional<TargetWindow> target = Commands().Proc_SelectTarget(shown.get());
    ASSERT_TRUE(target && target->window == shown.get());
    WithMenuOpen(
        [&] {
            Commands().PopupWindowMenu(*target, true, {100, 100});
        },
        [&] {
            // Another lookup meanwhile (the main timer's) changes the last target only.
            Commands().Proc_SelectTarget(later.get());
            Item(L"PPHide").Click();
        });
    EXPECT_EQ(hidden, std::vector<HWND>{shown.get()});
    EXPECT_EQ(Commands().TargetRecord().window, later.get());
    // Shown for an aimed window, the menu offers keep-on-top.
    EXPECT_TRUE(Item(L"PPTop").visible);

    // Closed, the menu has no target left to act on.
    Item(L"PPHide").Click();
    EXPECT_EQ(hidden.size(), 1u);
}

TEST_F(WindowCommandsControllerTest, WhileTheLookupCannotRunNothingIsLookedUpOrOpened) {
    const TestWindow front(L"前面の窓");
    PutInFront(front.get());
    ASSERT_EQ(Commands().Proc_SelectTarget(nullptr)->window, front.get());
    canLookUp_ = false;

    const TestWindow aimed(L"狙われた窓");
    EXPECT_FALSE(Commands().Proc_SelectTarget(aimed.get()));
    bool acted = false;
    Commands().ActOnTarget(aimed.get(), [&](const TargetWindow&) { acted = true; });
    Commands().Proc_DirectPopUp(aimed.get());
    Commands().PopupAtCursor({100, 100});
    Commands().PopupAtTarget({100, 100});
    EXPECT_FALSE(Commands().HotkeyMenuPoint({100, 100}));

    EXPECT_FALSE(acted);
    EXPECT_EQ(menuOpenings_, 0);
    EXPECT_EQ(aimedLookUps_, 0);
    EXPECT_EQ(Commands().TargetRecord().window, front.get());
}

TEST_F(WindowCommandsControllerTest, TheMonitorCommandsOfTheTrayMenuRunTheirPasses) {
    Commands().PPMonitorAllClick(1);
    Commands().PPMonitorSwapClick();
    ASSERT_EQ(passes_.size(), 2u);
    ASSERT_TRUE(std::holds_alternative<rules::pass::MonitorAll>(passes_[0]));
    EXPECT_EQ(std::get<rules::pass::MonitorAll>(passes_[0]).monitor, 1);
    EXPECT_TRUE(std::holds_alternative<rules::pass::MonitorSwap>(passes_[1]));
    // The windows the swap pass collected are the ones that change monitors.
    EXPECT_EQ(moved_[0], std::vector<HWND>{swapped_.get()});
    EXPECT_TRUE(moved_[1].empty());
}

TEST_F(WindowCommandsControllerTest,
       AHistoryNeverReadIsNotWrittenAndAReadOneKeepsWhatTheUserMoved) {
    const std::wstring path = Folder() + L"History.xml";
    const std::string damaged = "<not xml";
    ASSERT_TRUE(storage::WriteFileAtomic(path, damaged));
    Commands().Proc_HisWrite();
    EXPECT_EQ(storage::ReadFileBytes(path).bytes, damaged);
    EXPECT_TRUE(errors_.empty());

    // The user starts moving a window: the history is read (the damage is logged), and written
    // with the window's place.
    RecordMovedWindow();
    EXPECT_EQ(errors_.size(), 1u);
    Commands().Proc_HisWrite();
    const PositionHistory written = WrittenHistory();
    ASSERT_EQ(written.Entries().size(), 1u);
    EXPECT_EQ(written.Entries()[0].slots[0], (common::XYWH{130, 140, 300, 200}));
}

// A file held by another program when the history is first needed: its entries come back below
// the new one at the first save, once it can be read again.
TEST_F(WindowCommandsControllerTest, AHistoryFileThatCouldNotBeReadKeepsItsEntriesAtTheFirstSave) {
    const std::wstring path = Folder() + L"History.xml";
    PositionHistory older;
    older.Record(L"C:\\old\\a.exe,A", {1, 2, 3, 4});
    older.Record(L"C:\\old\\b.exe,B", {5, 6, 7, 8});
    ASSERT_EQ(SaveHistory(older, path), L"");
    {
        const win::UniqueFile held(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(held);
        RecordMovedWindow();
    }
    EXPECT_EQ(errors_.size(), 1u);
    Commands().Proc_HisWrite();
    const PositionHistory written = WrittenHistory();
    ASSERT_EQ(written.Entries().size(), 3u);
    EXPECT_EQ(written.Entries()[0].slots[0], (common::XYWH{130, 140, 300, 200}));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(written.Entries()[i + 1].key, older.Entries()[i].key);
        EXPECT_EQ(written.Entries()[i + 1].slots, older.Entries()[i].slots);
    }
}

} // namespace
} // namespace velmado::commands
