#pragma once
// The position history: for each program and window class, the last five distinct places from
// which a window of that kind was moved or sized by the user, newest first.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/geometry.h"

namespace velmado::commands {

inline constexpr std::size_t kHistoryMaxEntries = 100;
inline constexpr std::size_t kHistorySlots = 5;
// Four numbers per slot: left, top, width, height.
inline constexpr std::size_t kHistoryColumns = 4 * kHistorySlots;

struct HistoryEntry {
    std::wstring key; // HistoryKey of the program and class
    std::array<std::optional<common::XYWH>, kHistorySlots> slots; // slot 1 first
};

std::wstring HistoryKey(const std::wstring& program, const std::wstring& className);

class PositionHistory {
public:
    // Remembers a place of windows of that key as slot 1, unless one of slots 1 to 4 holds it
    // already. A new key goes to the top of the list; the list keeps its newest 100 keys.
    void Record(const std::wstring& key, const common::XYWH& rect);
    // The first entry of the key; null when there is none. The pointer lasts until the next change.
    const HistoryEntry* Find(const std::wstring& key) const;
    // Appends an entry read from the file, while there is room.
    void Append(HistoryEntry entry);
    const std::vector<HistoryEntry>& Entries() const { return entries_; }

private:
    std::vector<HistoryEntry> entries_;
};

// The history submenu's caption of slot 1..5: "(left,top) - (width,height)(&slot)".
std::wstring HistoryItemCaption(std::size_t slot, const common::XYWH& rect);

// The place a history slot 1..5 offers to a window that lies at `current`: nothing for an empty
// slot, an unknown slot, or the place where the window is already.
std::optional<common::XYWH> HistoryPlace(const HistoryEntry& entry, std::size_t slot,
                                         const common::XYWH& current);

// The file form of the slots: 20 decimal numbers, an empty slot as four "-1".
std::array<std::wstring, kHistoryColumns> HistoryColumns(const HistoryEntry& entry);
// Back from the file form; a slot whose height is -1, or with a value that is no number, is empty.
HistoryEntry HistoryEntryFromColumns(std::wstring key,
                                     const std::array<std::wstring, kHistoryColumns>& columns);

} // namespace velmado::commands
