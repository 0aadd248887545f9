// Feeds arbitrary bytes through the reader of profiles (".pwm"): the profile read for the most
// monitors comes back the same from the file this program writes over it.
#include "monitors/profile.h"
#include "storage/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmado;
    constexpr storage::Encoding kProfileEncoding = storage::Encoding::Utf16LE;
    constexpr int kMostMonitors = 10;
    storage::IniDocument ini =
        storage::fuzz::ParseIniFile(storage::fuzz::Bytes(data, size), kProfileEncoding);
    const monitors::Profile profile = monitors::ReadProfile(ini, kMostMonitors);
    storage::fuzz::Require(profile.workAreas.size() == kMostMonitors);
    monitors::WriteProfile(ini, profile.ruleFile, profile.workAreas);
    const storage::IniDocument reread =
        storage::fuzz::Reread(ini, kProfileEncoding, kProfileEncoding);
    const monitors::Profile again = monitors::ReadProfile(reread, kMostMonitors);
    storage::fuzz::Require(again.ruleFile == profile.ruleFile);
    storage::fuzz::Require(again.workAreas == profile.workAreas);
    return 0;
}
