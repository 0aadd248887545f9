#include "desktop/win/desktop_icons.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdint>

#include "common/win/remote_messages.h"
#include "common/win/handles.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "storage/win/ansi_code_page.h"
#include "storage/win/file_io.h"
#include "storage/win/text_files.h"

namespace velmado::desktop {

namespace {

constexpr SIZE_T kRemoteBlockBytes = 4096;
constexpr int kCaptionCapacity = 256; // characters, terminator included
// The shell may hang; no request waits on it for long.

// A block of read-write memory inside another process, released with it.
class RemoteBlock {
public:
    RemoteBlock(HANDLE process, SIZE_T size)
        : process_(process), address_(VirtualAllocEx(process, nullptr, size,
                                                     MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {}
    RemoteBlock(const RemoteBlock&) = delete;
    RemoteBlock& operator=(const RemoteBlock&) = delete;
    ~RemoteBlock() {
        if (address_ != nullptr) {
            VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        }
    }
    explicit operator bool() const { return address_ != nullptr; }
    std::uint64_t Base() const { return reinterpret_cast<std::uintptr_t>(address_); }
    LPARAM Param() const { return reinterpret_cast<LPARAM>(address_); }
    bool Write(std::size_t offset, const void* data, std::size_t size) const {
        SIZE_T done = 0;
        return WriteProcessMemory(process_, static_cast<char*>(address_) + offset, data, size,
                                  &done) &&
               done == size;
    }
    bool Read(std::size_t offset, void* data, std::size_t size) const {
        SIZE_T done = 0;
        return ReadProcessMemory(process_, static_cast<char*>(address_) + offset, data, size,
                                 &done) &&
               done == size;
    }

private:
    HANDLE process_;
    void* address_;
};

bool Send(HWND view, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result = nullptr) {
    const std::optional<LRESULT> answer = win::SendMessageWaiting(view, message, wParam, lParam);
    if (answer && result != nullptr) {
        *result = static_cast<DWORD_PTR>(*answer);
    }
    return answer.has_value();
}

bool IsWow64Process(HANDLE process) {
    BOOL wow64 = FALSE;
    return ::IsWow64Process(process, &wow64) && wow64;
}

bool SystemIs64Bit() {
#ifdef _WIN64
    return true;
#else
    return IsWow64Process(GetCurrentProcess());
#endif
}

std::wstring SystemError(const wchar_t* what) {
    return std::wstring(what) + L" (" + std::to_wstring(GetLastError()) + L")";
}

} // namespace

IconRead ReadDesktopIcons() {
    const HWND view = win::FindDesktopListView();
    if (view == nullptr) {
        return {std::nullopt, L"デスクトップのアイコン一覧が見つかりません"};
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(view, &processId);
    const win::UniqueHandle process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ |
                                                    PROCESS_VM_WRITE |
                                                    PROCESS_QUERY_LIMITED_INFORMATION,
                                                FALSE, processId));
    if (!process) {
        return {std::nullopt, SystemError(L"デスクトップのプロセスを開けません")};
    }
    const RemoteBlock block(process.get(), kRemoteBlockBytes);
    if (!block) {
        return {std::nullopt, SystemError(L"デスクトップのプロセスにメモリを確保できません")};
    }
    const ItemLayout layout = LayoutForTarget(SystemIs64Bit(), IsWow64Process(process.get()));
    DWORD_PTR count = 0;
    if (!Send(view, LVM_GETITEMCOUNT, 0, 0, &count)) {
        return {std::nullopt, L"デスクトップのアイコン一覧が応答しません"};
    }
    std::vector<DesktopIcon> icons;
    for (std::size_t i = 0; i < count && i < kMaxDesktopIcons; ++i) {
        const ItemRequest request =
            TextRequest(layout, static_cast<int>(i), block.Base(), kCaptionCapacity);
        wchar_t caption[kCaptionCapacity] = {};
        POINT position{};
        if (!block.Write(0, request.bytes.data(), request.bytes.size()) ||
            !Send(view, LVM_GETITEMW, i, block.Param()) ||
            !block.Read(request.textOffset, caption, sizeof(caption)) ||
            !Send(view, LVM_GETITEMPOSITION, i, block.Param()) ||
            !block.Read(0, &position, sizeof(position))) {
            return {std::nullopt, SystemError(L"デスクトップのアイコンを読めません")};
        }
        caption[kCaptionCapacity - 1] = L'\0';
        icons.push_back({caption, {position.x, position.y}});
    }
    return {std::move(icons), {}};
}

bool WriteDesktopIcons(const win::Screen& screen, const std::vector<DesktopIcon>& saved,
                       std::wstring& error) {
    if (!HasSavedPositions(saved)) {
        return false;
    }
    const IconRead current = ReadDesktopIcons();
    const HWND view = win::FindDesktopListView();
    if (!current.icons || view == nullptr) {
        error = current.error;
        return true;
    }
    for (std::size_t i = 0; i < current.icons->size(); ++i) {
        const common::Point p = FindSavedIconPosition(i, *current.icons, saved);
        if (p == common::Point{} || screen.IndexAtPoint(p) == -1) {
            continue;
        }
        Send(view, LVM_SETITEMPOSITION, i,
             MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
    }
    return true;
}

std::wstring SaveIconSet(const std::wstring& iconIni, const std::wstring& section) {
    const IconRead read = ReadDesktopIcons();
    if (!read.icons) {
        return L"アイコンの位置を保存できませんでした: " + read.error;
    }
    // A new file is written in UTF-16 so that captions outside the code page survive; one that
    // exists keeps its encoding, and one that cannot be read is not replaced.
    const storage::FileBytes file = storage::ReadFileBytes(iconIni);
    if (!file.status && file.status.result != storage::FileResult::Missing) {
        return file.status.error;
    }
    const storage::DecodedText text =
        storage::DecodeText(file.bytes, storage::SystemAnsiCodePage(), storage::Encoding::Ansi);
    storage::IniDocument ini = file.status
                                   ? storage::IniDocument::Parse(text.text, text.encoding)
                                   : storage::IniDocument::Parse(L"", storage::Encoding::Utf16LE);
    WriteIconSet(ini, section, *read.icons);
    const storage::FileStatus status = storage::SaveIniFile(ini, iconIni);
    return status ? std::wstring() : status.error;
}

std::wstring RestoreIconSet(const win::Screen& screen, const std::wstring& iconIni,
                            const std::wstring& section) {
    std::wstring error;
    WriteDesktopIcons(screen, ReadIconSet(storage::LoadIniFile(iconIni), section), error);
    return error.empty() ? error : L"アイコンの位置を復元できませんでした: " + error;
}

std::wstring CurrentIconSection(const win::Screen& screen) {
    const common::Rect desktop = screen.DesktopRect();
    return IconSectionName(desktop.Width(), desktop.Height());
}

} // namespace velmado::desktop
