#include "storage/win/xml_ini_file.h"

#include <gtest/gtest.h>

#include "storage/win/test_folder.h"

namespace velmado::storage {
namespace {

class XmlIniFileTest : public TestFolder {};

TEST_F(XmlIniFileTest, AMissingFileIsCreatedEmptyAtOnce) {
    XmlIniFile xml(Path(L"new.xml"));
    EXPECT_TRUE(xml.Error().empty()) << std::string(xml.Error().begin(), xml.Error().end());
    const std::string bytes = Contents(L"new.xml");
    EXPECT_EQ(bytes.find("<?xml version=\"1.0\" encoding=\"utf-8\"?>"), 0u) << bytes;
    EXPECT_NE(bytes.find("<root/>"), std::string::npos) << bytes;
    EXPECT_EQ(FileNames(), std::vector<std::wstring>{L"new.xml"}) << "no temporary file left";
}

TEST_F(XmlIniFileTest, NodesAreOpenedByAbsoluteAndRelativePaths) {
    XmlIniFile xml(Path(L"nodes.xml"));
    EXPECT_FALSE(xml.OpenNode(L"/A/B", false));
    EXPECT_EQ(xml.CurrentPath(), L"/");
    ASSERT_TRUE(xml.OpenNode(L"/A/B", true));
    EXPECT_EQ(xml.CurrentPath(), L"/A/B/");
    xml.WriteInteger(L"Deep", 7);
    ASSERT_TRUE(xml.OpenNode(L"/A", false));
    ASSERT_TRUE(xml.OpenNode(L"Sub", true));
    EXPECT_EQ(xml.CurrentPath(), L"/A/Sub/");
    EXPECT_FALSE(xml.OpenNode(L"Missing", false));
    EXPECT_EQ(xml.CurrentPath(), L"/A/Sub/");
    ASSERT_TRUE(xml.OpenNode(L"/A/B/", false));
    EXPECT_EQ(xml.ReadInteger(L"Deep", -1), 7);
    EXPECT_EQ(xml.ReadInteger(L"Absent", -1), -1);
    ASSERT_TRUE(xml.UpdateFile());
    // Each element on its own line, indented by one tab per level.
    const std::string bytes = Contents(L"nodes.xml");
    EXPECT_NE(bytes.find("\t<A>"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\t\t<B>"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\t\t\t<Deep Type=\"9\">7</Deep>"), std::string::npos) << bytes;
    const std::size_t sub = bytes.find("\t\t<Sub/>");
    EXPECT_TRUE(sub != std::string::npos && bytes.find("</B>") < sub) << bytes;
}

TEST_F(XmlIniFileTest, StringsKeepEveryCharacterAndStandDoublyEscapedInTheFile) {
    const std::wstring value = L"<a href=\"x\">&amp; 日本語</a>";
    {
        XmlIniFile xml(Path(L"s.xml"));
        xml.OpenNode(L"/Window0", true);
        xml.WriteString(L"Program", value);
        xml.WriteInteger(L"Count", -3);
        ASSERT_TRUE(xml.UpdateFile());
    }
    const std::string bytes = Contents(L"s.xml");
    EXPECT_NE(bytes.find("&amp;lt;a href=&amp;quot;x&amp;quot;&amp;gt;&amp;amp;amp;"),
              std::string::npos)
        << bytes;
    XmlIniFile xml(Path(L"s.xml"));
    ASSERT_TRUE(xml.OpenNode(L"/Window0", false));
    EXPECT_EQ(xml.ReadString(L"Program", L""), value);
    EXPECT_EQ(xml.ReadInteger(L"Count", 0), -3);
    // A string is no integer.
    EXPECT_EQ(xml.ReadInteger(L"Program", 5), 5);
}

TEST_F(XmlIniFileTest, NothingIsWrittenUnlessSomethingChanged) {
    // Written by another tool: a byte-order mark, other line breaks, no indentation.
    const std::string original = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                 "<root><Window><Count Type=\"9\">2</Count></Window></root>";
    Plant(L"h.xml", original);
    XmlIniFile xml(Path(L"h.xml"));
    EXPECT_TRUE(xml.Error().empty());
    ASSERT_TRUE(xml.OpenNode(L"/Window", false));
    EXPECT_EQ(xml.ReadInteger(L"Count", -1), 2);
    xml.WriteInteger(L"Count", 2); // the same value
    EXPECT_FALSE(xml.Modified());
    ASSERT_TRUE(xml.UpdateFile());
    EXPECT_EQ(Contents(L"h.xml"), original);
    xml.WriteInteger(L"Count", 3);
    ASSERT_TRUE(xml.UpdateFile());
    XmlIniFile again(Path(L"h.xml"));
    again.OpenNode(L"/Window", false);
    EXPECT_EQ(again.ReadInteger(L"Count", -1), 3);
}

TEST_F(XmlIniFileTest, ADamagedOrForeignFileReadsAsEmptyAndStaysUntilSomethingIsSaved) {
    for (const std::string& content :
         {std::string("<root><Window><Count>1</Count></root>"), std::string("garbage"),
          std::string("<?xml version=\"1.0\"?><settings><Window/></settings>")}) {
        Plant(L"bad.xml", content);
        XmlIniFile xml(Path(L"bad.xml"));
        EXPECT_FALSE(xml.Error().empty()) << content;
        EXPECT_FALSE(xml.OpenNode(L"/Window", false)) << content;
        EXPECT_EQ(xml.ReadInteger(L"Count", -1), -1);
        ASSERT_TRUE(xml.UpdateFile());
        EXPECT_EQ(Contents(L"bad.xml"), content);
    }
    XmlIniFile xml(Path(L"bad.xml"));
    xml.OpenNode(L"/Window", true);
    xml.WriteInteger(L"Count", 4);
    ASSERT_TRUE(xml.UpdateFile());
    XmlIniFile saved(Path(L"bad.xml"));
    EXPECT_TRUE(saved.Error().empty());
    saved.OpenNode(L"/Window", false);
    EXPECT_EQ(saved.ReadInteger(L"Count", -1), 4);
}

} // namespace
} // namespace velmado::storage
