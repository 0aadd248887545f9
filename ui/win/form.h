#pragma once
// A form: a top-level window of a given class and caption, owned by the application window, with
// the creation, close-query and destruction events, a hook for raw messages and a Tag. Closing the
// main form ends the message loop.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "ui/win/window.h"

namespace velmado::ui {

class Form {
public:
    Form(std::wstring className, std::wstring caption);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    // Destroys a window that is still open without running OnDestroy: the handlers may refer to
    // members of an owner that is already gone.
    ~Form();

    // Styles used by Create.
    DWORD style = WS_OVERLAPPEDWINDOW;
    DWORD exStyle = 0;
    // Not owned by the application window: taskbars that ignore WS_EX_APPWINDOW (Wine's) then
    // still give the form a button of its own.
    bool unowned = false;

    std::function<void()> OnCreate;
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void()> OnDestroy;
    // Sees every message first; a value answers it, nullopt leaves it to the form.
    Window::Handler OnMessage;

    // Creates the window, hidden, then runs OnCreate. False when the window could not be made.
    bool Create();
    // Asks OnCloseQuery, then destroys the window (OnDestroy runs); false when refused, not open
    // or already closing. WM_CLOSE sent to the form does the same. An exception of OnCloseQuery
    // leaves the form open and reaches the caller.
    bool Close();

    // Destroys the window without calling any handler again: for an owner whose members the
    // handlers use and that goes before the form does.
    void Discard();

    HWND Handle() const { return window_.Handle(); }

private:
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void NextControl(WPARAM wParam, LPARAM lParam) const;

    std::wstring className_;
    std::wstring caption_;
    bool closing_ = false;
    Window window_;
};

} // namespace velmado::ui
