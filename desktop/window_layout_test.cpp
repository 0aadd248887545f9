#include "desktop/window_layout.h"

#include <gtest/gtest.h>

namespace velmado::desktop {
namespace {

TEST(WindowLayout, EntriesSurviveTheFileWithTheirTextForms) {
    const std::vector<LayoutEntry> entries = {
        {L"C:\\windows\\notepad.exe",
         L"メモ - 無題",
         L"Notepad",
         65722,
         {10, -20, 640, 480},
         false,
         0x14CF0000u,
         false,
         L"C:\\a b\\x.txt"},
        {L"C:\\p\\probe.exe",
         L"",
         L"Probe",
         0,
         {-1920, 0, 1920, 1040},
         true,
         0x96000000u,
         true,
         L""},
    };
    storage::IniDocument ini;
    WriteLayout(ini, entries);
    EXPECT_EQ(ini.ReadString(L"Window", L"Count", L""), L"2");
    EXPECT_EQ(ini.ReadString(L"Window0", L"Handle", L""), L"65722");
    EXPECT_EQ(ini.ReadString(L"Window0", L"Max", L""), L"False");
    EXPECT_EQ(ini.ReadString(L"Window0", L"Style", L""), L"14CF0000");
    EXPECT_EQ(ini.ReadString(L"Window1", L"Max", L""), L"True");
    EXPECT_EQ(ini.ReadString(L"Window1", L"UAC", L""), L"True");
    EXPECT_EQ(ini.Keys(L"Window1"),
              (std::vector<std::wstring>{L"Program", L"Caption", L"Class", L"Handle", L"x", L"y",
                                         L"w", L"h", L"Max", L"Style", L"UAC", L"Option"}));
    EXPECT_EQ(ReadLayout(storage::IniDocument::Parse(ini.Serialize())), entries);
}

TEST(WindowLayout, DamagedValuesReadAsZeroOrNormalAndTheCountIsBoundedByTheFile) {
    const storage::IniDocument ini = storage::IniDocument::Parse(
        L"[Window]\r\nCount=9\r\n[Window0]\r\nProgram=a.exe\r\nHandle=zz\r\nx=1.5\r\ny=-3\r\n"
        L"w=\r\nMax=yes\r\nStyle=nope\r\nUAC=true\r\n[Window1]\r\nMax=False\r\n");
    const std::vector<LayoutEntry> entries = ReadLayout(ini);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].handle, 0);
    EXPECT_EQ(entries[0].rect, (common::XYWH{0, -3, 0, 0}));
    EXPECT_TRUE(entries[0].maximized) << "anything but False";
    EXPECT_EQ(entries[0].style, 0u);
    EXPECT_FALSE(entries[0].elevated) << "only True, as written";
    EXPECT_FALSE(entries[1].maximized);
    EXPECT_TRUE(ReadLayout(storage::IniDocument::Parse(L"[Window]\r\nCount=-4\r\n")).empty());
}

TEST(WindowLayout, TheStartFollowsTheRightsOfTheWindowAndOfThisProgram) {
    struct Case {
        bool entryElevated, admin;
        StartMethod method;
        int lookups; // after a start
    } cases[] = {
        {false, false, StartMethod::Shell, 50},
        {false, true, StartMethod::NonElevated, 50},
        {true, true, StartMethod::Elevated, 50},
        {true, false, StartMethod::Elevated, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseStartMethod(c.entryElevated, c.admin), c.method)
            << c.entryElevated << c.admin;
        EXPECT_EQ(WindowLookups(true, c.entryElevated, c.admin), c.lookups)
            << c.entryElevated << c.admin;
        EXPECT_EQ(WindowLookups(false, c.entryElevated, c.admin), 1);
    }
}

TEST(WindowLayout, QuestionsCentresAndStoreApps) {
    const struct {
        const wchar_t *program, *arguments, *question;
    } starts[] = {
        {L"C:\\Windows\\notepad.exe", L"",
         L"メモ帳\r\nC:\\Windows\\notepad.exe\r\nを起動しますか？"},
        {L"C:\\Program Files\\ed.exe", L"/x \"a b.txt\"",
         L"メモ帳\r\n\"C:\\Program Files\\ed.exe\" /x \"a b.txt\"\r\nを起動しますか？"},
    };
    for (const auto& s : starts) {
        EXPECT_EQ(StartQuestion(L"メモ帳", s.program, s.arguments), s.question);
    }
    EXPECT_EQ(ArgumentsQuestion(L"/x a.txt"), L"オプションを付加しますか？\r\n/x a.txt");
    LayoutEntry entry;
    entry.rect = {-100, 10, 51, 21};
    EXPECT_EQ(LayoutCentre(entry), (common::Point{-75, 20}));
    EXPECT_TRUE(MayStartProgram(L"C:\\windows\\notepad.exe"));
    EXPECT_FALSE(MayStartProgram(L"C:\\Windows\\System32\\ApplicationFrameHost.exe"));
}

} // namespace
} // namespace velmado::desktop
