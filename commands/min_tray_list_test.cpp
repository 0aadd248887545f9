#include "commands/min_tray_list.h"

#include <gtest/gtest.h>

namespace velmado::commands {
namespace {

const ClassExists kOnlyMainForm = [](const std::wstring& c) { return c == L"TMainForm"; };

TEST(MinTrayListTest, EntriesMatchByProgramAndClassAndTheApplicationWindowByAnOpenClass) {
    MinTrayList list;
    list.Toggle(true, L"C:\\a.exe", L"TMainForm", kOnlyMainForm);
    list.Toggle(true, L"C:\\b.exe", L"Notepad", kOnlyMainForm);
    ASSERT_EQ(list.Entries().front().program, L"C:\\b.exe,Notepad") << "newest first";
    const struct {
        const wchar_t* program;
        const wchar_t* className;
        int index;
    } cases[] = {
        {L"C:\\b.exe", L"Notepad", 0},       {L"C:\\b.exe", L"notepad", -1},
        {L"C:\\B.EXE", L"Notepad", -1},      {L"C:\\a.exe", L"TMainForm", 1},
        {L"C:\\a.exe", L"TApplication", 1},  // a TMainForm window exists
        {L"C:\\b.exe", L"TApplication", -1}, // no Notepad window exists
        {L"C:\\c.exe", L"TMainForm", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(list.Func_MinTrayIndex(c.program, c.className, kOnlyMainForm), c.index)
            << c.program << " " << c.className;
    }
}

TEST(MinTrayListTest, TheSwitchAddsAndRemovesAndTheOldestGoBeyondAHundred) {
    MinTrayList list;
    for (int i = 0; i <= 100; ++i) {
        list.Toggle(true, L"C:\\p" + std::to_wstring(i) + L".exe", L"W", {});
    }
    ASSERT_EQ(list.Entries().size(), MinTrayList::kMaxEntries);
    EXPECT_EQ(list.Entries().front().program, L"C:\\p100.exe,W");
    EXPECT_EQ(list.Entries().back().program, L"C:\\p1.exe,W") << "p0 was pushed out";
    list.Toggle(true, L"C:\\p50.exe", L"W", {}); // listed already: no second entry
    list.Toggle(false, L"C:\\p50.exe", L"W", {});
    list.Toggle(false, L"C:\\p0.exe", L"W", {}); // not listed: nothing to remove
    EXPECT_EQ(list.Entries().size(), 99u);
    EXPECT_EQ(list.Func_MinTrayIndex(L"C:\\p50.exe", L"W", {}), -1);
}

TEST(MinTrayListTest, TheFileKeepsEveryEntryAndReadsNoMoreThanTheLimit) {
    MinTrayList list;
    list.Toggle(true, L"C:\\メモ.exe", L"Edit", {});
    list.Toggle(true, L"C:\\b.exe", L"B", {});
    storage::IniDocument ini = list.Save();
    EXPECT_EQ(ini.ReadInteger(L"Window", L"Count", -1), 2);
    EXPECT_EQ(ini.ReadString(L"Window1", L"Program", L""), L"C:\\メモ.exe,Edit");
    ini.WriteString(L"Window0", L"Caption", L"題名");
    MinTrayList loaded;
    loaded.Load(ini);
    ASSERT_EQ(loaded.Entries().size(), 2u);
    EXPECT_EQ(loaded.Entries()[0], (MinTrayEntry{L"C:\\b.exe,B", L"題名"}));

    ini.WriteInteger(L"Window", L"Count", 100000);
    loaded.Load(ini);
    EXPECT_EQ(loaded.Entries().size(), MinTrayList::kMaxEntries);
    EXPECT_EQ(loaded.Entries()[5], MinTrayEntry{}) << "missing keys read as empty";
    for (const int count : {0, -1}) {
        ini.WriteInteger(L"Window", L"Count", count);
        loaded.Load(ini);
        EXPECT_TRUE(loaded.Entries().empty()) << count;
    }
}

} // namespace
} // namespace velmado::commands
