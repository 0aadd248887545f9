#pragma once
// The window lists of the work-area watch: the windows it never touches (kept in Snap.ini) and
// the windows it has moved since start. An entry names every window of a program ("path,"),
// every window of one class of it ("path,class,") or one window ("path,class,caption").
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmado::workarea {

// The three entries that name a window: program, class, window.
std::array<std::wstring, 3> WindowEntryForms(std::wstring_view program, std::wstring_view className,
                                             std::wstring_view caption);

// Entries compare without regard to letter case. The index of the entry in the list, or -1.
int EntryIndex(const std::vector<std::wstring>& list, std::wstring_view entry);
bool ContainsEntry(const std::vector<std::wstring>& list, std::wstring_view entry);
// The list holds one of the window's three entries.
bool IsExcluded(const std::vector<std::wstring>& list,
                const std::array<std::wstring, 3>& windowEntries);
// Puts the entry at the top unless the list holds it; true when it was added.
bool AddAtTop(std::vector<std::wstring>& list, const std::wstring& entry);

// The lines of Snap.ini that are entries: a line without a comma names nothing and is dropped.
std::vector<std::wstring> EntryLines(std::vector<std::wstring> lines);

} // namespace velmado::workarea
