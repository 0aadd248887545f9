#pragma once
// What a rule's action and place ask of a window, worked out without touching it.
#include <string>

#include "common/geometry.h"
#include "rules/rule_model.h"

namespace velmado::rules {

struct GeometryPlan {
    common::XYWH target;
    bool acted = false; // something differs, or the action maximises or fills the screen
};

// The rectangle the rule's place asks for, given the current one. An anchored rule's left and top
// give the right and bottom edges (after the size is settled). Maximise and full screen keep the
// current size: they only place the window.
GeometryPlan PlanGeometry(const RuleModel& rule, const common::XYWH& current);

// The rule's message condition (lines joined by LF) holds for a dialog whose message is `text`.
bool MessageConditionHolds(const std::wstring& condition, const std::wstring& text);

} // namespace velmado::rules
