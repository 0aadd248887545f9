#include "input/wheel_actions.h"

#include <gtest/gtest.h>

namespace velmado::input {
namespace {

using Region = ScrollRegion;
constexpr int kBar = 16;

// A framed window at (100,100)-(500,400) with a client area of 380 x 360, and a scroll bar control.
ScrollTarget Window(int x, int y, int verticalMax = 500, int horizontalMax = 0) {
    return {.barSize = kBar,
            .window = {100, 100, 500, 400},
            .clientWidth = 380,
            .clientHeight = 280,
            .verticalMax = verticalMax,
            .horizontalMax = horizontalMax,
            .x = x,
            .y = y};
}
ScrollTarget Bar(int x, int y) {
    return {.scrollBarClass = true,
            .barSize = kBar,
            .window = {10, 10, 10 + kBar, 210},
            .clientWidth = kBar,
            .clientHeight = 200,
            .x = x,
            .y = y};
}

TEST(WheelActions, TheRegionFollowsTheCursorOnTheWindow) {
    struct Case {
        const char* name;
        ScrollTarget target;
        ScrollShape shape;
    } cases[] = {
        {"middle of a scrolling window", Window(300, 250), {Region::Plain, true, false}},
        {"range 0 to 100 is none", Window(300, 250, 100), {Region::Plain, false, false}},
        {"no range", Window(300, 250, 0), {Region::Plain, false, false}},
        {"top arrow of the right bar", Window(495, 105), {Region::Ends, true, false}},
        {"bottom arrow of the right bar", Window(495, 395), {Region::Ends, true, false}},
        {"middle of the right bar", Window(495, 250), {Region::Page, true, false}},
        {"right strip without a range", Window(490, 250, 0), {Region::Page, true, false}},
        {"bottom strip", Window(300, 392, 500, 500), {Region::Horizontal, true, true}},
        {"right bar above the horizontal one",
         Window(495, 375, 500, 500),
         {Region::Ends, true, true}},
        {"scroll bar control, top", Bar(15, 15), {Region::Ends, true, false}},
        {"scroll bar control, middle", Bar(15, 100), {Region::Page, true, false}},
        {"vertical bar hit code",
         {.hitCode = 7, .barSize = kBar, .window = {0, 0, 300, 300}, .x = 290, .y = 150},
         {Region::Page, true, false}},
        {"horizontal bar hit code",
         {.hitCode = 6, .barSize = kBar, .window = {0, 0, 300, 300}, .x = 100, .y = 295},
         {Region::Horizontal, false, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyScroll(c.target), c.shape) << c.name;
    }
}

TEST(WheelActions, NotchesBecomeScrollRequestsOrPassOnAsWheel) {
    using S = ScrollStep;
    using V = std::vector<ScrollRequest>;
    struct Case {
        const char* name;
        ScrollShape shape;
        bool forward;
        int scroll;
        V requests;
    } cases[] = {
        {"three lines down",
         {Region::Plain, true, false},
         false,
         4,
         V{{S::VScroll, 1}, {S::VScroll, 1}, {S::VScroll, 1}, {S::VScroll, 8}}},
        {"one line up", {Region::Plain, true, false}, true, 2, V{{S::VScroll, 0}, {S::VScroll, 8}}},
        {"page setting",
         {Region::Plain, true, false},
         true,
         1,
         V{{S::VScroll, 2}, {S::VScroll, 8}}},
        {"page region", {Region::Page, true, false}, false, 4, V{{S::VScroll, 3}, {S::VScroll, 8}}},
        {"to the top", {Region::Ends, true, false}, true, 4, V{{S::VScroll, 6}, {S::VScroll, 8}}},
        {"to the bottom",
         {Region::Ends, true, false},
         false,
         4,
         V{{S::VScroll, 7}, {S::VScroll, 8}}},
        {"page right",
         {Region::Horizontal, false, true},
         false,
         4,
         V{{S::HScroll, 3}, {S::HScroll, 8}}},
        {"no vertical scrolling", {Region::Plain, false, true}, true, 4, V{{S::Wheel, 120}}},
        {"no horizontal scrolling",
         {Region::Horizontal, true, false},
         false,
         4,
         V{{S::Wheel, -120}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScrollRequests(c.shape, c.forward, c.scroll), c.requests) << c.name;
    }
}

// Scroll requests to a window without scroll bars go nowhere: keys take their place.
TEST(WheelActions, AWindowWithoutScrollBarsGetsKeysForThePagesAndTheEnds) {
    struct Case {
        const char* name;
        ScrollShape shape;
        bool noScrollBars;
        bool browser;
        ScrollKeys keys;
    } cases[] = {
        {"ends without scroll bars",
         {Region::Ends, true, false},
         true,
         false,
         ScrollKeys::CtrlEnds},
        {"ends of a browser", {Region::Ends, true, false}, true, true, ScrollKeys::CtrlEnds},
        {"ends with scroll bars", {Region::Ends, true, false}, false, false, ScrollKeys::None},
        {"page of a browser", {Region::Page, true, false}, true, true, ScrollKeys::Page},
        {"page of another window", {Region::Page, true, false}, true, false, ScrollKeys::None},
        {"page of a browser with bars", {Region::Page, true, false}, false, true, ScrollKeys::None},
        {"ends passed on as wheel", {Region::Ends, false, false}, true, true, ScrollKeys::None},
        {"plain", {Region::Plain, true, false}, true, true, ScrollKeys::None},
        {"horizontal", {Region::Horizontal, true, true}, true, true, ScrollKeys::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FallbackKeys(c.shape, c.noScrollBars, c.browser), c.keys) << c.name;
    }
}

TEST(WheelActions, BorderNotchesMoveTheEdgeAndTheCursorWithIt) {
    const common::Rect w{100, 100, 500, 400};
    struct Case {
        int hitCode;
        bool forward;
        BorderStep step;
    } cases[] = {
        {10, true, {{90, 100, 500, 400}, 90, 250}},
        {10, false, {{110, 100, 500, 400}, 110, 250}},
        {11, true, {{100, 100, 490, 400}, 489, 250}},
        {11, false, {{100, 100, 510, 400}, 509, 250}},
        {12, true, {{100, 90, 500, 400}, 300, 90}},
        {13, true, {{90, 90, 500, 400}, 90, 90}},
        {14, true, {{100, 90, 510, 400}, 509, 90}},
        {14, false, {{100, 110, 490, 400}, 489, 110}},
        {15, true, {{100, 100, 500, 390}, 300, 389}},
        {16, true, {{110, 100, 500, 390}, 110, 389}},
        {16, false, {{90, 100, 500, 410}, 90, 409}},
        {17, true, {{100, 100, 490, 390}, 489, 389}},
        {17, false, {{100, 100, 510, 410}, 509, 409}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepBorder(w, c.hitCode, c.forward, 300, 250, 1, 1), c.step)
            << c.hitCode << (c.forward ? " forward" : " backward");
    }
    EXPECT_EQ(StepBorder(w, 2, true, 300, 250, 1, 1), std::nullopt);
}

TEST(WheelActions, OpacityMovesInFivePercentStepsBetweenTenAndHundred) {
    struct Case {
        int percent;
        bool forward;
        int item;
    } cases[] = {{100, true, 19}, {100, false, 18}, {10, false, 1}, {10, true, 2},
                 {52, true, 10},  {52, false, 8},   {0, false, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(OpacityItemAfterNotch(c.percent, c.forward), c.item)
            << c.percent << (c.forward ? " forward" : " backward");
    }
}

} // namespace
} // namespace velmado::input
