#include "input/program_lists.h"

#include <gtest/gtest.h>

#include "common/entry_list.h"

namespace velmado::input {
namespace {

using List = std::vector<std::wstring>;

TEST(ProgramLists, TheWheeledWindowsFormsGoToTheTopWithTheFullestOneFirst) {
    List wheel = {L"C:\\b.exe", L"C:\\a.exe,Edit", L"C:\\other.exe"};
    common::MoveToTop(wheel, WheelEntryForms(L"C:\\a.exe", L"Edit", L"Frame"));
    EXPECT_EQ(wheel, (List{L"C:\\a.exe,Frame,Edit", L"C:\\a.exe,Frame", L"C:\\a.exe,Edit",
                           L"C:\\a.exe", L"C:\\b.exe", L"C:\\other.exe"}));
    EXPECT_EQ(WheelStartForms(L"C:\\a.exe", L"Edit", L"Frame"),
              (List{L"C:\\a.exe", L"C:\\a.exe,Frame,Edit"}));
}

} // namespace
} // namespace velmado::input
