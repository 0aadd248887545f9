#include "app/main_timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "rules/test_window.h"

namespace velmado::app {
namespace {

using rules::test::TestWindow;
using namespace std::chrono_literals;

std::wstring TempLog(const wchar_t* name) {
    wchar_t folder[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, folder);
    return std::wstring(folder) + L"velmado_main_timer_" + std::to_wstring(GetCurrentProcessId()) +
           L"_" + name;
}

bool Topmost(HWND window) {
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// The system and the features as the tick sees them; every test changes what it is about.
class MainTimerTest : public ::testing::Test {
public:
    MainTimerTest() { Reset(); }
    ~MainTimerTest() override {
        DeleteFileW(topList.LogPath().c_str());
        DeleteFileW(transList.LogPath().c_str());
    }

    MainTimerContext Context() {
        MainTimerSystem system = RealSystem(); // the windows' existence stays real
        system.tabletCoverShown = [this] { return s.coverShown; };
        system.taskbarPresent = [this] { return s.taskbarPresent; };
        system.topWindowCount = [this] { return s.windowCount; };
        system.foreground = [this] { return s.foreground; };
        system.windowRect = [this](HWND) { return std::optional(s.foregroundRect); };
        system.caption = [this](HWND) { return s.caption; };
        system.enabled = [this](HWND window) { return window != s.disabled; };
        system.underCursor = [this](HWND window) { return window == s.underCursor; };
        system.now = [this] { return s.now; };
        return {.config = config,
                .resident = resident,
                .events = events,
                .topList = topList,
                .transList = transList,
                .system = std::move(system),
                .menuOpen = [this] { return s.menuOpen; },
                .startupOver = [this] { ++s.startupsOver; },
                .workAreaChecked = [] { return false; },
                .hookTick = [this] { ++s.hookTicks; },
                .upkeep = [] {},
                .lookUpTarget = [] {},
                .target = [this] { return s.target; },
                .taskbarHidden = [this] { return s.taskbarHidden; },
                .folderChanged = [this](HWND) { return std::exchange(s.folderChanged, false); },
                .windowCountChanged = [] {},
                .dropVanished = [] {},
                .hiddenByProgram = [this](HWND window) { return window == s.hidden; },
                .dropVanishedUndo = [this] { ++s.undoDrops; },
                .hiddenCleanUp = [] {},
                .runPass = [this] { ++s.passes; },
                .tabletModeEntered = [this] { ++s.tabletEntered; },
                .tabletModeLeft = [this] { ++s.tabletLeft; },
                .taskbarGone = [this] { ++s.taskbarGone; },
                .ticked = [] {}};
    }

    // Back to the state every test starts from.
    void Reset() {
        timer.reset();
        s = {};
        s.foreground = first.get();
        events.MEventWindow = nullptr;
        events.FEventForeground = events.FEventMoved = false;
    }

    // A resident timer past its start-up tick, after a tick that took in the state as it is.
    MainTimer& Settled() {
        timer.emplace(Context());
        timer->Start();
        timer->TimerMainTimer();
        timer->TimerMainTimer();
        s.passes = 0;
        return *timer;
    }

    // How many passes one tick ran.
    int PassesOfTick() {
        const int before = s.passes;
        timer->TimerMainTimer();
        return s.passes - before;
    }

    const TestWindow first{L"一番目"};
    const TestWindow second{L"二番目"};

    config::MainConfig config;
    bool resident = true;
    rules::EventHook events; // not installed: the tests record its events themselves
    rules::WindowStateList topList{TempLog(L"Top.log")};
    rules::WindowStateList transList{TempLog(L"Trans.log")};

    // What the system and the features show the tick, and what it asked of them.
    struct State {
        bool coverShown = false;
        bool taskbarPresent = true;
        int windowCount = 10;
        HWND foreground = nullptr; // the first window, from Reset()
        common::Rect foregroundRect{10, 10, 300, 200};
        std::wstring caption = L"一番目";
        HWND disabled = nullptr;
        HWND underCursor = nullptr;
        TaskbarGrace::Clock::time_point now{};
        bool menuOpen = false;
        HWND target = nullptr;
        HWND hidden = nullptr;
        bool taskbarHidden = false;
        bool folderChanged = false;

        int startupsOver = 0;
        int hookTicks = 0;
        int undoDrops = 0;
        int passes = 0;
        int tabletEntered = 0;
        int tabletLeft = 0;
        int taskbarGone = 0;
    };
    State s;
    std::optional<MainTimer> timer;
};

TEST_F(MainTimerTest, EachChangeRunsOnePassAndTheNextTickNone) {
    struct Case {
        const char* name;
        std::function<void(MainTimerTest&)> change;
        int passes;
    };
    const Case cases[] = {
        {"window count", [](MainTimerTest& t) { ++t.s.windowCount; }, 1},
        {"foreground with its event",
         [](MainTimerTest& t) {
             t.s.foreground = t.second.get();
             t.events.FEventForeground = true;
         },
         1},
        {"foreground while the program is active",
         [](MainTimerTest& t) {
             t.timer->SetProgramActive(true);
             t.s.foreground = t.second.get();
         },
         1},
        {"foreground without its event", [](MainTimerTest& t) { t.s.foreground = t.second.get(); },
         0},
        {"foreground moved with its event",
         [](MainTimerTest& t) {
             t.s.foregroundRect.left += 40;
             t.events.FEventMoved = true;
         },
         1},
        {"foreground moved without its event",
         [](MainTimerTest& t) { t.s.foregroundRect.left += 40; }, 0},
        {"foreground's s.caption", [](MainTimerTest& t) { t.s.caption = L"別の題"; }, 1},
        {"target", [](MainTimerTest& t) { t.s.target = t.second.get(); }, 1},
        {"taskbar hidden by the program", [](MainTimerTest& t) { t.s.taskbarHidden = true; }, 1},
        {"file dialog's folder", [](MainTimerTest& t) { t.s.folderChanged = true; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settled();
        ASSERT_EQ(PassesOfTick(), 0) << "nothing changed";
        c.change(*this);
        EXPECT_EQ(PassesOfTick(), c.passes);
        EXPECT_EQ(PassesOfTick(), 0);
        Reset();
    }
}

TEST_F(MainTimerTest, TheFirstTicksEndTheStartUpOrTheOneShotRun) {
    timer.emplace(Context());
    timer->Start();
    EXPECT_EQ(PassesOfTick(), 0);
    EXPECT_EQ(s.startupsOver, 1);
    EXPECT_TRUE(timer->Running());
    EXPECT_EQ(PassesOfTick(), 1) << "the first short tick takes in the state";

    resident = false;
    timer.emplace(Context());
    timer->Start();
    EXPECT_EQ(PassesOfTick(), 1);
    EXPECT_FALSE(timer->Running()) << "the one-shot run ends with its pass";
}

TEST_F(MainTimerTest, AnOpenMenuHoldsTheStepAndTheForegroundCountsAfresh) {
    Settled();
    events.FEventForeground = true;
    ASSERT_EQ(PassesOfTick(), 1) << "the foreground is taken in";
    events.FEventForeground = true;
    ASSERT_EQ(PassesOfTick(), 0) << "the same foreground again";

    s.menuOpen = true;
    events.FEventForeground = true;
    const int hookTicksBefore = s.hookTicks;
    EXPECT_EQ(PassesOfTick(), 0);
    EXPECT_EQ(s.hookTicks, hookTicksBefore) << "no step under an open menu";

    s.menuOpen = false;
    EXPECT_EQ(PassesOfTick(), 1) << "the same foreground counts as new after the menu";
}

TEST_F(MainTimerTest, TabletModeStopsTheTicksWhileTheCoverIsUp) {
    struct Case {
        const char* name;
        bool option;
        bool resident;
        bool enters;
    };
    const Case cases[] = {
        {"switched on", true, true, true},
        {"switched off", false, true, false},
        {"one-shot run", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config.PPTabletMode = c.option;
        resident = c.resident;
        Settled();
        s.coverShown = true;
        timer->TimerMainTimer();
        EXPECT_EQ(timer->TabletMode(), c.enters);
        EXPECT_EQ(s.tabletEntered, c.enters ? 1 : 0);
        if (c.enters) {
            const int hookTicksBefore = s.hookTicks;
            ++s.windowCount;
            EXPECT_EQ(PassesOfTick(), 0);
            EXPECT_EQ(s.hookTicks, hookTicksBefore);
            EXPECT_EQ(s.tabletEntered, 1) << "entered once";

            s.coverShown = false;
            EXPECT_EQ(PassesOfTick(), 1) << "the tick goes on once the cover is down";
            EXPECT_FALSE(timer->TabletMode());
            EXPECT_EQ(s.tabletLeft, 1);
        }
        Reset();
    }
}

TEST_F(MainTimerTest, ATaskbarAwayForTheWholeGraceEndsTheTicks) {
    Settled();
    s.taskbarPresent = false;
    timer->TimerMainTimer();
    s.now += TaskbarGrace::kGrace - 1s;
    timer->TimerMainTimer();
    EXPECT_EQ(s.taskbarGone, 0);
    EXPECT_TRUE(timer->Running());

    s.now += 1s;
    ++s.windowCount;
    EXPECT_EQ(PassesOfTick(), 0);
    EXPECT_EQ(s.taskbarGone, 1);
    EXPECT_FALSE(timer->Running()) << "the timer stays stopped while the program closes";
}

TEST_F(MainTimerTest, EventWindowsWaitNewestFirstUntilUnderTheCursor) {
    Settled();
    events.MEventWindow = first.get();
    EXPECT_EQ(PassesOfTick(), 0);
    events.MEventWindow = second.get();
    s.underCursor = first.get();
    EXPECT_EQ(PassesOfTick(), 0) << "the newest window is at the head";

    s.disabled = second.get();
    s.underCursor = second.get();
    EXPECT_EQ(PassesOfTick(), 0) << "a disabled head holds the list";

    s.disabled = nullptr;
    EXPECT_EQ(PassesOfTick(), 1);
    EXPECT_EQ(events.MEventWindow, nullptr);

    s.underCursor = first.get();
    EXPECT_EQ(PassesOfTick(), 1) << "the older window comes next";
    EXPECT_EQ(PassesOfTick(), 0) << "the list is empty";
}

TEST_F(MainTimerTest, AnEdgeReleasesTheRulesTopmostWindowsOnlyWithoutTheMouseHook) {
    for (const bool mouseHook : {false, true}) {
        SCOPED_TRACE(mouseHook ? "mouse hook" : "no mouse hook");
        config.FMouseHook = mouseHook;
        HWND gone = nullptr;
        {
            const TestWindow vanishing(L"消える窓");
            gone = vanishing.get();
        }
        SetWindowPos(first.get(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        topList.Add(first.get());
        topList.Add(gone);
        transList.Add(second.get());
        transList.Add(gone);
        Settled();

        ++s.windowCount;
        EXPECT_EQ(PassesOfTick(), 1);
        EXPECT_EQ(topList.Contains(first.get()), mouseHook);
        EXPECT_EQ(Topmost(first.get()), mouseHook);
        EXPECT_FALSE(topList.Contains(gone));
        EXPECT_TRUE(transList.Contains(second.get()));
        EXPECT_FALSE(transList.Contains(gone));
        SetWindowPos(first.get(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        topList.Clear();
        transList.Clear();
    }
}

TEST_F(MainTimerTest, TheUndoOfAWindowTheProgramHidWaitsForIt) {
    s.target = first.get();
    Settled();
    const int dropsBefore = s.undoDrops;
    s.hidden = first.get();
    ++s.windowCount;
    EXPECT_EQ(PassesOfTick(), 1);
    EXPECT_EQ(s.undoDrops, dropsBefore);

    s.hidden = nullptr;
    ++s.windowCount;
    EXPECT_EQ(PassesOfTick(), 1);
    EXPECT_EQ(s.undoDrops, dropsBefore + 1);
}

} // namespace
} // namespace velmado::app
