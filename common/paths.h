#pragma once
// Windows paths taken apart and put together as text, without touching the file system.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmado::common {

// The file name without folder ("\", "/" or a drive's ":") and without extension.
std::wstring FileBaseName(std::wstring_view path);
// The file name with its extension, without folder.
std::wstring FileName(std::wstring_view path);
// The file name without folder, cut before its last "." (unchanged when it has none).
std::wstring StripExtension(std::wstring_view path);

// The folder of a path with its trailing "\" (everything up to the last "\", "/" or ":");
// empty for a bare file name.
std::wstring FolderPart(std::wstring_view path);

// A network share ("\\server\share", also written with "/") or a device or object-manager path
// ("\\?\", "\\.\", "\??\"): nothing a local file name should reach.
bool IsNetworkOrDevicePath(std::wstring_view path);

enum class PathPlace { Drive, Network, Device, Relative };
struct PathRoot {
    PathPlace place = PathPlace::Relative;
    wchar_t drive = 0; // upper case, for a drive path only
    bool operator==(const PathRoot&) const = default;
};
// Where a path leads: a drive ("C:\", also behind "\\?\" or "\??\"), a network share
// ("\\server\", "\\?\UNC\", "\??\UNC\", also with "/"), another device or object-manager
// path, or nowhere fixed (a relative path, or "C:" without its root).
PathRoot RootOf(std::wstring_view path);

// The path with its first "\system32\" component (any letter case) replaced by "\Sysnative\";
// nothing when the path has no such component.
std::optional<std::wstring> SysnativePath(std::wstring_view path);

// Looks up one directory entry by its full path and gives its stored name, or nothing when the
// entry cannot be found.
using StoredNameLookup = std::function<std::optional<std::wstring>(const std::wstring& path)>;

// Rebuilds an absolute path from the right: each component whose entry is found is replaced by
// its stored name, the others stay as written; the head before the first component that follows
// the drive ("C:", "\\server") is kept, a drive letter in upper case. Components with wildcard
// characters are never looked up, as a lookup would match other entries.
std::wstring StoredPathForm(const std::wstring& absolutePath, const StoredNameLookup& storedName);

} // namespace velmado::common
