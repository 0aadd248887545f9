#include "workarea/window_entries.h"

#include <algorithm>

#include "common/text.h"

namespace velmado::workarea {

std::array<std::wstring, 3> WindowEntryForms(std::wstring_view program, std::wstring_view className,
                                             std::wstring_view caption) {
    std::wstring byProgram(program);
    byProgram += L',';
    std::wstring byClass = byProgram;
    byClass += className;
    byClass += L',';
    std::wstring byWindow = byClass;
    byWindow += caption;
    return {std::move(byProgram), std::move(byClass), std::move(byWindow)};
}

int EntryIndex(const std::vector<std::wstring>& list, std::wstring_view entry) {
    const auto found = std::find_if(list.begin(), list.end(), [entry](const std::wstring& item) {
        return common::EqualIgnoringAsciiCase(item, entry);
    });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool ContainsEntry(const std::vector<std::wstring>& list, std::wstring_view entry) {
    return EntryIndex(list, entry) >= 0;
}

bool IsExcluded(const std::vector<std::wstring>& list,
                const std::array<std::wstring, 3>& windowEntries) {
    return std::any_of(windowEntries.begin(), windowEntries.end(),
                       [&list](const std::wstring& entry) { return ContainsEntry(list, entry); });
}

bool AddAtTop(std::vector<std::wstring>& list, const std::wstring& entry) {
    if (ContainsEntry(list, entry)) {
        return false;
    }
    list.insert(list.begin(), entry);
    return true;
}

std::vector<std::wstring> EntryLines(std::vector<std::wstring> lines) {
    std::erase_if(lines,
                  [](const std::wstring& line) { return line.find(L',') == std::wstring::npos; });
    return lines;
}

} // namespace velmado::workarea
