#include "rules/rule_parser.h"

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace velmado::rules {
namespace {

using Texts = std::vector<std::pair<Rule::Field, std::wstring>>;
using ModelEdit = std::function<void(RuleModel&)>;

constexpr wchar_t kProgram[] = L"C:\\Tools\\editor.exe";

Rule WithTexts(const Texts& texts) {
    Rule rule;
    rule[Rule::Program] = kProgram;
    for (const auto& [field, text] : texts) {
        rule[field] = text;
    }
    return rule;
}

RuleModel Expected(const ModelEdit& edit) {
    RuleModel model;
    model.program = kProgram;
    edit(model);
    return model;
}

ModelEdit Action(RuleAction action) {
    return [action](RuleModel& m) { m.action = action; };
}

ModelEdit Place(RulePlace place) {
    return [place](RuleModel& m) { m.place = place; };
}

TEST(RuleParser, ReadsTheWholeVocabularyAndWritesItBackAsTheEditorDoes) {
    constexpr ui::ShortCut kShiftCtrlK = ui::MakeShortCut('K', true, true, false);
    const struct {
        Texts texts;
        ModelEdit model;
        // The texts come back from the model exactly (the editor's own spelling).
        bool canonical;
        std::vector<Rule::Field> unread;
    } cases[] = {
        {{}, [](RuleModel&) {}, true, {}},
        {{{Rule::Caption, L"無題"}, {Rule::Match, L"全部"}, {Rule::ClassName, L"Frame"}},
         [](RuleModel& m) {
             m.caption = L"無題";
             m.match = CaptionMatch::Whole;
             m.className = L"Frame";
         },
         true,
         {}},
        {{{Rule::Match, L"一部"}}, [](RuleModel& m) { m.match = CaptionMatch::Part; }, true, {}},
        {{{Rule::Match, L"部分"}},
         [](RuleModel& m) { m.match = CaptionMatch::Part; },
         false,
         {Rule::Match}},

        {{{Rule::Action, L"通常"}}, Action({.kind = ActionKind::Normal}), true, {}},
        {{{Rule::Action, L"最大化"}}, Action({.kind = ActionKind::Maximize}), true, {}},
        {{{Rule::Action, L"最小化"}}, Action({.kind = ActionKind::Minimize}), true, {}},
        {{{Rule::Action, L"隠す"}}, Action({.kind = ActionKind::Hide}), true, {}},
        {{{Rule::Action, L"全画面"}}, Action({.kind = ActionKind::FullScreen}), true, {}},
        {{{Rule::Action, L"閉じる"}}, Action({.kind = ActionKind::Close}), true, {}},
        {{{Rule::Action, L"[Enter]"}}, Action({.kind = ActionKind::Enter}), true, {}},
        {{{Rule::Action, L"[Esc]"}}, Action({.kind = ActionKind::Esc}), true, {}},
        {{{Rule::Action, L"[キー]Shift+Ctrl+K"}},
         Action({.kind = ActionKind::Keys, .keys = kShiftCtrlK}),
         true,
         {}},
        {{{Rule::Action, L"[キー]ctrl+shift+k"}},
         Action({.kind = ActionKind::Keys, .keys = kShiftCtrlK}),
         false,
         {}},
        {{{Rule::Action, L"優先度：通常"}},
         Action({.kind = ActionKind::Priority, .priority = PriorityLevel::Normal}),
         true,
         {}},
        {{{Rule::Action, L"優先度：低"}},
         Action({.kind = ActionKind::Priority, .priority = PriorityLevel::Low}),
         true,
         {}},
        {{{Rule::Action, L"優先度：高"}},
         Action({.kind = ActionKind::Priority, .priority = PriorityLevel::High}),
         true,
         {}},
        {{{Rule::Action, L"優先度：通常以下"}},
         Action({.kind = ActionKind::Priority, .priority = PriorityLevel::BelowNormal}),
         true,
         {}},
        {{{Rule::Action, L"優先度：通常以上"}},
         Action({.kind = ActionKind::Priority, .priority = PriorityLevel::AboveNormal}),
         true,
         {}},
        {{{Rule::Action, L"半透明：85%"}},
         Action({.kind = ActionKind::Opacity, .opacityPercent = 85}),
         true,
         {}},
        // Outside the vocabulary: what each has always meant.
        {{{Rule::Action, L"優先度：最高"}},
         Action({.kind = ActionKind::Priority, .priority = PriorityLevel::Normal}),
         false,
         {Rule::Action}},
        {{{Rule::Action, L"半透明：80"}},
         Action({.kind = ActionKind::Opacity, .opacityPercent = 8}),
         false,
         {Rule::Action}},
        {{{Rule::Action, L"半透明：x%"}},
         Action({.kind = ActionKind::Opacity, .opacityPercent = 0}),
         false,
         {Rule::Action}},
        {{{Rule::Action, L"手順[キー]Ctrl+A"}},
         Action({.kind = ActionKind::Keys, .keys = ui::MakeShortCut('A', false, true, false)}),
         false,
         {Rule::Action}},
        {{{Rule::Action, L"[キー]"}}, Action({}), false, {Rule::Action}},
        {{{Rule::Action, L"[キー]NoSuchKey"}}, Action({}), false, {Rule::Action}},
        {{{Rule::Action, L"優先度："}}, Action({}), false, {Rule::Action}},
        {{{Rule::Action, L"半透明："}}, Action({}), false, {Rule::Action}},
        {{{Rule::Action, L"[enter]"}}, Action({}), false, {Rule::Action}},
        {{{Rule::Action, L"通常 "}}, Action({}), false, {Rule::Action}},

        {{{Rule::Left, L"100"}, {Rule::Top, L"-8"}, {Rule::Width, L"800"}, {Rule::Height, L"0"}},
         Place({.left = 100, .top = -8, .width = 800, .height = 0}),
         true,
         {}},
        {{{Rule::Left, L"(右下基準)1900"}, {Rule::Top, L"(右下基準)1000"}},
         Place({.left = 1900, .top = 1000, .anchored = true}),
         true,
         {}},
        {{{Rule::Left, L"(右下基準)1900"}, {Rule::Top, L"1000"}},
         Place({.left = 1900, .top = 1000, .anchored = true}),
         false,
         {}},
        {{{Rule::Width, L"007"}}, Place({.width = 7}), false, {}},
        {{{Rule::Left, L"abc"}, {Rule::Height, L"(右下基準)5"}},
         Place({.left = 0, .height = 0}),
         false,
         {Rule::Left, Rule::Height}},
        {{{Rule::Top, L"(右下基準)700"}}, Place({.top = 0}), false, {Rule::Top}},

        {{{Rule::Fixed, L"位置大きさ"}},
         [](RuleModel& m) { m.fixed = FixedKind::PositionAndSize; },
         true,
         {}},
        {{{Rule::Fixed, L"位置"}}, [](RuleModel& m) { m.fixed = FixedKind::Position; }, true, {}},
        {{{Rule::Fixed, L"大きさ"}}, [](RuleModel& m) { m.fixed = FixedKind::Size; }, true, {}},
        {{{Rule::Fixed, L"固定"}},
         [](RuleModel& m) { m.fixed = FixedKind::Unknown; },
         false,
         {Rule::Fixed}},

        {{{Rule::TaskBar, L"非表示"}, {Rule::Multiple, L"しない"}, {Rule::TopMost, L"する"}},
         [](RuleModel& m) { m.hideTaskbar = m.oneWindow = m.topmost = true; },
         true,
         {}},
        {{{Rule::TaskBar, L"表示"}, {Rule::Multiple, L"する"}, {Rule::TopMost, L"しない"}},
         [](RuleModel&) {},
         false,
         {Rule::TaskBar, Rule::Multiple, Rule::TopMost}},

        {{{Rule::Message, L"保存しますか？{改行}{改行}変更"}},
         [](RuleModel& m) { m.message = L"保存しますか？\n\n変更"; },
         true,
         {}},
        {{{Rule::Style, L"94CF0000"}},
         [](RuleModel& m) { m.style = {.kind = StyleCondition::Kind::Style, .style = 0x94CF0000}; },
         true,
         {}},
        {{{Rule::Style, L"94cf0000"}},
         [](RuleModel& m) { m.style = {.kind = StyleCondition::Kind::Style, .style = 0x94CF0000}; },
         false,
         {}},
        {{{Rule::Match, L"?"}, {Rule::Style, L"CF0000"}},
         [](RuleModel& m) {
             m.match = CaptionMatch::Part;
             m.style = {.kind = StyleCondition::Kind::Unreadable};
         },
         false,
         {Rule::Match, Rule::Style}},
        {{{Rule::Handle, L"65552"}}, [](RuleModel& m) { m.taken = 65552; }, true, {}},
    };
    for (const auto& c : cases) {
        const Rule rule = WithTexts(c.texts);
        const std::string what = testing::PrintToString(rule.fields);
        const ParsedRule parsed = ParseRule(rule);
        EXPECT_EQ(parsed.model, Expected(c.model)) << what;
        EXPECT_EQ(parsed.unread, c.unread) << what;
        if (c.canonical) {
            EXPECT_EQ(RuleTexts(parsed.model), rule) << what;
        }
        // Whatever reads without fault reads the same again from the texts written for it.
        if (c.unread.empty()) {
            EXPECT_EQ(ParseRule(RuleTexts(parsed.model)).model, parsed.model) << what;
        }
    }
}

TEST(RuleParser, TheEnabledFlagGoesBothWays) {
    Rule rule = WithTexts({});
    rule.enabled = false;
    EXPECT_FALSE(ParseRule(rule).model.enabled);
    EXPECT_FALSE(RuleTexts(ParseRule(rule).model).enabled);
}

TEST(RuleParser, PriorityLevelsAreNamedInTheOrderOfTheChoices) {
    std::vector<std::wstring> names;
    for (const PriorityLevelClass& entry : kPriorityLevels) {
        names.push_back(PriorityLevelText(entry.level));
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"通常", L"低", L"高", L"通常以下", L"通常以上"}));
}

TEST(RuleParser, MessageTextsAndTheMemo) {
    EXPECT_EQ(MessageText(L"上書きしますか?\r\nはい\r\n"), L"上書きしますか?{改行}はい{改行}");
    // A lone CR or LF (pasted text) is a line break as well, as dialog texts are compared.
    EXPECT_EQ(MessageText(L"a\nb\rc"), L"a{改行}b{改行}c");
    EXPECT_EQ(MessageText(L""), L"");
    EXPECT_EQ(MessageMemo(L"{改行}上書き{改行}{改行}"), L"\r\n上書き\r\n\r\n");
    EXPECT_EQ(MessageMemo(L"{改行 と 改行}"), L"{改行 と 改行}");
    const std::wstring message = L"ファイル{改行}を{改行}保存";
    EXPECT_EQ(MessageText(MessageMemo(message)), message);
}

} // namespace
} // namespace velmado::rules
