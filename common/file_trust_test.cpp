#include "common/file_trust.h"

#include <gtest/gtest.h>

namespace velmado::common {
namespace {

TEST(FileTrustTest, OnlyAnElevatedInstanceReadingAnUntrustedFileHoldsBack) {
    using enum TrustTarget;
    struct Case {
        bool selfElevated, fileTrusted;
        TrustTarget target;
        bool allowed;
    } cases[] = {
        {false, false, OrdinaryWindow, true}, {false, false, ElevatedWindow, true},
        {false, false, ProgramStart, true},   {false, true, ElevatedWindow, true},
        {true, true, OrdinaryWindow, true},   {true, true, ElevatedWindow, true},
        {true, true, ProgramStart, true},     {true, false, OrdinaryWindow, true},
        {true, false, ElevatedWindow, false}, {true, false, ProgramStart, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MayActFor(c.selfElevated, c.fileTrusted, c.target), c.allowed)
            << "elevated " << c.selfElevated << ", trusted " << c.fileTrusted << ", target "
            << static_cast<int>(c.target);
    }
}

TEST(FileTrustTest, TheNoteNamesTheFileAndTheWayToTrustIt) {
    const std::wstring note = UntrustedFileNote(L"C:\\Users\\u\\Window.ibk");
    EXPECT_EQ(note.rfind(L"C:\\Users\\u\\Window.ibk: ", 0), 0u);
    EXPECT_NE(note.find(L"管理者権限の Velmado で一度保存"), std::wstring::npos);
}

} // namespace
} // namespace velmado::common
