#include "app/pass_record.h"

namespace velmado::app {

LRESULT PassRecord::Answer(WPARAM which, int reinitializations) const {
    switch (static_cast<JournalEntry>(which)) {
    case JournalEntry::Passes:
        return passes_;
    case JournalEntry::Ticks:
        return ticks_;
    case JournalEntry::LastPassCount:
        return static_cast<LRESULT>(lastPassWindows_.size());
    case JournalEntry::MoveSizeStarts:
        return moveSizeStarts_;
    case JournalEntry::Reinitializations:
        return reinitializations;
    default:
        break;
    }
    const std::size_t index = which - static_cast<WPARAM>(JournalEntry::LastPassWindow);
    return index < lastPassWindows_.size() ? reinterpret_cast<LRESULT>(lastPassWindows_[index]) : 0;
}

} // namespace velmado::app
