// The tray menu's "ヘルプ" has the shell open the help file beside the program, wherever it was
// installed: the command-line recorder stands in for the help viewer.
#include "tests/e2e/harness.h"
#include "tests/e2e/rule_files.h"

#include <utility>

namespace velmado::e2e {
namespace {

class HelpTest : public E2ETest {};

TEST_F(HelpTest, TheHelpItemOpensTheHelpFileBesideTheProgram) {
    const std::wstring folder = ScratchFolder() + L"インストール先 Velmado\\";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    for (const wchar_t* program : {L"Velmado.exe", L"recorder.exe"}) {
        ASSERT_TRUE(CopyFileW((BinFolder() + program).c_str(), (folder + program).c_str(), FALSE));
    }
    WriteUtf16File(folder + L"Velmado.chm", L"");
    const std::wstring viewer = L"\"" + folder + L"recorder.exe\" \"%1\"";
    for (const auto& [key, value] : {std::pair<std::wstring, std::wstring>{L".chm", L"VelmadoHelp"},
                                     {L"VelmadoHelp\\shell\\open\\command", viewer}}) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(),
                                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }

    Velmado velmado = Velmado::Start({}, 10s, folder + L"Velmado.exe");
    const HWND icons = velmado.TrayIcons();
    ASSERT_NE(icons, nullptr) << "no tray icon window";
    PostTrayMouse(icons, WM_RBUTTONDOWN);
    PostTrayMouse(icons, WM_RBUTTONUP);
    ASSERT_NE(OpenMenuOf(velmado.Id()), nullptr);
    TypeKeys({VK_UP, VK_UP, VK_RETURN}); // "ヘルプ", second from the bottom
    const std::wstring recorded = RecordedCommandLine(folder);
    EXPECT_NE(recorded.find(folder + L"Velmado.chm"), std::wstring::npos) << Utf8(recorded);
}

} // namespace
} // namespace velmado::e2e
