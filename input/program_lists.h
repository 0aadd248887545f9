#pragma once
// The programs the mouse hook leaves alone, in three lists. The wheel's exclusion list
// (Scroll.ini) names a program, or a program with the classes of the window under the cursor and
// of its captioned ancestor; the settings dialog offers the window last wheeled over in these
// forms.
#include <string>
#include <vector>

namespace velmado::input {

struct HookLists {
    std::vector<std::wstring> ListBoxHook;   // left wholly alone, wheel included (Hook.ini)
    std::vector<std::wstring> ListBoxMouse;  // without the button gestures (Mouse.ini)
    std::vector<std::wstring> ListBoxScroll; // not scrolled (Scroll.ini)
};

// The window the wheel last turned over while the settings dialog was open.
struct WheeledWindow {
    std::wstring program;       // the program of its captioned ancestor
    std::wstring className;     // the class of the window under the cursor
    std::wstring ancestorClass; // the class of its captioned ancestor
};

// Program; program, class; program, ancestor class; program, ancestor class, class.
std::vector<std::wstring> WheelEntryForms(const std::wstring& program,
                                          const std::wstring& className,
                                          const std::wstring& ancestorClass);
// The two forms the wheel's candidates start with when the dialog opens: the program, and the
// program with both classes.
std::vector<std::wstring> WheelStartForms(const std::wstring& program,
                                          const std::wstring& className,
                                          const std::wstring& ancestorClass);

} // namespace velmado::input
