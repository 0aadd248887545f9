// Feeds arbitrary bytes through the reader of Icon.ini: the icon set of the screen's section (here
// the file's first) comes back the same from the file this program writes over it, the other
// sections keep theirs, and no set is longer than its limit.
#include "desktop/desktop_icons.h"
#include "storage/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmado;
    using storage::fuzz::Require;
    storage::IniDocument ini =
        storage::fuzz::ParseIniFile(storage::fuzz::Bytes(data, size), storage::Encoding::Ansi);
    const std::vector<std::wstring> sections = ini.Sections();
    if (sections.empty()) {
        return 0;
    }
    const std::wstring& screen = sections.front();
    const std::vector<desktop::DesktopIcon> icons = desktop::ReadIconSet(ini, screen);
    Require(icons.size() <= desktop::kMaxDesktopIcons);
    if (icons.size() > storage::fuzz::kLongestRoundTrip) {
        return 0;
    }
    const std::wstring other = sections.size() > 1 ? sections[1] : std::wstring();
    const std::vector<desktop::DesktopIcon> kept = desktop::ReadIconSet(ini, other);

    desktop::WriteIconSet(ini, screen, icons);
    const storage::IniDocument reread = storage::fuzz::Reread(ini, storage::Encoding::Ansi);
    Require(desktop::ReadIconSet(reread, screen) == icons);
    if (!other.empty() && kept.size() <= storage::fuzz::kLongestRoundTrip) {
        Require(desktop::ReadIconSet(reread, other) == kept);
    }
    return 0;
}
