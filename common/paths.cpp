#include "common/paths.h"

#include "common/text.h"

namespace velmado::common {

std::wstring StripExtension(std::wstring_view path) {
    const std::size_t folderEnd = path.find_last_of(L"\\/:");
    std::wstring_view name =
        folderEnd == std::wstring_view::npos ? path : path.substr(folderEnd + 1);
    const std::size_t dot = LastCharPos(L'.', name);
    if (dot != 0) {
        name = name.substr(0, dot - 1);
    }
    return std::wstring(name);
}

std::wstring FolderPart(std::wstring_view path) {
    const std::size_t folderEnd = path.find_last_of(L"\\/:");
    return folderEnd == std::wstring_view::npos ? std::wstring()
                                                : std::wstring(path.substr(0, folderEnd + 1));
}

std::wstring FileBaseName(std::wstring_view path) {
    return StripExtension(path);
}

std::wstring FileName(std::wstring_view path) {
    return std::wstring(path.substr(FolderPart(path).size()));
}

std::optional<std::wstring> SysnativePath(std::wstring_view path) {
    constexpr std::wstring_view kSystem32 = L"\\system32\\";
    for (std::size_t i = 0; i + kSystem32.size() <= path.size(); ++i) {
        if (EqualIgnoringAsciiCase(path.substr(i, kSystem32.size()), kSystem32)) {
            std::wstring result(path.substr(0, i));
            result += L"\\Sysnative\\";
            result += path.substr(i + kSystem32.size());
            return result;
        }
    }
    return std::nullopt;
}

std::wstring StoredPathForm(const std::wstring& absolutePath, const StoredNameLookup& storedName) {
    std::wstring remaining = absolutePath;
    std::wstring result;
    // A last "\" at index 2 or later separates a component from the head ("C:\x": index 2).
    for (std::size_t slash = remaining.rfind(L'\\'); slash != std::wstring::npos && slash >= 2;
         slash = remaining.rfind(L'\\')) {
        std::wstring component = remaining.substr(slash + 1);
        if (!component.empty() && component.find_first_of(L"*?") == std::wstring::npos) {
            if (auto stored = storedName(remaining)) {
                component = std::move(*stored);
            }
        }
        result.insert(0, L"\\" + component);
        remaining.resize(slash);
    }
    // The drive letter as the system shows it.
    if (remaining.size() == 2 && remaining[1] == L':' && remaining[0] >= L'a' &&
        remaining[0] <= L'z') {
        remaining[0] = static_cast<wchar_t>(remaining[0] - (L'a' - L'A'));
    }
    return remaining + result;
}

bool IsNetworkOrDevicePath(std::wstring_view path) {
    auto separator = [&](std::size_t i) {
        return i < path.size() && (path[i] == L'\\' || path[i] == L'/');
    };
    return (separator(0) && separator(1)) || path.starts_with(L"\\??\\");
}

PathRoot RootOf(std::wstring_view path) {
    auto separator = [&](std::size_t i) {
        return i < path.size() && (path[i] == L'\\' || path[i] == L'/');
    };
    // "X:" and a separator at `i`; the letter in upper case, else 0.
    auto driveAt = [&](std::size_t i) -> wchar_t {
        if (!separator(i + 2) || path[i + 1] != L':') {
            return 0;
        }
        const wchar_t letter = path[i];
        if (letter >= L'a' && letter <= L'z') {
            return static_cast<wchar_t>(letter - (L'a' - L'A'));
        }
        return letter >= L'A' && letter <= L'Z' ? letter : 0;
    };
    if (const wchar_t drive = driveAt(0)) {
        return {PathPlace::Drive, drive};
    }
    // "\\?\", "\\.\" and "\??\" lead into the object manager's names.
    const bool objectName =
        separator(3) && ((separator(0) && separator(1) && (path[2] == L'?' || path[2] == L'.')) ||
                         (path[0] == L'\\' && path[1] == L'?' && path[2] == L'?'));
    if (objectName) {
        if (const wchar_t drive = driveAt(4)) {
            return {PathPlace::Drive, drive};
        }
        const bool unc =
            path.size() > 7 && EqualIgnoringAsciiCase(path.substr(4, 3), L"UNC") && separator(7);
        return {unc ? PathPlace::Network : PathPlace::Device, 0};
    }
    if (separator(0) && separator(1)) {
        return {PathPlace::Network, 0};
    }
    return {};
}

} // namespace velmado::common
