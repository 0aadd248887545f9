#pragma once
// The settings of the work-area watch and the snapping, as the settings dialog edits them and
// the work-area file and the main configuration keep them.
#include <string>

#include "storage/ini_document.h"

namespace velmado::workarea {

inline constexpr int kMaxSnapRange = 100;

// The minimum-size limit: none, or a half, a third or a quarter of the monitor.
enum class MinimumSize : int { None = 0, Half = 1, Third = 2, Quarter = 3 };

struct SnapSettings {
    bool message = false;   // ask when the system's work area changed
    bool maxDisable = true; // the watch leaves maximised windows alone
    int snapRange = 30;     // 0..100 pixels; 0 turns snapping off
    bool inertia = false;   // a quick drag goes on by itself
    MinimumSize minimumSize = MinimumSize::None;
    // The dialog's size and the height of its processed-windows list; 0 until stored.
    int width = 0;
    int height = 0;
    int executedListHeight = 0;
    bool workAreaSoundOn = true;
    std::wstring workAreaSound;
    bool snapSoundOn = true;
    std::wstring snapSound;
};

// From the work-area file and the main configuration; values out of range give the defaults.
// The default sounds lie in `programFolder` (with its trailing "\").
SnapSettings ReadSnapSettings(const storage::IniDocument& workAreaIni,
                              const storage::IniDocument& configIni,
                              const std::wstring& programFolder);
void WriteWorkAreaSettings(storage::IniDocument& workAreaIni, const SnapSettings& settings);
void WriteSoundSettings(storage::IniDocument& configIni, const SnapSettings& settings);

} // namespace velmado::workarea
