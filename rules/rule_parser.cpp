#include "rules/rule_parser.h"

#include <cstddef>
#include <optional>

#include "common/text.h"

namespace velmado::rules {

namespace {

constexpr std::wstring_view kAnchorMarker = L"(右下基準)";
constexpr std::wstring_view kKeyMarker = L"[キー]";
constexpr std::wstring_view kPriorityMarker = L"優先度：";
constexpr std::wstring_view kOpacityMarker = L"半透明：";
constexpr std::wstring_view kPercent = L"%";
constexpr std::wstring_view kLineBreak = L"{改行}";
constexpr std::wstring_view kLineFeed = L"\n";
constexpr std::wstring_view kHideTaskbar = L"非表示";
constexpr std::wstring_view kOneWindow = L"しない";
constexpr std::wstring_view kTopmost = L"する";

// A value of the model and the word that stands for it.
template <typename Value> struct Word {
    Value value;
    std::wstring_view text;
};

constexpr Word<CaptionMatch> kMatchWords[] = {
    {CaptionMatch::Whole, L"全部"},
    {CaptionMatch::Part, L"一部"},
};

// The actions that are one word.
constexpr Word<ActionKind> kActionWords[] = {
    {ActionKind::Normal, L"通常"},       {ActionKind::Maximize, L"最大化"},
    {ActionKind::Minimize, L"最小化"},   {ActionKind::Hide, L"隠す"},
    {ActionKind::FullScreen, L"全画面"}, {ActionKind::Close, L"閉じる"},
    {ActionKind::Enter, L"[Enter]"},     {ActionKind::Esc, L"[Esc]"},
};

constexpr Word<PriorityLevel> kPriorityWords[] = {
    {PriorityLevel::Normal, L"通常"},
    {PriorityLevel::Low, L"低"},
    {PriorityLevel::High, L"高"},
    {PriorityLevel::BelowNormal, L"通常以下"},
    {PriorityLevel::AboveNormal, L"通常以上"},
};

constexpr Word<FixedKind> kFixedWords[] = {
    {FixedKind::PositionAndSize, L"位置大きさ"},
    {FixedKind::Position, L"位置"},
    {FixedKind::Size, L"大きさ"},
};

template <typename Value, std::size_t N>
std::optional<Value> ValueOf(const Word<Value> (&words)[N], std::wstring_view text) {
    for (const Word<Value>& word : words) {
        if (text == word.text) {
            return word.value;
        }
    }
    return std::nullopt;
}

// The word for a value; empty for a value without one.
template <typename Value, std::size_t N>
std::wstring TextOf(const Word<Value> (&words)[N], Value value) {
    for (const Word<Value>& word : words) {
        if (value == word.value) {
            return std::wstring(word.text);
        }
    }
    return {};
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to) {
    std::wstring out;
    out.reserve(text.size());
    std::size_t done = 0;
    for (std::size_t at = text.find(from); at != std::wstring_view::npos;
         at = text.find(from, done)) {
        out.append(text.substr(done, at - done));
        out.append(to);
        done = at + from.size();
    }
    out.append(text.substr(done));
    return out;
}

// Reads the rule's fields one by one and notes the ones outside the vocabulary.
class Reader {
public:
    explicit Reader(const Rule& rule) : rule_(rule) {}

    ParsedRule Read() {
        RuleModel& m = parsed_.model;
        m.enabled = rule_.enabled;
        m.program = rule_[Rule::Program];
        m.caption = rule_[Rule::Caption];
        m.match = OneWord(Rule::Match, kMatchWords, CaptionMatch::None, CaptionMatch::Part);
        m.className = rule_[Rule::ClassName];
        m.action = Action();
        m.place = Place();
        m.fixed = OneWord(Rule::Fixed, kFixedWords, FixedKind::None, FixedKind::Unknown);
        m.hideTaskbar = Option(Rule::TaskBar, kHideTaskbar);
        m.oneWindow = Option(Rule::Multiple, kOneWindow);
        m.topmost = Option(Rule::TopMost, kTopmost);
        m.message = ReplaceAll(rule_[Rule::Message], kLineBreak, kLineFeed);
        m.style = Style();
        // Window handles carry 32 significant bits on both bitnesses, sign-extended.
        m.taken = static_cast<std::intptr_t>(common::SafeStrToInt(rule_[Rule::Handle]));
        return std::move(parsed_);
    }

private:
    void Unread(Rule::Field field) {
        // Fields are read in order: a field noted twice is noted last.
        if (parsed_.unread.empty() || parsed_.unread.back() != field) {
            parsed_.unread.push_back(field);
        }
    }

    // A field of one word: `empty` without text, `unknown` for a word of no value.
    template <typename Value, std::size_t N>
    Value OneWord(Rule::Field field, const Word<Value> (&words)[N], Value empty, Value unknown) {
        const std::wstring& text = rule_[field];
        if (text.empty()) {
            return empty;
        }
        if (const auto value = ValueOf(words, text)) {
            return *value;
        }
        Unread(field);
        return unknown;
    }

    RuleAction Action() {
        const std::wstring& text = rule_[Rule::Action];
        if (text.empty()) {
            return {};
        }
        if (const auto kind = ValueOf(kActionWords, text)) {
            return {.kind = *kind};
        }
        // A marker counts wherever it stands, as it always has.
        for (const std::wstring_view marker : {kKeyMarker, kPriorityMarker, kOpacityMarker}) {
            const std::size_t at = text.find(marker);
            if (at == std::wstring::npos) {
                continue;
            }
            if (at != 0) {
                Unread(Rule::Action);
            }
            const std::wstring_view value = std::wstring_view(text).substr(at + marker.size());
            if (value.empty()) {
                break;
            }
            if (marker == kKeyMarker) {
                return KeyAction(value);
            }
            if (marker == kPriorityMarker) {
                return PriorityAction(value);
            }
            return OpacityAction(value);
        }
        Unread(Rule::Action);
        return {};
    }

