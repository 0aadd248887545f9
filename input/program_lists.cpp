#include "input/program_lists.h"

#include <algorithm>

#include "common/text.h"

namespace velmado::input {

int IndexOf(const ProgramList& list, std::wstring_view entry) {
    const auto found = std::find_if(list.begin(), list.end(), [entry](const std::wstring& item) {
        return common::EqualIgnoringAsciiCase(item, entry);
    });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool Contains(const ProgramList& list, std::wstring_view entry) {
    return IndexOf(list, entry) >= 0;
}

bool InsertAtTop(ProgramList& list, const std::wstring& entry) {
    if (Contains(list, entry)) {
        return false;
    }
    list.insert(list.begin(), entry);
    return true;
}

void MoveToTop(ProgramList& list, const std::vector<std::wstring>& entries) {
    for (const std::wstring& entry : entries) {
        if (const int index = IndexOf(list, entry); index >= 0) {
            list.erase(list.begin() + index);
        }
        list.insert(list.begin(), entry);
    }
}

std::vector<std::wstring> WheelEntryForms(const std::wstring& program,
                                          const std::wstring& className,
                                          const std::wstring& ancestorClass) {
    return {program, program + L"," + className, program + L"," + ancestorClass,
            program + L"," + ancestorClass + L"," + className};
}

std::vector<std::wstring> WheelStartForms(const std::wstring& program,
                                          const std::wstring& className,
                                          const std::wstring& ancestorClass) {
    return {program, program + L"," + ancestorClass + L"," + className};
}

bool IsProgramFile(std::wstring_view path) {
    constexpr std::wstring_view kExtension = L".exe";
    return path.size() > kExtension.size() &&
           common::EqualIgnoringAsciiCase(path.substr(path.size() - kExtension.size()), kExtension);
}

} // namespace velmado::input
