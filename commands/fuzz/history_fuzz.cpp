// Feeds arbitrary entries, as History.xml's value texts give them, through the position history:
// an entry read comes back the same from the columns this program writes, the list keeps to its
// limit, and a place just recorded for a key is among its newest slots.
#include "commands/position_history.h"
#include "storage/fuzz/fuzz_input.h"
#include "storage/xml_values.h"

#include <algorithm>

namespace {

using namespace velmado;
using storage::fuzz::Require;

// The key, then the columns: the values of one entry's node.
constexpr std::size_t kValuesPerEntry = 1 + commands::kHistoryColumns;

commands::HistoryEntry ReadEntry(const std::vector<std::wstring>& values, std::size_t first) {
    std::array<std::wstring, commands::kHistoryColumns> columns;
    for (std::size_t j = 0; j < columns.size(); ++j) {
        columns[j] = storage::UnescapeXmlValue(values[first + 1 + j]);
    }
    return commands::HistoryEntryFromColumns(storage::UnescapeXmlValue(values[first]), columns);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::wstring> values =
        storage::fuzz::ParseListFile(storage::fuzz::Bytes(data, size), storage::Encoding::Utf8);
    // A short file's missing values read as empty.
    values.resize(std::max(values.size(), kValuesPerEntry));

    commands::PositionHistory history;
    for (std::size_t first = 0; first + kValuesPerEntry <= values.size();
         first += kValuesPerEntry) {
        const commands::HistoryEntry entry = ReadEntry(values, first);
        const commands::HistoryEntry written =
            commands::HistoryEntryFromColumns(entry.key, commands::HistoryColumns(entry));
        Require(written.slots == entry.slots);
        history.Append(entry);
    }
    Require(history.Entries().size() <= commands::kHistoryMaxEntries);

    // Each slot read is offered to a window elsewhere, and recorded again as the newest place.
    const std::vector<commands::HistoryEntry> read = history.Entries();
    for (const commands::HistoryEntry& entry : read) {
        for (std::size_t slot = 1; slot <= commands::kHistorySlots; ++slot) {
            const auto& place = entry.slots[slot - 1];
            if (!place) {
                continue;
            }
            Require(!commands::HistoryPlace(entry, slot, *place));
            history.Record(entry.key, *place);
            const commands::HistoryEntry* found = history.Find(entry.key);
            // Slot 1, or one of the four newest slots that held it already.
            Require(found != nullptr);
            Require(std::find(found->slots.begin(), found->slots.end() - 1, place) !=
                    found->slots.end() - 1);
            Require(history.Entries().size() <= commands::kHistoryMaxEntries);
        }
    }
    return 0;
}
