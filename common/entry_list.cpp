#include "common/entry_list.h"

#include <algorithm>

#include "common/text.h"

namespace velmado::common {

int EntryIndex(const std::vector<std::wstring>& list, std::wstring_view entry) {
    const auto found = std::find_if(list.begin(), list.end(), [entry](const std::wstring& item) {
        return EqualIgnoringAsciiCase(item, entry);
    });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool ContainsEntry(const std::vector<std::wstring>& list, std::wstring_view entry) {
    return EntryIndex(list, entry) >= 0;
}

bool AddAtTop(std::vector<std::wstring>& list, const std::wstring& entry) {
    if (ContainsEntry(list, entry)) {
        return false;
    }
    list.insert(list.begin(), entry);
    return true;
}

void MoveToTop(std::vector<std::wstring>& list, const std::vector<std::wstring>& entries) {
    for (const std::wstring& entry : entries) {
        if (const int index = EntryIndex(list, entry); index >= 0) {
            list.erase(list.begin() + index);
        }
        list.insert(list.begin(), entry);
    }
}

} // namespace velmado::common
