#include "workarea/snap_settings.h"

#include <gtest/gtest.h>

namespace velmado::workarea {
namespace {

TEST(SnapSettingsTest, DefaultsThenEveryValueBackAsWritten) {
    const SnapSettings defaults =
        ReadSnapSettings(storage::IniDocument{}, storage::IniDocument{}, L"C:\\Prog\\");
    EXPECT_FALSE(defaults.message);
    EXPECT_TRUE(defaults.maxDisable);
    EXPECT_EQ(defaults.snapRange, 30);
    EXPECT_FALSE(defaults.inertia);
    EXPECT_EQ(defaults.minimumSize, MinimumSize::None);
    EXPECT_EQ(defaults.width, 0);
    EXPECT_TRUE(defaults.workAreaSoundOn);
    EXPECT_EQ(defaults.workAreaSound, L"C:\\Prog\\WorkArea.wav");
    EXPECT_TRUE(defaults.snapSoundOn);
    EXPECT_EQ(defaults.snapSound, L"C:\\Prog\\Snap.wav");

    SnapSettings s;
    s.message = true;
    s.maxDisable = false;
    s.snapRange = 0;
    s.inertia = true;
    s.minimumSize = MinimumSize::Quarter;
    s.width = 640;
    s.height = 480;
    s.executedListHeight = 150;
    s.workAreaSoundOn = false;
    s.workAreaSound = L"D:\\音\\領域.wav";
    s.snapSoundOn = false;
    s.snapSound = L"D:\\音\\吸着.wav";
    storage::IniDocument workAreaIni;
    storage::IniDocument configIni;
    WriteWorkAreaSettings(workAreaIni, s);
    WriteSoundSettings(configIni, s);
    EXPECT_EQ(workAreaIni.Sections(),
              (std::vector<std::wstring>{L"Message", L"MAX", L"Snap", L"Window"}));
    EXPECT_EQ(configIni.Sections(), std::vector<std::wstring>{L"Sound"});
    const SnapSettings read = ReadSnapSettings(workAreaIni, configIni, L"C:\\Prog\\");
    EXPECT_EQ(read.message, s.message);
    EXPECT_EQ(read.maxDisable, s.maxDisable);
    EXPECT_EQ(read.snapRange, s.snapRange);
    EXPECT_EQ(read.inertia, s.inertia);
    EXPECT_EQ(read.minimumSize, s.minimumSize);
    EXPECT_EQ(read.width, s.width);
    EXPECT_EQ(read.height, s.height);
    EXPECT_EQ(read.executedListHeight, s.executedListHeight);
    EXPECT_EQ(read.workAreaSoundOn, s.workAreaSoundOn);
    EXPECT_EQ(read.workAreaSound, s.workAreaSound);
    EXPECT_EQ(read.snapSoundOn, s.snapSoundOn);
    EXPECT_EQ(read.snapSound, s.snapSound);
}

TEST(SnapSettingsTest, ValuesOutOfRangeGiveTheDefaults) {
    const storage::IniDocument ini = storage::IniDocument::Parse(
        L"[Snap]\r\nSize=101\r\n[Window]\r\nConstraints=4\r\nWidth=-3\r\nHeight=abc\r\n");
    const SnapSettings s = ReadSnapSettings(ini, storage::IniDocument{}, L"");
    EXPECT_EQ(s.snapRange, 30);
    EXPECT_EQ(s.minimumSize, MinimumSize::None);
    EXPECT_EQ(s.width, 0);
    EXPECT_EQ(s.height, 0);
}

} // namespace
} // namespace velmado::workarea
