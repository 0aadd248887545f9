#include "rules/rule_matcher.h"

#include <algorithm>

#include "common/text.h"

namespace velmado::rules {

namespace {

bool CaptionMatches(const RuleModel& rule, const std::wstring& caption) {
    if (rule.match == CaptionMatch::Whole) {
        return rule.caption == caption;
    }
    return !rule.caption.empty() && caption.find(rule.caption) != std::wstring::npos;
}

// Whether `wanted` takes one of the flagged rules.
template <typename Predicate>
bool AnyFlagged(const RuleSet& rules, const MatchFlags& flags, Predicate wanted) {
    const std::size_t count = std::min(rules.size(), kMaxRules);
    for (std::size_t i = 0; i < count; ++i) {
        if (flags[i] && wanted(rules[i])) {
            return true;
        }
    }
    return false;
}

} // namespace

bool RuleMatches(const RuleModel& rule, const std::wstring& program, const std::wstring& caption,
                 const std::wstring& className, std::optional<std::uint32_t> style) {
    if (!rule.style.Holds(style) || !common::EqualIgnoringAsciiCase(rule.program, program)) {
        return false;
    }
    const bool captionMatches = CaptionMatches(rule, caption);
    return (captionMatches && rule.className == className) ||
           (captionMatches && rule.className.empty()) ||
           (rule.caption.empty() && rule.className == className);
}

int Func_FindItemWindow(const RuleSet& rules, const std::wstring& program,
                        const std::wstring& caption, const std::wstring& className,
                        std::optional<std::uint32_t> style, MatchFlags& flags) {
    flags.fill(false);
    int first = -1;
    const std::size_t count = std::min(rules.size(), kMaxRules);
    for (std::size_t i = 0; i < count; ++i) {
        if (RuleMatches(rules[i], program, caption, className, style)) {
            flags[i] = true;
            if (first < 0) {
                first = static_cast<int>(i);
            }
        }
    }
    return first;
}

int GoverningRule(const RuleSet& rules, const MatchFlags& flags) {
    const std::size_t count = std::min(rules.size(), kMaxRules);
    for (std::size_t i = 0; i < count; ++i) {
        if (flags[i] && IsPlacingAction(rules[i].action.kind)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool RulePlacesWindow(const RuleSet& rules, const MatchFlags& flags) {
    return AnyFlagged(rules, flags, [](const RuleModel& rule) {
        return rule.enabled && IsPlacingAction(rule.action.kind) && rule.place.left &&
               rule.place.top;
    });
}

bool RuleFixesPlace(const RuleSet& rules, const MatchFlags& flags) {
    return AnyFlagged(rules, flags, [](const RuleModel& rule) {
        return rule.enabled &&
               (FixesPosition(rule.fixed) || rule.action.kind == ActionKind::FullScreen);
    });
}

} // namespace velmado::rules
