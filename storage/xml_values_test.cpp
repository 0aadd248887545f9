#include "storage/xml_values.h"

#include <gtest/gtest.h>

namespace velmado::storage {
namespace {

TEST(XmlValuesTest, MarkupCharactersAreEscapedAndComeBackUnchanged) {
    const std::wstring value = L"a&b<c>d\"e &amp; &LT; 日本";
    const std::wstring escaped = EscapeXmlValue(value);
    EXPECT_EQ(escaped, L"a&amp;b&lt;c&gt;d&quot;e &amp;amp; &amp;LT; 日本");
    EXPECT_EQ(UnescapeXmlValue(escaped), value);
    // Entity names written by other tools are read in any letter case.
    EXPECT_EQ(UnescapeXmlValue(L"&GT;&Lt;&QUOT;&Amp;"), L"><\"&");
}

TEST(XmlValuesTest, NodePathsAreAbsoluteOrBelowTheCurrentNode) {
    const struct {
        const wchar_t* current;
        const wchar_t* path;
        const wchar_t* absolute;
        std::vector<std::wstring> names;
    } cases[] = {
        {L"/", L"/Window", L"/Window/", {L"Window"}},
        {L"/", L"/A/B", L"/A/B/", {L"A", L"B"}},
        {L"/A/", L"Sub", L"/A/Sub/", {L"A", L"Sub"}},
        {L"/A", L"Sub/", L"/A/Sub/", {L"A", L"Sub"}},
        {L"/A/", L"/", L"/", {}},
        {L"/", L"//A//B", L"//A//B/", {L"A", L"B"}},
    };
    for (const auto& c : cases) {
        const NodePath resolved = ResolveNodePath(c.current, c.path);
        EXPECT_EQ(resolved.absolute, c.absolute);
        EXPECT_EQ(resolved.names, c.names);
    }
}

} // namespace
} // namespace velmado::storage
