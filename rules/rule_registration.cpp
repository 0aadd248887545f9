#include "rules/rule_registration.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "rules/rule_parser.h"

namespace velmado::rules {

namespace {

// A key or priority choice without its value falls back to normal, as the page does.
ActionKind EffectiveAction(const Registration& r) {
    if ((r.action == ActionKind::Keys && ui::ShortCutKey(r.keys) == 0) ||
        (r.action == ActionKind::Priority && !r.priority) || r.action == ActionKind::None) {
        return ActionKind::Normal;
    }
    return r.action;
}

// Window coordinates come from other programs and may sit near the int range; an edge beyond it
// is stored as the nearest value that reads back as a number.
int Sum(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

RulePlace Place(const Registration& r, bool position, bool size) {
    RulePlace place;
    const common::XYWH& w = r.rect;
    if (position) {
        place.anchored = r.rightBottom;
        place.left = r.rightBottom ? Sum(w.left, w.width) : w.left;
        place.top = r.rightBottom ? Sum(w.top, w.height) : w.top;
    }
    if (size) {
        // A maximised window is stored with the size it returns to.
        const bool restoredSize = EffectiveAction(r) == ActionKind::Maximize && r.restored;
        const common::XYWH& s = restoredSize ? *r.restored : w;
        place.width = s.width;
        place.height = s.height;
    }
    return place;
}

RulePlace PlaceOf(const Registration& r) {
    switch (EffectiveAction(r)) {
    case ActionKind::Normal:
        return Place(r, r.posSize != PosSizeChoice::Size, r.posSize != PosSizeChoice::Position);
    case ActionKind::Maximize:
    case ActionKind::FullScreen:
        return Place(r, true, true);
    default:
        return {};
    }
}

FixedKind FixedOf(const Registration& r) {
    if (!r.fixed) {
        return FixedKind::None;
    }
    switch (r.posSize) {
    case PosSizeChoice::PositionAndSize:
        break;
    case PosSizeChoice::Position:
        return FixedKind::Position;
    case PosSizeChoice::Size:
        return FixedKind::Size;
    }
    return FixedKind::PositionAndSize;
}

} // namespace

ActionKind SizeChoiceAction(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kSizeChoices))) {
        return ActionKind::Normal;
    }
    return kSizeChoices[index];
}

int SizeChoiceIndex(ActionKind action) {
    const auto found = std::find(std::begin(kSizeChoices), std::end(kSizeChoices), action);
    return found != std::end(kSizeChoices) ? static_cast<int>(found - std::begin(kSizeChoices)) : 0;
}

RuleAction RegisteredAction(const Registration& r) {
    const ActionKind action = EffectiveAction(r);
    switch (action) {
    case ActionKind::Keys:
        return {.kind = action, .keys = r.keys};
    case ActionKind::Priority:
        return {.kind = action, .priority = *r.priority};
    case ActionKind::Opacity:
        return {.kind = action, .opacityPercent = std::clamp(r.opacityPercent, 10, 100)};
    default:
        return {.kind = action};
    }
}

Rule BuildRule(const Registration& r) {
    RuleModel rule;
    rule.enabled = true;
    rule.program = r.program;
    if (r.capCls != CapClsChoice::Class) {
        rule.caption = r.caption;
        rule.match = r.partial ? CaptionMatch::Part : CaptionMatch::Whole;
    }
    if (r.capCls != CapClsChoice::Caption) {
        rule.className = r.className;
    }
    rule.action = RegisteredAction(r);
    rule.place = PlaceOf(r);
    rule.fixed = FixedOf(r);
    rule.hideTaskbar = r.hideTaskbar;
    rule.oneWindow = r.onlyOne;
    rule.topmost = r.topmost;
    if (r.useMessage) {
        rule.message = ReplaceLineBreaks(r.messageMemo, L"\n");
    }
    if (r.useStyle) {
        rule.style = {.kind = StyleCondition::Kind::Style, .style = r.style};
    }
    return RuleTexts(rule);
}

ActionCategory CategoryOf(ActionKind action) {
    switch (action) {
    case ActionKind::None:
        break;
    case ActionKind::Normal:
    case ActionKind::Maximize:
    case ActionKind::Minimize:
    case ActionKind::Hide:
    case ActionKind::FullScreen:
    case ActionKind::Close:
        return ActionCategory::WindowState;
    case ActionKind::Enter:
        return ActionCategory::Enter;
    case ActionKind::Esc:
        return ActionCategory::Esc;
    case ActionKind::Keys:
        return ActionCategory::Key;
    case ActionKind::Priority:
        return ActionCategory::Priority;
    case ActionKind::Opacity:
        return ActionCategory::Opacity;
    }
    return ActionCategory::None;
}

std::optional<std::size_t> RuleToReRegister(const RuleSet& rules, const MatchFlags& flags,
                                            ActionKind newAction) {
    const ActionCategory category = CategoryOf(newAction);
    if (category == ActionCategory::None) {
        return std::nullopt;
    }
    const std::size_t count = std::min(rules.size(), flags.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (flags[i] && CategoryOf(rules[i].action.kind) == category) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> RuleToReRegister(const RuleSet& rules, const Registration& r) {
    MatchFlags flags{};
    Func_FindItemWindow(rules, r.program, r.caption, r.className, r.style, flags);
    return RuleToReRegister(rules, flags, RegisteredAction(r).kind);
}

bool CanRegister(std::size_t ruleCount, const std::wstring& className, const common::XYWH& rect) {
    return ruleCount < kMaxRules && className != L"TApplication" && rect.width > 0 &&
           rect.height > 0;
}

std::wstring PositionText(const common::XYWH& rect, bool rightBottom) {
    const std::wstring size =
        L" 横：" + std::to_wstring(rect.width) + L" 縦：" + std::to_wstring(rect.height);
    if (rightBottom) {
        return L"右：" + std::to_wstring(Sum(rect.left, rect.width)) + L" 下：" +
               std::to_wstring(Sum(rect.top, rect.height)) + size;
    }
    return L"左：" + std::to_wstring(rect.left) + L" 上：" + std::to_wstring(rect.top) + size;
}

int OpacityPercent(int tensIndex, int unitsIndex) {
    const int percent = 10 * std::clamp(tensIndex, 0, 9) + std::clamp(unitsIndex, 0, 9) + 10;
    return std::min(percent, 100);
}

} // namespace velmado::rules
