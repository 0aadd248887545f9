#include "rules/rule_matcher.h"

#include <gtest/gtest.h>

#include "rules/rule_parser.h"

namespace velmado::rules {
namespace {

constexpr wchar_t kEditor[] = L"C:\\Program Files\\Editor\\Editor.exe";

Rule MakeRule(const std::wstring& caption, const std::wstring& match, const std::wstring& className,
              const std::wstring& style = L"", const std::wstring& action = L"通常") {
    Rule rule;
    rule[Rule::Program] = kEditor;
    rule[Rule::Caption] = caption;
    rule[Rule::Match] = match;
    rule[Rule::ClassName] = className;
    rule[Rule::Action] = action;
    rule[Rule::Style] = style;
    return rule;
}

struct Window {
    std::wstring program = kEditor;
    std::wstring caption = L"memo.txt - Editor";
    std::wstring className = L"EditorFrame";
    std::optional<std::uint32_t> style = 0x14CF0000;
};

bool Matches(const Rule& rule, const Window& w) {
    return RuleMatches(ParseRule(rule).model, w.program, w.caption, w.className, w.style);
}

TEST(RuleMatcher, ComparesCaptionClassStyleAndProgramAsRulesSay) {
    const Window window;
    const struct {
        const char* what;
        Rule rule;
        Window window;
        bool matches;
    } cases[] = {
        {"whole caption and class", MakeRule(L"memo.txt - Editor", L"全部", L"EditorFrame"), window,
         true},
        {"whole caption must be all of it", MakeRule(L"memo.txt", L"全部", L"EditorFrame"), window,
         false},
        {"part of the caption", MakeRule(L"memo", L"一部", L"EditorFrame"), window, true},
        {"part of the caption, wrong class", MakeRule(L"memo", L"一部", L"Other"), window, false},
        {"caption is case-sensitive", MakeRule(L"MEMO", L"一部", L""), window, false},
        {"caption only", MakeRule(L"Editor", L"一部", L""), window, true},
        {"caption only, whole", MakeRule(L"memo.txt - Editor", L"全部", L""), window, true},
        {"class only", MakeRule(L"", L"", L"EditorFrame"), window, true},
        {"class is case-sensitive", MakeRule(L"", L"", L"editorframe"), window, false},
        {"empty caption never occurs", MakeRule(L"", L"一部", L"Other"), window, false},
        {"empty caption and class: only a class-less window", MakeRule(L"", L"", L""), window,
         false},
        {"style: top byte ignored", MakeRule(L"", L"", L"EditorFrame", L"94CF0000"), window, true},
        {"style: low bits differ", MakeRule(L"", L"", L"EditorFrame", L"14CE0000"), window, false},
        {"style: hex case", MakeRule(L"", L"", L"EditorFrame", L"00cf0000"), window, true},
        {"style: a text that names no style", MakeRule(L"", L"", L"EditorFrame", L"14CF"), window,
         false},
        {"style unknown: only rules without one", MakeRule(L"", L"", L"EditorFrame", L"14CF0000"),
         Window{.style = std::nullopt}, false},
        {"style unknown, no condition", MakeRule(L"", L"", L"EditorFrame"),
         Window{.style = std::nullopt}, true},
        {"caption with no match word is a part", MakeRule(L"memo", L"", L""), window, true},
        {"program case-insensitive", MakeRule(L"", L"", L"EditorFrame"),
         Window{.program = L"c:\\PROGRAM FILES\\editor\\EDITOR.EXE"}, true},
        {"other program", MakeRule(L"", L"", L"EditorFrame"),
         Window{.program = L"C:\\Program Files\\Editor\\Editor2.exe"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Matches(c.rule, c.window), c.matches) << c.what;
    }
}

TEST(RuleMatcher, TheReasonIsTheFirstConditionThatFailsInTheEnginesOrder) {
    const auto model = [](const Rule& rule) { return ParseRule(rule).model; };
    const auto off = [](RuleModel rule) {
        rule.enabled = false;
        return rule;
    };
    const auto oneWindow = [](RuleModel rule, std::intptr_t taken) {
        rule.oneWindow = true;
        rule.taken = taken;
        return rule;
    };
    const auto asking = [](RuleModel rule, const std::wstring& message) {
        rule.message = message;
        return rule;
    };
    const RuleModel acts = model(MakeRule(L"memo", L"一部", L"EditorFrame", L"14CF0000"));
    RuleModel otherProgram = acts;
    otherProgram.program = L"C:\\Program Files\\Editor\\Editor2.exe";
    otherProgram.caption = L"Nope";
    const Window dialog{.caption = L"保存", .className = L"#32770"};
    const auto says = [](std::wstring text) { return [text] { return text; }; };
    const struct {
        const char* what;
        RuleModel rule;
        Window window;
        PassFacts facts;
        MatchReason reason;
    } cases[] = {
        {"every condition holds", acts, {}, {.window = 8}, MatchReason::Acts},
        {"the program comes first", off(otherProgram), {}, {.handled = true}, MatchReason::Program},
        {"the caption before the class",
         model(MakeRule(L"Nope", L"全部", L"Other")),
         {},
         {},
         MatchReason::Caption},
        {"the class", model(MakeRule(L"memo", L"一部", L"Other")), {}, {}, MatchReason::ClassName},
        {"the style after the rest",
         model(MakeRule(L"", L"", L"EditorFrame", L"14CE0000")),
         {},
         {},
         MatchReason::Style},
        {"handled before switched off", off(acts), {}, {.handled = true}, MatchReason::Handled},
        {"switched off before taken",
         off(oneWindow(acts, 7)),
         {},
         {.window = 8},
         MatchReason::SwitchedOff},
        {"a one-window rule with another window",
         oneWindow(acts, 7),
         {},
         {.window = 8},
         MatchReason::TakenElsewhere},
        {"a one-window rule with this window",
         oneWindow(acts, 8),
         {},
         {.window = 8},
         MatchReason::Acts},
        {"a dialog without the message",
         asking(model(MakeRule(L"保存", L"全部", L"")), L"上書き"),
         dialog,
         {.dialogMessage = says(L"保存しますか?")},
         MatchReason::Message},
        {"a dialog with the message",
         asking(model(MakeRule(L"保存", L"全部", L"")), L"上書き"),
         dialog,
         {.dialogMessage = says(L"上書きしますか?")},
         MatchReason::Acts},
        {"no message condition for other windows",
         asking(acts, L"上書き"),
         {},
         {.dialogMessage = says(L"保存しますか?")},
         MatchReason::Acts},
    };
    for (const auto& c : cases) {
        const Window& w = c.window;
        EXPECT_EQ(Decide(c.rule, w.program, w.caption, w.className, w.style, c.facts), c.reason)
            << c.what;
        // The matcher's yes is the window conditions' Acts.
        EXPECT_EQ(RuleMatches(c.rule, w.program, w.caption, w.className, w.style),
                  WindowMismatch(c.rule, w.program, w.caption, w.className, w.style) ==
                      MatchReason::Acts)
            << c.what;
    }
}

TEST(RuleMatcher, DisabledRulesStillMatch) {
    Rule rule = MakeRule(L"", L"", L"EditorFrame");
    rule.enabled = false;
    EXPECT_TRUE(Matches(rule, Window{}));
}

TEST(RuleMatcher, FlagsEveryMatchAndReturnsTheLowest) {
    const Window w;
    const RuleSet rules(RuleList{
        MakeRule(L"", L"", L"Other"),
        MakeRule(L"memo", L"一部", L"", L"", L"[Enter]"),
        MakeRule(L"Nope", L"全部", L""),
        MakeRule(L"", L"", L"EditorFrame", L"", L"通常"),
    });
    MatchFlags flags;
    flags.fill(true);
    EXPECT_EQ(Func_FindItemWindow(rules, w.program, w.caption, w.className, w.style, flags), 1);
    EXPECT_FALSE(flags[0]);
    EXPECT_TRUE(flags[1]);
    EXPECT_FALSE(flags[2]);
    EXPECT_TRUE(flags[3]);
    EXPECT_FALSE(flags[4]) << "entries past the list are cleared";
    EXPECT_EQ(GoverningRule(rules, flags), 3) << "the lowest 通常 or 最大化 rule governs";

    EXPECT_EQ(Func_FindItemWindow(rules, w.program, L"x", L"y", w.style, flags), -1);
    EXPECT_FALSE(flags[1]);
    EXPECT_FALSE(flags[3]);
    EXPECT_EQ(GoverningRule(rules, flags), -1);
}

TEST(RuleMatcher, GoverningRuleIsTheLowestPlacingRule) {
    const RuleSet rules(RuleList{
        MakeRule(L"", L"", L"C", L"", L"最小化"),
        MakeRule(L"", L"", L"C", L"", L"最大化"),
        MakeRule(L"", L"", L"C", L"", L"通常"),
    });
    MatchFlags flags{};
    flags[0] = flags[2] = true;
    EXPECT_EQ(GoverningRule(rules, flags), 2);
    flags[1] = true;
    EXPECT_EQ(GoverningRule(rules, flags), 1);
}

TEST(RuleMatcher, ARulePlacesAWindowWhenItIsOnAndGivesLeftAndTop) {
    RuleList list = {
        MakeRule(L"", L"", L"C", L"", L"最大化"),
        MakeRule(L"", L"", L"C", L"", L"通常"),
        MakeRule(L"", L"", L"C", L"", L"最小化"),
    };
    for (Rule& rule : list) {
        rule[Rule::Left] = L"(右下基準)10";
        rule[Rule::Top] = L"(右下基準)900";
    }
    list[0][Rule::Top].clear();
    RuleSet rules(list);
    MatchFlags flags{};
    flags[2] = true;
    EXPECT_FALSE(RulePlacesWindow(rules, flags)) << "a state without a place";
    flags[1] = true;
    EXPECT_TRUE(RulePlacesWindow(rules, flags));
    rules.SetEnabled(1, false);
    EXPECT_FALSE(RulePlacesWindow(rules, flags)) << "a rule switched off";
    flags[0] = true;
    EXPECT_FALSE(RulePlacesWindow(rules, flags)) << "no top";
}

TEST(RuleMatcher, ARuleHoldsAWindowsPlaceWhenItFixesThePositionOrShowsItFullScreen) {
    RuleList list = {
        MakeRule(L"", L"", L"C", L"", L"通常"), MakeRule(L"", L"", L"C", L"", L"通常"),
        MakeRule(L"", L"", L"C", L"", L"通常"), MakeRule(L"", L"", L"C", L"", L"全画面"),
        MakeRule(L"", L"", L"C", L"", L"通常"),
    };
    list[0][Rule::Fixed] = L"大きさ";
    list[1][Rule::Fixed] = L"位置";
    list[2][Rule::Fixed] = L"位置大きさ";
    list[4][Rule::Fixed] = L"位置だけ";
    RuleSet rules(list);
    for (const std::size_t i : {0, 4}) {
        MatchFlags one{};
        one[i] = true;
        EXPECT_FALSE(RuleFixesPlace(rules, one)) << "the size only, or a kind of no name " << i;
    }
    for (std::size_t i = 1; i < 4; ++i) {
        MatchFlags one{};
        one[i] = true;
        EXPECT_TRUE(RuleFixesPlace(rules, one)) << i;
        rules.SetEnabled(i, false);
        EXPECT_FALSE(RuleFixesPlace(rules, one)) << "switched off " << i;
    }
}

TEST(RuleMatcher, OnlyTheFirstThousandRulesAreTried) {
    RuleList list(kMaxRules + 1, MakeRule(L"", L"", L"Other"));
    list.back() = MakeRule(L"", L"", L"EditorFrame");
    const RuleSet rules(list);
    MatchFlags flags;
    const Window w;
    EXPECT_EQ(Func_FindItemWindow(rules, w.program, w.caption, w.className, w.style, flags), -1);
}

TEST(RuleMatcher, StyleTextIsEightHexadecimalDigits) {
    EXPECT_EQ(WindowStyleText(0x14CF0000u), L"14CF0000");
    EXPECT_EQ(WindowStyleText(0xABu), L"000000AB");
    EXPECT_EQ(WindowStyleText(0xFFFFFFFFu), L"FFFFFFFF");
    EXPECT_EQ(ReadStyleText(L"14cf00Ab"), 0x14CF00ABu);
    for (const wchar_t* text : {L"", L"14CF", L"14CF00000", L"14CG0000", L" 4CF0000"}) {
        EXPECT_EQ(ReadStyleText(text), std::nullopt) << testing::PrintToString(text);
    }
}

} // namespace
} // namespace velmado::rules
