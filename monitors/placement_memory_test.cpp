#include "monitors/placement_memory.h"

#include <gtest/gtest.h>

#include <set>

namespace velmado::monitors {
namespace {

using common::ShowState;

const Arrangement kDocked{{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
const Arrangement kUndocked{{0, 0, 1920, 1080}};
const WindowKind kEditor{L"C:\\windows\\notepad.exe", L"Notepad"};
const Placement kOnSecond{{2000, 100, 2600, 500}, ShowState::Normal, 1};
const Placement kMaximizedOnSecond{{2100, 50, 2500, 400}, ShowState::Maximized, 1};
const Placement kPiled{{80, 100, 680, 500}, ShowState::Normal, 0};

std::vector<std::uintptr_t> Windows(const std::vector<KeptPlacement>& kept) {
    std::vector<std::uintptr_t> windows;
    for (const KeptPlacement& k : kept) {
        windows.push_back(k.window);
    }
    return windows;
}

TEST(PlacementMemoryTest, EachArrangementKeepsTheLatestPlacementOfItsWindows) {
    PlacementMemory memory;
    memory.Keep(kDocked, 1, kEditor, kPiled);
    memory.Keep(kDocked, 1, kEditor, kOnSecond);
    memory.Keep(kUndocked, 1, kEditor, kPiled);
    memory.Update(kDocked, 2, kOnSecond); // never kept there: not taken

    const std::vector<KeptPlacement> docked = memory.Kept(kDocked);
    ASSERT_EQ(docked.size(), 1u);
    EXPECT_EQ(docked[0].kind, kEditor);
    EXPECT_EQ(docked[0].placement, kOnSecond);
    ASSERT_EQ(memory.Kept(kUndocked).size(), 1u);
    EXPECT_EQ(memory.Kept(kUndocked)[0].placement, kPiled);

    memory.Update(kDocked, 1, kMaximizedOnSecond);
    EXPECT_EQ(memory.Kept(kDocked)[0].placement, kMaximizedOnSecond);
    // The same monitors in another place are another arrangement.
    EXPECT_TRUE(memory.Kept({{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}}).empty());
}

TEST(PlacementMemoryTest, TheBoundsDropTheWindowAndTheArrangementSeenLongestAgo) {
    PlacementMemory memory(3, 2);
    for (std::uintptr_t window = 1; window <= 3; ++window) {
        memory.Keep(kDocked, window, kEditor, kOnSecond);
    }
    memory.Keep(kDocked, 1, kEditor, kOnSecond); // seen again: now the latest
    memory.Keep(kDocked, 4, kEditor, kOnSecond);
    EXPECT_EQ(Windows(memory.Kept(kDocked)), (std::vector<std::uintptr_t>{3, 1, 4}));

    const Arrangement third{{0, 0, 1280, 1024}};
    memory.Keep(kUndocked, 9, kEditor, kPiled);
    memory.Keep(kDocked, 4, kEditor, kOnSecond);
    memory.Keep(third, 9, kEditor, kPiled);
    EXPECT_TRUE(memory.Kept(kUndocked).empty());
    EXPECT_EQ(memory.Kept(kDocked).size(), 3u);
    EXPECT_EQ(memory.Kept(third).size(), 1u);
}

TEST(PlacementMemoryTest, OnlyWindowsThatStillExistUnfixedAndUnmovedGoBack) {
    struct Case {
        const char* name;
        std::optional<WindowNow> now;
        bool fixed;
        bool moved;
        StayReason reason;
    };
    const WindowNow piled{kEditor, kPiled};
    const Case cases[] = {
        {"piled by the system", piled, false, false, StayReason::None},
        {"restored from maximised in place", WindowNow{kEditor, kOnSecond}, false, false,
         StayReason::None},
        {"closed", std::nullopt, false, false, StayReason::Gone},
        {"handle of another program", WindowNow{{L"C:\\x\\other.exe", L"Notepad"}, kPiled}, false,
         false, StayReason::Gone},
        {"handle of another class", WindowNow{{kEditor.program, L"Edit"}, kPiled}, false, false,
         StayReason::Gone},
        {"a rule places it", piled, true, false, StayReason::PositionFixed},
        {"the user moved it", piled, false, true, StayReason::MovedByUser},
        {"where it was", WindowNow{kEditor, kMaximizedOnSecond}, false, false,
         StayReason::AlreadyThere},
    };
    for (const Case& c : cases) {
        const KeptPlacement kept{7, kEditor, kMaximizedOnSecond};
        const ReturnQuery query{
            .now = [&](std::uintptr_t window) { return window == 7 ? c.now : std::nullopt; },
            .positionFixed = [&](std::uintptr_t) { return c.fixed; },
            .movedByUser = [&](std::uintptr_t) { return c.moved; }};
        EXPECT_EQ(ReturnDecision(kept, query), c.reason) << c.name;
        const std::vector<ReturnMove> moves = PlanReturns({kept}, query);
        EXPECT_EQ(moves.size(), c.reason == StayReason::None ? 1u : 0u) << c.name;
    }
}

TEST(PlacementMemoryTest, ThePlanPutsBackEveryKeptWindowInTheOrderKept) {
    PlacementMemory memory;
    memory.Keep(kDocked, 3, kEditor, kMaximizedOnSecond);
    memory.Keep(kDocked, 1, kEditor, kOnSecond);
    memory.Keep(kDocked, 2, kEditor, kOnSecond);
    const std::set<std::uintptr_t> moved{2};
    const ReturnQuery query{
        .now =
            [](std::uintptr_t) {
                return std::optional<WindowNow>(WindowNow{kEditor, kPiled});
            },
        .positionFixed = [](std::uintptr_t) { return false; },
        .movedByUser = [&](std::uintptr_t window) { return moved.contains(window); }};
    EXPECT_EQ(PlanReturns(memory.Kept(kDocked), query),
              (std::vector<ReturnMove>{{3, kMaximizedOnSecond}, {1, kOnSecond}}));
}

} // namespace
} // namespace velmado::monitors
