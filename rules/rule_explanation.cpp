#include "rules/rule_explanation.h"

#include <algorithm>

namespace velmado::rules {

namespace {

bool Applies(MatchReason reason) {
    return reason == MatchReason::Acts || reason == MatchReason::Handled;
}

struct ReasonWords {
    MatchReason reason;
    const wchar_t* text;
};

constexpr ReasonWords kReasonWords[] = {
    {MatchReason::Acts, L"一致します。このルールが適用されます"},
    {MatchReason::Program, L"プログラムのパスが一致しません"},
    {MatchReason::Caption, L"キャプションが一致しません"},
    {MatchReason::ClassName, L"クラスが一致しません"},
    {MatchReason::Style, L"スタイルが一致しません"},
    {MatchReason::Handled, L"一致します。このウィンドウには適用済みです"},
    {MatchReason::SwitchedOff, L"ルールが無効です"},
    {MatchReason::TakenElsewhere, L"複数処理をしないルールで、ほかのウィンドウを処理中です"},
    {MatchReason::Message, L"ダイアログのメッセージが一致しません"},
};

// The rule's conditions and action as the rule list shows them.
std::wstring RuleSummary(const Rule& rule) {
    std::wstring text;
    if (!rule[Rule::Caption].empty()) {
        text += L"「" + rule[Rule::Caption] + L"」";
        if (!rule[Rule::Match].empty()) {
            text += L"(" + rule[Rule::Match] + L")";
        }
    }
    if (!rule[Rule::ClassName].empty()) {
        text += L"[" + rule[Rule::ClassName] + L"]";
    }
    if (!rule[Rule::Style].empty()) {
        text += L" " + rule[Rule::Style];
    }
    return text + L" " + rule[Rule::Action];
}

} // namespace

std::optional<std::size_t> ApplyingRule(const std::vector<MatchReason>& reasons) {
    const auto first = std::find_if(reasons.begin(), reasons.end(), Applies);
    if (first == reasons.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(first - reasons.begin());
}

std::wstring ReasonText(MatchReason reason) {
    for (const ReasonWords& words : kReasonWords) {
        if (words.reason == reason) {
            return words.text;
        }
    }
    return {};
}

std::wstring ApplyingText(std::optional<std::size_t> rule) {
    if (!rule) {
        return L"適用されるルールはありません";
    }
    return L"適用されるルール: " + std::to_wstring(*rule + 1) + L" 番目";
}

std::vector<std::wstring> ExplanationLines(const RuleSet& rules,
                                           const std::vector<MatchReason>& reasons) {
    std::vector<std::wstring> lines;
    const std::size_t count = std::min(rules.size(), reasons.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (reasons[i] == MatchReason::Program) {
            continue;
        }
        lines.push_back(std::to_wstring(i + 1) + L" 番目 " + RuleSummary(rules.Text(i)) + L": " +
                        ReasonText(reasons[i]));
    }
    if (lines.empty()) {
        lines.push_back(L"このプログラムのルールはありません");
    }
    return lines;
}

std::optional<std::size_t> WindowForRule(const std::vector<MatchReason>& windowReasons) {
    for (const MatchReason wanted : {MatchReason::Acts, MatchReason::Program}) {
        const auto found =
            std::find_if(windowReasons.begin(), windowReasons.end(), [wanted](MatchReason reason) {
                return wanted == MatchReason::Acts ? reason == wanted : reason != wanted;
            });
        if (found != windowReasons.end()) {
            return static_cast<std::size_t>(found - windowReasons.begin());
        }
    }
    return std::nullopt;
}

} // namespace velmado::rules
