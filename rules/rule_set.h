#pragma once
// The rule list as the rule file and the editor keep it, each rule with its model beside it. Every
// change goes through this class, which reads the changed rule again, so that the texts and the
// models never differ; the engine, the matcher and the plan decide on the models alone.
//
//   rules::RuleSet rules(ReadRuleList(ini).rules);
//   rules.SetEnabled(0, false);            // texts and model alike
//   if (rules[0].action.kind == ActionKind::Normal) ...
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/rule.h"
#include "rules/rule_model.h"

namespace velmado::rules {

// A field of a rule whose text is outside the vocabulary (rules/rule_parser.h).
struct UnreadField {
    std::size_t rule = 0;
    Rule::Field field = Rule::Program;
    bool operator==(const UnreadField&) const = default;
};

class RuleSet {
public:
    RuleSet() = default;
    explicit RuleSet(RuleList rules);
    // The same, noting in `unread` every field outside the vocabulary, in rule and field order.
    RuleSet(RuleList rules, std::vector<UnreadField>& unread);

    std::size_t size() const { return texts_.size(); }
    bool empty() const { return texts_.empty(); }
    // The model of rule `index`.
    const RuleModel& operator[](std::size_t index) const { return models_[index]; }
    // The texts of rule `index` as stored and shown.
    const Rule& Text(std::size_t index) const { return texts_[index]; }
    const RuleList& Texts() const { return texts_; }

    // Appends a rule; false (nothing changed) when the set already holds kMaxRules.
    bool Append(Rule rule);
    void Erase(std::size_t index);
    void Swap(std::size_t first, std::size_t second);
    void SetEnabled(std::size_t index, bool enabled);
    void SetProgram(std::size_t index, const std::wstring& program);
    // The window a one-window rule has taken, as its handle value; 0 frees the rule.
    void SetTaken(std::size_t index, std::intptr_t window);
    // Every rule's taken window is forgotten, as a save does.
    void ForgetTakenWindows();

    bool operator==(const RuleSet&) const = default;

private:
    RuleList texts_;
    std::vector<RuleModel> models_;
};

} // namespace velmado::rules
