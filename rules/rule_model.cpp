#include "rules/rule_model.h"

namespace velmado::rules {

namespace {

constexpr std::uint32_t kLowStyleBits = 0x00FFFFFF;

std::optional<std::uint32_t> HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') {
        return static_cast<std::uint32_t>(c - L'0');
    }
    if (c >= L'A' && c <= L'F') {
        return static_cast<std::uint32_t>(c - L'A' + 10);
    }
    if (c >= L'a' && c <= L'f') {
        return static_cast<std::uint32_t>(c - L'a' + 10);
    }
    return std::nullopt;
}

} // namespace

std::uint32_t PriorityClassOf(PriorityLevel level) {
    for (const PriorityLevelClass& entry : kPriorityLevels) {
        if (entry.level == level) {
            return entry.priorityClass;
        }
    }
    return kPriorityLevels[0].priorityClass;
}

bool IsGeometryAction(ActionKind kind) {
    return kind == ActionKind::Normal || kind == ActionKind::Maximize ||
           kind == ActionKind::FullScreen;
}

bool IsPlacingAction(ActionKind kind) {
    return kind == ActionKind::Normal || kind == ActionKind::Maximize;
}

bool FixesPosition(FixedKind kind) {
    return kind == FixedKind::Position || kind == FixedKind::PositionAndSize;
}

bool StyleCondition::Holds(std::optional<std::uint32_t> windowStyle) const {
    switch (kind) {
    case Kind::None:
        return true;
    case Kind::Style:
        return windowStyle && (*windowStyle & kLowStyleBits) == (style & kLowStyleBits);
    case Kind::Unreadable:
        break;
    }
    return false;
}

std::wstring ReplaceLineBreaks(std::wstring_view text, std::wstring_view replacement) {
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r') {
            if (i + 1 < text.size() && text[i + 1] == L'\n') {
                ++i;
            }
            out += replacement;
        } else if (text[i] == L'\n') {
            out += replacement;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<std::uint32_t> ReadStyleText(std::wstring_view text) {
    if (text.size() != 8) {
        return std::nullopt;
    }
    std::uint32_t style = 0;
    for (const wchar_t c : text) {
        const auto digit = HexDigit(c);
        if (!digit) {
            return std::nullopt;
        }
        style = (style << 4) | *digit;
    }
    return style;
}

std::wstring WindowStyleText(std::uint32_t style) {
    static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring text(8, L'0');
    for (int i = 7; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = kDigits[style & 0xF];
        style >>= 4;
    }
    return text;
}

} // namespace velmado::rules
