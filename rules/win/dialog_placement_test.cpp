#include "rules/win/dialog_placement.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "common/win/handles.h"
#include "common/win/test_scratch.h"
#include "common/win/window_geometry.h"
#include "common/win/window_identity.h"
#include "rules/rule_file.h"
#include "storage/win/file_io.h"

namespace velmado::rules {
namespace {

constexpr wchar_t kProgram[] = L"C:\\Tools\\Dialogs.exe";

class DialogPlacementTest : public win::test::ScratchTest {
protected:
    void SetUp() override {
        win::test::ScratchTest::SetUp();
        placement_.hooks.options = [this] { return options_; };
        placement_.hooks.centre = [this](HWND dialog) { centred_.push_back(dialog); };
        placement_.hooks.ruleMatches = [this](const std::wstring&, const std::wstring& caption,
                                              const std::wstring&,
                                              std::uint32_t) { return caption == L"規則"; };
        placement_.hooks.desktopKey = [] { return std::wstring(L"0,0x1920,1080"); };
        placement_.hooks.lastRect = [this] { return lastRect_; };
        placement_.hooks.setLastRect = [this](const common::XYWH& rect) { lastRect_ = rect; };
    }

    // An open dialog as the system makes it: a file view and the two buttons.
    HWND FileDialog(DWORD style) {
        static const ATOM view = [] {
            WNDCLASSW viewClass{};
            viewClass.lpfnWndProc = DefWindowProcW;
            viewClass.hInstance = GetModuleHandleW(nullptr);
            viewClass.lpszClassName = L"SHELLDLL_DefView";
            return RegisterClassW(&viewClass);
        }();
        EXPECT_NE(view, 0);
        const HWND dialog = Dialog(L"開く", style);
        for (const auto& [className, id] :
             {std::pair{L"SHELLDLL_DefView", 0}, {L"BUTTON", IDOK}, {L"BUTTON", IDCANCEL}}) {
            CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, dialog,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        }
        return dialog;
    }

    // A dialog of this program, shown.
    HWND Dialog(const wchar_t* caption, DWORD style = WS_POPUP | WS_CAPTION) {
        dialogs_.emplace_back(CreateWindowExW(0, L"#32770", caption, style, 40, 50, 300, 200,
                                              nullptr, nullptr, nullptr, nullptr));
        ShowWindow(dialogs_.back().get(), SW_SHOWNOACTIVATE);
        return dialogs_.back().get();
    }
    void Pass(HWND dialog) {
        placement_.Proc_MoveDialog(dialog, kProgram, win::WindowCaption(dialog), L"#32770",
                                   *win::GetWindowXYWH(dialog));
    }

