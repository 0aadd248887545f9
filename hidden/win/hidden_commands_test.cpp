#include "hidden/win/hidden_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "common/win/files.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "rules/test_window.h"
#include "storage/win/test_folder.h"
#include "storage/win/text_files.h"

namespace velmado::hidden {
namespace {

using rules::test::TestWindow;

constexpr int kFallbackImage = 8;
constexpr int kShadeImage = 14;
constexpr wchar_t kBarClass[] = L"TShadeForm";

commands::TargetWindow Target(HWND window) {
    const win::WindowIdentity identity = win::GetWindowIdentity(window);
    return {.window = window,
            .program = identity.programPath,
            .caption = identity.caption,
            .className = identity.className,
            .rect = win::GetWindowXYWH(window).value_or(common::XYWH{})};
}

bool Shows(const TestWindow& window) {
    return IsWindowVisible(window.get()) != FALSE;
}

class HiddenCommandsTest : public storage::TestFolder {
protected:
    void SetUp() override {
        TestFolder::SetUp();
        files_ = storage::DataFiles::In(Path(L""));
    }
    void TearDown() override {
        commands_.reset();
        EXPECT_TRUE(errors_.empty()) << testing::PrintToString(errors_);
        TestFolder::TearDown();
    }

    HiddenCommands& Make() {
        commands_.reset();
        commands_ = std::make_unique<HiddenCommands>(HiddenCommandsContext{
            .config = config_,
            .workAreas = areas_,
            .files = files_,
            .lookUpTarget =
                [this](HWND aimed) {
                    lookups_.push_back(aimed);
                    return lookup_;
                },
            .runPass = [this](const rules::PassRequest& request) { return Pass(request); },
            .errorLog = [this](const std::wstring& text) { errors_.push_back(text); },
            .actionFlash = [this](int image) { flashes_.push_back(image); },
            .trayImage = [](int) { return LoadIconW(nullptr, IDI_APPLICATION); },
            .fallbackImage = kFallbackImage,
            .shadeImage = kShadeImage,
            .trayIconStateChanged = [] {}});
        return *commands_;
    }

    // The dual desktop's and the hide-all pass offer the visible ones of `offered_`.
    rules::PassResult Pass(const rules::PassRequest& request) {
        const rules::WindowStep* step = nullptr;
        if (const auto* swap = std::get_if<rules::pass::DualDeskTop>(&request)) {
            step = &swap->swap;
            ++switches_;
        } else if (const auto* hide = std::get_if<rules::pass::AllHide>(&request)) {
            step = &hide->hide;
        }
        for (const HWND window : offered_) {
            if (step != nullptr && IsWindowVisible(window)) {
                const commands::TargetWindow target = Target(window);
                (*step)(window, target.program, target.caption, target.className, target.rect);
            }
        }
        return {};
    }

    void WriteTraySwitch(int tray) {
        storage::IniDocument ini;
        ini.WriteInteger(L"DualDeskTop", L"Tray", tray);
        ASSERT_TRUE(storage::SaveIniFile(ini, files_.configIni, storage::Encoding::Utf16LE));
    }

