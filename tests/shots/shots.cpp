// Answers tools/screenshots.sh from inside the Wine session; physical pixels throughout.
//
//   shots.exe rect TITLE     the visible top-level window titled exactly TITLE, or beginning
//                            with TITLE's text before a closing "*" (waits up to 10 s)
//   shots.exe activate TITLE brings that window to the front
//   shots.exe move TITLE L T W H  puts that window there
//   shots.exe menus [N]      the rectangle around the open popup menus, once N of them (1 by
//                            default) are open (waits up to 5 s)
//   shots.exe closed         waits until no popup menu is open (up to 5 s)
//   shots.exe taskbar        the taskbar, whose notification area is its right end
//   shots.exe running        waits until Velmado's main window is there (up to 10 s)
//   shots.exe dpi            the system's DPI
//   shots.exe check TEXT...  fails when a visible window's text, its program's path or a file of
//                            Velmado's data folder contains one of the texts (any case)
// Rectangles are printed as "left top width height".
#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/win/command_line.h"
#include "common/win/remote_messages.h"
#include "common/win/shell_windows.h"
#include "common/win/window_identity.h"
#include "storage/text_codec.h"
#include "storage/win/ansi_code_page.h"
#include "storage/win/file_io.h"

namespace {

using velmado::win::TopLevelWindows;
using velmado::win::WindowCaption;
using velmado::win::WindowClass;

BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

std::vector<HWND> ChildWindows(HWND parent) {
    std::vector<HWND> windows;
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// UTF-8, as the script's shell reads it.
void Print(DWORD stream, const std::wstring& text) {
    const std::string bytes = velmado::storage::EncodeText(text, velmado::storage::Encoding::Utf8,
                                                           velmado::storage::SystemAnsiCodePage(),
                                                           velmado::storage::ByteOrderMark::Omit);
    DWORD written = 0;
    WriteFile(GetStdHandle(stream), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
              nullptr);
}

void Out(const std::wstring& text) {
    Print(STD_OUTPUT_HANDLE, text + L"\n");
}

void Error(const std::wstring& text) {
    Print(STD_ERROR_HANDLE, L"shots: " + text + L"\n");
}

// Polls `find` every 100 ms until it answers or the time is up.
bool WaitFor(const std::function<bool()>& find, int milliseconds) {
    for (int waited = 0;; waited += 100) {
        if (find()) {
            return true;
        }
        if (waited >= milliseconds) {
            return false;
        }
        Sleep(100);
    }
}

int PrintRect(const RECT& rect) {
    Out(std::to_wstring(rect.left) + L' ' + std::to_wstring(rect.top) + L' ' +
        std::to_wstring(rect.right - rect.left) + L' ' + std::to_wstring(rect.bottom - rect.top));
    return 0;
}

bool TitleMatches(const std::wstring& caption, const std::wstring& title) {
    if (!title.empty() && title.back() == L'*') {
        return caption.starts_with(std::wstring_view(title).substr(0, title.size() - 1));
    }
    return caption == title;
}

HWND VisibleWindow(const std::wstring& title) {
    HWND found = nullptr;
    WaitFor(
        [&] {
            for (HWND window : TopLevelWindows()) {
                if (IsWindowVisible(window) && TitleMatches(WindowCaption(window), title)) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        10000);
    if (found == nullptr) {
        Error(L"no window titled " + title);
    }
    return found;
}

int WindowRect(const std::wstring& title) {
    RECT rect{};
    const HWND window = VisibleWindow(title);
    if (window == nullptr || !GetWindowRect(window, &rect)) {
        return 1;
    }
    return PrintRect(rect);
}

int Move(const std::wstring& title, int left, int top, int width, int height) {
    const HWND window = VisibleWindow(title);
    return window != nullptr && SetWindowPos(window, nullptr, left, top, width, height,
                                             SWP_NOZORDER | SWP_NOACTIVATE)
               ? 0
               : 1;
}

int Activate(const std::wstring& title) {
    const HWND window = VisibleWindow(title);
    return window != nullptr && SetForegroundWindow(window) ? 0 : 1;
}

// The number of open popup menus and the rectangle around them.
int OpenMenus(RECT& around) {
    around = {};
    int open = 0;
    for (HWND window : TopLevelWindows()) {
        RECT rect{};
        if (IsWindowVisible(window) && WindowClass(window) == L"#32768" &&
            GetWindowRect(window, &rect)) {
            UnionRect(&around, &around, &rect);
            ++open;
        }
    }
    return open;
}

int MenusClosed() {
    RECT around{};
    if (!WaitFor([&] { return OpenMenus(around) == 0; }, 5000)) {
        Error(L"the menus stay open");
        return 1;
    }
    return 0;
}

int MenuRect(int count) {
    RECT around{};
    // A menu that has just opened may still be growing: its rectangle must hold still too.
    RECT before{};
    const bool found = WaitFor(
        [&] {
            const bool settled = OpenMenus(around) >= count && EqualRect(&around, &before);
            before = around;
            return settled;
        },
        5000);
    if (!found) {
        Error(L"fewer than " + std::to_wstring(count) + L" menus open");
        return 1;
    }
    return PrintRect(around);
}

int TaskbarRect() {
    RECT rect{};
    const HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    if (taskbar == nullptr || !GetWindowRect(taskbar, &rect) || IsRectEmpty(&rect)) {
        Error(L"no taskbar");
        return 1;
    }
    return PrintRect(rect);
}

int WaitForVelmado() {
    if (!WaitFor([] { return FindWindowW(L"TTrayForm", L"Velmado") != nullptr; }, 10000)) {
        Error(L"Velmado did not start");
        return 1;
    }
    return 0;
}

int SystemDpi() {
    const HDC screen = GetDC(nullptr);
    Out(std::to_wstring(GetDeviceCaps(screen, LOGPIXELSY)));
    ReleaseDC(nullptr, screen);
    return 0;
}

std::wstring Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

struct Finding {
    std::wstring where;
    std::wstring text;
};

class PathCheck {
public:
    explicit PathCheck(std::vector<std::wstring> forbidden) {
        for (std::wstring& text : forbidden) {
            forbidden_.push_back(Lower(std::move(text)));
        }
    }

    void Look(const std::wstring& where, const std::wstring& text) {
        const std::wstring lower = Lower(text);
        for (const std::wstring& forbidden : forbidden_) {
            if (lower.find(forbidden) != std::wstring::npos) {
                findings_.push_back({where, text});
                return;
            }
        }
    }

    // Every text a visible window shows: its caption and its controls' texts, and its program's
    // path, which Velmado's lists and menus show.
    void LookAtWindows() {
        for (HWND window : TopLevelWindows()) {
            if (!IsWindowVisible(window)) {
                continue;
            }
            const std::wstring name = L"window \"" + WindowCaption(window) + L"\"";
            Look(name, WindowCaption(window));
            Look(name + L" program", velmado::win::GetWindowExePath(window));
            for (HWND child : ChildWindows(window)) {
                if (IsWindowVisible(child)) {
                    Look(name + L" control " + WindowClass(child),
                         velmado::win::GetTextByMessage(child, 4096));
                }
            }
        }
    }

    // The rule files, recent-file lists and logs behind the menus and lists that cannot be read
    // from another process.
    void LookAtDataFolder(const std::wstring& folder) {
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
            if (!entry.is_regular_file(error)) {
                continue;
            }
            const auto file = velmado::storage::ReadFileBytes(entry.path().wstring());
            const auto decoded =
                velmado::storage::DecodeText(file.bytes, velmado::storage::SystemAnsiCodePage());
            Look(L"file " + entry.path().wstring(), decoded.text);
        }
    }

    int Report() const {
        for (const Finding& finding : findings_) {
            Error(finding.where + L" shows a path of the build machine: " +
                  finding.text.substr(0, 200));
        }
        return findings_.empty() ? 0 : 1;
    }

private:
    std::vector<std::wstring> forbidden_;
    std::vector<Finding> findings_;
};

std::wstring DataFolder() {
    wchar_t appData[MAX_PATH] = {};
    return GetEnvironmentVariableW(L"APPDATA", appData, MAX_PATH) == 0
               ? L""
               : std::wstring(appData) + L"\\Tovarel\\Velmado";
}

} // namespace

int main() {
    SetProcessDPIAware();
    const std::vector<std::wstring> args = velmado::win::CommandLineArguments();
    const std::wstring command = args.empty() ? L"" : args[0];
    if (command == L"rect" && args.size() == 2) {
        return WindowRect(args[1]);
    }
    if (command == L"activate" && args.size() == 2) {
        return Activate(args[1]);
    }
    if (command == L"move" && args.size() == 6) {
        return Move(args[1], _wtoi(args[2].c_str()), _wtoi(args[3].c_str()), _wtoi(args[4].c_str()),
                    _wtoi(args[5].c_str()));
    }
    if (command == L"menus" && args.size() <= 2) {
        return MenuRect(args.size() == 2 ? std::max(1, _wtoi(args[1].c_str())) : 1);
    }
    if (command == L"closed") {
        return MenusClosed();
    }
    if (command == L"taskbar") {
        return TaskbarRect();
    }
    if (command == L"running") {
        return WaitForVelmado();
    }
    if (command == L"dpi") {
        return SystemDpi();
    }
    if (command == L"check" && args.size() > 1) {
        PathCheck check(std::vector<std::wstring>(args.begin() + 1, args.end()));
        check.LookAtWindows();
        check.LookAtDataFolder(DataFolder());
        return check.Report();
    }
    Error(L"usage: shots.exe rect|activate TITLE | move TITLE L T W H | menus [N] | closed | "
          L"taskbar | running | dpi | check TEXT...");
    return 2;
}
