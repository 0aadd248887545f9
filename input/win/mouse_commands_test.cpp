#include "input/win/mouse_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "rules/test_window.h"
#include "ui/win/test_support.h"

namespace velmado::input {
namespace {

using commands::TargetWindow;
using rules::test::TestWindow;
using R = HookRequest;

// What the controller asked its context to do, and for which window.
struct Call {
    std::string what;
    HWND window = nullptr;
    bool operator==(const Call&) const = default;
};

void PrintTo(const Call& call, std::ostream* out) {
    *out << call.what << " " << call.window;
}

constexpr WheelImages kImages{.up = 6, .down = 7, .forwardedUp = 15, .forwardedDown = 16};

// The mouse options as a user who wants every gesture and wheel action has them.
config::MainConfig AllGestures() {
    config::MainConfig config;
    config.PPHookEnabled = true;
    config.FMouseHook = true;
    config.MRBtnUpCls = 1; // window menu
    config.MMBtnUpCls = 2; // hide
    config.MMBtnUpSys = 3; // keep on top
    config.FRBtnUpBorder = config.FMBtnUpBorderTBLR = config.FMBtnShade = true;
    config.FRBtnUpSys = config.FMBtnUpTsk = config.FLMaxCap = true;
    config.MScroll = 4;
    config.FCapWheel = config.FBorderWheel = config.FIconWheel = true;
    return config;
}

class MouseCommandsTest : public ::testing::Test {
protected:
    MouseCommandsContext Context() {
        auto record = [this](const char* what) {
            return [this, what](const TargetWindow& target) {
                calls.push_back({what, target.window});
            };
        };
        return {.config = config,
                .workAreas = areas,
                .files = files,
                .resident = resident,
                .form = [this] { return form.get(); },
                .lookUpTarget = [this](HWND aimed) -> std::optional<TargetWindow> {
                    lookups.push_back(aimed);
                    if (dialogOpen) {
                        return std::nullopt;
                    }
                    TargetWindow target;
                    target.window = aimed;
                    return target;
                },
                .menus = menus,
                .modalDialogOpen = [this] { return dialogOpen; },
                .windowMenu =
                    [this](HWND window) {
                        calls.push_back({"window menu", window});
                    },
                .placement =
                    [this](int tag, const TargetWindow& target) {
                        calls.push_back({"placement " + std::to_string(tag), target.window});
                    },
                .hide = record("hide"),
                .toggleTopmost = record("topmost"),
                .trayMinimize = record("tray"),
                .setTransparency =
                    [this](const TargetWindow& target, int item) {
                        calls.push_back({"transparency " + std::to_string(item), target.window});
                    },
                .shadeOrUnshade =
                    [this](HWND aimed) {
                        calls.push_back({"shade", aimed});
                    },
                .showDeskTop =
                    [this] {
                        calls.push_back({"desktop", nullptr});
                    },
                .runPass = [](const rules::PassRequest&) { return rules::PassResult{}; },
                .windowList =
                    [this](HWND anchor, WindowListMode mode) {
                        calls.push_back({mode == WindowListMode::WindowMenu ? "list, window menu"
                                                                            : "list, activation",
                                         anchor});
                        return true;
                    },
                .actionFlash = [this](int image) { flashes.push_back(image); },
                .actionFlashing = [this] { return flashing; },
                .images = kImages,
                .settingsDialog = {.open = [this] { return settingsDialog; },
                                   .offerProgram =
                                       [this](const std::wstring&) {
                                           calls.push_back({"offer program", nullptr});
                                       },
                                   .offerWheeled =
                                       [this](const WheeledWindow&) {
                                           calls.push_back({"offer wheeled", nullptr});
                                       }},
                .errorLog = [](const std::wstring&) {}};
    }

    // A request as the hook posts it: the hit code in wParam, the window in lParam.
    void Post(R request, HWND window, int hitCode = hit::kNowhere) {
        const std::optional<LRESULT> answer =
            mouse.HookRequestMessage(static_cast<UINT>(request), static_cast<WPARAM>(hitCode),
                                     reinterpret_cast<LPARAM>(window));
        EXPECT_EQ(answer, 0);
    }

