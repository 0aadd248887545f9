// Feeds arbitrary bytes through the reader of the direct editor's settings in Config.ini: they
// come back the same from the file this program writes over them.
#include "direct/direct_editor.h"
#include "storage/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmado;
    storage::IniDocument ini =
        storage::fuzz::ParseIniFile(storage::fuzz::Bytes(data, size), storage::Encoding::Ansi);
    const direct::DirectSettings settings = direct::ReadDirectSettings(ini);
    direct::WriteDirectSettings(settings, ini);
    storage::fuzz::Require(
        direct::ReadDirectSettings(storage::fuzz::Reread(ini, storage::Encoding::Ansi,
                                                         storage::Encoding::Utf16LE)) == settings);
    return 0;
}
