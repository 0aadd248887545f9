#include "direct/win/number_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "common/win/handles.h"
#include "ui/win/controls.h"

namespace velmado::direct {
namespace {

class SaNumEditTest : public ::testing::Test {
protected:
    // Types the characters where the caret is, as keys would.
    static void Type(const SaNumEdit& edit, const std::wstring& keys) {
        for (const wchar_t key : keys) {
            SendMessageW(edit.Handle(), WM_CHAR, key, 0);
        }
    }
    static std::wstring Text(const SaNumEdit& edit) { return ui::ControlText(edit.Handle()); }

    win::UniqueWindow parent_{CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr,
                                              nullptr, nullptr, nullptr)};
};

TEST_F(SaNumEditTest, TypedTextStaysANumberOfFiveDigitsWithAMinusOnlyWhereAllowed) {
    SaNumEdit left({.allowMinus = true});
    ASSERT_TRUE(left.Create(parent_.get(), 1, nullptr));
    EXPECT_EQ(Text(left), L"0");
    ui::SetControlText(left.Handle(), L"");
    Type(left, L"-1x2000-7");
    EXPECT_EQ(Text(left), L"-12000") << "letters, a second minus and a sixth digit are refused";
    EXPECT_EQ(left.Value(), -12000);

    SaNumEdit width({.allowMinus = false});
    ASSERT_TRUE(width.Create(parent_.get(), 2, nullptr));
    SendMessageW(width.Handle(), EM_SETSEL, 0, -1);
    Type(width, L"-11520");
    EXPECT_EQ(Text(width), L"11520") << "the typed text replaced the selection, without a minus";
    SendMessageW(width.Handle(), WM_CHAR, VK_BACK, 0);
    EXPECT_EQ(Text(width), L"1152") << "backspace still works";
    width.SetValue(640);
    EXPECT_EQ(width.Value(), 640);
}

TEST_F(SaNumEditTest, PastedTextIsTakenOnlyWhenTheResultIsANumber) {
    SaNumEdit top({.allowMinus = true});
    ASSERT_TRUE(top.Create(parent_.get(), 1, nullptr));
    const auto paste = [&](const std::wstring& text) {
        ASSERT_TRUE(OpenClipboard(parent_.get()));
        EmptyClipboard();
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        ASSERT_NE(memory, nullptr);
        memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        SetClipboardData(CF_UNICODETEXT, memory); // the clipboard owns it now
        CloseClipboard();
        SendMessageW(top.Handle(), EM_SETSEL, 0, -1);
        SendMessageW(top.Handle(), WM_PASTE, 0, 0);
    };
    paste(L"-2160");
    EXPECT_EQ(top.Value(), -2160);
    paste(L"12 34");
    EXPECT_EQ(top.Value(), -2160) << "text that is no number is refused";
}

} // namespace
} // namespace velmado::direct
