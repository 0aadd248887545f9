#pragma once
// What a file may make an elevated instance do. Any process of the user can write the data
// folder; only a file an elevated instance wrote (it carries a high mandatory label) may make
// that instance type into, close or start elevated programs.
#include <string>

namespace velmado::common {

enum class TrustTarget {
    OrdinaryWindow, // a window of a process that is not elevated
    ElevatedWindow,
    ProgramStart, // a program started from the file
};

// Not elevated: everything, as a file gives this instance nothing its writer lacks. Elevated:
// a trusted file everything, another one ordinary windows only and no starts.
bool MayActFor(bool selfElevated, bool fileTrusted, TrustTarget target);

// The error log's line for a file an elevated instance reads for positions and sizes only.
std::wstring UntrustedFileNote(const std::wstring& path);

} // namespace velmado::common
