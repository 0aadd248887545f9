#include "rules/rule_plan.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace velmado::rules {

namespace {

bool KeepsSize(ActionKind kind) {
    return kind == ActionKind::Maximize || kind == ActionKind::FullScreen;
}

void PlanSize(const std::optional<int>& value, int& size, bool keepSize, bool& acted) {
    if (value && *value != size) {
        if (!keepSize) {
            size = *value;
        }
        acted = true;
    }
}

int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void PlanEdge(const std::optional<int>& value, int& edge, int size, bool anchored, bool& acted) {
    if (!value) {
        return;
    }
    // Anchored, the value is the far edge: right = left + width, bottom = top + height.
    const long long current = anchored ? static_cast<long long>(edge) + size : edge;
    if (current != *value) {
        edge = ClampToInt(anchored ? static_cast<long long>(*value) - size : *value);
        acted = true;
    }
}

} // namespace

GeometryPlan PlanGeometry(const RuleModel& rule, const common::XYWH& current) {
    GeometryPlan plan{current, false};
    common::XYWH& t = plan.target;
    const bool keepSize = KeepsSize(rule.action.kind);
    const RulePlace& place = rule.place;
    // The size first, so that anchored edges land where the rule says.
    PlanSize(place.height, t.height, keepSize, plan.acted);
    PlanSize(place.width, t.width, keepSize, plan.acted);
    PlanEdge(place.top, t.top, t.height, place.anchored, plan.acted);
    PlanEdge(place.left, t.left, t.width, place.anchored, plan.acted);
    if (keepSize) {
        plan.acted = true;
    }
    return plan;
}

bool MessageConditionHolds(const std::wstring& condition, const std::wstring& text) {
    return ReplaceLineBreaks(text, L"\n").find(condition) != std::wstring::npos;
}

} // namespace velmado::rules
