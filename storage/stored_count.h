#pragma once
// The length of a list as its file states it. A damaged or hostile count must not drive a loop
// beyond what the list can hold, nor below zero.
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace velmado::storage {

constexpr std::size_t StoredCount(std::int64_t stated, std::size_t limit) {
    return stated <= 0 ? 0 : std::min(static_cast<std::size_t>(stated), limit);
}

} // namespace velmado::storage
