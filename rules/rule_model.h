#pragma once
// A rule as the engine, the matcher and the plan decide on it: read once from the rule's sixteen
// texts (rules/rule_parser.h), with enums, numbers and flags in place of the rule file's words.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/shortcut_text.h"

namespace velmado::rules {

// How the caption is compared. A class-only rule has none; any kind but Whole looks for the
// rule's caption inside the window's.
enum class CaptionMatch { None, Whole, Part };

// What the rule does; None for an action text that names nothing, which does nothing.
enum class ActionKind {
    None,
    Normal,
    Maximize,
    Minimize,
    Hide,
    FullScreen,
    Close,
    Enter,
    Esc,
    Keys,
    Priority,
    Opacity
};

// The process priority levels, in the order of the rules' and the window menu's choices.
enum class PriorityLevel { Normal, Low, High, BelowNormal, AboveNormal };
struct PriorityLevelClass {
    PriorityLevel level;
    std::uint32_t priorityClass;
};
inline constexpr PriorityLevelClass kPriorityLevels[] = {
    {PriorityLevel::Normal, 0x20},        {PriorityLevel::Low, 0x40},
    {PriorityLevel::High, 0x80},          {PriorityLevel::BelowNormal, 0x4000},
    {PriorityLevel::AboveNormal, 0x8000},
};
std::uint32_t PriorityClassOf(PriorityLevel level);

struct RuleAction {
    ActionKind kind = ActionKind::None;
    ui::ShortCut keys = 0;                          // Keys: a combination that names a key
    PriorityLevel priority = PriorityLevel::Normal; // Priority
    int opacityPercent = 100;                       // Opacity
    bool operator==(const RuleAction&) const = default;
};

// Normal, maximise and full screen place the window; the other actions leave its place alone.
bool IsGeometryAction(ActionKind kind);
// Normal and maximise: the actions of a window's governing rule.
bool IsPlacingAction(ActionKind kind);

// Left, top, width and height as the rule asks for them; nothing keeps the window's own value.
// Anchored, left and top are the window's right and bottom edges.
struct RulePlace {
    std::optional<int> left = std::nullopt;
    std::optional<int> top = std::nullopt;
    std::optional<int> width = std::nullopt;
    std::optional<int> height = std::nullopt;
    bool anchored = false;
    bool operator==(const RulePlace&) const = default;
};

// What a fixed rule holds in every pass. Unknown is a text of no kind: the rule is still tried in
// every pass, but it fixes neither the place nor the size for the window commands.
enum class FixedKind { None, Position, Size, PositionAndSize, Unknown };
// The kinds that hold the window's position.
bool FixesPosition(FixedKind kind);

// The rule's style condition. Only the low 24 bits are compared, as the top byte holds state
// (visible, minimised, disabled ...); a style text that names no style matches no window.
struct StyleCondition {
    enum class Kind { None, Style, Unreadable };
    Kind kind = Kind::None;
    std::uint32_t style = 0; // Kind::Style
    // `windowStyle` is nothing when the style is unknown: only a rule without a condition holds.
    bool Holds(std::optional<std::uint32_t> windowStyle) const;
    bool operator==(const StyleCondition&) const = default;
};

struct RuleModel {
    bool enabled = true;
    std::wstring program; // compared without regard to ASCII case
    std::wstring caption;
    CaptionMatch match = CaptionMatch::None;
    std::wstring className;
    RuleAction action;
    RulePlace place;
    FixedKind fixed = FixedKind::None;
    bool hideTaskbar = false;
    bool oneWindow = false; // one window per rule at a time
    bool topmost = false;
    std::wstring message; // text a dialog's message must contain, lines joined by LF; or empty
    StyleCondition style;
    // Run time: the window a one-window rule has taken as its handle value, 0 for none.
    std::intptr_t taken = 0;
    bool operator==(const RuleModel&) const = default;
};

// The text with every line break (CR LF, a lone CR or a lone LF) replaced.
std::wstring ReplaceLineBreaks(std::wstring_view text, std::wstring_view replacement);

// A window style as 8 hexadecimal digits in either case; nothing for any other text.
std::optional<std::uint32_t> ReadStyleText(std::wstring_view text);
// A window style as rules store it: 8 upper-case hexadecimal digits.
std::wstring WindowStyleText(std::uint32_t style);

} // namespace velmado::rules
