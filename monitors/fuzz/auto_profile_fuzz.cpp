// Feeds arbitrary bytes through the reader of AutoProfile.ini: every slot comes back the same from
// the file this program writes over it, and counts without a slot name no profile.
#include "monitors/profile.h"
#include "storage/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmado;
    using storage::fuzz::Require;
    constexpr storage::Encoding kAutoProfileEncoding = storage::Encoding::Utf16LE;
    storage::IniDocument ini =
        storage::fuzz::ParseIniFile(storage::fuzz::Bytes(data, size), kAutoProfileEncoding);
    monitors::AutoProfiles slots;
    for (int count = 1; count <= monitors::kAutoProfileSlots; ++count) {
        slots[static_cast<std::size_t>(count - 1)] = monitors::AutoProfileFor(ini, count);
    }
    for (const int count : {-1, 0, monitors::kAutoProfileSlots + 1}) {
        Require(monitors::AutoProfileFor(ini, count).empty());
    }
    monitors::WriteAutoProfiles(ini, slots);
    const storage::IniDocument reread =
        storage::fuzz::Reread(ini, kAutoProfileEncoding, kAutoProfileEncoding);
    for (int count = 1; count <= monitors::kAutoProfileSlots; ++count) {
        Require(monitors::AutoProfileFor(reread, count) ==
                slots[static_cast<std::size_t>(count - 1)]);
    }
    return 0;
}
