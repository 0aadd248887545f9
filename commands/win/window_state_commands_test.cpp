#include "commands/win/window_state_commands.h"

#include <gtest/gtest.h>

#include "common/win/test_scratch.h"
#include "common/win/window_identity.h"
#include "rules/test_window.h"
#include "rules/win/window_opacity.h"
#include "storage/win/file_io.h"

namespace velmado::commands {
namespace {

class WindowStateCommandsTest : public win::test::ScratchTest {
protected:
    std::string Log(const rules::WindowStateList& list) const {
        return storage::ReadFileBytes(list.LogPath()).bytes;
    }
    std::string HandleLine() const {
        return std::to_string(reinterpret_cast<INT_PTR>(window_.get())) + "\r\n";
    }
    BYTE Alpha() const {
        BYTE alpha = 0;
        GetLayeredWindowAttributes(window_.get(), nullptr, &alpha, nullptr);
        return alpha;
    }

    rules::test::TestWindow window_{L"状態の窓"};
};

TEST_F(WindowStateCommandsTest, KeepOnTopIsToggledAndLoggedOnlyForWhatThisProgramDid) {
    rules::WindowStateList top(Folder() + L"Top.log");
    ToggleTopmost(window_.get(), top);
    EXPECT_TRUE(win::IsTopmost(window_.get()));
    EXPECT_TRUE(top.Contains(window_.get()));
    EXPECT_EQ(Log(top), HandleLine());
    ToggleTopmost(window_.get(), top);
    EXPECT_FALSE(win::IsTopmost(window_.get()));
    EXPECT_FALSE(top.Contains(window_.get()));
    EXPECT_EQ(Log(top), "");

    // Topmost by itself: neither listed nor released.
    SetWindowPos(window_.get(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ToggleTopmost(window_.get(), top);
    EXPECT_TRUE(win::IsTopmost(window_.get()));
    EXPECT_FALSE(top.Contains(window_.get()));
}

TEST_F(WindowStateCommandsTest, TransparencyStepsAndTheirLog) {
    rules::WindowStateList trans(Folder() + L"Trans.log");
    SetTransparency(window_.get(), 19, trans); // 100 % on a window we did not touch
    EXPECT_EQ(GetWindowLongPtrW(window_.get(), GWL_EXSTYLE) & WS_EX_LAYERED, 0);
    EXPECT_FALSE(trans.Contains(window_.get()));
    const struct {
        int item;
        BYTE alpha;
        int opacity;
    } cases[] = {{1, 26, 10}, {9, 131, 51}, {18, 249, 97}};
    for (const auto& c : cases) {
        SetTransparency(window_.get(), c.item, trans);
        EXPECT_EQ(Alpha(), c.alpha) << c.item;
        EXPECT_EQ(rules::GetWindowOpacity(window_.get()), c.opacity) << c.item;
    }
    EXPECT_EQ(Log(trans), HandleLine());
    SetTransparency(window_.get(), 19, trans);
    EXPECT_EQ(GetWindowLongPtrW(window_.get(), GWL_EXSTYLE) & WS_EX_LAYERED, 0);
    EXPECT_EQ(rules::GetWindowOpacity(window_.get()), 100);
    EXPECT_EQ(Log(trans), "");
}

LRESULT CALLBACK SlowToClose(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        // Like a program that asks its user first: it goes a moment later, if at all.
        if (GetWindowLongPtrW(window, GWLP_USERDATA) != 0) {
            SetTimer(window, 1, 100, nullptr);
        }
        return 0;
    case WM_TIMER:
        DestroyWindow(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

TEST_F(WindowStateCommandsTest, ClosingIsAwaitedWhileMessagesGoOn) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = SlowToClose;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VelmadoSlowToClose";
    RegisterClassW(&windowClass);
    auto make = [](bool goes) {
        const HWND window =
            CreateWindowExW(0, L"VelmadoSlowToClose", L"保存しますか", WS_OVERLAPPEDWINDOW, 0, 0,
                            200, 100, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, goes ? 1 : 0);
        return window;
    };
    const HWND goes = make(true);
    EXPECT_TRUE(CloseAndWait(goes, 3000));
    EXPECT_FALSE(IsWindow(goes));
    const HWND stays = make(false);
    EXPECT_FALSE(CloseAndWait(stays, 300));
    EXPECT_TRUE(IsWindow(stays));
    DestroyWindow(stays);
}

TEST_F(WindowStateCommandsTest, AWindowWhoseLogCannotBeWrittenIsLeftAsItIs) {
    std::vector<std::wstring> errors;
    rules::WindowStateList top(Folder() + L"無い\\Top.log");
    rules::WindowStateList trans(Folder() + L"無い\\Trans.log");
    top.errorLog = trans.errorLog = [&](const std::wstring& text) { errors.push_back(text); };
    ToggleTopmost(window_.get(), top);
    SetTransparency(window_.get(), 9, trans);
    EXPECT_FALSE(win::IsTopmost(window_.get()));
    EXPECT_EQ(GetWindowLongPtrW(window_.get(), GWL_EXSTYLE) & WS_EX_LAYERED, 0);
    EXPECT_TRUE(top.Windows().empty());
    EXPECT_TRUE(trans.Windows().empty());
    EXPECT_EQ(errors.size(), 2u);
}

} // namespace
} // namespace velmado::commands
