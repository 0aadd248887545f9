#include "commands/position_history.h"

#include <gtest/gtest.h>

namespace velmado::commands {
namespace {

using common::XYWH;

std::vector<std::optional<XYWH>> Slots(const PositionHistory& history, const std::wstring& key) {
    const HistoryEntry* entry = history.Find(key);
    if (entry == nullptr) {
        return {};
    }
    return {entry->slots.begin(), entry->slots.end()};
}

TEST(PositionHistoryTest, KeepsFiveDistinctPlacesNewestFirst) {
    PositionHistory history;
    const std::wstring key = HistoryKey(L"C:\\Tools\\edit.exe", L"EditWindow");
    EXPECT_EQ(key, L"C:\\Tools\\edit.exe,EditWindow");
    history.Record(key, {10, 10, 300, 200});
    history.Record(key, {10, 10, 300, 200}); // moved twice from the same place
    EXPECT_EQ(Slots(history, key),
              (std::vector<std::optional<XYWH>>{XYWH{10, 10, 300, 200}, {}, {}, {}, {}}));
    for (int i = 1; i <= 5; ++i) {
        history.Record(key, {10 * i, 20, 300, 200});
    }
    // Six places: the first one dropped out.
    EXPECT_EQ(Slots(history, key),
              (std::vector<std::optional<XYWH>>{XYWH{50, 20, 300, 200}, XYWH{40, 20, 300, 200},
                                                XYWH{30, 20, 300, 200}, XYWH{20, 20, 300, 200},
                                                XYWH{10, 20, 300, 200}}));
    // A place in slots 1 to 4 changes nothing; the one in slot 5 comes back as the newest.
    history.Record(key, {20, 20, 300, 200});
    EXPECT_EQ(Slots(history, key)[0], (XYWH{50, 20, 300, 200}));
    history.Record(key, {10, 20, 300, 200});
    EXPECT_EQ(Slots(history, key)[0], (XYWH{10, 20, 300, 200}));
    EXPECT_EQ(Slots(history, key)[4], (XYWH{20, 20, 300, 200}));
}

TEST(PositionHistoryTest, NewKeysGoOnTopAndOnlyTheNewestHundredStay) {
    PositionHistory history;
    for (int i = 0; i < 101; ++i) {
        history.Record(HistoryKey(L"p" + std::to_wstring(i) + L".exe", L"C"), {i, 0, 10, 10});
    }
    ASSERT_EQ(history.Entries().size(), kHistoryMaxEntries);
    EXPECT_EQ(history.Entries().front().key, L"p100.exe,C");
    EXPECT_EQ(history.Find(L"p0.exe,C"), nullptr);
    // An entry that exists keeps its place.
    history.Record(L"p50.exe,C", {1, 1, 10, 10});
    EXPECT_EQ(history.Entries()[50].key, L"p50.exe,C");
    // Loading does not go beyond the limit either.
    history.Append({L"more.exe,C", {}});
    EXPECT_EQ(history.Find(L"more.exe,C"), nullptr);
}

TEST(PositionHistoryTest, CaptionsAndPlacesOfTheSubmenu) {
    HistoryEntry entry{L"k", {}};
    entry.slots[0] = XYWH{-8, 20, 640, 480};
    entry.slots[2] = XYWH{100, 100, 300, 200};
    EXPECT_EQ(HistoryItemCaption(1, *entry.slots[0]), L"(-8,20) - (640,480)(&1)");
    EXPECT_EQ(HistoryPlace(entry, 1, {0, 0, 10, 10}), entry.slots[0]);
    EXPECT_EQ(HistoryPlace(entry, 2, {0, 0, 10, 10}), std::nullopt) << "an empty slot";
    EXPECT_EQ(HistoryPlace(entry, 3, {100, 100, 300, 200}), std::nullopt) << "already there";
    EXPECT_EQ(HistoryPlace(entry, 0, {0, 0, 10, 10}), std::nullopt);
    EXPECT_EQ(HistoryPlace(entry, 6, {0, 0, 10, 10}), std::nullopt);
}

TEST(PositionHistoryTest, FileColumnsRoundTripAndDamagedSlotsReadAsEmpty) {
    HistoryEntry entry{L"C:\\a.exe,Cls", {}};
    entry.slots[0] = XYWH{-5, 7, 800, 600};
    entry.slots[3] = XYWH{0, 0, 1, 1};
    const auto columns = HistoryColumns(entry);
    EXPECT_EQ(columns[0], L"-5");
    EXPECT_EQ(columns[3], L"600");
    EXPECT_EQ(columns[4], L"-1");
    const HistoryEntry back = HistoryEntryFromColumns(entry.key, columns);
    EXPECT_EQ(back.key, entry.key);
    EXPECT_EQ(back.slots, entry.slots);

    auto damaged = columns;
    damaged[1] = L"seven"; // slot 1
    damaged[15] = L"";     // slot 4
    const HistoryEntry read = HistoryEntryFromColumns(entry.key, damaged);
    EXPECT_FALSE(read.slots[0].has_value());
    EXPECT_FALSE(read.slots[3].has_value());
}

} // namespace
} // namespace velmado::commands