    config::MainConfig config = AllGestures();
    win::Screen screen;
    workarea::WorkAreas areas{screen};
    storage::DataFiles files;
    bool resident = true;
    bool dialogOpen = false; // a modal dialog of the program: the lookup cannot run
    bool settingsDialog = false;
    bool flashing = false;
    TestWindow form{L"主フォーム"};
    ui::MenuState menus{};
    std::vector<Call> calls;
    std::vector<HWND> lookups;
    std::vector<int> flashes;
    MouseCommands mouse{Context()};
};

struct Gesture {
    const char* name;
    R request;
    int hitCode;
    std::string command; // what it runs on the window, empty: nothing
};

const Gesture kGestures[] = {
    {"right on the close button", R::CloseRight, hit::kClose, "window menu"},
    {"middle on the close button", R::CloseMiddle, hit::kClose, "hide"},
    {"middle on the icon", R::SysMenuMiddle, hit::kSysMenu, "topmost"},
    {"right on the icon", R::SysMenuRight, hit::kSysMenu, "tray"},
    {"right on a border", R::BorderRight, hit::kLeft, "window menu"},
    {"middle on the left border", R::BorderMiddle, hit::kLeft, "placement 1"},
    {"middle on the bottom border", R::BorderMiddle, hit::kBottom, "placement 0"},
    {"middle on the top-right corner", R::BorderMiddle, hit::kTopRight, "placement 21"},
    {"middle on the caption", R::CaptionMiddle, hit::kCaption, "shade"},
};

TEST_F(MouseCommandsTest, EachGestureRunsItsCommandOnTheWindowItWasMadeOn) {
    const TestWindow window(L"狙われる窓");
    for (const Gesture& gesture : kGestures) {
        calls.clear();
        Post(gesture.request, window.get(), gesture.hitCode);
        EXPECT_EQ(calls, (std::vector<Call>{{gesture.command, window.get()}})) << gesture.name;
    }
    EXPECT_EQ(mouse.HookRequestMessage(WM_USER, 0, reinterpret_cast<LPARAM>(window.get())),
              std::nullopt)
        << "not a request";
}

TEST_F(MouseCommandsTest, AGestureWhileASettingsDialogIsOpenActsOnNoWindow) {
    const TestWindow window(L"狙われる窓");
    dialogOpen = true;
    for (const Gesture& gesture : kGestures) {
        calls.clear();
        Post(gesture.request, window.get(), gesture.hitCode);
        // The shade's own request decides on its own: a bar of the program gives its window back.
        const std::vector<Call> expected = gesture.command == "shade"
                                               ? std::vector<Call>{{"shade", window.get()}}
                                               : std::vector<Call>{};
        EXPECT_EQ(calls, expected) << gesture.name;
    }
    EXPECT_TRUE(std::all_of(lookups.begin(), lookups.end(), [&](HWND aimed) {
        return aimed == window.get();
    })) << "every lookup aims at the window the gesture was made on";
}

TEST_F(MouseCommandsTest, AGestureWithItsOptionOffDoesNothing) {
    const TestWindow window(L"狙われる窓");
    config.MRBtnUpCls = config.MMBtnUpCls = config.MMBtnUpSys = 0;
    config.FRBtnUpBorder = config.FMBtnUpBorderTBLR = config.FMBtnShade = false;
    config.FRBtnUpSys = false;
    for (const Gesture& gesture : kGestures) {
        Post(gesture.request, window.get(), gesture.hitCode);
    }
    EXPECT_TRUE(calls.empty()) << calls.front().what;
    EXPECT_TRUE(lookups.empty());
}

TEST_F(MouseCommandsTest, TheWheelOverATitleBarOpensTheWindowListInTheWindowMenuModeOnlyForward) {
    const TestWindow window(L"題の窓");
    struct Case {
        R request;
        int hitCode;
        Call call;
        int image;
    } cases[] = {
        {R::WheelFrameUp, hit::kCaption, {"list, window menu", window.get()}, kImages.up},
        {R::WheelFrameDown, hit::kCaption, {"list, activation", window.get()}, kImages.down},
        {R::WheelFrameUp, hit::kMinButton, {"list, activation", window.get()}, kImages.up},
    };
    for (const Case& c : cases) {
        calls.clear();
        flashes.clear();
        Post(c.request, window.get(), c.hitCode);
        EXPECT_EQ(calls, std::vector<Call>{c.call});
        EXPECT_EQ(flashes, (std::vector<int>{c.image, c.image}));
    }

    // Notches while the action flash shows are dropped.
    flashing = true;
    calls.clear();
    Post(R::WheelFrameUp, window.get(), hit::kCaption);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MouseCommandsTest, TheWheelOverTheIconStepsTheOpacityOfTheWindowByFivePercent) {
    const TestWindow window(L"透ける窓");
    Post(R::WheelFrameDown, window.get(), hit::kSysMenu);
    Post(R::WheelFrameUp, window.get(), hit::kSysMenu);
    EXPECT_EQ(calls, (std::vector<Call>{{"transparency 18", window.get()},
                                        {"transparency 19", window.get()}}));
    EXPECT_EQ(flashes, (std::vector<int>{kImages.down, kImages.up}));

    // No window to act on while a dialog of the program is open.
    calls.clear();
    dialogOpen = true;
    Post(R::WheelFrameDown, window.get(), hit::kSysMenu);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MouseCommandsTest, TheWheelOverTheDesktopOpensTheListAndOverAClientAreaIsPassedOn) {
    const TestWindow desktop(L"Program Manager");
    Post(R::WheelClientUp, desktop.get(), hit::kClient);
    EXPECT_EQ(calls, (std::vector<Call>{{"list, window menu", desktop.get()}}));

    // A window without scroll bars, the cursor in its middle: the notch goes on to it.
    const TestWindow plain(L"普通の窓");
    RECT r{};
    GetWindowRect(plain.get(), &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    calls.clear();
    flashes.clear();
    Post(R::WheelClientDown, plain.get(), hit::kClient);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(flashes, std::vector<int>{kImages.forwardedDown});

    // A window that is not a normal one is left alone.
    flashes.clear();
    ShowWindow(plain.get(), SW_HIDE);
    Post(R::WheelClientDown, plain.get(), hit::kClient);
    EXPECT_TRUE(flashes.empty());
}

TEST_F(MouseCommandsTest, WhileTheSettingsDialogIsOpenTheWheelOverTheProgramsOwnWindowWorksAsEver) {
    settingsDialog = true;
    const TestWindow window(L"自分の窓");
    Post(R::WheelFrameUp, window.get(), hit::kCaption);
    EXPECT_EQ(calls, (std::vector<Call>{{"list, window menu", window.get()}}))
        << "this program is not offered for the wheel's list";
    EXPECT_EQ(mouse.LastWheeled().className, L"Static");
}

// The system sets the hook, or refuses it while `g_refuse` holds.
std::atomic<bool> g_refuse{false};
std::atomic<int> g_sets{0};
HHOOK RefusingSystem(HOOKPROC procedure) {
    ++g_sets;
    return g_refuse ? nullptr : SetSystemMouseHook(procedure);
}

TEST_F(MouseCommandsTest, AHookThatCouldNotBeSetAgainIsLoggedOnceAndSetOnALaterRenewal) {
    std::vector<std::wstring> errors;
    MouseCommandsContext context = Context();
    context.errorLog = [&errors](const std::wstring& text) { errors.push_back(text); };
    context.setHook = RefusingSystem;
    MouseCommands renewing(std::move(context));
    g_refuse = false;
    renewing.PPHookEnabledClick();
    ASSERT_TRUE(renewing.Installed());

    g_refuse = true;
    renewing.ArmTimerHook();
    ASSERT_TRUE(ui::test::PumpUntil([&] { return !renewing.Installed(); }));
    EXPECT_EQ(errors, std::vector<std::wstring>{L"マウスフックを設定し直せませんでした"});
    const int sets = g_sets;
    renewing.ArmTimerHook();
    ASSERT_TRUE(ui::test::PumpUntil([&] { return g_sets > sets; }));
    EXPECT_FALSE(renewing.Installed());
    EXPECT_EQ(errors.size(), 1u) << "a hook that stays lost is logged once";

    g_refuse = false;
    renewing.ArmTimerHook();
    EXPECT_TRUE(ui::test::PumpUntil([&] { return renewing.Installed(); }));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(MouseCommandsTest, TheHookIsSetOnlyInTheResidentRunWhileItIsSwitchedOn) {
    mouse.PPHookEnabledClick();
    EXPECT_TRUE(mouse.Installed());
    config.PPHookEnabled = false;
    mouse.PPHookEnabledClick();
    EXPECT_FALSE(mouse.Installed());

    resident = false;
    MouseCommands oneShot(Context());
    config.PPHookEnabled = true;
    oneShot.PPHookEnabledClick();
    EXPECT_FALSE(oneShot.Installed());
}

} // namespace
} // namespace velmado::input
