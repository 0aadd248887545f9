#include "input/program_lists.h"

namespace velmado::input {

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

} // namespace velmado::input
