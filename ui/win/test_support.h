#pragma once
// For the tests of this layer: runs the message loop of the test thread until a condition holds.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/win/application.h"
#include "ui/win/controls.h"
#include "ui/win/timer.h"

namespace velmado::ui::test {

// Dispatches messages until done() is true or the time is up; true when done() became true.
inline bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!done()) {
        if (GetTickCount64() >= deadline) {
            return false;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message != WM_QUIT) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

// Ends a menu that stayed open too long, so that a fault fails the test instead of hanging it.
struct MenuWatchdog {
    Timer timer;
    bool fired = false;
    MenuWatchdog() {
        timer.SetInterval(3000);
        timer.OnTimer = [this] {
            fired = true;
            EndMenu();
        };
        timer.SetEnabled(true);
    }
};

// A child's rectangle in its form's client coordinates.
inline RECT ChildRect(HWND form, HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

inline bool IsButtonOfType(HWND control, LONG_PTR type) {
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    return std::wstring(className) == L"Button" &&
           (GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK) == type;
}

// Two controls share no pixel, unless one is a group box that holds the other.
inline bool ApartOrHeld(HWND form, HWND a, HWND b) {
    const RECT ra = ChildRect(form, a);
    const RECT rb = ChildRect(form, b);
    RECT both{};
    if (!IntersectRect(&both, &ra, &rb)) {
        return true;
    }
    const auto holds = [](const RECT& outer, const RECT& inner) {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
               inner.bottom <= outer.bottom;
    };
    return (IsButtonOfType(a, BS_GROUPBOX) && holds(ra, rb)) ||
           (IsButtonOfType(b, BS_GROUPBOX) && holds(rb, ra));
}

// The form told it is at `dpi` and sized to its minimum; returns its client rectangle.
inline RECT AtDpiAndMinimumSize(HWND form, UINT dpi) {
    RECT suggested{0, 0, 100, 100};
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    MINMAXINFO limits{};
    SendMessageW(form, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    SetWindowPos(form, nullptr, 0, 0, limits.ptMinTrackSize.x, limits.ptMinTrackSize.y,
                 SWP_NOZORDER | SWP_NOMOVE);
    RECT client{};
    GetClientRect(form, &client);
    return client;
}

// The ids of the controls that share pixels without a group box holding one of them.
inline std::vector<std::pair<int, int>> Overlaps(HWND form, const std::vector<HWND>& controls) {
    std::vector<std::pair<int, int>> overlaps;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (!ApartOrHeld(form, controls[i], controls[j])) {
                overlaps.emplace_back(GetDlgCtrlID(controls[i]), GetDlgCtrlID(controls[j]));
            }
        }
    }
    return overlaps;
}

// Collects what reaches the application's exception event while it lives.
class ExceptionRecorder {
public:
    ExceptionRecorder() {
        Application::Instance().OnException = [this](const std::wstring& message) {
            messages.push_back(message);
        };
    }
    ExceptionRecorder(const ExceptionRecorder&) = delete;
    ExceptionRecorder& operator=(const ExceptionRecorder&) = delete;
    ~ExceptionRecorder() { Application::Instance().OnException = nullptr; }

    std::vector<std::wstring> messages;
};

// Holds keys down in the thread's key state, as a key or click handler finds them.
class KeysHeld {
public:
    explicit KeysHeld(std::vector<int> keys) : keys_(std::move(keys)) { Set(0x80); }
    KeysHeld(const KeysHeld&) = delete;
    KeysHeld& operator=(const KeysHeld&) = delete;
    ~KeysHeld() { Set(0); }

private:
    void Set(BYTE state) const {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        for (const int key : keys_) {
            keys[key] = state;
        }
        SetKeyboardState(keys);
    }
    std::vector<int> keys_;
};

// EnumChildWindows' step: the visible children into a vector.
inline BOOL CALLBACK CollectVisibleChild(HWND child, LPARAM list) {
    if (IsWindowVisible(child)) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    }
    return TRUE;
}

// Every visible control of the form lies inside its client area, and every caption (not an edit's
// or a combo box's text) fits its control: one failure per control, with `where` in its message.
inline void ExpectCaptionsFit(HWND form, const std::string& where) {
    std::vector<HWND> controls;
    EnumChildWindows(form, CollectVisibleChild, reinterpret_cast<LPARAM>(&controls));
    RECT client{};
    GetClientRect(form, &client);
    for (const HWND control : controls) {
        if (GetParent(control) != form) {
            continue; // the parts of a combo box or a trackbar
        }
        RECT r{};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
        const std::wstring text = ControlText(control);
        const std::string what = where + ", control " + std::to_string(GetDlgCtrlID(control));
        EXPECT_LE(r.right, client.right) << what;
        EXPECT_LE(r.bottom, client.bottom) << what;
        wchar_t className[32] = {};
        GetClassNameW(control, className, 32);
        if (text.empty() || lstrcmpiW(className, L"Edit") == 0 ||
            lstrcmpiW(className, L"ComboBox") == 0) {
            continue;
        }
        EXPECT_GE(r.right - r.left, TextWidth(control, text)) << what;
        EXPECT_GE(r.bottom - r.top, TextHeight(control)) << what;
    }
}

} // namespace velmado::ui::test
