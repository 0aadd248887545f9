#include "rules/win/window_state_lists.h"

#include <algorithm>

#include "common/text.h"
#include "common/win/files.h"
#include "common/window_log.h"
#include "storage/line_list.h"
#include "storage/text_codec.h"
#include "storage/win/ansi_code_page.h"
#include "storage/win/text_files.h"

namespace velmado::rules {

std::wstring HandleText(HWND window) {
    return std::to_wstring(reinterpret_cast<INT_PTR>(window));
}

HWND HandleFromText(const std::wstring& text) {
    // Window handles carry 32 significant bits on both bitnesses, sign-extended.
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(common::SafeStrToInt(text)));
}

bool WindowStateList::Contains(HWND window) const {
    return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

bool WindowStateList::Add(HWND window) {
    if (Contains(window)) {
        return false;
    }
    windows_.push_back(window);
    return true;
}

bool WindowStateList::Record(HWND window) {
    if (!Add(window)) {
        return true;
    }
    if (const storage::FileStatus saved = Save(); !saved) {
        windows_.pop_back();
        Report(saved);
        return false;
    }
    return true;
}

bool WindowStateList::Remove(HWND window) {
    const auto it = std::find(windows_.begin(), windows_.end(), window);
    if (it == windows_.end()) {
        return false;
    }
    windows_.erase(it);
    return true;
}

void WindowStateList::Forget(HWND window) {
    if (Remove(window)) {
        Report(Save());
    }
}

storage::FileStatus WindowStateList::Save() const {
    if (logPath_.empty()) {
        return {};
    }
    std::vector<std::wstring> lines;
    lines.reserve(windows_.size());
    for (const HWND window : windows_) {
        lines.push_back(HandleText(window));
    }
    return storage::SaveListToFile(lines, logPath_, storage::Encoding::Ansi);
}

std::optional<std::vector<HWND>> WindowStateList::ReadLog() const {
    const storage::FileBytes read = storage::ReadFileBytes(logPath_);
    if (!read.status) {
        return std::nullopt;
    }
    const storage::DecodedText text =
        storage::DecodeText(read.bytes, storage::SystemAnsiCodePage(), storage::Encoding::Ansi);
    std::vector<HWND> windows;
    for (const std::int32_t window : common::ParseWindowLog(storage::ParseLines(text.text))) {
        windows.push_back(reinterpret_cast<HWND>(static_cast<INT_PTR>(window)));
    }
    return windows;
}

void WindowStateList::TakeOver(const std::function<bool(HWND)>& keep) {
    if (logPath_.empty() || !win::FileWrittenSinceBoot(logPath_)) {
        return;
    }
    const auto logged = ReadLog();
    if (!logged) {
        return;
    }
    for (const HWND window : *logged) {
        if (keep(window)) {
            Add(window);
        }
    }
    // A log naming no window left tells nothing any more.
    if (windows_.empty()) {
        DeleteFileW(logPath_.c_str());
    } else if (windows_ != *logged) {
        Report(Save());
    }
}

void WindowStateList::Report(const storage::FileStatus& status) const {
    if (!status && errorLog) {
        errorLog(status.error);
    }
}

} // namespace velmado::rules
