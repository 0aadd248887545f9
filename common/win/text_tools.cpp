#include "common/win/text_tools.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace velmado::win {

namespace {

// The clipboard, open for one use and closed again on every path.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard() {
        if (open_) {
            CloseClipboard();
        }
    }
    explicit operator bool() const { return open_; }

private:
    bool open_;
};

// One attempt.
bool PutOnClipboard(const std::wstring& text, HWND owner) {
    const OpenedClipboard clipboard(owner);
    if (!clipboard) {
        return false;
    }
    bool done = false;
    if (EmptyClipboard()) {
        const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            if (void* target = GlobalLock(memory)) {
                std::memcpy(target, text.c_str(), bytes);
                GlobalUnlock(memory);
                // On success the clipboard owns the memory.
                done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
            }
            if (!done) {
                GlobalFree(memory);
            }
        }
    }
    return done;
}

} // namespace

std::wstring ToHalfWidth(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int length = LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_HALFWIDTH, text.c_str(),
                                    static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring mapped(static_cast<size_t>(length), L'\0');
    if (LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_HALFWIDTH, text.c_str(),
                     static_cast<int>(text.size()), mapped.data(), length) != length) {
        return {};
    }
    return mapped;
}

bool CopyTextToClipboard(const std::wstring& text, HWND owner) {
    constexpr int kAttempts = 5;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        if (PutOnClipboard(text, owner)) {
            return true;
        }
        if (attempt < kAttempts) {
            Sleep(100);
        }
    }
    return false;
}

std::wstring ClipboardText(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) {
        return {};
    }
    const OpenedClipboard clipboard(owner);
    const HANDLE data = clipboard ? GetClipboardData(CF_UNICODETEXT) : nullptr;
    if (data == nullptr) {
        return {};
    }
    const auto unlock = [data](const wchar_t*) { GlobalUnlock(data); };
    const std::unique_ptr<const wchar_t, decltype(unlock)> chars(
        static_cast<const wchar_t*>(GlobalLock(data)), unlock);
    if (!chars) {
        return {};
    }
    // Text without its terminator ends where the memory block does.
    const std::size_t most = GlobalSize(data) / sizeof(wchar_t);
    return std::wstring(chars.get(), std::find(chars.get(), chars.get() + most, L'\0'));
}

} // namespace velmado::win
