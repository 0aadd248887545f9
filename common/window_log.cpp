#include "common/window_log.h"

#include "common/text.h"

namespace velmado::common {

namespace {

// A clock set back after the log was written (time service, a user) may put its write time ahead
// of now; within this much that is still taken as this boot's log.
constexpr std::uint64_t kClockSetBackMs = 10ULL * 60 * 1000;

} // namespace

std::vector<std::int32_t> ParseWindowLog(const std::vector<std::wstring>& lines) {
    std::vector<std::int32_t> windows;
    for (const std::wstring& line : lines) {
        if (const auto value = TryStrToInt(line)) {
            windows.push_back(*value);
        }
    }
    return windows;
}

bool WrittenSinceBoot(std::uint64_t written, std::uint64_t now, std::uint64_t sinceBootMs) {
    const std::uint64_t sinceBoot = sinceBootMs * kFileTimeTicksPerMs;
    if (written == 0 || sinceBoot > now) {
        return false;
    }
    const std::uint64_t boot = now - sinceBoot;
    return written >= boot && written <= now + kClockSetBackMs * kFileTimeTicksPerMs;
}

} // namespace velmado::common
