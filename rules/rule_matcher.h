#pragma once
// Which rules of the list match a window: by program, caption, class and style.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "rules/rule.h"
#include "rules/rule_model.h"
#include "rules/rule_set.h"

namespace velmado::rules {

// Entry i is true when rule i matches the window last asked about.
using MatchFlags = std::array<bool, kMaxRules>;

// Whether one rule matches the window (its enabled flag plays no part). `style` is nothing when
// the window's style is not known; only rules without a style condition match then.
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
