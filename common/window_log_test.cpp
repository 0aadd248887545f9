#include "common/window_log.h"

#include <gtest/gtest.h>

namespace velmado::common {
namespace {

TEST(WindowLogTest, KeepsTheNumbersAndSkipsOtherLines) {
    EXPECT_EQ(
        ParseWindowLog({L"131072", L"", L"窓", L"-42", L"12ab", L" 77", L"$10", L"4294967296"}),
        (std::vector<std::int32_t>{131072, -42, 77, 16}));
}

TEST(WindowLogTest, OnlyALogOfTheCurrentBootIsAdopted) {
    constexpr std::uint64_t kMs = kFileTimeTicksPerMs;
    constexpr std::uint64_t kNow = 133'000'000'000'000'000ULL; // a day in 2022
    constexpr std::uint64_t kHourMs = 3'600'000;
    const struct {
        const char* what;
        std::uint64_t written, now, sinceBootMs;
        bool adopted;
    } cases[] = {
        {"written a minute ago, up for an hour", kNow - 60'000 * kMs, kNow, kHourMs, true},
        {"written at the boot itself", kNow - kHourMs * kMs, kNow, kHourMs, true},
        {"written a second before the boot", kNow - (kHourMs + 1000) * kMs, kNow, kHourMs, false},
        {"written yesterday, up for an hour", kNow - 24 * kHourMs * kMs, kNow, kHourMs, false},
        {"clock set back a minute since the write", kNow + 60'000 * kMs, kNow, kHourMs, true},
        {"write time a day ahead of the clock", kNow + 24 * kHourMs * kMs, kNow, kHourMs, false},
        {"no write time", 0, kNow, kHourMs, false},
        {"uptime longer than the clock has run", 5 * kMs, 10 * kMs, 1000, false},
        {"up for less than a millisecond", kNow, kNow, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WrittenSinceBoot(c.written, c.now, c.sinceBootMs), c.adopted) << c.what;
    }
}

} // namespace
} // namespace velmado::common
