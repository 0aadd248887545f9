#pragma once
// Why the rules do or do not act on one window, in words, as the rule editor explains it: the
// rule that applies, and for every other rule of the window's program the condition that fails.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "rules/rule_matcher.h"
#include "rules/rule_set.h"

namespace velmado::rules {

// The rule that applies: the first that acts on the window or has done so already; nothing when
// none does.
std::optional<std::size_t> ApplyingRule(const std::vector<MatchReason>& reasons);

// The reason in the editor's words.
std::wstring ReasonText(MatchReason reason);

// The summary: which rule applies, by its place in the list (from 1).
std::wstring ApplyingText(std::optional<std::size_t> rule);

// One line for each rule of the window's program, in list order: its place, its caption, class
// and action as the list shows them, and its reason; a line saying so when the program has none.
// `reasons` holds one entry per rule.
std::vector<std::wstring> ExplanationLines(const RuleSet& rules,
                                           const std::vector<MatchReason>& reasons);

// The window a rule would act on, given each open window's first failing condition of its own
// (WindowMismatch) for that rule: the first whose conditions all hold, else the first of the
// rule's program; nothing when no window of that program is open.
std::optional<std::size_t> WindowForRule(const std::vector<MatchReason>& windowReasons);

} // namespace velmado::rules
