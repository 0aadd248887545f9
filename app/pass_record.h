#pragma once
// What the main timer and the window passes did, kept for the pass journal's answers.
#include <windows.h>

#include <vector>

#include "app/pass_journal.h"

namespace velmado::app {

class PassRecord {
public:
    PassRecord() : message_(RegisterWindowMessageW(kPassJournalMessage)) {}

    // True for the journal's registered message.
    bool IsJournalMessage(UINT message) const { return message_ != 0 && message == message_; }

    void Tick() { ++ticks_; }
    void MoveSizeStarted() { ++moveSizeStarts_; }
    // A pass starts: it hands on its own windows.
    void PassStarted() {
        ++passes_;
        lastPassWindows_.clear();
    }
    void HandedOn(HWND window) { lastPassWindows_.push_back(window); }

    // The journal's answer for entry `which`; the re-initializations are counted elsewhere.
    LRESULT Answer(WPARAM which, int reinitializations) const;

private:
    UINT message_ = 0;
    int passes_ = 0;
    int ticks_ = 0;
    int moveSizeStarts_ = 0;
    std::vector<HWND> lastPassWindows_;
};

} // namespace velmado::app
