#pragma once
// A file the storage layer refuses to read (it is larger than kMaxFileBytes; sparse where the file
// system allows, so it costs no disk), for tests of what a failed read must leave alone.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/win/handles.h"
#include "storage/win/file_io.h"

namespace velmado::storage::test {

inline void PlantUnreadableFile(const std::wstring& path, std::string_view head) {
    const win::UniqueFile file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file);
    DWORD written = 0;
    ASSERT_TRUE(
        WriteFile(file.get(), head.data(), static_cast<DWORD>(head.size()), &written, nullptr));
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(kMaxFileBytes + 1);
    ASSERT_TRUE(SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN));
    ASSERT_TRUE(SetEndOfFile(file.get()));
}

// Whether the file is still exactly what PlantUnreadableFile made of it, byte for byte.
inline bool HoldsUnreadableFile(const std::wstring& path, std::string_view head) {
    const win::UniqueFile file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                           OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) {
        return false;
    }
    std::string expected(1u << 20, '\0');
    expected.replace(0, head.size(), head);
    std::string buffer(expected.size(), '\0');
    unsigned long long total = 0;
    DWORD got = 0;
    while (ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) &&
           got > 0) {
        if (buffer.compare(0, got, expected, 0, got) != 0) {
            return false;
        }
        if (total == 0) {
            expected.replace(0, head.size(), head.size(), '\0'); // zeros after the head
        }
        total += got;
    }
    return total == kMaxFileBytes + 1;
}

} // namespace velmado::storage::test
