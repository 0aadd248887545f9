#pragma once
// The lists of programs that the mouse hook leaves alone (Hook.ini, Mouse.ini, Scroll.ini) and
// the candidates the settings dialog offers for them. An entry is a full program path, or for the
// wheel a path followed by window classes, compared without regard to letter case.
#include <string>
#include <string_view>
#include <vector>

namespace velmado::input {

using ProgramList = std::vector<std::wstring>;

// The index of the entry, or -1.
int IndexOf(const ProgramList& list, std::wstring_view entry);
bool Contains(const ProgramList& list, std::wstring_view entry);
// Puts the entry at the top unless the list holds it already; true when it was added.
bool InsertAtTop(ProgramList& list, const std::wstring& entry);
// Puts each entry at the top in turn, taking it out of the list first: the last one ends on top.
void MoveToTop(ProgramList& list, const std::vector<std::wstring>& entries);

// The forms in which the window last wheeled over is offered for the wheel's list: program;
// program, class; program, class of its captioned ancestor; program, ancestor class, class.
std::vector<std::wstring> WheelEntryForms(const std::wstring& program,
                                          const std::wstring& className,
                                          const std::wstring& ancestorClass);
// The two forms the wheel's candidates start with when the dialog opens: the program, and the
// program with both classes.
std::vector<std::wstring> WheelStartForms(const std::wstring& program,
                                          const std::wstring& className,
                                          const std::wstring& ancestorClass);

// Only programs may be added to a list from a file dialog.
bool IsProgramFile(std::wstring_view path);

} // namespace velmado::input
