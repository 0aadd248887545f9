#include "rules/rule_explanation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmado::rules {
namespace {

Rule ExplainedRule(const std::wstring& program, const std::wstring& caption,
                   const std::wstring& className) {
    Rule rule;
    rule[Rule::Program] = program;
    rule[Rule::Caption] = caption;
    rule[Rule::Match] = caption.empty() ? L"" : L"全部";
    rule[Rule::ClassName] = className;
    rule[Rule::Action] = L"通常";
    return rule;
}

TEST(RuleExplanation, NamesTheFirstRuleThatAppliesAndWhyTheOthersOfTheProgramDoNot) {
    const RuleSet rules(RuleList{
        ExplainedRule(L"C:\\a.exe", L"無題", L"Notepad"),
        ExplainedRule(L"C:\\b.exe", L"", L"Other"),
        ExplainedRule(L"C:\\a.exe", L"", L"Notepad"),
        ExplainedRule(L"C:\\a.exe", L"", L"Notepad"),
    });
    const std::vector reasons = {MatchReason::Caption, MatchReason::Program, MatchReason::Handled,
                                 MatchReason::Acts};
    EXPECT_EQ(ApplyingRule(reasons), 2u) << "a rule that has acted still applies";
    EXPECT_EQ(ApplyingText(ApplyingRule(reasons)), L"適用されるルール: 3 番目");
    EXPECT_EQ(ExplanationLines(rules, reasons),
              (std::vector<std::wstring>{
                  L"1 番目 「無題」(全部)[Notepad] 通常: キャプションが一致しません",
                  L"3 番目 [Notepad] 通常: 一致します。このウィンドウには適用済みです",
                  L"4 番目 [Notepad] 通常: 一致します。このルールが適用されます",
              }));

    const std::vector none = {MatchReason::SwitchedOff, MatchReason::Program, MatchReason::Style,
                              MatchReason::TakenElsewhere};
    EXPECT_EQ(ApplyingRule(none), std::nullopt);
    EXPECT_EQ(ExplanationLines(rules, std::vector(4, MatchReason::Program)),
              std::vector<std::wstring>{L"このプログラムのルールはありません"});
    EXPECT_EQ(ApplyingText(std::nullopt), L"適用されるルールはありません");
}

TEST(RuleExplanation, ARuleIsExplainedForTheWindowItMatchesElseForOneOfItsProgram) {
    using R = MatchReason;
    const struct {
        const char* what;
        std::vector<MatchReason> windows;
        std::optional<std::size_t> chosen;
    } cases[] = {
        {"the matching window", {R::Program, R::Caption, R::Acts, R::Acts}, 2},
        {"else the program's first", {R::Program, R::Style, R::Caption}, 1},
        {"no window of the program", {R::Program, R::Program}, std::nullopt},
        {"no window", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowForRule(c.windows), c.chosen) << c.what;
    }
}

TEST(RuleExplanation, EveryReasonHasItsOwnText) {
    const MatchReason all[] = {
        MatchReason::Acts,        MatchReason::Program,        MatchReason::Caption,
        MatchReason::ClassName,   MatchReason::Style,          MatchReason::Handled,
        MatchReason::SwitchedOff, MatchReason::TakenElsewhere, MatchReason::Message,
    };
    std::vector<std::wstring> texts;
    for (const MatchReason reason : all) {
        const std::wstring text = ReasonText(reason);
        EXPECT_FALSE(text.empty()) << static_cast<int>(reason);
        EXPECT_EQ(std::find(texts.begin(), texts.end(), text), texts.end())
            << static_cast<int>(reason);
        texts.push_back(text);
    }
}

} // namespace
} // namespace velmado::rules
