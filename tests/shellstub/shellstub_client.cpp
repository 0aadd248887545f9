#include "tests/shellstub/shellstub_client.h"

#include <sstream>

#include "tests/shellstub/shellstub_protocol.h"

namespace velmado::e2e {

namespace {

DWORD ProcessOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id;
}

} // namespace

ShellStub ShellStub::Start(const std::wstring& options) {
    ShellStub stub;
    stub.process_ = Process::Start(BinFolder() + L"shellstub.exe", options);
    const DWORD id = stub.process_.Id();
    WaitUntil(
        [&] {
            for (HWND w =
                     FindWindowExW(HWND_MESSAGE, nullptr, shellstub::kControlWindowClass, nullptr);
                 w != nullptr;
                 w = FindWindowExW(HWND_MESSAGE, w, shellstub::kControlWindowClass, nullptr)) {
                if (ProcessOf(w) == id) {
                    stub.control_ = w;
                    return true;
                }
            }
            return false;
        },
        10s);
    EXPECT_NE(stub.control_, nullptr) << "shellstub.exe " << Utf8(options) << " did not start";
    return stub;
}

std::wstring ShellStub::Request(const std::wstring& request) const {
    return SendRequest(control_, shellstub::kRequestTag, request);
}

std::vector<IconRequest> ShellStub::IconRequests() const {
    std::vector<IconRequest> requests;
    std::wistringstream log(Request(L"tray-log"));
    std::wstring line;
    while (std::getline(log, line)) {
        std::wistringstream fields(line);
        IconRequest request;
        fields >> request.ms >> request.message >> request.id >> request.flags >> request.digest;
        fields.get(); // the tab before the tip
        std::getline(fields, request.tip);
        requests.push_back(request);
    }
    return requests;
}

std::vector<StubIcon> ShellStub::Icons() const {
    std::vector<StubIcon> icons;
    std::wistringstream lines(Request(L"icons"));
    std::wstring line;
    while (std::getline(lines, line)) {
        std::wistringstream fields(line);
        StubIcon icon;
        std::getline(fields, icon.caption, L'\t');
        fields >> icon.x >> icon.y;
        icons.push_back(icon);
    }
    return icons;
}

void ShellStub::MoveIcon(int index, int x, int y) const {
    EXPECT_EQ(Request(L"move-icon " + std::to_wstring(index) + L" " + std::to_wstring(x) + L" " +
                      std::to_wstring(y)),
              L"ok");
}

void PrintTo(const StubIcon& icon, std::ostream* out) {
    *out << Utf8(icon.caption) << " (" << icon.x << ", " << icon.y << ")";
}

HWND ShellStub::Window(const std::wstring& className) const {
    for (HWND window : TopLevelWindows(process_.Id())) {
        if (ClassName(window) == className) {
            return window;
        }
    }
    return nullptr;
}

} // namespace velmado::e2e
