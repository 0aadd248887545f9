#pragma once
// The numeric entry: what text a number edit accepts while the user types, and its value.
#include <cstddef>
#include <string>
#include <string_view>

namespace velmado::direct {

struct NumberRules {
    bool allowMinus = false;
    // Five digits reach every coordinate of a desktop of three 4K monitors side by side.
    std::size_t maxDigits = 5;
};

// An optional leading minus (when allowed) and digits, at most `maxDigits` of them after any
// leading zeros; empty text and a lone minus are accepted as steps on the way to a number.
bool IsNumberText(std::wstring_view text, const NumberRules& rules);
// The number the text stands for; 0 for empty text, a lone minus or text that is no number of
// at most nine digits after its leading zeros.
int NumberValue(std::wstring_view text);
// The text after `typed` replaces the characters [start, end).
std::wstring ReplaceRange(std::wstring_view text, std::size_t start, std::size_t end,
                          std::wstring_view typed);

} // namespace velmado::direct
