// The rule editor in the real program: opened from the tray menu, a window picked from the list of
// windows on the desktop becomes a rule, the rule file holds it after saving, a second
// registration asks first, no rule acts while the editor is open and the saved rule acts after; the
// editor explains which rule applies to a window.
#include "tests/e2e/harness.h"
#include "tests/e2e/rule_files.h"

#include <commctrl.h>

#include "rules/win/rule_explain_form.h"
#include "rules/win/window_form.h"

namespace velmado::e2e {
namespace {

using Editor = rules::WindowForm;

class RuleEditorTest : public E2ETest {
protected:
    void SetUp() override {
        E2ETest::SetUp();
        probe_ = Probe::Start(L"--caption \"登録する窓\" --rect 150,120,420,300");
        velmado_ = Velmado::Start();
        icons_ = velmado_.TrayIcons();
        ASSERT_NE(icons_, nullptr);
    }

    // "位置と大きさの監視設定" > "設定" in the tray menu, by keyboard as a user may choose it.
    HWND OpenEditorFromTrayMenu() const {
        PostTrayMouse(icons_, WM_RBUTTONDOWN);
        PostTrayMouse(icons_, WM_RBUTTONUP);
        const HWND menu = OpenMenuOf(velmado_.Id());
        if (menu == nullptr) {
            ADD_FAILURE() << "the tray menu did not open";
            return nullptr;
        }
        // With one monitor and no elevation entry the submenu is the fifth item.
        TypeKeys(
            {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN});
        const HWND editor = WaitForWindow(
            [](HWND window) {
                return ClassName(window) == L"TWindowForm" && IsWindowVisible(window) &&
                       WindowText(window) == L"Velmado - 位置と大きさの監視設定";
            },
            5s);
        EXPECT_NE(editor, nullptr) << "the rule editor did not open";
        return editor;
    }

    // Takes the probe from the window-list page onto the registration page.
    void PickProbeFromWindowList(HWND editor) const {
        TypeKeys({'Y'}, {VK_MENU});
        const HWND list = GetDlgItem(editor, Editor::kListViewWindowList);
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(list) != FALSE; }));
        // Typing selects the row whose program starts so: the probe is the only one on Z:.
        TypeKeys({'Z', VK_RETURN});
        ASSERT_TRUE(WaitUntil([&] {
            return WindowText(GetDlgItem(editor, Editor::kTXTCap)) == L"登録する窓";
        })) << "the probe did not reach the registration page";
    }

    // Clicks a button of the editor; a timer tick comes only once the click is handled.
    void Click(HWND editor, int control) const {
        PostMessageW(GetDlgItem(editor, control), BM_CLICK, 0, 0);
        velmado_.WaitTicks(1);
    }

    // Waits for the explanation dialog, checks the rule that applies and the reasons, and closes
    // it with Enter.
    void ExpectExplanation(const std::wstring& summary,
                           std::initializer_list<const wchar_t*> reasons) const {
        const HWND dialog = WaitForWindow(
            [](HWND window) {
                return ClassName(window) == L"TRuleExplainForm" && IsWindowVisible(window);
            },
            5s);
        ASSERT_NE(dialog, nullptr) << "no explanation";
        EXPECT_EQ(WindowText(dialog), L"Velmado - ルールの適用理由");
        EXPECT_EQ(StaticTexts(dialog), summary);
        const std::wstring text =
            WindowText(GetDlgItem(dialog, rules::RuleExplainForm::kReasonsId));
        EXPECT_NE(text.find(L"[Notepad] C:\\windows\\system32\\notepad.exe"), std::wstring::npos)
            << "not notepad's: " << Utf8(text);
        for (const wchar_t* reason : reasons) {
            EXPECT_NE(text.find(reason), std::wstring::npos) << Utf8(text);
        }
        TypeKeys({VK_RETURN});
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); })) << "the dialog stayed open";
    }

    Probe probe_;
    Velmado velmado_;
    HWND icons_ = nullptr;
};

