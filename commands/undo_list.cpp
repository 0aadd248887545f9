#include "commands/undo_list.h"

#include <algorithm>

namespace velmado::commands {

const UndoEntry* UndoList::Find(std::intptr_t window) const {
    const auto it = std::find_if(entries_.rbegin(), entries_.rend(),
                                 [window](const UndoEntry& e) { return e.window == window; });
    return it == entries_.rend() ? nullptr : &*it;
}

void UndoList::Record(UndoEntry entry) {
    Take(entry.window);
    entries_.push_back(std::move(entry));
}

std::optional<UndoEntry> UndoList::Take(std::intptr_t window) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [window](const UndoEntry& e) { return e.window == window; });
    if (it == entries_.end()) {
        return std::nullopt;
    }
    UndoEntry taken = std::move(*it);
    entries_.erase(it);
    return taken;
}

void UndoList::RemoveIf(const std::function<bool(std::intptr_t window)>& gone) {
    std::erase_if(entries_, [&gone](const UndoEntry& e) { return gone(e.window); });
}

common::XYWH UndoRectangle(const UndoEntry& entry, const common::XYWH& current) {
    switch (entry.kind) {
    case UndoKind::PositionAndSize:
        return entry.rect;
    case UndoKind::Position:
        return {entry.rect.left, entry.rect.top, current.width, current.height};
    case UndoKind::Size:
        return {current.left, current.top, entry.rect.width, entry.rect.height};
    }
    return current;
}

} // namespace velmado::commands
