// Feeds arbitrary bytes through the reader of the main form's keys in Config.ini: what it reads
// comes back the same from the file this program writes over it, on a system in either state.
#include "config/main_config.h"
#include "storage/fuzz/fuzz_input.h"

namespace {

using namespace velmado;
using storage::fuzz::Require;

config::SystemSnapshot System(bool on) {
    config::SystemSnapshot system;
    system.startButtonCaption = L"スタート";
    system.deskTopTextColor = on ? 0x00FFFFFF : 0;
    system.screenSaverActive = on;
    system.screenSaverFileExists = on;
    system.xMouse = {on, on, on ? 300u : 0u, on ? 0u : 200000u, on ? 3u : 0u};
    return system;
}

// A run without arguments, in whose data folder the files not ending in '*' exist.
config::RuleFileLookup Lookup() {
    config::RuleFileLookup lookup;
    lookup.dataFolder = L"C:\\Users\\利用者\\AppData\\Roaming\\Velmado\\";
    lookup.fileExists = [](const std::wstring& path) { return !path.ends_with(L'*'); };
    lookup.longPathName = [](const std::wstring& path) { return path; };
    return lookup;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const storage::IniDocument file =
        storage::fuzz::ParseIniFile(storage::fuzz::Bytes(data, size), storage::Encoding::Ansi);
    const config::RuleFileLookup lookup = Lookup();
    // The system's state follows the file's length, so that both meet every file's shape.
    const config::SystemSnapshot system = System(size % 2 == 1);
    const config::LoadedMainConfig read = config::ReadMainConfig(file, system, lookup);
    storage::IniDocument written = file;
    config::WriteMainConfig(read.config, lookup.argumentCount, read.ruleFile, written);
    const config::LoadedMainConfig again = config::ReadMainConfig(
        storage::fuzz::Reread(written, storage::Encoding::Ansi, storage::Encoding::Utf16LE), system,
        lookup);
    Require(again.config == read.config);
    Require(again.ruleFile == read.ruleFile);
    return 0;
}
