#include "rules/dialog_list.h"

#include <algorithm>

#include "common/text.h"

namespace velmado::rules {

const DialogEntry* DialogList::FindHandle(std::intptr_t handle) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const DialogEntry& e) { return e.handle == handle; });
    return found != entries_.end() ? &*found : nullptr;
}

const DialogEntry* DialogList::FindRemembered(const std::wstring& program,
                                              const std::wstring& workArea) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const DialogEntry& e) {
        return e.remembered && e.workArea == workArea &&
               common::EqualIgnoringAsciiCase(e.program, program);
    });
    return found != entries_.end() ? &*found : nullptr;
}

void DialogList::Record(DialogEntry entry) {
    if (entries_.size() >= kDialogListMax) {
        entries_.erase(entries_.begin(), entries_.end() - (kDialogListMax - 1));
    }
    entries_.push_back(std::move(entry));
}

void DialogList::Remember(const std::wstring& program, const std::wstring& workArea,
                          const common::XYWH& rect, std::intptr_t handle) {
    // Other live dialogs of the program keep their entries: dropping them would treat them as new
    // in the next pass and centre them again. The program is compared as it is found, so that an
    // older rectangle under another letter case is not found in place of the new one.
    std::erase_if(entries_, [&](const DialogEntry& e) {
        return e.handle == handle || (e.remembered && e.workArea == workArea &&
                                      common::EqualIgnoringAsciiCase(e.program, program));
    });
    Record({program, workArea, rect, true, handle});
}

void DialogList::ForgetClosed(const std::function<bool(std::intptr_t)>& exists) {
    for (auto it = entries_.end(); it != entries_.begin();) {
        --it;
        if (it->handle == 0 || exists(it->handle)) {
            continue;
        }
        if (it->remembered) {
            it->handle = 0;
        } else {
            it = entries_.erase(it);
        }
    }
}

void DialogList::KeepRemembered() {
    std::erase_if(entries_, [](const DialogEntry& e) { return !e.remembered; });
}

bool DialogList::Append(DialogEntry entry) {
    if (entries_.size() >= kDialogListMax) {
        return false;
    }
    entries_.push_back(std::move(entry));
    return true;
}

bool IsDialogRectSet(const common::XYWH& rect) {
    return rect.width > 0 && rect.height > 0;
}

} // namespace velmado::rules
