#include "launcher/launch_request.h"

namespace velmado::launcher {

std::wstring MainProgramPath(const std::wstring& launcherPath) {
    const auto cut = launcherPath.find_last_of(L"\\:");
    const std::wstring folder =
        cut == std::wstring::npos ? std::wstring() : launcherPath.substr(0, cut + 1);
    return folder + L"Velmado.exe";
}

std::wstring ParameterString(std::span<const std::wstring> arguments) {
    std::wstring parameters;
    for (const auto& argument : arguments) {
        parameters += L'"';
        parameters += argument;
        // Backslashes before the closing quote would escape it for the receiving runtime.
        const std::size_t kept = argument.find_last_not_of(L'\\');
        const std::size_t trailing =
            kept == std::wstring::npos ? argument.size() : argument.size() - kept - 1;
        parameters.append(trailing, L'\\');
        parameters += L"\" ";
    }
    return parameters;
}

} // namespace velmado::launcher
