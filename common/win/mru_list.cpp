#include "common/win/mru_list.h"

#include <windows.h>

#include <algorithm>

#include "common/mru_list.h"
#include "common/win/files.h"

namespace velmado::win {

const common::MruFileSystem& MruFiles() {
    static const common::MruFileSystem files{
        SafeFileExists,
        LongPathName,
        [](const std::wstring& a, const std::wstring& b) {
            return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                        static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
        },
    };
    return files;
}

void AddToMruList(std::vector<std::wstring>& items, const std::wstring& path, std::size_t maximum) {
    common::AddToMruList(items, path, maximum, MruFiles());
}

int FindOrAddRecent(std::vector<std::wstring>& recent, const std::wstring& path,
                    std::size_t maximum) {
    const auto found = std::find(recent.begin(), recent.end(), path);
    if (found != recent.end()) {
        return static_cast<int>(found - recent.begin());
    }
    AddToMruList(recent, path, maximum);
    return !recent.empty() && MruFiles().samePath(recent.front(), path) ? 0 : -1;
}

} // namespace velmado::win
