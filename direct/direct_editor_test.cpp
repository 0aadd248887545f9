#include "direct/direct_editor.h"

#include <gtest/gtest.h>

namespace velmado::direct {
namespace {

TEST(DirectEditor, TheOtherSideKeepsTheProportionRoundingHalvesToEven) {
    struct Case {
        int typed, typedSide, otherSide, expected;
    };
    for (const Case& c : {Case{200, 400, 800, 400}, Case{1, 2, 3, 2}, Case{3, 2, 3, 4},
                          Case{5, 2, 3, 8}, Case{1, 3, 1, 0}, Case{2, 3, 1, 1},
                          Case{0, 400, 800, 0}, Case{12000, 1920, 1080, 6750}}) {
        EXPECT_EQ(KeepAspect(c.typed, c.typedSide, c.otherSide), c.expected)
            << c.typed << " of " << c.typedSide << ":" << c.otherSide;
    }
    EXPECT_EQ(KeepAspect(100, 0, 300), std::nullopt);
}

TEST(DirectEditor, TheStatusNamesProgramCaptionAndClass) {
    EXPECT_EQ(WindowStatusText(L"C:\\a.exe", L"題名", L"Cls"), L"C:\\a.exe 【題名】 [Cls]");
}

TEST(DirectEditor, SettingsComeBackAsWrittenAndUnreadableOnesFallBack) {
    storage::IniDocument ini;
    EXPECT_EQ(ReadDirectSettings(ini), DirectSettings{}) << "the defaults";

    DirectSettings settings;
    settings.columns = {220, 150, 90, 40, 40, 45, 45, 0};
    settings.bounds = common::XYWH{-1200, 40, 700, 480};
    settings.aspect = true;
    WriteDirectSettings(settings, ini);
    EXPECT_EQ(ReadDirectSettings(ini), settings);

    ini.WriteInteger(L"DirectForm", L"Columns7", 80);
    ini.WriteInteger(L"DirectForm", L"Columns0", -5);
    ini.WriteString(L"DirectForm", L"Width", L"wide");
    const DirectSettings read = ReadDirectSettings(ini);
    EXPECT_EQ(read.columns[7], 0) << "the handle column stays hidden";
    EXPECT_EQ(read.columns[0], 100);
    EXPECT_EQ(read.bounds, std::nullopt) << "bounds are taken whole or not at all";
}

} // namespace
} // namespace velmado::direct