TEST_F(RuleEditorTest, AWindowPickedFromTheListBecomesAFixedRuleThatActsOnceTheEditorCloses) {
    const HWND editor = OpenEditorFromTrayMenu();
    ASSERT_NE(editor, nullptr);
    PickProbeFromWindowList(editor);
    Click(editor, Editor::kCHKFix);
    Click(editor, Editor::kTBAdd);
    Click(editor, Editor::kTBSave);

    const std::wstring file = ReadUtf16File(DataFolder() + L"Window.ibk");
    const std::wstring expected = L"[List]\r\nCount=0\r\n\r\n[Window0]\r\nEnabled=1\r\n0=" +
                                  BinFolder() + L"probe.exe\r\n1=登録する窓\r\n2=全部\r\n3=" +
                                  ClassName(probe_.Window()) +
                                  L"\r\n4=通常\r\n5=150\r\n6=120\r\n7=420\r\n8=300\r\n9=位置大きさ"
                                  L"\r\n10=\r\n11=\r\n12=\r\n13=\r\n14=\r\n15=\r\n";
    EXPECT_EQ(file.substr(0, expected.size()), expected) << Utf8(file);

    // The same window again with the same kind of action: the editor asks first; "No" keeps
    // the list as it is.
    PickProbeFromWindowList(editor);
    Click(editor, Editor::kTBAdd);
    const HWND question = WaitForWindow(L"#32770", L"Velmado - 確認", 5s);
    ASSERT_NE(question, nullptr) << "no re-registration question";
    EXPECT_NE(StaticTexts(question).find(L"再登録しますか?"), std::wstring::npos)
        << Utf8(StaticTexts(question));
    PostMessageW(GetDlgItem(question, IDNO), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(question); }));

    // While the editor is open no rule acts, not even a fixed one.
    SetWindowPos(probe_.Window(), nullptr, 500, 400, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    velmado_.WaitTicks(6);
    EXPECT_EQ(WindowRectOf(probe_.Window()), (Rect{500, 400, 420, 300}));

    Click(editor, Editor::kTBClose);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(editor); })) << "the editor stayed open";
    EXPECT_TRUE(WindowRectIs(probe_.Window(), {150, 120, 420, 300}, 5s));
    EXPECT_EQ(ReadUtf16File(DataFolder() + L"Window.ibk").find(L"[Window1]"), std::wstring::npos)
        << "the declined registration reached the file";
}

TEST_F(RuleEditorTest, TheEditorSaysWhichRuleAppliesToNotepadAndWhyTheOtherDoesNot) {
    const std::wstring notepad = L"C:\\windows\\system32\\notepad.exe";
    const std::wstring rules = WriteRuleFile(
        L"理由.ibk", {{notepad, L"違う題名", L"全部", L"Notepad", L"通常", L"40", L"40"},
                      {notepad, L"", L"", L"Notepad", L"通常", L"160", L"110", L"640", L"420"}});
    Process second = Process::Start(BinFolder() + L"Velmado.exe", L"\"" + rules + L"\"");
    ASSERT_TRUE(second.WaitExit());
    Process program = Process::Start(notepad);
    const HWND window =
        WaitForWindow([](HWND w) { return ClassName(w) == L"Notepad" && IsWindowVisible(w); }, 10s);
    ASSERT_NE(window, nullptr) << "notepad showed no window";
    ASSERT_TRUE(WindowRectIs(window, {160, 110, 640, 420}, 5s)) << "the second rule did not act";
    const std::wstring summary = L"適用されるルール: 2 番目";
    const auto reasons = {L"1 番目 「違う題名」(全部)[Notepad] 通常: キャプションが一致しません",
                          L"2 番目 [Notepad] 通常: 一致します。このウィンドウには適用済みです"};

    // The window list: notepad is the only program on C:, and Alt+T runs the command.
    const HWND editor = OpenEditorFromTrayMenu();
    ASSERT_NE(editor, nullptr);
    TypeKeys({'Y'}, {VK_MENU});
    const HWND list = GetDlgItem(editor, Editor::kListViewWindowList);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(list) != FALSE; }));
    TypeKeys({'C'});
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(editor, Editor::kTBExplain)); }))
        << "no window chosen";
    TypeKeys({'T'}, {VK_MENU});
    ExpectExplanation(summary, reasons);

    // The rule list: the menu key on the first rule offers the same for notepad, which that rule
    // would act on but for its caption.
    TypeKeys({'Z'}, {VK_MENU});
    ASSERT_TRUE(
        WaitUntil([&] { return IsWindowVisible(GetDlgItem(editor, Editor::kListViewWindow)); }));
    TypeKeys({VK_HOME});
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(editor, Editor::kTBDel)); }));
    TypeKeys({VK_APPS});
    ASSERT_NE(OpenMenuOf(velmado_.Id()), nullptr) << "no context menu on the rule list";
    TypeKeys({'T'});
    ExpectExplanation(summary, reasons);
}

