// Feeds arbitrary bytes through the reader of the hidden, topmost and translucent windows' logs:
// whatever handles a damaged log names come back the same from the log this program writes.
#include "common/window_log.h"
#include "storage/fuzz/fuzz_input.h"

#include <cstring>
#include <string>

namespace {

using namespace velmado;
using storage::fuzz::Require;

void CheckLog(std::string_view bytes) {
    const std::vector<std::wstring> lines =
        storage::fuzz::ParseListFile(bytes, storage::Encoding::Ansi);
    const std::vector<std::int32_t> windows = common::ParseWindowLog(lines);

    std::vector<std::wstring> written;
    for (const std::int32_t window : windows) {
        // A handle is written as its pointer-sized value, sign-extended.
        written.push_back(std::to_wstring(static_cast<std::int64_t>(window)));
    }
    const storage::Latin1CodePage ansi;
    const std::string saved =
        storage::EncodeText(storage::JoinLines(written), storage::Encoding::Ansi, ansi);
    Require(common::ParseWindowLog(storage::fuzz::ParseListFile(saved, storage::Encoding::Ansi)) ==
            windows);
}

// The log's write time, which anyone can set, against the clock: never this boot's without a
// write time, before the boot, or well after now. The clock and the time since boot are the
// system's, within their real ranges.
void CheckBootTime(std::string_view bytes) {
    std::uint64_t times[3] = {};
    if (bytes.size() < sizeof(times)) {
        return;
    }
    std::memcpy(times, bytes.data(), sizeof(times));
    const std::uint64_t written = times[0];
    const std::uint64_t now = times[1] >> 2;
    const std::uint64_t sinceBootMs = times[2] >> 24;
    if (!common::WrittenSinceBoot(written, now, sinceBootMs)) {
        return;
    }
    Require(written != 0);
    Require(written >= now - sinceBootMs * common::kFileTimeTicksPerMs);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = storage::fuzz::Bytes(data, size);
    CheckLog(bytes);
    CheckBootTime(bytes);
    return 0;
}
