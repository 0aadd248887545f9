// Feeds arbitrary entries, as Dialog.xml's value texts give them, through the dialog list: it never
// holds more than its limit, and a rectangle just remembered for a program and layout is the one
// found for them afterwards.
#include "common/text.h"
#include "rules/dialog_list.h"
#include "storage/fuzz/fuzz_input.h"
#include "storage/xml_values.h"

#include <optional>

namespace {

using namespace velmado;
using storage::fuzz::Require;

// Program, layout, left, top, width, height: the values of one entry's node.
constexpr std::size_t kValuesPerEntry = 6;

struct Read {
    rules::DialogEntry entry;
    bool complete = false; // every value there, as the file's reader takes an entry
};

Read ReadEntry(const std::vector<std::wstring>& values, std::size_t first) {
    Read read;
    read.entry.program = storage::UnescapeXmlValue(values[first]);
    read.entry.workArea = storage::UnescapeXmlValue(values[first + 1]);
    std::optional<std::int32_t> numbers[4];
    for (std::size_t k = 0; k < 4; ++k) {
        numbers[k] = common::TryStrToInt(values[first + 2 + k]);
    }
    read.complete =
        !read.entry.program.empty() && numbers[0] && numbers[1] && numbers[2] && numbers[3];
    if (read.complete) {
        read.entry.rect = {*numbers[0], *numbers[1], *numbers[2], *numbers[3]};
        read.entry.remembered = true;
    }
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::wstring> values =
        storage::fuzz::ParseListFile(storage::fuzz::Bytes(data, size), storage::Encoding::Utf8);
    std::vector<rules::DialogEntry> entries;
    for (std::size_t first = 0; first + kValuesPerEntry <= values.size();
         first += kValuesPerEntry) {
        const Read read = ReadEntry(values, first);
        if (read.complete) {
            entries.push_back(read.entry);
        }
    }

    rules::DialogList list;
    for (const rules::DialogEntry& entry : entries) {
        if (!list.Append(entry)) {
            break;
        }
    }
    Require(list.Entries().size() <= rules::kDialogListMax);

    // The same entries seen again as live file dialogs in front, one after the other.
    std::intptr_t handle = 0;
    for (const rules::DialogEntry& entry : entries) {
        list.Remember(entry.program, entry.workArea, entry.rect, ++handle);
        Require(list.Entries().size() <= rules::kDialogListMax);
        const rules::DialogEntry* found = list.FindRemembered(entry.program, entry.workArea);
        Require(found != nullptr && found->rect == entry.rect && found->handle == handle);
    }
    list.ForgetClosed([](std::intptr_t window) { return window % 2 == 0; });
    list.KeepRemembered();
    for (const rules::DialogEntry& entry : list.Entries()) {
        Require(entry.remembered && entry.handle % 2 == 0);
    }
    return 0;
}
