#include "rules/rule_set.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "rules/rule_parser.h"

namespace velmado::rules {
namespace {

Rule MakeRule(const std::wstring& program, const std::wstring& action) {
    Rule rule;
    rule[Rule::Program] = program;
    rule[Rule::Action] = action;
    rule[Rule::Multiple] = L"しない";
    return rule;
}

// Every model is what the parser makes of its texts.
testing::AssertionResult InStep(const RuleSet& rules) {
    if (rules.Texts().size() != rules.size()) {
        return testing::AssertionFailure() << "texts and models differ in number";
    }
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (!(rules[i] == ParseRule(rules.Text(i)).model)) {
            return testing::AssertionFailure() << "rule " << i << " differs from its texts";
        }
    }
    return testing::AssertionSuccess();
}

TEST(RuleSet, EveryChangeKeepsTheTextsAndTheModelsInStep) {
    using Change = std::function<void(RuleSet&)>;
    const struct {
        const char* what;
        Change change;
    } cases[] = {
        {"append", [](RuleSet& r) { EXPECT_TRUE(r.Append(MakeRule(L"c.exe", L"隠す"))); }},
        {"erase", [](RuleSet& r) { r.Erase(0); }},
        {"swap", [](RuleSet& r) { r.Swap(0, 1); }},
        {"switch off", [](RuleSet& r) { r.SetEnabled(1, false); }},
        {"new program", [](RuleSet& r) { r.SetProgram(0, L"D:\\new.exe"); }},
        {"take a window", [](RuleSet& r) { r.SetTaken(1, -65552); }},
        {"free the window",
         [](RuleSet& r) {
             r.SetTaken(1, 65552);
             r.SetTaken(1, 0);
         }},
        {"save",
         [](RuleSet& r) {
             r.SetTaken(0, 1);
             r.SetTaken(1, 2);
             r.ForgetTakenWindows();
         }},
    };
    for (const auto& c : cases) {
        RuleSet rules(RuleList{MakeRule(L"a.exe", L"通常"), MakeRule(L"b.exe", L"[Enter]")});
        c.change(rules);
        EXPECT_TRUE(InStep(rules)) << c.what;
    }
}

TEST(RuleSet, ReadingNotesTheFieldsOutsideTheVocabularyAndKeepsTheirTexts) {
    Rule odd = MakeRule(L"b.exe", L"最適化");
    odd[Rule::Fixed] = L"固定";
    std::vector<UnreadField> unread;
    const RuleSet rules(RuleList{MakeRule(L"a.exe", L"通常"), odd}, unread);
    EXPECT_EQ(unread, (std::vector<UnreadField>{{1, Rule::Action}, {1, Rule::Fixed}}));
    EXPECT_TRUE(InStep(rules));
    EXPECT_EQ(rules.Text(1), odd);
    EXPECT_EQ(rules, RuleSet(RuleList{MakeRule(L"a.exe", L"通常"), odd}));
}

TEST(RuleSet, TakenWindowsAreRunTimeStateThatASaveForgets) {
    RuleSet rules(RuleList{MakeRule(L"a.exe", L"通常"), MakeRule(L"b.exe", L"通常")});
    rules.SetTaken(1, -65552);
    EXPECT_EQ(rules[1].taken, -65552);
    EXPECT_EQ(rules.Text(1)[Rule::Handle], L"-65552");
    rules.Swap(0, 1);
    EXPECT_EQ(rules[0].taken, -65552) << "the window goes with its rule";
    rules.ForgetTakenWindows();
    EXPECT_EQ(rules[0].taken, 0);
    EXPECT_EQ(rules.Text(0)[Rule::Handle], L"");
}

} // namespace
} // namespace velmado::rules
