#pragma once
// Drives tests/shellstub/shellstub.exe, the stand-in for the shell windows Wine lacks.
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"

namespace velmado::e2e {

// One notification-icon request as the shell stand-in saw it.
struct IconRequest {
    long long ms = 0;
    unsigned message = 0; // NIM_ADD, NIM_MODIFY, NIM_DELETE ...
    unsigned id = 0;      // the icon's id: 1 is the program's main icon
    unsigned flags = 0;
    unsigned long long digest = 0; // of the image; 0 without one
    std::wstring tip;
};

// One desktop icon of the stand-in's icon view.
struct StubIcon {
    std::wstring caption;
    int x = 0;
    int y = 0;
    bool operator==(const StubIcon&) const = default;
};
void PrintTo(const StubIcon& icon, std::ostream* out);

class ShellStub {
public:
    // Starts shellstub.exe with options (see shellstub.cpp) and waits until its windows exist.
    static ShellStub Start(const std::wstring& options = {});
    Process& Program() { return process_; }
    // Sends one request and returns the reply text.
    std::wstring Request(const std::wstring& request) const;
    // The notification-icon requests it has seen, oldest first.
    std::vector<IconRequest> IconRequests() const;
    // The desktop icons in item order.
    std::vector<StubIcon> Icons() const;
    void MoveIcon(int index, int x, int y) const;
    // The stand-in's top-level window of a class, or null.
    HWND Window(const std::wstring& className) const;

private:
    Process process_;
    HWND control_ = nullptr;
};

} // namespace velmado::e2e
