#include "rules/rule_set.h"

#include <string>
#include <utility>

#include "rules/rule_parser.h"

namespace velmado::rules {

RuleSet::RuleSet(RuleList rules) {
    std::vector<UnreadField> unread;
    *this = RuleSet(std::move(rules), unread);
}

RuleSet::RuleSet(RuleList rules, std::vector<UnreadField>& unread) : texts_(std::move(rules)) {
    models_.reserve(texts_.size());
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        ParsedRule parsed = ParseRule(texts_[i]);
        for (const Rule::Field field : parsed.unread) {
            unread.push_back({i, field});
        }
        models_.push_back(std::move(parsed.model));
    }
}

bool RuleSet::Append(Rule rule) {
    if (texts_.size() >= kMaxRules) {
        return false;
    }
    models_.push_back(ParseRule(rule).model);
    texts_.push_back(std::move(rule));
    return true;
}

void RuleSet::Erase(std::size_t index) {
    const auto offset = static_cast<std::ptrdiff_t>(index);
    texts_.erase(texts_.begin() + offset);
    models_.erase(models_.begin() + offset);
}

void RuleSet::Swap(std::size_t first, std::size_t second) {
    std::swap(texts_[first], texts_[second]);
    std::swap(models_[first], models_[second]);
}

void RuleSet::SetEnabled(std::size_t index, bool enabled) {
    texts_[index].enabled = enabled;
    models_[index].enabled = enabled;
}

void RuleSet::SetProgram(std::size_t index, const std::wstring& program) {
    texts_[index][Rule::Program] = program;
    models_[index] = ParseRule(texts_[index]).model;
}

void RuleSet::SetTaken(std::size_t index, std::intptr_t window) {
    texts_[index][Rule::Handle] = window != 0 ? std::to_wstring(window) : std::wstring();
    models_[index].taken = window;
}

void RuleSet::ForgetTakenWindows() {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        SetTaken(i, 0);
    }
}

} // namespace velmado::rules
