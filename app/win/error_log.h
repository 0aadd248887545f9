#pragma once
// Error.log: every reported error as a dated line, appended in the system's ANSI code page; with
// "/debug" each one is also shown. Past a size limit the log starts afresh and the full one is
// kept as the previous log, so that it never grows without bound.
#include <string>

namespace velmado::app {

inline constexpr unsigned long long kErrorLogLimitBytes = 1024 * 1024;

class ErrorLog {
public:
    ErrorLog(std::wstring path, bool showEachError);
    // Appends "<short date> <long time> : <message>". False when the line could not be written
    // (a log held open by another program loses it); the message box appears all the same.
    bool Report(const std::wstring& message) const;
    // The previous log, kept once the current one reached the limit.
    std::wstring PreviousPath() const { return path_ + L".1"; }

private:
    std::wstring path_;
    bool showEachError_;
};

} // namespace velmado::app