    storage::DataFiles files_;
    config::MainConfig config_;
    win::Screen screen_;
    workarea::WorkAreas areas_{screen_};
    std::unique_ptr<HiddenCommands> commands_;
    std::optional<commands::TargetWindow> lookup_;
    std::vector<HWND> lookups_;
    std::vector<HWND> offered_;
    int switches_ = 0;
    std::vector<int> flashes_;
    std::vector<std::wstring> errors_;
};

// A bar's own request for its window (Esc) needs no lookup: the lookup may not run, as while a
// settings dialog of the program is open, or may answer some other window, as a stale target.
TEST_F(HiddenCommandsTest, EscOnABarGivesItsWindowBackAndShadesNothingElseWhateverTheLookupSays) {
    TestWindow other(L"狙った窓");
    const struct {
        const char* name;
        bool lookupRuns;
    } cases[] = {{"the lookup cannot run", false}, {"the lookup answers another window", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow shaded(L"巻く窓");
        HiddenCommands& hidden = Make();
        flashes_.clear();
        hidden.PPShadeClick(Target(shaded.get()));
        const HWND bar = FindWindowW(kBarClass, L"巻く窓");
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(IsWindowVisible(bar));
        ASSERT_FALSE(Shows(shaded));
        lookup_ = c.lookupRuns ? std::optional(Target(other.get())) : std::nullopt;

        SendMessageW(bar, WM_KEYDOWN, VK_ESCAPE, 1);
        EXPECT_TRUE(Shows(shaded)) << "not given back";
        EXPECT_FALSE(IsWindowVisible(bar));
        EXPECT_TRUE(Shows(other));
        EXPECT_EQ(FindWindowW(kBarClass, L"狙った窓"), nullptr) << "a bar for the other window";
        EXPECT_EQ(flashes_, (std::vector<int>{kShadeImage, kShadeImage}));
        commands_.reset();
    }
}

TEST_F(HiddenCommandsTest, AGestureOnAnOrdinaryWindowShadesWhatTheLookupAnswersAndNothingWithout) {
    TestWindow window(L"普通の窓");
    HiddenCommands& hidden = Make();
    hidden.ShadeOrUnshade(window.get());
    EXPECT_EQ(lookups_, std::vector<HWND>{window.get()});
    EXPECT_TRUE(Shows(window)) << "shaded without a target";

    lookup_ = Target(window.get());
    hidden.ShadeOrUnshade(window.get());
    EXPECT_FALSE(Shows(window));
    const HWND bar = FindWindowW(kBarClass, L"普通の窓");
    EXPECT_EQ(hidden.ShadedBy(bar), window.get());
    EXPECT_TRUE(hidden.InHideLog(window.get()));
}

TEST_F(HiddenCommandsTest,
       TheDesktopIconSwitchesOnTheClickItsSettingNamesAndADoubleClicksEndIsNone) {
    enum Event { Up, DoubleClick, MiddleUp };
    const struct {
        const char* name;
        int tray; // "トレイアイコンでの切り替え": 0 click, 1 double click
        std::vector<Event> events;
        int switches;
    } cases[] = {
        {"click setting, a click", 0, {Up}, 1},
        {"click setting, a double click", 0, {Up, DoubleClick, Up}, 1},
        {"click setting, the middle button", 0, {MiddleUp}, 0},
        {"double-click setting, a click", 1, {Up}, 0},
        {"double-click setting, a double click", 1, {Up, DoubleClick, Up}, 1},
        {"double-click setting, two double clicks",
         1,
         {Up, DoubleClick, Up, Up, DoubleClick, Up},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTraySwitch(c.tray);
        HiddenCommands& hidden = Make();
        hidden.StartHiddenWindows();
        switches_ = 0;
        for (const Event event : c.events) {
            if (event == DoubleClick) {
                hidden.TrayIconDeskTopDblClick();
            } else {
                hidden.TrayIconDeskTopMouseUp(event == Up ? ui::MouseButton::Left
                                                          : ui::MouseButton::Middle);
            }
        }
        EXPECT_EQ(switches_, c.switches);
        EXPECT_EQ(hidden.DeskTop(), c.switches % 2 == 1 ? 2 : 1);
    }
}

TEST_F(HiddenCommandsTest, ASwitchHidesTheSetInFrontAndShowsTheOtherAndTurningItOffShowsBoth) {
    config_.PPDualDeskTop = true;
    TestWindow first(L"一の窓");
    HiddenCommands& hidden = Make();
    hidden.StartHiddenWindows();
    hidden.ShowDualDeskTopIcon(true);
    offered_ = {first.get()};
    hidden.Proc_ChangeDeskTop();
    EXPECT_FALSE(Shows(first));
    EXPECT_EQ(hidden.DeskTop(), 2);

    TestWindow second(L"二の窓"); // opened on desktop 2
    offered_.push_back(second.get());
    hidden.Proc_ChangeDeskTop();
    EXPECT_TRUE(Shows(first));
    EXPECT_FALSE(Shows(second));
    EXPECT_EQ(hidden.DeskTop(), 1);
    hidden.Proc_ChangeDeskTop();
    EXPECT_FALSE(Shows(first));
    EXPECT_TRUE(Shows(second));

    hidden.PPDualDeskTopClick();
    EXPECT_FALSE(config_.PPDualDeskTop);
    EXPECT_TRUE(Shows(first));
    EXPECT_TRUE(Shows(second));
    EXPECT_EQ(hidden.DeskTop(), 1);
    EXPECT_FALSE(hidden.DeskTopIconVisible());
}

TEST_F(HiddenCommandsTest, TheEndGivesBackWhatTheListTheShadeAndTheTrayHidAndDropsTheHideLog) {
    TestWindow listed(L"隠す窓");
    TestWindow shaded(L"巻く窓");
    TestWindow trayed(L"トレイの窓");
    HiddenCommands& hidden = Make();
    hidden.StartHiddenWindows();
    ui::MenuItem allHide;
    ui::MenuItem showAllHide;
    ui::MenuItem showAllHideTW;
    ui::MenuItem dualDeskTop;
    const HiddenItems items{allHide, showAllHide, showAllHideTW, dualDeskTop};
    config_.PPDualDeskTop = true;
    hidden.PrepareHiddenItems(0, items);
    EXPECT_FALSE(allHide.enabled) << "no other windows";
    EXPECT_FALSE(showAllHide.enabled);
    EXPECT_FALSE(showAllHideTW.enabled);
    EXPECT_TRUE(dualDeskTop.Checked());

    offered_ = {listed.get()};
    hidden.PPAllHideClick();
    hidden.PPShadeClick(Target(shaded.get()));
    // A marked program's window goes to the tray as it starts minimising.
    hidden.PPMinTrayClick(true, Target(trayed.get()));
    EXPECT_TRUE(hidden.MinTrayListed(Target(trayed.get())));
    hidden.Proc_MinTray(trayed.get());
    for (const TestWindow* window : {&listed, &shaded, &trayed}) {
        EXPECT_FALSE(Shows(*window));
    }
    hidden.PrepareHiddenItems(3, items);
    EXPECT_TRUE(allHide.enabled);
    EXPECT_TRUE(showAllHide.enabled);
    EXPECT_TRUE(showAllHideTW.enabled) << "Hide.log names them";

    hidden.GiveBackAll();
    for (const TestWindow* window : {&listed, &shaded, &trayed}) {
        EXPECT_TRUE(Shows(*window));
    }
    EXPECT_FALSE(win::SafeFileExists(files_.hideLog));
}

TEST_F(HiddenCommandsTest, NothingIsHiddenWhileTheHideLogCannotBeWritten) {
    TestWindow listed(L"隠す窓");
    TestWindow shaded(L"巻く窓");
    TestWindow trayed(L"トレイの窓");
    files_.hideLog = Path(L"無い\\Hide.log");
    HiddenCommands& hidden = Make();
    offered_ = {listed.get()};
    hidden.PPAllHideClick();
    hidden.PPShadeClick(Target(shaded.get()));
    hidden.PPTaskTrayClick(Target(trayed.get()));
    for (const TestWindow* window : {&listed, &shaded, &trayed}) {
        EXPECT_TRUE(Shows(*window)) << "hidden without a record of it";
    }
    EXPECT_EQ(errors_.size(), 3u);
    EXPECT_EQ(FindWindowW(kBarClass, L"巻く窓"), nullptr) << "a bar for a window left as it was";
    errors_.clear();
}

} // namespace
} // namespace velmado::hidden
