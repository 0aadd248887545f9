#pragma once
// The dialogs seen by the dialog placement: every live "#32770" dialog it has treated, and the
// file-dialog rectangles it remembers per program and monitor layout (the desktop key). The list
// holds at most 100 entries, oldest first; the remembered ones are kept in Dialog.xml.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/geometry.h"

namespace velmado::rules {

inline constexpr std::size_t kDialogListMax = 100;

struct DialogEntry {
    std::wstring program;
    std::wstring workArea; // the desktop key of the layout the entry belongs to
    common::XYWH rect;
    bool remembered = false;  // a file dialog's rectangle for this program and layout
    std::intptr_t handle = 0; // the live dialog the entry belongs to; 0 once it has closed
    bool operator==(const DialogEntry&) const = default;
};

class DialogList {
public:
    const std::vector<DialogEntry>& Entries() const { return entries_; }

    // The entry of a live dialog; null when it has none. Pointers last until the next change.
    const DialogEntry* FindHandle(std::intptr_t handle) const;
    // The first remembered rectangle of the program (letter case ignored) on that layout.
    const DialogEntry* FindRemembered(const std::wstring& program,
                                      const std::wstring& workArea) const;

    // Appends an entry, the oldest going first when the list is full.
    void Record(DialogEntry entry);
    // The rectangle of a file dialog in front becomes the program's remembered one on that
    // layout: the program's earlier remembered rectangle there and the dialog's own entry give
    // way to it.
    void Remember(const std::wstring& program, const std::wstring& workArea,
                  const common::XYWH& rect, std::intptr_t handle);
    // A dialog that has closed: its merely seen entry goes, its remembered one stays without it.
    void ForgetClosed(const std::function<bool(std::intptr_t)>& exists);
    // Only the remembered entries stay (before they are written out); live dialogs that were
    // merely seen count as new again afterwards.
    void KeepRemembered();
    // Appends an entry read from the file while there is room; false when it was full.
    bool Append(DialogEntry entry);

private:
    std::vector<DialogEntry> entries_;
};

// Whether a remembered rectangle can be applied: unset values (-100 each) and rectangles without
// an extent cannot. A place left of or above the primary monitor can.
bool IsDialogRectSet(const common::XYWH& rect);

} // namespace velmado::rules
