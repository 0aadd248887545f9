#include "workarea/work_area_model.h"

#include <gtest/gtest.h>

namespace velmado::workarea {
namespace {

using common::Rect;

const MonitorFacts kLeftMonitor{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}};
const MonitorFacts kRightMonitor{{1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}};

TEST(WorkAreaModelTest, SectionNamesTellTheMonitorItsBoundsAndItsSystemWorkArea) {
    EXPECT_EQ(MonitorSectionName(0, kLeftMonitor), L"#1 (0,0) - (1920,1080) : (0,0) - (1920,1040)");
    EXPECT_EQ(MonitorSectionName(1, {{-1280, -200, 0, 824}, {-1280, -160, 0, 824}}),
              L"#2 (-1280,-200) - (0,824) : (-1280,-160) - (0,824)");
}

TEST(WorkAreaModelTest, StoredAreasAndSwitchesApplyOnlyToTheArrangementTheyWereStoredFor) {
    storage::IniDocument ini;
    const MonitorSlot narrow{{}, {100, 20, 1800, 1000}, true};
    const MonitorSlot off{{}, {1950, 10, 3100, 1000}, false};
    StoreMonitor(ini, 0, kLeftMonitor, narrow);
    StoreMonitor(ini, 1, kRightMonitor, off);
    // The left monitor's taskbar moved to the top since: its section is another one.
    const MonitorFacts movedTaskbar{kLeftMonitor.bounds, {0, 40, 1920, 1080}};

    WorkAreaModel model;
    model.Load(ini, {kLeftMonitor, kRightMonitor}, 0, 0);
    EXPECT_EQ(model.MonitorCount(), 2);
    EXPECT_EQ(model.Slot(0).workArea, narrow.workArea);
    EXPECT_EQ(model.Slot(0).desktop, kLeftMonitor.workArea);
    EXPECT_EQ(model.Slot(1).workArea, off.workArea);
    EXPECT_FALSE(model.Enabled(1));

    model.Load(ini, {movedTaskbar, kRightMonitor}, 0, 0);
    EXPECT_EQ(model.Slot(0).workArea, movedTaskbar.workArea) << "a new arrangement starts afresh";
    EXPECT_TRUE(model.Enabled(0));

    // Without a file every monitor is on with the system's work area; the slots beyond the
    // monitors hold the taskbar monitor's area and are off.
    model.Load(storage::IniDocument{}, {kLeftMonitor, kRightMonitor}, 0, 1);
    for (int i = 0; i < kMaxMonitors; ++i) {
        const MonitorSlot& slot = model.Slot(i);
        EXPECT_EQ(slot.enabled, i < 2) << i;
        EXPECT_EQ(slot.workArea, i == 0 ? kLeftMonitor.workArea : kRightMonitor.workArea) << i;
    }
    EXPECT_FALSE(model.Enabled(-1));
    EXPECT_FALSE(model.Enabled(kMaxMonitors));
}

TEST(WorkAreaModelTest, ThePrimaryAndTheTaskbarsMonitorStayOn) {
    storage::IniDocument ini;
    StoreMonitor(ini, 0, kLeftMonitor, {{}, kLeftMonitor.workArea, false});
    StoreMonitor(ini, 1, kRightMonitor, {{}, kRightMonitor.workArea, false});
    const MonitorFacts third{{3200, 0, 4000, 600}, {3200, 0, 4000, 600}};
    WorkAreaModel model;
    model.Load(ini, {kLeftMonitor, kRightMonitor, third}, 1, 0);
    EXPECT_TRUE(model.Enabled(0)) << "taskbar's monitor";
    EXPECT_TRUE(model.Enabled(1)) << "primary monitor";
    EXPECT_TRUE(model.AlwaysEnabled(0));
    EXPECT_FALSE(model.AlwaysEnabled(2));

    model.SetEnabled(1, false);
    model.SetEnabled(2, false);
    EXPECT_TRUE(model.Enabled(1));
    EXPECT_FALSE(model.Enabled(2));
    model.SetEnabled(5, true);
    EXPECT_FALSE(model.Enabled(5)) << "no such monitor";
}

TEST(WorkAreaModelTest, AnEmptyOrInvertedConfiguredAreaGivesWayToTheSystemsWorkArea) {
    WorkAreaModel model;
    model.Load(storage::IniDocument{}, {kLeftMonitor}, 0, 0);
    for (const Rect& configured :
         {Rect{100, 100, 100, 900}, Rect{100, 900, 1800, 100}, Rect{1800, 0, 100, 1000}, Rect{}}) {
        model.SetWorkArea(0, configured);
        EXPECT_EQ(model.Area(0), kLeftMonitor.workArea);
    }
    model.SetWorkArea(0, {-5, -5, 1925, 1045});
    EXPECT_EQ(model.Area(0), (Rect{-5, -5, 1925, 1045}));
}

TEST(WorkAreaModelTest, AChangeIsReportedWhenTheNewAreaIsNeitherTheOldNorTheConfiguredOne) {
    storage::IniDocument ini;
    StoreMonitor(ini, 1, kRightMonitor, {{}, {1920, 40, 3200, 1024}, true});
    WorkAreaModel model;
    model.Load(ini, {kLeftMonitor, kRightMonitor}, 0, 0);

    EXPECT_TRUE(model.NoteSystemWorkAreas({kLeftMonitor.workArea, kRightMonitor.workArea}).empty());
    // The left taskbar grew; the right monitor got a taskbar at its top, as configured.
    const Rect grown{0, 0, 1920, 1000};
    EXPECT_EQ(model.NoteSystemWorkAreas({grown, {1920, 40, 3200, 1024}}), std::vector<int>{0});
    EXPECT_EQ(model.Slot(0).desktop, grown);
    EXPECT_EQ(model.Slot(1).desktop, (Rect{1920, 40, 3200, 1024}));
    EXPECT_TRUE(model.NoteSystemWorkAreas({grown, {1920, 40, 3200, 1024}}).empty())
        << "seen once, it is no news";
}

TEST(WorkAreaModelTest, EnteredEdgesStayWithinAFifthOfTheDefault) {
    const Rect d{0, 0, 1920, 1040};
    struct Case {
        Rect edges;
        Rect kept;
    };
    const Case cases[] = {
        {{0, -300, 1920, 1040}, {0, -208, 1920, 1040}},
        {{-500, 0, 2500, 1040}, {-384, 0, 2304, 1040}},
        {{500, 300, 1000, 700}, {384, 208, 1536, 832}},
        {{10, 20, 1900, 1000}, {10, 20, 1900, 1000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClampToDefault(c.edges, d), c.kept);
    }
    // A monitor left of and above the primary one: the same reach around negative edges.
    EXPECT_EQ(ClampToDefault({-2000, -900, 100, 0}, {-1280, -200, 0, 824}),
              (Rect{-1536, -404, 100, 620}));
    EXPECT_EQ(WidenedBy(d, 3), (Rect{-3, -3, 1923, 1043}));
}

TEST(WorkAreaModelTest, TextsOfTheDialogAndTheQuestion) {
    EXPECT_EQ(MonitorChooserCaption(1, {1920, 0, 3200, 1024}), L"モニタ #2 [(1920,0)-(3200,1024)]");
    const std::array<std::wstring, 4> edges = EdgeCaptions({0, 40, 1920, 1080});
    EXPECT_EQ(edges[0], L"上(&T) [40]");
    EXPECT_EQ(edges[1], L"下(B) [1080]");
    EXPECT_EQ(edges[2], L"左(&L) [0]");
    EXPECT_EQ(edges[3], L"右(&R) [1920]");
    EXPECT_EQ(
        ChangeQuestion({{0, {0, 40, 1920, 1080}, {0, 0, 1920, 1040}},
                        {2, {3200, 0, 4000, 560}, {3200, 0, 4000, 600}}}),
        L"作業領域の大きさに変更がありました。\r\n作業領域を再設定しますか？\r\n"
        L"\r\nモニタ #1\r\n[作業領域] [(40,0)-(1080,1920)]\r\n[設定値] [(0,0)-(1040,1920)]"
        L"\r\nモニタ #3\r\n[作業領域] [(0,3200)-(560,4000)]\r\n[設定値] [(0,3200)-(600,4000)]");
    EXPECT_EQ(ChangeQuestion({}),
              L"作業領域の大きさに変更がありました。\r\n作業領域を再設定しますか？\r\n");
}

} // namespace
} // namespace velmado::workarea
