#include "workarea/window_entries.h"

#include <algorithm>

#include "common/entry_list.h"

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

bool IsExcluded(const std::vector<std::wstring>& list,
                const std::array<std::wstring, 3>& windowEntries) {
    return std::any_of(
        windowEntries.begin(), windowEntries.end(),
        [&list](const std::wstring& entry) { return common::ContainsEntry(list, entry); });
}

std::vector<std::wstring> EntryLines(std::vector<std::wstring> lines) {
    std::erase_if(lines,
                  [](const std::wstring& line) { return line.find(L',') == std::wstring::npos; });
    return lines;
}

} // namespace velmado::workarea
