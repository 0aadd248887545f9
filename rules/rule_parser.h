#pragma once
// The words of the rule file: a rule's texts read into its model, and the texts written for a
// model. The vocabulary ("通常", "(右下基準)", "位置大きさ", "しない" ...) lives here alone, so
// that the engine, the matcher and the plan decide on the model and never on a text.
#include <string>
#include <string_view>
#include <vector>

#include "rules/rule.h"
#include "rules/rule_model.h"

namespace velmado::rules {

struct ParsedRule {
    RuleModel model;
    // Fields whose text is outside the vocabulary, for the error log. Their text stays as it is in
    // the rule; what they mean is in the model: a number that is not one counts as 0, an unknown
    // priority level as normal, a caption match as part of the caption, a style as none that a
    // window could have, and any other word as nothing.
    std::vector<Rule::Field> unread;
};

ParsedRule ParseRule(const Rule& rule);

// The texts of a model, as the editor stores a new rule. For a model read from texts without an
// unread field these are the texts again, up to the spelling of numbers and key names. Kinds that
// only unread texts give (FixedKind::Unknown, an unreadable style) have no text and are written
// empty.
Rule RuleTexts(const RuleModel& model);

// The level as rules and the sub dialog name it: "通常", "低", "高", "通常以下", "通常以上".
std::wstring PriorityLevelText(PriorityLevel level);

// A dialog's message text in the form of message conditions: every line break (CR LF, a lone CR
// or LF) as "{改行}".
std::wstring MessageText(std::wstring_view text);
// A message condition with each "{改行}" as CR LF, as the editor's memo shows it.
std::wstring MessageMemo(std::wstring_view message);

} // namespace velmado::rules
