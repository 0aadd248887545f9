#pragma once
// The pass journal: a registered message the main form answers with what its main timer and
// window passes did, for tests and diagnostics. wParam names the entry.
#include <cstdint>

namespace velmado::app {

inline constexpr wchar_t kPassJournalMessage[] = L"Velmado.PassJournal";

enum class JournalEntry : std::uintptr_t {
    Passes = 0,         // window passes run
    Ticks = 1,          // main-timer ticks
    LastPassCount = 2,  // windows the last pass handed on
    MoveSizeStarts = 3, // starts of interactive moves and resizes seen
    LastPassWindow = 4  // + i: the i-th of them
};

} // namespace velmado::app
