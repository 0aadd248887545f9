// Feeds arbitrary bytes through the reader of MinimizeTray.ini: the list comes back the same from
// the file this program writes, keeps to its limit, and the menu's check adds and removes the
// window's entry.
#include "commands/min_tray_list.h"
#include "storage/fuzz/fuzz_input.h"

#include <algorithm>

namespace {

using namespace velmado;
using storage::fuzz::Require;

std::ptrdiff_t CountOf(const commands::MinTrayList& list, const std::wstring& program) {
    return std::count_if(list.Entries().begin(), list.Entries().end(),
                         [&](const commands::MinTrayEntry& e) { return e.program == program; });
}

// The window of the first entry, its program and class split at the entry's last comma, has its
// check taken away and put back.
void CheckToggle(commands::MinTrayList& list) {
    const std::wstring entry = list.Entries().front().program;
    const std::size_t comma = entry.rfind(L',');
    if (comma == std::wstring::npos || entry.substr(comma + 1) == L"TApplication") {
        return;
    }
    const std::wstring program = entry.substr(0, comma);
    const std::wstring className = entry.substr(comma + 1);
    const commands::ClassExists none = [](const std::wstring&) { return false; };
    const std::ptrdiff_t before = CountOf(list, entry);
    list.Toggle(false, program, className, none);
    Require(CountOf(list, entry) == before - 1);
    list.Toggle(true, program, className, none);
    Require(list.Func_MinTrayIndex(program, className, none) >= 0);
    Require(list.Entries().size() <= commands::MinTrayList::kMaxEntries);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    commands::MinTrayList list;
    list.Load(
        storage::fuzz::ParseIniFile(storage::fuzz::Bytes(data, size), storage::Encoding::Ansi));
    Require(list.Entries().size() <= commands::MinTrayList::kMaxEntries);
    commands::MinTrayList reread;
    reread.Load(
        storage::fuzz::Reread(list.Save(), storage::Encoding::Ansi, storage::Encoding::Utf16LE));
    Require(reread.Entries() == list.Entries());
    if (!list.Entries().empty()) {
        CheckToggle(list);
    }
    return 0;
}
