#include "workarea/win/snap_engine.h"

#include <gtest/gtest.h>

#include "common/placement.h"
#include "common/win/screen.h"
#include "common/win/shell_windows.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "rules/test_window.h"
#include "workarea/win/work_areas.h"
#include "workarea/window_entries.h"

namespace velmado::workarea {
namespace {

using common::Rect;
using common::XYWH;
using namespace std::chrono_literals;

XYWH Now(HWND window) {
    return win::GetWindowXYWH(window).value_or(XYWH{});
}

// A window that keeps its left edge wherever it is asked to go.
class StubbornWindow {
public:
    StubbornWindow() {
        static const ATOM atom = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = Procedure;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"VelmadoStubborn";
            return RegisterClassW(&wc);
        }();
        window_ = CreateWindowExW(0, MAKEINTATOM(atom), L"頑固な窓", WS_OVERLAPPEDWINDOW, 500, 300,
                                  320, 240, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        ShowWindow(window_, SW_SHOWNOACTIVATE);
    }
    StubbornWindow(const StubbornWindow&) = delete;
    StubbornWindow& operator=(const StubbornWindow&) = delete;
    ~StubbornWindow() { DestroyWindow(window_); }
    HWND get() const { return window_; }
    int asked = 0; // moves to another left edge it was asked for

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_WINDOWPOSCHANGING) {
            auto* self =
                reinterpret_cast<StubbornWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
            auto& pos = *reinterpret_cast<WINDOWPOS*>(lParam);
            RECT now{};
            GetWindowRect(window, &now);
            if (self != nullptr && (pos.flags & SWP_NOMOVE) == 0 && pos.x != now.left) {
                ++self->asked;
                pos.x = now.left;
            }
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND window_ = nullptr;
};

class SnapEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        primary_ = areas_.Model().Primary();
        system_ = screen_.WorkArea(primary_);
        engine_.hooks.watchOn = [this] { return watchOn_; };
        engine_.hooks.workAreaApplied = [this] { ++applied_; };
        engine_.hooks.snapped = [this] { ++snapped_; };
        engine_.hooks.ruleFixesPlace = [this](HWND, const std::wstring&, const std::wstring&,
                                              const std::wstring&) { return ruleHolds_; };
        engine_.clock = [this] { return clock_; };
    }
    void Configure(const Rect& area) { areas_.Model().SetWorkArea(primary_, area); }

    // The pass hands the window to the watch as it is now.
    void Watch(HWND window) {
        const win::WindowIdentity id = win::GetWindowIdentity(window);
        engine_.Proc_MoveWindow(window, id.programPath, id.caption, id.className,
                                win::GetWindowRectChecked(window).value_or(Rect{}));
    }
    // A drag as the system reports it: the start, the window moved to `to`, the end after `ms`.
    void Drag(HWND window, const XYWH& to, std::chrono::milliseconds ms) {
        engine_.MoveSizeStart(window, win::GetWindowRectChecked(window).value_or(Rect{}));
        MoveWindow(window, to.left, to.top, to.width, to.height, TRUE);
        clock_ += ms;
        engine_.MoveSizeEnd(window);
    }

    win::Screen screen_;
    WorkAreas areas_{screen_}; // every monitor on with its system work area
    SnapSettings settings_;
    std::vector<std::wstring> disabled_;
    std::vector<std::wstring> executed_;
    SnapEngine engine_{areas_, settings_, disabled_, executed_};
    int primary_ = 0;
    Rect system_;
    bool watchOn_ = true;
    bool ruleHolds_ = false;
    int applied_ = 0;
    int snapped_ = 0;
    std::chrono::steady_clock::time_point clock_{};
};

TEST_F(SnapEngineTest, TheWatchBringsWindowsBackInsideTheConfiguredArea) {
    const Rect area{100, 50, 1200, 800};
    Configure(area);
    rules::test::TestWindow window(L"はみ出す窓");
    struct Case {
        XYWH from;
        XYWH to;
    };
    const Case cases[] = {
        {{40, 200, 320, 240}, {100, 200, 320, 240}},  // across the left edge
        {{600, 700, 320, 240}, {600, 560, 320, 240}}, // across the bottom edge
        {{1000, 20, 320, 240}, {880, 50, 320, 240}},  // across the top and the right edge
        {{300, 0, 320, 900}, {300, 50, 320, 750}},    // taller than the area: its full height
        {{300, 300, 320, 240}, {300, 300, 320, 240}}, // inside: left alone
    };
    int moved = 0;
    for (const Case& c : cases) {
        MoveWindow(window.get(), c.from.left, c.from.top, c.from.width, c.from.height, TRUE);
        Watch(window.get());
        EXPECT_EQ(Now(window.get()), c.to) << c.from.left << "," << c.from.top;
        moved += c.from == c.to ? 0 : 1;
    }
    EXPECT_EQ(applied_, moved);
    const win::WindowIdentity id = win::GetWindowIdentity(window.get());
    EXPECT_EQ(executed_, (std::vector<std::wstring>{
                             id.programPath + L",", id.programPath + L"," + id.className + L",",
                             id.programPath + L"," + id.className + L"," + id.caption}))
        << "each entry once";
}

