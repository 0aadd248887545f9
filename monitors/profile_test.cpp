#include "monitors/profile.h"

#include <gtest/gtest.h>

#include <set>

#include "common/text.h"

namespace velmado::monitors {
namespace {

storage::IniDocument Parse(const wchar_t* text) {
    return storage::IniDocument::Parse(text, storage::Encoding::Utf16LE);
}

TEST(ProfileTest, ReadsTheSwitchesOfTheMonitorsThereAreNowAndTakesMissingOnesAsOn) {
    const storage::IniDocument ini =
        Parse(L"[WindowFile]\r\nFile=D:\\rules\\office.ibk\r\n[Monitor]\r\nWorkArea0=1\r\n"
              L"WorkArea1=0\r\nWorkArea2=0\r\n");
    struct Case {
        int monitors;
        std::vector<bool> expected;
    };
    for (const Case& c : {Case{1, {true}}, Case{2, {true, false}}, Case{3, {true, false, false}},
                          Case{4, {true, false, false, true}}}) {
        const Profile profile = ReadProfile(ini, c.monitors);
        EXPECT_EQ(profile.ruleFile, L"D:\\rules\\office.ibk");
        EXPECT_EQ(profile.workAreas, c.expected) << c.monitors << " monitors";
    }
    const Profile empty = ReadProfile(storage::IniDocument{}, 2);
    EXPECT_EQ(empty.ruleFile, L"");
    EXPECT_EQ(empty.workAreas, (std::vector<bool>{true, true}));
}

TEST(ProfileTest, SavingKeepsTheFilesOtherSectionsAndNeverRecordsAnEmptyRuleFile) {
    storage::IniDocument ini = Parse(L"[Note]\r\nText=mine\r\n[WindowFile]\r\nFile=C:\\old.ibk\r\n"
                                     L"[Monitor]\r\nWorkArea0=0\r\nWorkArea5=1\r\n");
    WriteProfile(ini, L"", {true, false});
    EXPECT_EQ(ini.ReadString(L"WindowFile", L"File", L"-"), L"C:\\old.ibk");
    WriteProfile(ini, L"D:\\rules\\office.ibk", {true, false});
    EXPECT_EQ(ini.Serialize(), L"[Note]\r\nText=mine\r\n\r\n"
                               L"[WindowFile]\r\nFile=D:\\rules\\office.ibk\r\n\r\n"
                               L"[Monitor]\r\nWorkArea0=1\r\nWorkArea5=1\r\nWorkArea1=0\r\n\r\n");

    storage::IniDocument fresh;
    WriteProfile(fresh, L"", {false});
    EXPECT_FALSE(fresh.SectionExists(L"WindowFile"));
    EXPECT_EQ(ReadProfile(fresh, 1).workAreas, std::vector<bool>{false});
}

TEST(ProfileTest, AutomaticProfilesExistForOneToNineMonitors) {
    storage::IniDocument ini;
    AutoProfiles profiles;
    profiles.fill(kNoProfile);
    profiles[1] = L"C:\\two.pwm";
    WriteAutoProfiles(ini, profiles);
    EXPECT_EQ(ini.Keys(L"Profile"),
              (std::vector<std::wstring>{L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"}));
    EXPECT_EQ(AutoProfileFor(ini, 2), L"C:\\two.pwm");
    EXPECT_EQ(AutoProfileFor(ini, 1), kNoProfile);
    for (int count : {0, 10, -1}) {
        ini.WriteString(L"Profile", std::to_wstring(count), L"C:\\x.pwm");
        EXPECT_EQ(AutoProfileFor(ini, count), L"") << count;
    }
    EXPECT_EQ(AutoProfileFor(storage::IniDocument{}, 3), L"");
}

TEST(ProfileTest, ASlotSelectsItsProfileOnlyWhileTheFileExists) {
    const std::vector<std::wstring> recent = {L"C:\\a.pwm", L"C:\\B.pwm"};
    const std::set<std::wstring> files = {L"C:\\a.pwm", L"C:\\b.pwm", L"C:\\old.pwm"};
    auto exists = [&](const std::wstring& path) {
        for (const std::wstring& file : files) {
            if (common::EqualIgnoringAsciiCase(file, path)) {
                return true;
            }
        }
        return false;
    };
    const std::vector<std::wstring> offered = {kNoProfile, L"C:\\a.pwm", L"C:\\B.pwm"};
    std::vector<std::wstring> withOld = offered;
    withOld.push_back(L"C:\\old.pwm");
    struct Case {
        const wchar_t* value;
        AutoProfileChoices row;
    };
    const Case cases[] = {
        {L"C:\\a.pwm", {offered, 1}},
        {L"c:\\b.PWM", {offered, 2}},
        // Fallen off the recent list but still there: kept as an item of its own.
        {L"C:\\old.pwm", {withOld, 3}},
        {L"C:\\gone.pwm", {offered, 0}},
        {kNoProfile, {offered, 0}},
        {L"", {offered, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoProfileRow(c.value, recent, exists, common::EqualIgnoringAsciiCase), c.row)
            << c.value;
    }
}

} // namespace
} // namespace velmado::monitors
