#include "rules/rule_matcher.h"

#include <algorithm>

#include "common/text.h"
#include "rules/rule_plan.h"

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

MatchReason WindowMismatch(const RuleModel& rule, const std::wstring& program,
                           const std::wstring& caption, const std::wstring& className,
                           std::optional<std::uint32_t> style) {
    if (!common::EqualIgnoringAsciiCase(rule.program, program)) {
        return MatchReason::Program;
    }
    const bool captionMatches = CaptionMatches(rule, caption);
    if (!rule.caption.empty() && !captionMatches) {
        return MatchReason::Caption;
    }
    // A rule with a caption takes any class when it names none; one without takes its class.
    const bool classMatches = rule.className == className;
    if (!((captionMatches && (classMatches || rule.className.empty())) ||
          (rule.caption.empty() && classMatches))) {
        return MatchReason::ClassName;
    }
    return rule.style.Holds(style) ? MatchReason::Acts : MatchReason::Style;
}

MatchReason PassMismatch(const RuleModel& rule, const std::wstring& className,
                         const PassFacts& facts) {
    if (facts.handled) {
        return MatchReason::Handled;
    }
    if (!rule.enabled) {
        return MatchReason::SwitchedOff;
    }
    if (rule.oneWindow && rule.taken != 0 && rule.taken != facts.window) {
        return MatchReason::TakenElsewhere;
    }
    // The message condition applies to dialogs only.
    static constexpr wchar_t kDialogClass[] = L"#32770";
    if (!rule.message.empty() && className == kDialogClass && facts.dialogMessage &&
        !MessageConditionHolds(rule.message, facts.dialogMessage())) {
        return MatchReason::Message;
    }
    return MatchReason::Acts;
}

MatchReason Decide(const RuleModel& rule, const std::wstring& program, const std::wstring& caption,
                   const std::wstring& className, std::optional<std::uint32_t> style,
                   const PassFacts& facts) {
    const MatchReason reason = WindowMismatch(rule, program, caption, className, style);
    return reason != MatchReason::Acts ? reason : PassMismatch(rule, className, facts);
}

bool RuleMatches(const RuleModel& rule, const std::wstring& program, const std::wstring& caption,
                 const std::wstring& className, std::optional<std::uint32_t> style) {
    return WindowMismatch(rule, program, caption, className, style) == MatchReason::Acts;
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
