#pragma once
// Lists of other programs' windows that this program changed (made topmost, made translucent,
// hid), so that it can undo exactly that later. Each list is written to its log file when it
// changes, and a window joins its log before it is changed: a run that ends abnormally leaves a
// log naming everything it changed. One decimal handle per line, in the system ANSI code page.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/win/other_window.h"
#include "storage/win/file_io.h"

namespace velmado::rules {

// A window handle as lists and files hold it (decimal), and back; null for text that is not a
// number.
std::wstring HandleText(HWND window);
HWND HandleFromText(const std::wstring& text);

class WindowStateList final : public win::ChangeLog {
public:
    // Without a path the list is kept in memory only (the one-shot run writes no logs).
    explicit WindowStateList(std::wstring logPath) : logPath_(std::move(logPath)) {}

    // Where a failed log write is reported.
    std::function<void(const std::wstring&)> errorLog;

    bool Contains(HWND window) const;
    // Appends the window unless it is listed already; true when it was added.
    bool Add(HWND window);
    // Adds the window and writes the log, before the caller changes the window. False when the
    // log could not be written: the list is as it was, the error reported, the window is to be
    // left as it is.
    bool Record(HWND window) override;
    // True when it was listed.
    bool Remove(HWND window);
    // Removes the window and, when it was listed, writes the log.
    void Forget(HWND window);
    void Clear() { windows_.clear(); }
    // In the order they were added.
    const std::vector<HWND>& Windows() const { return windows_; }

    const std::wstring& LogPath() const { return logPath_; }
    // Writes the whole list to the log file.
    storage::FileStatus Save() const;
    // The handles the log file names; nothing when it cannot be read.
    std::optional<std::vector<HWND>> ReadLog() const;
    // The start of a resident run: a log written since the boot by a run that did not end
    // normally joins the list with the windows `keep` accepts, so that this run gives them back.
    // An older log names handles that may belong to other programs by now: it is left alone.
    void TakeOver(const std::function<bool(HWND)>& keep);

private:
    void Report(const storage::FileStatus& status) const;

    std::wstring logPath_;
    std::vector<HWND> windows_;
};

} // namespace velmado::rules
