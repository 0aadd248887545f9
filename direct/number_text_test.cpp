#include "direct/number_text.h"

#include <gtest/gtest.h>

namespace velmado::direct {
namespace {

TEST(NumberText, CoordinatesOfFiveDigitsAndAMinusWhereAllowedAreAccepted) {
    const NumberRules position{.allowMinus = true};
    const NumberRules size{.allowMinus = false};
    struct Case {
        const wchar_t* text;
        bool asPosition;
        bool asSize;
    };
    for (const Case& c :
         {Case{L"", true, true}, Case{L"-", true, false}, Case{L"11520", true, true},
          Case{L"-9999", true, false}, Case{L"-10240", true, false}, Case{L"123456", false, false},
          Case{L"12a", false, false}, Case{L"1-2", false, false}, Case{L"+5", false, false},
          Case{L"--1", false, false}, Case{L"012000", true, true}}) {
        EXPECT_EQ(IsNumberText(c.text, position), c.asPosition) << c.text;
        EXPECT_EQ(IsNumberText(c.text, size), c.asSize) << c.text;
    }
}

TEST(NumberText, TheValueIsZeroForAnythingButANumber) {
    struct Case {
        const wchar_t* text;
        int value;
    };
    for (const Case& c :
         {Case{L"", 0}, Case{L"-", 0}, Case{L"12000", 12000}, Case{L"-32000", -32000},
          Case{L"007", 7}, Case{L"12x", 0}, Case{L"1234567890", 0}, Case{L"-0000012000", -12000}}) {
        EXPECT_EQ(NumberValue(c.text), c.value) << c.text;
    }
}

TEST(NumberText, TypingReplacesTheSelection) {
    EXPECT_EQ(ReplaceRange(L"123", 1, 2, L"9"), L"193");
    EXPECT_EQ(ReplaceRange(L"123", 3, 3, L"4"), L"1234");
    EXPECT_EQ(ReplaceRange(L"123", 0, 3, L""), L"");
    EXPECT_EQ(ReplaceRange(L"12", 5, 9, L"3"), L"123") << "a range past the end appends";
    EXPECT_EQ(ReplaceRange(L"12", 1, 0, L"x"), L"1x2") << "an inverted range inserts";
}

} // namespace
} // namespace velmado::direct
