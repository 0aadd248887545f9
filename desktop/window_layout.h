#pragma once
// Desktop window layouts: the arrangement of all windows as a ".win" file keeps it, and the
// decisions of a restore that may start a program again.
#include <cstdint>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "storage/ini_document.h"

namespace velmado::desktop {

// One window of a layout.
struct LayoutEntry {
    std::wstring program; // the process image path
    std::wstring caption;
    std::wstring className;
    std::intptr_t handle = 0; // valid only while that program runs
    common::XYWH rect;
    bool maximized = false;
    std::uint32_t style = 0;
    bool elevated = false; // its process ran elevated under user account control
    std::wstring arguments;
    bool operator==(const LayoutEntry&) const = default;
};

// Section "Window" with "Count", then "Window" + i with "Program", "Caption", "Class", "Handle",
// "x", "y", "w", "h", "Max" ("True"/"False"), "Style" (8 upper-case hex digits), "UAC", "Option".
void WriteLayout(storage::IniDocument& ini, const std::vector<LayoutEntry>& entries);
// Numbers that are no numbers read as 0; "Max" other than "False" is maximised; "UAC" is "True".
std::vector<LayoutEntry> ReadLayout(const storage::IniDocument& ini);

// The window of an entry may be put back only with its centre on a monitor that is in use.
common::Point LayoutCentre(const LayoutEntry& entry);

// Store apps cannot be started from their frame host's path.
bool MayStartProgram(const std::wstring& program);

// The two questions before a missing program is started: the first names the program by its
// description and by exactly what would run, its full path and arguments.
std::wstring StartQuestion(const std::wstring& description, const std::wstring& program,
                           const std::wstring& arguments);
std::wstring ArgumentsQuestion(const std::wstring& arguments);

enum class StartMethod {
    Shell,       // an ordinary start
    Elevated,    // through the system's consent prompt
    NonElevated, // from an elevated instance, with the user's own rights
};
// An elevated window's program is started only through the system's consent, also from an
// elevated instance, which never starts it elevated silently; another with the user's rights.
StartMethod ChooseStartMethod(bool entryElevated, bool runningAsAdmin);

// How often the window is looked for, 100 ms apart: a started program gets 5 s to show it,
// except one started through the prompt from a non-elevated instance, which cannot be waited for.
int WindowLookups(bool started, bool entryElevated, bool runningAsAdmin);

} // namespace velmado::desktop
