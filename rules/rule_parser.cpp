#include "rules/rule_parser.h"

#include <iterator>

#include "common/text.h"

namespace velmado::rules {

namespace {

constexpr std::wstring_view kWholeCaption = L"全部";
constexpr std::wstring_view kPartCaption = L"一部";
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

// The actions that are one word.
constexpr struct {
    ActionKind kind;
    std::wstring_view text;
} kActionWords[] = {
    {ActionKind::Normal, L"通常"},       {ActionKind::Maximize, L"最大化"},
    {ActionKind::Minimize, L"最小化"},   {ActionKind::Hide, L"隠す"},
    {ActionKind::FullScreen, L"全画面"}, {ActionKind::Close, L"閉じる"},
    {ActionKind::Enter, L"[Enter]"},     {ActionKind::Esc, L"[Esc]"},
};

constexpr struct {
    PriorityLevel level;
    std::wstring_view text;
} kPriorityWords[] = {
    {PriorityLevel::Normal, L"通常"},
    {PriorityLevel::Low, L"低"},
    {PriorityLevel::High, L"高"},
    {PriorityLevel::BelowNormal, L"通常以下"},
    {PriorityLevel::AboveNormal, L"通常以上"},
};

constexpr struct {
    FixedKind kind;
    std::wstring_view text;
} kFixedWords[] = {
    {FixedKind::PositionAndSize, L"位置大きさ"},
    {FixedKind::Position, L"位置"},
    {FixedKind::Size, L"大きさ"},
};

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
        m.match = Match();
        m.className = rule_[Rule::ClassName];
        m.action = Action();
        m.place = Place();
        m.fixed = Fixed();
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

    CaptionMatch Match() {
        const std::wstring& text = rule_[Rule::Match];
        if (text.empty()) {
            return CaptionMatch::None;
        }
        if (text == kWholeCaption) {
            return CaptionMatch::Whole;
        }
        if (text != kPartCaption) {
            Unread(Rule::Match);
        }
        return CaptionMatch::Part;
    }

    RuleAction Action() {
        const std::wstring& text = rule_[Rule::Action];
        if (text.empty()) {
            return {};
        }
        for (const auto& word : kActionWords) {
            if (text == word.text) {
                return {.kind = word.kind};
            }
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
        for (const auto& word : kPriorityWords) {
            if (value == word.text) {
                return {.kind = ActionKind::Priority, .priority = word.level};
            }
        }
        Unread(Rule::Action);
        return {.kind = ActionKind::Priority, .priority = PriorityLevel::Normal};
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

    FixedKind Fixed() {
        const std::wstring& text = rule_[Rule::Fixed];
        if (text.empty()) {
            return FixedKind::None;
        }
        for (const auto& word : kFixedWords) {
            if (text == word.text) {
                return word.kind;
            }
        }
        Unread(Rule::Fixed);
        return FixedKind::Unknown;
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

std::wstring MatchText(CaptionMatch match) {
    switch (match) {
    case CaptionMatch::None:
        break;
    case CaptionMatch::Whole:
        return std::wstring(kWholeCaption);
    case CaptionMatch::Part:
        return std::wstring(kPartCaption);
    }
    return {};
}

std::wstring ActionText(const RuleAction& action) {
    for (const auto& word : kActionWords) {
        if (action.kind == word.kind) {
            return std::wstring(word.text);
        }
    }
    switch (action.kind) {
    case ActionKind::Keys:
        return std::wstring(kKeyMarker) + ui::ShortCutToText(action.keys);
    case ActionKind::Priority:
        return std::wstring(kPriorityMarker) + PriorityLevelText(action.priority);
    case ActionKind::Opacity:
        return std::wstring(kOpacityMarker) + std::to_wstring(action.opacityPercent) +
               std::wstring(kPercent);
    default:
        return {};
    }
}

std::wstring NumberText(const std::optional<int>& value, bool anchored) {
    if (!value) {
        return {};
    }
    return (anchored ? std::wstring(kAnchorMarker) : std::wstring()) + std::to_wstring(*value);
}

std::wstring FixedText(FixedKind kind) {
    for (const auto& word : kFixedWords) {
        if (kind == word.kind) {
            return std::wstring(word.text);
        }
    }
    return {};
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
    rule[Rule::Match] = MatchText(m.match);
    rule[Rule::ClassName] = m.className;
    rule[Rule::Action] = ActionText(m.action);
    rule[Rule::Left] = NumberText(m.place.left, m.place.anchored);
    rule[Rule::Top] = NumberText(m.place.top, m.place.anchored);
    rule[Rule::Width] = NumberText(m.place.width, false);
    rule[Rule::Height] = NumberText(m.place.height, false);
    rule[Rule::Fixed] = FixedText(m.fixed);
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
    for (const auto& word : kPriorityWords) {
        if (level == word.level) {
            return std::wstring(word.text);
        }
    }
    return std::wstring(std::begin(kPriorityWords)->text);
}

std::wstring MessageText(std::wstring_view text) {
    return ReplaceLineBreaks(text, kLineBreak);
}

std::wstring MessageMemo(std::wstring_view message) {
    return ReplaceAll(message, kLineBreak, L"\r\n");
}

} // namespace velmado::rules
