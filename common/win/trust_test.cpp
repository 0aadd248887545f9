#include "common/win/trust.h"

#include "common/win/processes.h"
#include "common/win/test_scratch.h"

namespace velmado::win {
namespace {

// Answers as told and records what was asked.
class FakeTrust final : public TrustQueries {
public:
    bool selfElevated = false, windowElevated = false, fileTrusted = false;
    mutable int windowAsked = 0, fileAsked = 0;

    bool SelfElevated() const override { return selfElevated; }
    bool WindowElevated(HWND) const override { return ++windowAsked, windowElevated; }
    bool FileTrusted(const std::wstring&) const override { return ++fileAsked, fileTrusted; }
};

TEST(TrustSeamTest, TheFactsAreAskedOnlyWhereTheyDecide) {
    const HWND window = reinterpret_cast<HWND>(static_cast<std::intptr_t>(0x1234));
    const struct {
        const char* name;
        bool self, windowElevated, fileTrusted;
        HWND target;
        bool allowed;
        int windowAsked, fileAsked;
    } cases[] = {
        {"not elevated asks nothing", false, true, false, window, true, 0, 0},
        {"not elevated starts", false, true, false, nullptr, true, 0, 0},
        {"an ordinary window", true, false, false, window, true, 1, 0},
        {"an elevated window, untrusted file", true, true, false, window, false, 1, 1},
        {"an elevated window, trusted file", true, true, true, window, true, 1, 1},
        {"a start, untrusted file", true, false, false, nullptr, false, 0, 1},
        {"a start, trusted file", true, false, true, nullptr, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTrust trust;
        trust.selfElevated = c.self;
        trust.windowElevated = c.windowElevated;
        trust.fileTrusted = c.fileTrusted;
        EXPECT_EQ(FileMayActOn(trust, L"C:\\data\\Window.ibk", c.target), c.allowed);
        EXPECT_EQ(trust.windowAsked, c.windowAsked);
        EXPECT_EQ(trust.fileAsked, c.fileAsked);
    }
}

using TrustLabelTest = test::ScratchTest;

TEST_F(TrustLabelTest, TheHighLabelIsWhatANewFileIsGivenAndReadBackWhereTheSystemKeepsIt) {
    EXPECT_EQ(HighLabelAttributes(false).get(), nullptr);
    HighLabelAttributes label(true);
    ASSERT_NE(label.get(), nullptr);
    BOOL present = FALSE, defaulted = FALSE;
    PACL list = nullptr;
    ASSERT_TRUE(
        GetSecurityDescriptorSacl(label.get()->lpSecurityDescriptor, &present, &list, &defaulted));
    ASSERT_TRUE(present && list != nullptr && list->AceCount == 1);
    void* ace = nullptr;
    ASSERT_TRUE(GetAce(list, 0, &ace));
    ASSERT_EQ(static_cast<ACE_HEADER*>(ace)->AceType, SYSTEM_MANDATORY_LABEL_ACE_TYPE);
    EXPECT_EQ(static_cast<SYSTEM_MANDATORY_LABEL_ACE*>(ace)->Mask,
              static_cast<DWORD>(SYSTEM_MANDATORY_LABEL_NO_WRITE_UP));

    const std::wstring plain = Make(L"plain.ibk");
    EXPECT_FALSE(FileIntegrityLabel(plain).has_value());
    EXPECT_FALSE(SystemTrust().FileTrusted(plain)) << "a file without a label is not trusted";
    EXPECT_FALSE(SystemTrust().FileTrusted(Folder() + L"missing.ibk"));

    const std::wstring labelled = Folder() + L"labelled.ibk";
    {
        const UniqueFile file(CreateFileW(labelled.c_str(), GENERIC_WRITE, 0, label.get(),
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(file) << GetLastError();
    }
    const auto read = FileIntegrityLabel(labelled);
    if (!read) {
        GTEST_SKIP() << "this system keeps no mandatory labels on files";
    }
    EXPECT_EQ(read->level, static_cast<DWORD>(SECURITY_MANDATORY_HIGH_RID));
    EXPECT_NE(read->policy & SYSTEM_MANDATORY_LABEL_NO_WRITE_UP, 0u);
    EXPECT_TRUE(SystemTrust().FileTrusted(labelled));
}

TEST(TrustWindowTest, AWindowsProcessShowsItsIntegrityAndAnUnreadableOneCountsAsElevated) {
    const UniqueWindow window(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                              nullptr, GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(window);
    const auto level = WindowIntegrityLevel(window.get());
    ASSERT_TRUE(level.has_value());
    EXPECT_GE(*level, static_cast<DWORD>(SECURITY_MANDATORY_MEDIUM_RID));
    EXPECT_LE(*level, static_cast<DWORD>(SECURITY_MANDATORY_SYSTEM_RID));
    EXPECT_FALSE(WindowIntegrityLevel(nullptr).has_value());
    EXPECT_TRUE(SystemTrust().WindowElevated(nullptr));
}

TEST(TrustPlaceTest, OnlyProgramsOnALocalDriveCount) {
    wchar_t system[MAX_PATH] = {};
    ASSERT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
    EXPECT_TRUE(OnLocalDrive(std::wstring(system) + L"\\notepad.exe"));
    for (const wchar_t* path :
         {L"\\\\server\\share\\a.exe", L"//server/share/a.exe", L"\\\\?\\UNC\\server\\share\\a.exe",
          L"\\\\.\\pipe\\a", L"a.exe", L"C:a.exe"}) {
        EXPECT_FALSE(OnLocalDrive(path)) << testing::PrintToString(std::wstring(path));
    }
}

} // namespace
} // namespace velmado::win