TEST_F(SnapEngineTest, ListedWindowsAndWindowsARuleHoldsAreLeftAlone) {
    Configure({100, 50, 1200, 800});
    rules::test::TestWindow window(L"そのままの窓");
    MoveWindow(window.get(), 20, 200, 320, 240, TRUE);
    const win::WindowIdentity id = win::GetWindowIdentity(window.get());
    disabled_ = {id.programPath + L"," + id.className + L","};
    Watch(window.get());
    EXPECT_EQ(Now(window.get()), (XYWH{20, 200, 320, 240})) << "listed by its class";

    disabled_.clear();
    ruleHolds_ = true;
    Watch(window.get());
    EXPECT_EQ(Now(window.get()), (XYWH{20, 200, 320, 240})) << "held by a rule";
    ruleHolds_ = false;
    Watch(window.get());
    EXPECT_EQ(Now(window.get()).left, 100);

    // Hidden and disabled windows are no business of the watch.
    MoveWindow(window.get(), 20, 200, 320, 240, TRUE);
    EnableWindow(window.get(), FALSE);
    Watch(window.get());
    EXPECT_EQ(Now(window.get()).left, 20);
    EXPECT_EQ(applied_, 1);
}

TEST_F(SnapEngineTest, MaximisedWindowsAreLeftAloneOrFittedToTheArea) {
    rules::test::TestWindow window(L"最大化した窓", SW_SHOWMAXIMIZED);
    ASSERT_TRUE(IsZoomed(window.get()));
    const XYWH maximised = Now(window.get());
    const Rect area{system_.left, system_.top + 40, system_.right, system_.bottom};
    Configure(area);
    Watch(window.get());
    EXPECT_EQ(Now(window.get()), maximised) << "maximised windows are not processed by default";

    settings_.maxDisable = false;
    Watch(window.get());
    EXPECT_TRUE(IsZoomed(window.get()));
    EXPECT_EQ(Now(window.get()), (XYWH{area.left, area.top, area.Width(), area.Height()}));
    Watch(window.get());
    EXPECT_EQ(applied_, 1) << "fitted once";
}

TEST_F(SnapEngineTest, AnEmptyOrInvertedConfiguredAreaNeverGivesAZeroSizeWindow) {
    rules::test::TestWindow window(L"空の領域");
    for (const Rect& configured : {Rect{500, 500, 500, 900}, Rect{900, 800, 100, 100}}) {
        Configure(configured);
        MoveWindow(window.get(), 300, 300, 320, 240, TRUE);
        Watch(window.get());
        EXPECT_EQ(Now(window.get()), (XYWH{300, 300, 320, 240})) << "inside the system's area";
        for (int type = 0; type < common::kPlacementTypeCount; ++type) {
            engine_.Func_SetPosWindow(window.get(), type, areas_.Area(primary_));
            const XYWH now = Now(window.get());
            EXPECT_GT(now.width, 0) << type;
            EXPECT_GT(now.height, 0) << type;
        }
    }
}

TEST_F(SnapEngineTest, AWindowThatRefusesItsPlaceIsTriedSixTimesUntilAnotherOneMoves) {
    StubbornWindow stubborn;
    const Rect area = system_;
    for (int pass = 0; pass < 10; ++pass) {
        EXPECT_FALSE(engine_.Func_SetPosWindow(stubborn.get(), common::kLeftEdge, area));
    }
    EXPECT_EQ(stubborn.asked, 6);

    rules::test::TestWindow other(L"素直な窓");
    EXPECT_TRUE(engine_.Func_SetPosWindow(other.get(), common::kLeftEdge, area));
    EXPECT_FALSE(engine_.Func_SetPosWindow(stubborn.get(), common::kLeftEdge, area));
    EXPECT_EQ(stubborn.asked, 7) << "tried afresh";
}

TEST_F(SnapEngineTest, AMoveThatEndsNearAnEdgeSnapsToItAlsoWithTheWatchOff) {
    watchOn_ = false;
    const Rect area{100, 50, 1200, 800};
    Configure(area);
    rules::test::TestWindow window(L"吸着する窓");
    MoveWindow(window.get(), 400, 300, 320, 240, TRUE);
    Drag(window.get(), {120, 300, 320, 240}, 1s);
    EXPECT_EQ(Now(window.get()), (XYWH{100, 300, 320, 240}));
    EXPECT_EQ(snapped_, 1);

    MoveWindow(window.get(), 400, 300, 320, 240, TRUE);
    Drag(window.get(), {140, 300, 320, 240}, 1s);
    EXPECT_EQ(Now(window.get()), (XYWH{140, 300, 320, 240})) << "40 px inside";

    // Resized by its bottom-right corner to near both edges: both are extended.
    Drag(window.get(), {140, 300, 1050, 490}, 1s);
    EXPECT_EQ(Now(window.get()), (XYWH{140, 300, 1060, 500}));
    EXPECT_EQ(snapped_, 2);

    settings_.snapRange = 0;
    MoveWindow(window.get(), 400, 300, 320, 240, TRUE);
    Drag(window.get(), {120, 300, 320, 240}, 1s);
    EXPECT_EQ(Now(window.get()).left, 120) << "a range of 0 turns snapping off";
}

