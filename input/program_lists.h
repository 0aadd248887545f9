#pragma once
// The wheel's exclusion list (Scroll.ini) names a program, or a program with the classes of the
// window under the cursor and of its captioned ancestor; the settings dialog offers the window
// last wheeled over in these forms.
#include <string>
#include <vector>

namespace velmado::input {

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
