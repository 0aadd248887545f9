#include "app/taskbar_grace.h"

#include <gtest/gtest.h>

namespace velmado::app {
namespace {

using std::chrono::seconds;

TEST(TaskbarGrace, EndsAfterAWholeMinuteWithoutTheTaskbarAndStartsAfreshWhenItReturns) {
    const TaskbarGrace::Clock::time_point start{};
    const struct {
        int second;
        bool present;
        bool expired;
    } ticks[] = {
        {0, true, false},   {10, false, false}, {69, false, false},  // missing since 10 s
        {70, false, true},  {71, false, true},                       // a minute has passed
        {72, true, false},  {80, false, false}, {139, false, false}, // back: the wait restarts
        {140, false, true},
    };
    TaskbarGrace grace;
    for (const auto& tick : ticks) {
        EXPECT_EQ(grace.Expired(tick.present, start + seconds(tick.second)), tick.expired)
            << tick.second << " s";
    }
}

} // namespace
} // namespace velmado::app