TEST_F(SnapEngineTest, AQuickDragGoesOnInItsDirectionAndASlowOneDoesNot) {
    settings_.inertia = true;
    settings_.snapRange = 0;
    const Rect area{0, 0, 1200, 800};
    Configure(area);
    rules::test::TestWindow window(L"滑る窓");
    struct Case {
        std::chrono::milliseconds took;
        XYWH from;
        XYWH to;
        XYWH ends;
    };
    const Case cases[] = {
        {200ms, {200, 300, 320, 240}, {300, 300, 320, 240}, {700, 300, 320, 240}},
        {300ms, {200, 300, 320, 240}, {300, 300, 320, 240}, {500, 300, 320, 240}},
        {600ms, {200, 300, 320, 240}, {300, 300, 320, 240}, {300, 300, 320, 240}},
        // Past the right edge: flush with it; never above the top.
        {100ms, {500, 300, 320, 240}, {700, 100, 320, 240}, {880, 0, 320, 240}},
        // A quick resize by the left edge: on to the left with its new size.
        {100ms, {400, 300, 320, 240}, {370, 300, 350, 240}, {250, 300, 350, 240}},
    };
    for (const Case& c : cases) {
        MoveWindow(window.get(), c.from.left, c.from.top, c.from.width, c.from.height, TRUE);
        Drag(window.get(), c.to, c.took);
        EXPECT_EQ(Now(window.get()), c.ends) << c.took.count() << " ms";
    }

    watchOn_ = false;
    MoveWindow(window.get(), 200, 300, 320, 240, TRUE);
    Drag(window.get(), {300, 300, 320, 240}, 100ms);
    EXPECT_EQ(Now(window.get()).left, 300) << "the inertial move needs the watch";
}

// The end of a drag whose start went unseen (a minimised window, the hook off for a moment) is
// no drag: neither another window's start nor its time throw or snap the window.
TEST_F(SnapEngineTest, AnEndWithoutItsOwnStartIsNoDrag) {
    settings_.inertia = true;
    const Rect area{0, 0, 1200, 800};
    Configure(area);
    rules::test::TestWindow dragged(L"動かした窓");
    rules::test::TestWindow other(L"ほかの窓");
    MoveWindow(dragged.get(), 300, 300, 320, 240, TRUE);
    MoveWindow(other.get(), 600, 300, 320, 240, TRUE);

    // Another window's quick drag starts far to the right; this one's end comes without a start.
    engine_.MoveSizeStart(other.get(), win::GetWindowRectChecked(other.get()).value_or(Rect{}));
    clock_ += 100ms;
    MoveWindow(dragged.get(), 10, 300, 320, 240, TRUE);
    engine_.MoveSizeEnd(dragged.get());
    EXPECT_EQ(Now(dragged.get()), (XYWH{10, 300, 320, 240})) << "thrown or snapped";

    // A drag that ended once does not end again.
    Drag(other.get(), {600, 300, 320, 240}, 100ms);
    MoveWindow(other.get(), 15, 300, 320, 240, TRUE);
    engine_.MoveSizeEnd(other.get());
    EXPECT_EQ(Now(other.get()), (XYWH{15, 300, 320, 240})) << "thrown or snapped";
    EXPECT_EQ(snapped_, 0);

    // Its own start and end: it snaps.
    MoveWindow(dragged.get(), 300, 300, 320, 240, TRUE);
    Drag(dragged.get(), {12, 300, 320, 240}, 1s);
    EXPECT_EQ(Now(dragged.get()), (XYWH{0, 300, 320, 240}));
}

TEST_F(SnapEngineTest, TheMinimumSizeWidensNarrowResizableWindowsOnly) {
    settings_.minimumSize = MinimumSize::Third;
    settings_.snapRange = 0;
    rules::test::TestWindow sizable(L"細い窓");
    MoveWindow(sizable.get(), 100, 100, 200, 150, TRUE);
    Drag(sizable.get(), {120, 120, 200, 150}, 1s);
    EXPECT_EQ(Now(sizable.get()), (XYWH{120, 120, system_.Width() / 3, system_.Height() / 3}));
    EXPECT_EQ(applied_, 1);

    const HWND fixed =
        CreateWindowExW(0, L"STATIC", L"固定の窓", WS_POPUP | WS_CAPTION | WS_SYSMENU, 100, 100,
                        200, 150, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(fixed, SW_SHOWNOACTIVATE);
    Drag(fixed, {120, 120, 200, 150}, 1s);
    EXPECT_EQ(Now(fixed), (XYWH{120, 120, 200, 150})) << "a dialog without a sizing border";
    DestroyWindow(fixed);
}

} // namespace
} // namespace velmado::workarea
