#pragma once
// The logs of windows this program changed (hidden, topmost, translucent): one decimal handle per
// line, kept so that a run that did not end normally can be undone. A log only names this log-on's
// windows while it was written after the current boot; later the handles may belong to others.
#include <cstdint>
#include <string>
#include <vector>

namespace velmado::common {

// The handles of a log's lines; a line that is not a number is skipped.
std::vector<std::int32_t> ParseWindowLog(const std::vector<std::wstring>& lines);

// Times in the system's file-time unit: 100 ns since 1601, UTC.
inline constexpr std::uint64_t kFileTimeTicksPerMs = 10'000;

// True when a log last written at `written` comes from the current boot, given the time `now` and
// the time since boot. When the clock does not allow a sure answer (no write time, a boot before
// the clock's start, a write time far in the future) the answer is no: adopting a stranger's
// handle would act on another program's window.
bool WrittenSinceBoot(std::uint64_t written, std::uint64_t now, std::uint64_t sinceBootMs);

} // namespace velmado::common