TEST_F(RuleEditorTest, ARuleFileHandedOverWhileTheEditorIsOpenIsTheOneItShowsEditsAndSaves) {
    const HWND editor = OpenEditorFromTrayMenu();
    ASSERT_NE(editor, nullptr);
    const std::wstring probe = BinFolder() + L"probe.exe";
    const std::wstring handed =
        WriteRuleFile(L"渡す.ibk", {{probe, L"一", L"全部", L"", L"通常", L"10", L"10", L"", L""},
                                    {probe, L"二", L"全部", L"", L"通常", L"20", L"20", L"", L""}});
    Process second = Process::Start(BinFolder() + L"Velmado.exe", L"\"" + handed + L"\"");
    ASSERT_TRUE(second.WaitExit());

    EXPECT_EQ(WindowText(GetDlgItem(editor, Editor::kEditFile)), handed);
    const HWND list = GetDlgItem(editor, Editor::kListViewWindow);
    ASSERT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 2) << "the editor shows the old list";

    // The first row goes, and the file handed over keeps the second rule only.
    TypeKeys({VK_HOME});
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(editor, Editor::kTBDel)); }));
    Click(editor, Editor::kTBDel);
    Click(editor, Editor::kTBSave);
    const std::wstring saved = ReadUtf16File(handed);
    EXPECT_NE(saved.find(L"[List]\r\nCount=0\r\n"), std::wstring::npos) << Utf8(saved);
    EXPECT_NE(saved.find(L"1=二\r\n"), std::wstring::npos) << Utf8(saved);
    EXPECT_EQ(saved.find(L"1=一\r\n"), std::wstring::npos) << Utf8(saved);
    EXPECT_EQ(ReadUtf16File(DataFolder() + L"Window.ibk").find(L"[Window0]"), std::wstring::npos)
        << "the edit reached the file the editor showed before";
}

TEST_F(RuleEditorTest, LogOffUndoesAndSavesBeforeTheEditorAsksAboutItsChanges) {
    const std::wstring rules = WriteRuleFile(
        L"半透明.ibk", {{BinFolder() + L"probe.exe", L"半透明の窓", L"全部", L"", L"半透明：50%"}});
    Process second = Process::Start(BinFolder() + L"Velmado.exe", L"\"" + rules + L"\"");
    ASSERT_TRUE(second.WaitExit());
    probe_.Foreground();
    probe_.SetCaption(L"半透明の窓"); // the caption of the window in front changes: a pass runs
    const HWND probe = probe_.Window();
    auto translucent = [probe] {
        return (GetWindowLongW(probe, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
    };
    ASSERT_TRUE(WaitUntil(translucent)) << "the rule made no window translucent";

    const HWND editor = OpenEditorFromTrayMenu();
    ASSERT_NE(editor, nullptr);
    TypeKeys({VK_HOME});
    Click(editor, Editor::kTBDel); // an unsaved change
    PostMessageW(velmado_.Main(), WM_QUERYENDSESSION, 0, 0);
    const HWND question = WaitForWindow(L"#32770", L"Velmado - 確認", 5s);
    ASSERT_NE(question, nullptr) << "no question about the unsaved rules";

    // While the question waits, the window is opaque again and the settings are saved.
    EXPECT_FALSE(translucent());
    EXPECT_EQ(GetFileAttributesW((DataFolder() + L"Trans.log").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW((DataFolder() + L"Config.ini").c_str()), INVALID_FILE_ATTRIBUTES);
    PostMessageW(GetDlgItem(question, IDNO), BM_CLICK, 0, 0);
    EXPECT_TRUE(velmado_.Program().WaitExit(5s));
    EXPECT_NE(ReadUtf16File(rules).find(L"[Window0]"), std::wstring::npos)
        << "the declined change stayed out";
}

} // namespace
} // namespace velmado::e2e
