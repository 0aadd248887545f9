#pragma once
// The taskbar is gone while Explorer restarts; missing for a whole minute, it is gone for good and
// the program ends through its normal close. A taskbar back in time starts the wait afresh.
#include <chrono>
#include <optional>

namespace velmado::app {

class TaskbarGrace {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kGrace = std::chrono::seconds(60);

    // Called on every tick: true once the taskbar has been missing for the whole grace.
    bool Expired(bool taskbarPresent, Clock::time_point now);

private:
    std::optional<Clock::time_point> missingSince_;
};

} // namespace velmado::app
