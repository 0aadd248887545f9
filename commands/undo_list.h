#pragma once
// The undo list of the placement commands: for each window, where it was before the last one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/placement_commands.h"
#include "common/geometry.h"

namespace velmado::commands {

struct UndoEntry {
    std::wstring command; // the caption of the command that made the entry, e.g. "左1/2(&3)"
    std::wstring program;
    std::wstring caption;
    std::wstring className;
    common::XYWH rect;      // before the command
    bool maximized = false; // before the command
    UndoKind kind = UndoKind::PositionAndSize;
    std::intptr_t window = 0; // the handle's value
};

// At most one entry per window, newest last.
class UndoList {
public:
    // The window's entry; null when it has none. The pointer lasts until the next change.
    const UndoEntry* Find(std::intptr_t window) const;
    // Replaces the window's entry by this one, as the newest.
    void Record(UndoEntry entry);
    // Removes the window's entry and hands it over; an undo is done once.
    std::optional<UndoEntry> Take(std::intptr_t window);
    // Drops the entries whose windows are gone.
    void RemoveIf(const std::function<bool(std::intptr_t window)>& gone);
    const std::vector<UndoEntry>& Entries() const { return entries_; }

private:
    std::vector<UndoEntry> entries_;
};

// Where an undo puts a window that lies at `current` now: back in place, back to its size, or
// both, as the command's kind says.
common::XYWH UndoRectangle(const UndoEntry& entry, const common::XYWH& current);

} // namespace velmado::commands
