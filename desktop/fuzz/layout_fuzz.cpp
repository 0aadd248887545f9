// Feeds arbitrary bytes through the reader of window layouts (".win"): the layout comes back the
// same from the file this program writes.
#include "desktop/window_layout.h"
#include "storage/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmado;
    constexpr storage::Encoding kLayoutEncoding = storage::Encoding::Utf16LE;
    const std::vector<desktop::LayoutEntry> layout = desktop::ReadLayout(
        storage::fuzz::ParseIniFile(storage::fuzz::Bytes(data, size), kLayoutEncoding));
    storage::IniDocument written;
    desktop::WriteLayout(written, layout);
    storage::fuzz::Require(desktop::ReadLayout(storage::fuzz::Reread(written, kLayoutEncoding,
                                                                     kLayoutEncoding)) == layout);
    return 0;
}
