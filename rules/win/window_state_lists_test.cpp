#include "rules/win/window_state_lists.h"

#include <gtest/gtest.h>

#include "common/win/handles.h"
#include "rules/test_window.h"
#include "storage/win/test_folder.h"

namespace velmado::rules {
namespace {

class WindowStateListTest : public storage::TestFolder {
protected:
    static std::string Line(HWND window) {
        return std::to_string(reinterpret_cast<INT_PTR>(window)) + "\r\n";
    }
    // A handle that named a window a moment ago.
    static HWND GoneWindow() {
        const HWND window = CreateWindowExW(0, L"STATIC", L"消える窓", WS_OVERLAPPED, 0, 0, 10, 10,
                                            nullptr, nullptr, nullptr, nullptr);
        DestroyWindow(window);
        return window;
    }
    // Dates the file back to an hour before the system started.
    void BeforeBoot(const std::wstring& name) const {
        FILETIME now{};
        GetSystemTimeAsFileTime(&now);
        ULARGE_INTEGER time{{now.dwLowDateTime, now.dwHighDateTime}};
        time.QuadPart -= (GetTickCount64() + 3'600'000ULL) * 10'000ULL;
        const FILETIME written{time.LowPart, time.HighPart};
        const win::UniqueFile file(CreateFileW(Path(name).c_str(), FILE_WRITE_ATTRIBUTES, 0,
                                               nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(file);
        ASSERT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &written));
    }
    static bool Exists(HWND window) { return IsWindow(window) != FALSE; }

    test::TestWindow window_{L"残る窓"};
};

TEST_F(WindowStateListTest, ALogOfThisBootJoinsTheListWithTheWindowsThatStillExist) {
    Plant(L"Top.log", Line(GoneWindow()) + "窓\r\n" + Line(window_.get()));
    WindowStateList top(Path(L"Top.log"));
    top.Add(window_.get()); // already listed: not twice
    top.TakeOver(Exists);
    EXPECT_EQ(top.Windows(), std::vector<HWND>{window_.get()});
    EXPECT_EQ(Contents(L"Top.log"), Line(window_.get())) << "the gone window left the log";

    // A log whose windows are all gone is of no use any more.
    Plant(L"Trans.log", Line(GoneWindow()));
    WindowStateList trans(Path(L"Trans.log"));
    trans.TakeOver(Exists);
    EXPECT_TRUE(trans.Windows().empty());
    EXPECT_EQ(Contents(L"Trans.log"), "<missing>");
}

TEST_F(WindowStateListTest, ALogFromBeforeTheBootIsLeftAsItIs) {
    const HWND gone = GoneWindow();
    const std::string logged = Line(window_.get()) + Line(gone);
    Plant(L"Hide.log", logged);
    BeforeBoot(L"Hide.log");
    WindowStateList hide(Path(L"Hide.log"));
    hide.TakeOver(Exists);
    EXPECT_TRUE(hide.Windows().empty()) << "its handles may name other programs' windows now";
    EXPECT_EQ(Contents(L"Hide.log"), logged) << "kept for the recovery command";
    EXPECT_EQ(hide.ReadLog(), (std::vector<HWND>{window_.get(), gone}));
}

TEST_F(WindowStateListTest, AWindowIsLoggedBeforeItChangesAndNotAtAllWhenTheLogFails) {
    WindowStateList top(Path(L"Top.log"));
    ASSERT_TRUE(top.Record(window_.get()));
    EXPECT_EQ(Contents(L"Top.log"), Line(window_.get()));
    top.Forget(window_.get());
    EXPECT_EQ(Contents(L"Top.log"), "");

    std::vector<std::wstring> errors;
    WindowStateList unwritable(Path(L"無い\\Top.log"));
    unwritable.errorLog = [&](const std::wstring& text) { errors.push_back(text); };
    EXPECT_FALSE(unwritable.Record(window_.get()));
    EXPECT_FALSE(unwritable.Contains(window_.get()));
    EXPECT_EQ(errors.size(), 1u);

    // The one-shot run's lists live in memory only.
    WindowStateList inMemory(L"");
    EXPECT_TRUE(inMemory.Record(window_.get()));
    EXPECT_TRUE(inMemory.Contains(window_.get()));
    EXPECT_EQ(FileNames(), std::vector<std::wstring>{L"Top.log"}) << "only the first list's";
}

} // namespace
} // namespace velmado::rules
