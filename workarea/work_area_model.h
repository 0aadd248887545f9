#pragma once
// The program's own work area of every monitor: a rectangle that starts as the system's work area
// and that the user can shrink or widen, and a switch per monitor. The system's work area itself
// is never changed. Monitors are the slots 0..9 in the system's monitor order; slots beyond the
// monitors hold the work area of the taskbar's monitor and are switched off.
#include <array>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "storage/ini_document.h"

namespace velmado::workarea {

inline constexpr int kMaxMonitors = 10;

// What the system says about one monitor now.
struct MonitorFacts {
    common::Rect bounds;
    common::Rect workArea; // the system's work area
};

struct MonitorSlot {
    common::Rect desktop;  // the system's work area as last seen: the dialog's default
    common::Rect workArea; // the configured work area
    bool enabled = false;
};

// The section of a monitor in the work-area file: its number, bounds and system work area, so
// that every arrangement of monitors and taskbars keeps settings of its own.
std::wstring MonitorSectionName(int index, const MonitorFacts& monitor);

class WorkAreaModel {
public:
    // Builds the model from the monitors and the stored sections; missing keys give the system's
    // work area and an enabled monitor. The primary monitor and the taskbar's are always on.
    void Load(const storage::IniDocument& ini, const std::vector<MonitorFacts>& monitors,
              int primary, int taskbarMonitor);

    int MonitorCount() const { return count_; }
    int Primary() const { return primary_; }
    // Slot 0..9; any other index gives a switched-off empty slot.
    const MonitorSlot& Slot(int index) const;
    bool Enabled(int index) const { return Slot(index).enabled; }
    // The primary monitor and the taskbar's monitor cannot be switched off.
    bool AlwaysEnabled(int index) const;
    // The area windows are kept in: the configured one, or the system's when the configured one
    // has no extent (an empty or inverted rectangle places nothing sensibly).
    common::Rect Area(int index) const;

    // Refused for a monitor that is always on and for slots beyond the monitors.
    void SetEnabled(int index, bool enabled);
    void SetWorkArea(int index, const common::Rect& area);

    // Takes the system's work areas seen now. A monitor counts as changed when its area differs
    // both from the one seen last and from its configured one (a change back to the configured
    // area is no news); the areas seen are remembered. Returns the changed monitors.
    std::vector<int> NoteSystemWorkAreas(const std::vector<common::Rect>& systemAreas);

private:
    std::array<MonitorSlot, kMaxMonitors> slots_{};
    int count_ = 0;
    int primary_ = 0;
    int taskbar_ = 0;
};

// Writes a monitor's configured area and switch into its section.
void StoreMonitor(storage::IniDocument& ini, int index, const MonitorFacts& monitor,
                  const MonitorSlot& slot);

// The edges entered for a monitor, each kept within a fifth of the default area's height (top,
// bottom) or width (left, right) of its default edge.
common::Rect ClampToDefault(const common::Rect& edges, const common::Rect& defaultArea);
// The area grown by `pixels` on every side.
common::Rect WidenedBy(const common::Rect& area, int pixels);

// "モニタ #1 [(0,0)-(1920,1080)]", the monitor chooser's entry.
std::wstring MonitorChooserCaption(int index, const common::Rect& bounds);
// The captions of the top, bottom, left and right edits, each with its default edge.
std::array<std::wstring, 4> EdgeCaptions(const common::Rect& defaultArea);

// A monitor whose system work area changed, for the question.
struct ChangedMonitor {
    int index = 0;
    common::Rect systemArea;
    common::Rect configured;
};
std::wstring ChangeQuestion(const std::vector<ChangedMonitor>& changed);

} // namespace velmado::workarea
