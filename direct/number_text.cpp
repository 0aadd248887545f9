#include "direct/number_text.h"

#include <algorithm>

namespace velmado::direct {

namespace {

std::wstring_view WithoutLeadingZeros(std::wstring_view digits) {
    digits.remove_prefix(std::min(digits.find_first_not_of(L'0'), digits.size()));
    return digits;
}

} // namespace

bool IsNumberText(std::wstring_view text, const NumberRules& rules) {
    if (!text.empty() && text.front() == L'-') {
        if (!rules.allowMinus) {
            return false;
        }
        text.remove_prefix(1);
    }
    return WithoutLeadingZeros(text).size() <= rules.maxDigits &&
           std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

int NumberValue(std::wstring_view text) {
    const bool negative = !text.empty() && text.front() == L'-';
    if (negative) {
        text.remove_prefix(1);
    }
    text = WithoutLeadingZeros(text);
    constexpr std::size_t kMaxDigits = 9; // always inside an int
    if (text.size() > kMaxDigits) {
        return 0;
    }
    int value = 0;
    for (const wchar_t c : text) {
        if (c < L'0' || c > L'9') {
            return 0;
        }
        value = value * 10 + (c - L'0');
    }
    return negative ? -value : value;
}

std::wstring ReplaceRange(std::wstring_view text, std::size_t start, std::size_t end,
                          std::wstring_view typed) {
    start = std::min(start, text.size());
    end = std::clamp(end, start, text.size());
    std::wstring result(text.substr(0, start));
    result += typed;
    result += text.substr(end);
    return result;
}

} // namespace velmado::direct