    RuleAction KeyAction(std::wstring_view value) {
        const ui::ShortCut keys = ui::TextToShortCut(value);
        // A key text that names no key does nothing.
        if (ui::ShortCutKey(keys) == 0) {
            Unread(Rule::Action);
            return {};
        }
        return {.kind = ActionKind::Keys, .keys = keys};
    }

    RuleAction PriorityAction(std::wstring_view value) {
        const auto level = ValueOf(kPriorityWords, value);
        if (!level) {
            Unread(Rule::Action);
        }
        return {.kind = ActionKind::Priority, .priority = level.value_or(PriorityLevel::Normal)};
    }

    RuleAction OpacityAction(std::wstring_view value) {
        // The last character is the "%", whatever it is.
        const std::wstring_view number = value.substr(0, value.size() - 1);
        if (!value.ends_with(kPercent) || !common::TryStrToInt(number)) {
            Unread(Rule::Action);
        }
        return {.kind = ActionKind::Opacity, .opacityPercent = common::SafeStrToInt(number)};
    }

    RulePlace Place() {
        RulePlace place;
        place.anchored = rule_[Rule::Left].find(kAnchorMarker) != std::wstring::npos;
        place.left = Number(Rule::Left, place.anchored);
        place.top = Number(Rule::Top, place.anchored);
        place.width = Number(Rule::Width, false);
        place.height = Number(Rule::Height, false);
        return place;
    }

    // Empty keeps the window's value; a text that is not a number counts as 0. An anchored edge
    // may go without its marker.
    std::optional<int> Number(Rule::Field field, bool anchored) {
        std::wstring_view text = rule_[field];
        if (text.empty()) {
            return std::nullopt;
        }
        if (anchored && text.starts_with(kAnchorMarker)) {
            text.remove_prefix(kAnchorMarker.size());
        }
        if (!common::TryStrToInt(text)) {
            Unread(field);
        }
        return common::SafeStrToInt(text);
    }

    bool Option(Rule::Field field, std::wstring_view word) {
        const std::wstring& text = rule_[field];
        if (!text.empty() && text != word) {
            Unread(field);
        }
        return text == word;
    }

    StyleCondition Style() {
        const std::wstring& text = rule_[Rule::Style];
        if (text.empty()) {
            return {};
        }
        if (const auto style = ReadStyleText(text)) {
            return {.kind = StyleCondition::Kind::Style, .style = *style};
        }
        Unread(Rule::Style);
        return {.kind = StyleCondition::Kind::Unreadable};
    }

    const Rule& rule_;
    ParsedRule parsed_;
};

std::wstring ActionText(const RuleAction& action) {
    switch (action.kind) {
    case ActionKind::Keys:
        return std::wstring(kKeyMarker) + ui::ShortCutToText(action.keys);
    case ActionKind::Priority:
        return std::wstring(kPriorityMarker) + PriorityLevelText(action.priority);
    case ActionKind::Opacity:
        return std::wstring(kOpacityMarker) + std::to_wstring(action.opacityPercent) +
               std::wstring(kPercent);
    default:
        return TextOf(kActionWords, action.kind);
    }
}

std::wstring NumberText(const std::optional<int>& value, bool anchored) {
    if (!value) {
        return {};
    }
    return (anchored ? std::wstring(kAnchorMarker) : std::wstring()) + std::to_wstring(*value);
}

std::wstring OptionText(bool set, std::wstring_view word) {
    return set ? std::wstring(word) : std::wstring();
}

} // namespace

ParsedRule ParseRule(const Rule& rule) {
    return Reader(rule).Read();
}

Rule RuleTexts(const RuleModel& m) {
    Rule rule;
    rule.enabled = m.enabled;
    rule[Rule::Program] = m.program;
    rule[Rule::Caption] = m.caption;
    rule[Rule::Match] = TextOf(kMatchWords, m.match);
    rule[Rule::ClassName] = m.className;
    rule[Rule::Action] = ActionText(m.action);
    rule[Rule::Left] = NumberText(m.place.left, m.place.anchored);
    rule[Rule::Top] = NumberText(m.place.top, m.place.anchored);
    rule[Rule::Width] = NumberText(m.place.width, false);
    rule[Rule::Height] = NumberText(m.place.height, false);
    rule[Rule::Fixed] = TextOf(kFixedWords, m.fixed);
    rule[Rule::TaskBar] = OptionText(m.hideTaskbar, kHideTaskbar);
    rule[Rule::Multiple] = OptionText(m.oneWindow, kOneWindow);
    rule[Rule::TopMost] = OptionText(m.topmost, kTopmost);
    rule[Rule::Message] = MessageText(m.message);
    if (m.style.kind == StyleCondition::Kind::Style) {
        rule[Rule::Style] = WindowStyleText(m.style.style);
    }
    if (m.taken != 0) {
        rule[Rule::Handle] = std::to_wstring(m.taken);
    }
    return rule;
}

std::wstring PriorityLevelText(PriorityLevel level) {
    return TextOf(kPriorityWords, level);
}

std::wstring MessageText(std::wstring_view text) {
    return ReplaceLineBreaks(text, kLineBreak);
}

std::wstring MessageMemo(std::wstring_view message) {
    return ReplaceAll(message, kLineBreak, L"\r\n");
}

} // namespace velmado::rules
