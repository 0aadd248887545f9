#include "commands/position_history.h"

#include <algorithm>

#include "common/text.h"

namespace velmado::commands {

namespace {

constexpr int kEmptyValue = -1;

} // namespace

std::wstring HistoryKey(const std::wstring& program, const std::wstring& className) {
    return program + L"," + className;
}

void PositionHistory::Record(const std::wstring& key, const common::XYWH& rect) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&key](const HistoryEntry& e) { return e.key == key; });
    if (it == entries_.end()) {
        HistoryEntry entry{key, {}};
        entry.slots[0] = rect;
        entries_.insert(entries_.begin(), std::move(entry));
    } else {
        auto& slots = it->slots;
        // The oldest slot does not count: a place it holds comes back as the newest.
        if (std::find(slots.begin(), slots.end() - 1, rect) != slots.end() - 1) {
            return;
        }
        std::shift_right(slots.begin(), slots.end(), 1);
        slots[0] = rect;
    }
    if (entries_.size() > kHistoryMaxEntries) {
        entries_.resize(kHistoryMaxEntries);
    }
}

const HistoryEntry* PositionHistory::Find(const std::wstring& key) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&key](const HistoryEntry& e) { return e.key == key; });
    return it == entries_.end() ? nullptr : &*it;
}

void PositionHistory::Append(HistoryEntry entry) {
    if (entries_.size() < kHistoryMaxEntries) {
        entries_.push_back(std::move(entry));
    }
}

std::wstring HistoryItemCaption(std::size_t slot, const common::XYWH& rect) {
    return L"(" + std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L") - (" +
           std::to_wstring(rect.width) + L"," + std::to_wstring(rect.height) + L")(&" +
           std::to_wstring(slot) + L")";
}

std::optional<common::XYWH> HistoryPlace(const HistoryEntry& entry, std::size_t slot,
                                         const common::XYWH& current) {
    if (slot < 1 || slot > kHistorySlots) {
        return std::nullopt;
    }
    const std::optional<common::XYWH>& place = entry.slots[slot - 1];
    if (!place || *place == current) {
        return std::nullopt;
    }
    return place;
}

std::array<std::wstring, kHistoryColumns> HistoryColumns(const HistoryEntry& entry) {
    std::array<std::wstring, kHistoryColumns> columns;
    for (std::size_t k = 0; k < kHistorySlots; ++k) {
        const std::optional<common::XYWH>& slot = entry.slots[k];
        const int values[] = {slot ? slot->left : kEmptyValue, slot ? slot->top : kEmptyValue,
                              slot ? slot->width : kEmptyValue, slot ? slot->height : kEmptyValue};
        for (std::size_t v = 0; v < 4; ++v) {
            columns[4 * k + v] = std::to_wstring(values[v]);
        }
    }
    return columns;
}

HistoryEntry HistoryEntryFromColumns(std::wstring key,
                                     const std::array<std::wstring, kHistoryColumns>& columns) {
    HistoryEntry entry{std::move(key), {}};
    for (std::size_t k = 0; k < kHistorySlots; ++k) {
        std::optional<std::int32_t> values[4];
        for (std::size_t v = 0; v < 4; ++v) {
            values[v] = common::TryStrToInt(columns[4 * k + v]);
        }
        const bool numbers = std::all_of(std::begin(values), std::end(values),
                                         [](const auto& value) { return value.has_value(); });
        if (numbers && *values[3] != kEmptyValue) {
            entry.slots[k] = common::XYWH{*values[0], *values[1], *values[2], *values[3]};
        }
    }
    return entry;
}

} // namespace velmado::commands