    DialogOptions options_{.center = true};
    common::XYWH lastRect_{kNoDialogValue, kNoDialogValue, kNoDialogValue, kNoDialogValue};
    DialogPlacement placement_;
    std::vector<HWND> centred_;
    std::vector<win::UniqueWindow> dialogs_;
};

TEST_F(DialogPlacementTest, ADialogIsCentredOnceWhenFirstSeenUnlessARuleCoversIt) {
    const HWND box = Dialog(L"箱");
    Pass(box);
    Pass(box);
    EXPECT_EQ(centred_, std::vector<HWND>{box}) << "centred once";
    Pass(Dialog(L"規則"));
    EXPECT_EQ(centred_.size(), 1u) << "a rule covers it";

    const HWND waiting = Dialog(L"待つ箱");
    EnableWindow(waiting, FALSE); // behind a dialog of its own
    Pass(waiting);
    options_.center = false;
    const HWND later = Dialog(L"後の箱");
    Pass(later);
    EXPECT_EQ(centred_.size(), 1u);
    options_.center = true;
    EnableWindow(waiting, TRUE);
    Pass(waiting);
    Pass(later);
    EXPECT_EQ(centred_, (std::vector<HWND>{box, waiting, later})) << "each is still new";

    dialogs_.front().reset();
    placement_.Proc_DeleteDialog();
    EXPECT_EQ(placement_.List().FindHandle(reinterpret_cast<std::intptr_t>(box)), nullptr);
    EXPECT_EQ(placement_.List().Entries().size(), 2u);
}

TEST_F(DialogPlacementTest,
       AFileDialogOpensAtTheRememberedPlaceSizedOnlyWhenItCanBeAndNeverOffScreen) {
    options_ = {.save = true};
    const common::XYWH remembered{100, 120, 500, 400};
    lastRect_ = remembered;
    const HWND sizable = FileDialog(WS_POPUP | WS_CAPTION | WS_THICKFRAME);
    Pass(sizable);
    EXPECT_EQ(win::GetWindowXYWH(sizable), remembered);
    const HWND fixed = FileDialog(WS_POPUP | WS_CAPTION);
    Pass(fixed);
    EXPECT_EQ(win::GetWindowXYWH(fixed), (common::XYWH{100, 120, 300, 200}));

    // Remembered on a monitor that has gone: the dialog stays, and its place is the new default.
    lastRect_ = {-5000, -5000, 500, 400};
    const HWND stays = FileDialog(WS_POPUP | WS_CAPTION | WS_THICKFRAME);
    Pass(stays);
    EXPECT_EQ(win::GetWindowXYWH(stays), (common::XYWH{40, 50, 300, 200}));
    EXPECT_EQ(lastRect_, (common::XYWH{40, 50, 300, 200}));
    EXPECT_TRUE(centred_.empty()) << "file dialogs are placed, not centred";
}

TEST_F(DialogPlacementTest, TheFileKeepsTheRememberedRectanglesAndSkipsWhatCannotBeRead) {
    const std::wstring path = Folder() + L"Dialog.xml";
    EXPECT_EQ(placement_.Load(path, L"K"), L"");
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES) << "reading made a file";

    // The third entry has a width that is no number, the fourth is missing altogether.
    ASSERT_TRUE(storage::WriteFileAtomic(
        path, "<?xml version=\"1.0\" encoding=\"utf-8\"?><root><Dialog><Count Type=\"9\">4</Count>"
              "</Dialog><Dialog0><Program Type=\"10\">C:\\a&amp;amp;b\\x.exe</Program>"
              "<WorkArea Type=\"10\">-1920,0x1920,1080</WorkArea><Left Type=\"9\">-1600</Left>"
              "<Top Type=\"9\">10</Top><Width Type=\"9\">500</Width><Height Type=\"9\">400"
              "</Height></Dialog0><Dialog1><Program Type=\"10\">D:\\y.exe</Program>"
              "<Left Type=\"9\">1</Left><Top Type=\"9\">2</Top><Width Type=\"9\">3</Width>"
              "<Height Type=\"9\">4</Height></Dialog1><Dialog2><Program Type=\"10\">E:\\z.exe"
              "</Program><Left Type=\"9\">1</Left><Top Type=\"9\">2</Top><Width Type=\"9\">w"
              "</Width><Height Type=\"9\">4</Height></Dialog2></root>"));
    const std::wstring error = placement_.Load(path, L"0,0x1920,1080");
    EXPECT_NE(error.find(L"2 件"), std::wstring::npos) << error.size();
    const std::vector<DialogEntry> expected = {
        {L"C:\\a&b\\x.exe", L"-1920,0x1920,1080", {-1600, 10, 500, 400}, true, 0},
        {L"D:\\y.exe", L"0,0x1920,1080", {1, 2, 3, 4}, true, 0},
    };
    EXPECT_EQ(placement_.List().Entries(), expected);

    const std::wstring copy = Folder() + L"Copy.xml";
    EXPECT_EQ(placement_.Save(copy), L"");
    DialogPlacement reread;
    EXPECT_EQ(reread.Load(copy, L"other"), L"");
    EXPECT_EQ(reread.List().Entries(), expected);

    // A damaged file stays as long as there is nothing to put in its place.
    const std::string damaged = "<root><Dialog><Count";
    ASSERT_TRUE(storage::WriteFileAtomic(path, damaged));
    DialogPlacement none;
    EXPECT_NE(none.Load(path, L"K"), L"");
    EXPECT_EQ(none.Save(path), L"");
    EXPECT_EQ(storage::ReadFileBytes(path).bytes, damaged);
}

} // namespace
} // namespace velmado::rules
