#pragma once
// The pass journal: a registered message the main form answers with what its main timer and
// window passes did, for tests and diagnostics. wParam names the entry.
#include <cstdint>

namespace velmado::app {

inline constexpr wchar_t kPassJournalMessage[] = L"Velmado.PassJournal";

enum class JournalEntry : std::uintptr_t {
    Passes = 0,            // window passes run
    Ticks = 1,             // main-timer ticks
    LastPassCount = 2,     // windows the last pass handed on
    MoveSizeStarts = 3,    // starts of interactive moves and resizes seen
    Reinitializations = 4, // runs of the re-initialization after a display change and the like
    LastPassWindow = 5     // + i: the i-th window the last pass handed on
};

} // namespace velmado::app
