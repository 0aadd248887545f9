#pragma once
// The position history on real windows and in its file, History.xml.
#include <windows.h>

#include <cstddef>
#include <string>

#include "commands/target_window.h"
#include "commands/position_history.h"
#include "workarea/win/work_areas.h"

namespace velmado::commands {

// Remembers where the window is now (the user starts moving or sizing it). Maximised, minimised
// and unidentified windows are left out.
void RecordHistory(PositionHistory& history, HWND window);

// Puts the target at its history slot 1..5, remembering first where it leaves from. Nothing
// when the slot is empty, is where the target was at the lookup, or has its centre on no monitor
// that takes part in the window commands.
void RestoreHistory(PositionHistory& history, const workarea::WorkAreas& areas,
                    const TargetWindow& target, std::size_t slot);

// Appends the entries of the history file below those the history holds, skipping their keys; a
// file that cannot be read adds nothing. The error text for the log, empty when all went well.
std::wstring LoadHistory(PositionHistory& history, const std::wstring& path);
// Writes the history file. An unreadable file is kept as long as there is no history to put in
// its place. The error text for the log, empty when all went well.
std::wstring SaveHistory(const PositionHistory& history, const std::wstring& path);

} // namespace velmado::commands
