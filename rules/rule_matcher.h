#pragma once
// Which rules of the list match a window: by program, caption, class and style.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "rules/rule.h"
#include "rules/rule_model.h"
#include "rules/rule_set.h"

namespace velmado::rules {

// Entry i is true when rule i matches the window last asked about.
using MatchFlags = std::array<bool, kMaxRules>;

// Why a rule does or does not act on a window: the first condition the window fails, in the order
// the engine tries them (the window's own conditions, then those of the pass); Acts when none
// fails.
enum class MatchReason {
    Acts,
    Program,        // another program
    Caption,        // the caption condition
    ClassName,      // the class
    Style,          // the window style
    Handled,        // the rule has dealt with this window already
    SwitchedOff,    // the rule is switched off
    TakenElsewhere, // a rule for one window at a time that has another window
    Message,        // a dialog whose message lacks the rule's text
};

// The first of the window's own conditions that fails: program, caption, class, style. `style` is
// nothing when the window's style is not known; only rules without a style condition hold then.
MatchReason WindowMismatch(const RuleModel& rule, const std::wstring& program,
                           const std::wstring& caption, const std::wstring& className,
                           std::optional<std::uint32_t> style);

// What a pass knows of a window beside its identity.
struct PassFacts {
    std::intptr_t window = 0; // the handle value
    bool handled = false;     // the rule has dealt with the window already
    // The message of a dialog; asked only when the rule has a message condition.
    std::function<std::wstring()> dialogMessage = {};
};

// The first condition of the pass that fails for a rule whose window conditions hold: handled,
// switched off, taken by another window, the dialog's message.
MatchReason PassMismatch(const RuleModel& rule, const std::wstring& className,
                         const PassFacts& facts);

// Both in turn: what the engine decides for the rule and the window.
MatchReason Decide(const RuleModel& rule, const std::wstring& program, const std::wstring& caption,
                   const std::wstring& className, std::optional<std::uint32_t> style,
                   const PassFacts& facts);

// Whether one rule matches the window (its enabled flag plays no part): no window condition fails.
bool RuleMatches(const RuleModel& rule, const std::wstring& program, const std::wstring& caption,
                 const std::wstring& className, std::optional<std::uint32_t> style);

// Flags every matching rule (at most kMaxRules) and returns the lowest index, or -1.
int Func_FindItemWindow(const RuleSet& rules, const std::wstring& program,
                        const std::wstring& caption, const std::wstring& className,
                        std::optional<std::uint32_t> style, MatchFlags& flags);

// The governing rule among the flagged ones: the lowest that restores or maximises the window; -1
// when there is none.
int GoverningRule(const RuleSet& rules, const MatchFlags& flags);

// A flagged rule that is enabled places the window itself: it restores or maximises the window
// and has both a left and a top value.
bool RulePlacesWindow(const RuleSet& rules, const MatchFlags& flags);

// A flagged rule that is enabled holds the window's place: it fixes the position or shows the
// window full screen.
bool RuleFixesPlace(const RuleSet& rules, const MatchFlags& flags);

} // namespace velmado::rules
