#include "input/mouse_gestures.h"

#include <gtest/gtest.h>

namespace velmado::input {
namespace {

using R = HookRequest;
using E = MouseEvent;
constexpr RequestWindow kA = RequestWindow::Ancestor;
constexpr RequestWindow kW = RequestWindow::UnderCursor;

struct ButtonCase {
    const char* name;
    E event;
    ButtonFacts facts;
    HookVerdict verdict;
};

TEST(MouseGestures, ButtonsAreClassifiedByWhereTheyHappen) {
    const ButtonCase cases[] = {
        {"nowhere", E::RightDown, {.hit = hit::kNowhere}, {}},
        {"right down on a border",
         E::RightDown,
         {.hit = hit::kTopLeft},
         {true, R::BorderRight, kA}},
        {"right up on a border", E::RightUp, {.hit = hit::kBottom}, {true, R::None, kA}},
        {"right down on close", E::RightDown, {.hit = hit::kClose}, {true, R::CloseRight, kA}},
        {"right up on close", E::RightUp, {.hit = hit::kClose}, {true, R::None, kA}},
        {"right down on the icon", E::RightDown, {.hit = hit::kSysMenu}, {true, R::None, kA}},
        {"right up on the icon", E::RightUp, {.hit = hit::kSysMenu}, {true, R::SysMenuRight, kA}},
        {"right on the caption", E::RightDown, {.hit = hit::kCaption}, {}},
        {"right on the client area", E::RightUp, {.hit = hit::kClient}, {}},
        {"middle on a border", E::MiddleUp, {.hit = hit::kRight}, {false, R::BorderMiddle, kA}},
        {"middle on close", E::MiddleUp, {.hit = hit::kClose}, {false, R::CloseMiddle, kA}},
        {"middle on the icon", E::MiddleUp, {.hit = hit::kSysMenu}, {false, R::SysMenuMiddle, kA}},
        {"middle on the caption strip",
         E::MiddleUp,
         {.hit = hit::kCaption, .inCaptionStrip = true},
         {false, R::CaptionMiddle, kA}},
        {"middle on a tall caption below the strip", E::MiddleUp, {.hit = hit::kCaption}, {}},
        {"middle on the taskbar",
         E::MiddleUp,
         {.hit = hit::kClient, .ancestorIsTaskbar = true},
         {false, R::TaskbarMiddle, kW}},
        {"middle on the start button",
         E::MiddleUp,
         {.hit = hit::kCaption, .isStartButton = true, .inCaptionStrip = true},
         {false, R::TaskbarMiddle, kW}},
        {"middle on a client area", E::MiddleUp, {.hit = hit::kClient}, {}},
        {"left on the caption of a maximised window",
         E::LeftDown,
         {.hit = hit::kCaption, .ancestorZoomed = true},
         {false, R::CaptionLeftDown, kA}},
        {"left on the caption of a normal window", E::LeftDown, {.hit = hit::kCaption}, {}},
        {"left on the client area of a maximised window",
         E::LeftDown,
         {.hit = hit::kClient, .ancestorZoomed = true},
         {}},
        {"a move", E::Move, {.hit = hit::kClose}, {}},
    };
    for (const ButtonCase& c : cases) {
        EXPECT_EQ(ClassifyButton(c.event, c.facts), c.verdict) << c.name;
    }
}

TEST(MouseGestures, WheelOverTheFrameAsksForItsActionAndOverTheRestScrolls) {
    const WheelOptions all{.borderWheel = true, .iconWheel = true, .capWheel = true};
    const WheelOptions none{};
    struct Case {
        const char* name;
        int hitCode;
        bool forward;
        bool overTaskbar;
        WheelOptions options;
        WheelVerdict verdict;
    } cases[] = {
        {"client", hit::kClient, true, false, all, {R::None, true}},
        {"caption forward", hit::kCaption, true, false, all, {R::WheelFrameUp, false}},
        {"caption backward", hit::kCaption, false, false, all, {R::WheelFrameDown, false}},
        {"close button", hit::kClose, true, false, all, {R::WheelFrameUp, false}},
        {"border", hit::kBottomRight, false, false, all, {R::WheelFrameDown, false}},
        {"icon", hit::kSysMenu, true, false, all, {R::WheelFrameUp, false}},
        {"caption without the option", hit::kCaption, true, false, none, {R::None, false}},
        {"border without the option", hit::kLeft, true, false, none, {R::None, false}},
        {"nowhere", hit::kNowhere, true, false, all, {R::None, true}},
        {"vertical scroll bar", hit::kVScroll, true, false, all, {R::None, true}},
        {"taskbar answering as caption",
         hit::kCaption,
         true,
         true,
         {.capWheel = true, .taskbarCaptions = true},
         {R::WheelFrameUp, true}},
        {"taskbar on older systems", hit::kCaption, true, true, all, {R::WheelFrameUp, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyWheel(c.forward, c.hitCode, c.overTaskbar, c.options), c.verdict)
            << c.name;
    }
}

TEST(MouseGestures, ScrollCandidatesLeaveOutListedAndSelfScrollingWindows) {
    const std::wstring program = L"C:\\Apps\\Editor.exe";
    const std::vector<std::wstring> list = {L"c:\\apps\\editor.exe,Pane",
                                            L"C:\\Apps\\Editor.exe,Frame,Grid"};
    struct Case {
        const char* name;
        std::wstring program, className, ancestorClass;
        bool forced;
        bool candidate;
    } cases[] = {
        {"not listed", program, L"Text", L"Frame", false, true},
        {"class listed, other case", program, L"Pane", L"Frame", false, false},
        {"ancestor class listed", program, L"Text", L"Pane", false, false},
        {"ancestor and class listed", program, L"Grid", L"Frame", false, false},
        {"other program", L"C:\\Other.exe", L"Pane", L"Frame", false, true},
        {"app frame host", L"C:\\Windows\\System32\\ApplicationFrameHost.exe", L"X", L"Y", false,
         false},
        {"chrome widget", program, L"Chrome_WidgetWin_1", L"Frame", false, false},
        {"chrome render widget", program, L"Chrome_RenderWidgetHostHWND", L"Frame", false, false},
        {"mfc class", program, L"AFX:400000:8", L"Frame", false, false},
        {"forced over a listed class", program, L"Pane", L"Frame", true, true},
        {"forced over chrome", program, L"Chrome_WidgetWin_1", L"Frame", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsScrollCandidate(c.program, c.className, c.ancestorClass, list, c.forced),
                  c.candidate)
            << c.name;
    }
}

TEST(MouseGestures, BorderPlacementFollowsTheBorder) {
    const std::pair<int, std::optional<int>> cases[] = {
        {hit::kLeft, 1},        {hit::kRight, 1},        {hit::kTop, 0},
        {hit::kBottom, 0},      {hit::kTopLeft, 20},     {hit::kTopRight, 21},
        {hit::kBottomLeft, 22}, {hit::kBottomRight, 23}, {hit::kCaption, std::nullopt},
    };
    for (const auto& [code, tag] : cases) {
        EXPECT_EQ(BorderPlacementTag(code), tag) << code;
    }
}

TEST(MouseGestures, GatesFollowTheListsTheOptionsAndTheWindow) {
    const GateSettings on{
        .capDisable = true, .scroll = 3, .mouseHook = true, .hookInstalled = true};
    const GateFacts normal{.fullCaption = true, .normalWindow = true, .foreground = true};
    struct Case {
        const char* name;
        GateFacts facts;
        GateSettings settings;
        int wheelActC;
        Gates gates;
    } cases[] = {
        {"a normal window", normal, on, 0, {true, true, 0}},
        {"hook not installed", normal, {.scroll = 3, .mouseHook = true}, 0, {false, false, 0}},
        {"wheel off",
         normal,
         {.scroll = 0, .mouseHook = true, .hookInstalled = true},
         0,
         {true, false, 0}},
        {"gestures off", normal, {.scroll = 3, .hookInstalled = true}, 0, {false, true, 0}},
        {"no full caption", {.normalWindow = true, .foreground = true}, on, 0, {true, false, 0}},
        {"no full caption, option off",
         {.foreground = true},
         {.scroll = 3, .mouseHook = true, .hookInstalled = true},
         0,
         {true, true, 0}},
        {"the taskbar", {.shellWindow = true, .foreground = true}, on, 0, {true, true, 0}},
        {"in Scroll.ini", {normal.fullCaption, true, false, true, true}, on, 0, {true, false, 0}},
        {"in Mouse.ini", {true, true, false, true, false, true}, on, 0, {false, true, 0}},
        {"in Hook.ini", {true, true, false, true, false, false, true}, on, 0, {false, false, 0}},
        {"dialog open over a listed window",
         {true, true, false, true, true},
         {.capDisable = true, .scroll = 3, .hookInstalled = true, .dialogOpen = true},
         0,
         {false, true, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComputeGates(c.facts, c.settings, c.wheelActC), c.gates) << c.name;
    }
}

TEST(MouseGestures, WheelActivationCyclesThroughActivatedBackToNormal) {
    GateSettings settings{.wheelAct = true, .scroll = 3, .hookInstalled = true};
    GateFacts inactive{.fullCaption = true, .normalWindow = true, .inScrollList = true};
    // An inactive window is to be activated, even one the wheel otherwise leaves alone.
    EXPECT_EQ(ComputeGates(inactive, settings, 0), (Gates{false, true, 1}));
    // Just activated by the wheel: the next tick goes back to normal.
    EXPECT_EQ(ComputeGates(inactive, settings, 2).wheelActC, 0);
    inactive.foreground = true;
    EXPECT_EQ(ComputeGates(inactive, settings, 1), (Gates{false, false, 0}));
    // X-Mouse activates by itself; focus locking would refuse.
    for (GateSettings other : {GateSettings{.wheelAct = true, .xMouseAct = true},
                               GateSettings{.wheelAct = true, .focus = true}}) {
        EXPECT_EQ(ComputeGates({}, other, 0).wheelActC, 0);
    }
}

TEST(MouseGestures, TheCursorIsHeldOffMonitorsThatAreOffLimits) {
    struct Case {
        const char* name;
        ConfineFacts facts;
        Confinement result;
    } cases[] = {
        {"allowed monitor", {true, true, true, true}, Confinement::Remember},
        {"off limits, back to the last place", {true, false, true, true}, Confinement::PutBack},
        {"off limits, the last place too", {true, false, true, false}, Confinement::PutToCentre},
        {"off limits, no last place", {true, false, false, false}, Confinement::Nothing},
        {"on no monitor", {false, false, true, true}, Confinement::Nothing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Confine(c.facts), c.result) << c.name;
    }
}

} // namespace
} // namespace velmado::input
