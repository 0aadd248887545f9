#include "app/win/error_log.h"

#include <windows.h>

#include "storage/win/ansi_code_page.h"
#include "storage/win/file_io.h"

namespace velmado::app {

namespace {

// The user's short date and long time, as the system formats them.
std::wstring NowText() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    wchar_t date[128] = {};
    wchar_t time[128] = {};
    GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, date, 128);
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &now, nullptr, time, 128);
    return std::wstring(date) + L" " + time;
}

} // namespace

ErrorLog::ErrorLog(std::wstring path, bool showEachError)
    : path_(std::move(path)), showEachError_(showEachError) {}

bool ErrorLog::Report(const std::wstring& message) const {
    const std::wstring line = NowText() + L" : " + message;
    if (storage::FileSize(path_) >= kErrorLogLimitBytes) {
        MoveFileExW(path_.c_str(), PreviousPath().c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    const bool written = storage::AppendFileBytes(
                             path_, storage::SystemAnsiCodePage().ToNarrow(line + L"\r\n").bytes)
                             .result == storage::FileResult::Ok;
    if (showEachError_) {
        const std::wstring shown =
            written ? line : line + L"\r\n(Error.log に書き込めませんでした)";
        MessageBoxW(nullptr, shown.c_str(), L"Velmado", MB_OK | MB_ICONERROR);
    }
    return written;
}

} // namespace velmado::app
