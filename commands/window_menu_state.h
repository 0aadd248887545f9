#pragma once
// What the window menu shows each time it opens: which items are visible, enabled and checked
// and how the target-dependent items are captioned, decided from facts about the target window.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/position_history.h"
#include "commands/window_menu_tree.h"
#include "common/geometry.h"
#include "common/windows_version.h"
#include "rules/rule_model.h"
#include "ui/menu_item.h"

namespace velmado::commands {

struct WindowMenuFacts {
    bool hasTarget = false;
    std::wstring program; // the target's program path
    std::wstring caption; // the target's caption
    bool maximized = false;
    bool openedByHook = false; // by a hotkey or a mouse action, not from the tray icon
    bool shadeOption = false;  // the middle-button shade option
    bool programFileExists = false;
    common::WindowsVersion version;
    bool uacEnabled = false;
    bool topmost = false; // made topmost by this program, or topmost already
    int monitorIndex = 0; // of the target
    // The caption of the target's newest undo entry; nothing when it has none.
    std::optional<std::wstring> undoCaption;
    std::size_t ruleCount = 0;
    bool rulesEnabled = true; // the rules are switched on as a whole
    int matchingRule = -1;    // the lowest rule that matches the target, -1 for none
    bool matchingRuleEnabled = false;
    rules::FixedKind fixedKind = rules::FixedKind::None; // of the governing rule
    bool minimizedToTrayListed = false; // the target is on the minimise-to-tray list
    int opacity = 100;                  // percent
    std::uint32_t priorityClass = 0;    // of the target's process; 0 when it cannot be read
    // The history of the target's program and class; null when it has none.
    const HistoryEntry* history = nullptr;
};

// Rule counts below this still offer registering the target as a new rule.
inline constexpr std::size_t kRegisterRuleLimit = 1001;

// Applies the facts to the tree that BuildWindowMenu made. Separators that would stand at an end
// or next to another one are hidden.
void ApplyWindowMenuFacts(ui::MenuItem& root, const WindowMenuArrays& arrays,
                          const WindowMenuFacts& facts);

// The position items are enabled: the target's rule, while it holds, does not fix its position.
// The monitor commands move the target only then.
bool PositionChangeable(const WindowMenuFacts& facts);

// The transparency item (1..19) of an opacity: the percent rounded down to a multiple of 5.
int TransparencyItem(int opacity);

// A monitor as its menu entries name it: "#" + number, then its area "[(l,t)-(r,b)]".
std::wstring MonitorAreaText(int index, const common::Rect& area);

// Names the monitor entries from one area per monitor (up to ten), nothing for a monitor that is
// switched off: entry i shows while monitor i takes part, captioned with its area and an
// accelerator; "このモニタ" shows with more than one monitor.
void ApplyMonitorCaptions(const WindowMenuArrays& arrays,
                          const std::vector<std::optional<common::Rect>>& areas);

} // namespace velmado::commands
