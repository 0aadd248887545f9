#pragma once
// Lists of text entries (program paths, window entries) in which an entry is found without
// regard to letter case and is held once.
#include <string>
#include <string_view>
#include <vector>

namespace velmado::common {

// The index of the entry in the list, or -1.
int EntryIndex(const std::vector<std::wstring>& list, std::wstring_view entry);
bool ContainsEntry(const std::vector<std::wstring>& list, std::wstring_view entry);
// Puts the entry at the top unless the list holds it; true when it was added.
bool AddAtTop(std::vector<std::wstring>& list, const std::wstring& entry);
// Puts each entry at the top in turn, taking it out of the list first: the last one ends on top.
void MoveToTop(std::vector<std::wstring>& list, const std::vector<std::wstring>& entries);

} // namespace velmado::common
