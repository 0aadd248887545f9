// Every list read from a file takes its length from a count in the file. A damaged count, far
// beyond the entries the file holds or below zero, must neither hang the reading nor make a list
// longer than its limit.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "commands/min_tray_list.h"
#include "commands/win/history_commands.h"
#include "common/win/test_scratch.h"
#include "desktop/desktop_icons.h"
#include "desktop/window_layout.h"
#include "rules/rule_file.h"
#include "rules/win/dialog_placement.h"
#include "storage/win/file_io.h"
#include "storage/win/text_files.h"

namespace velmado::app {
namespace {

using CountsTest = win::test::ScratchTest;

std::string Xml(const char* list, const std::string& count) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<root><" + std::string(list) +
           "><Count Type=\"9\">" + count + "</Count></" + list + "></root>";
}

TEST_F(CountsTest, ADamagedCountReadsNoMoreEntriesThanTheListHolds) {
    using Reader = std::function<std::size_t(const std::wstring& path)>;
    const auto ini = [](const std::wstring& path) { return storage::LoadIniFile(path); };
    struct Case {
        const char* name;
        std::string (*file)(const std::string& count);
        Reader read;
        std::size_t huge; // how many a count of 2000000000 gives: placeholders up to the limit
    } const cases[] = {
        {"Dialog.xml", [](const std::string& n) { return Xml("Dialog", n); },
         [](const std::wstring& path) {
             rules::DialogPlacement placement;
             placement.Load(path, L"0,0x1920,1080");
             return placement.List().Entries().size();
         },
         0},
        {"History.xml", [](const std::string& n) { return Xml("Window", n); },
         [](const std::wstring& path) {
             commands::PositionHistory history;
             commands::LoadHistory(history, path);
             return history.Entries().size();
         },
         commands::kHistoryMaxEntries},
        {"Window.ibk", [](const std::string& n) { return "[List]\r\nCount=" + n + "\r\n"; },
         [&ini](const std::wstring& path) { return rules::ReadRuleList(ini(path)).rules.size(); },
         rules::kMaxRules},
        {"Icon.ini", [](const std::string& n) { return "[Default]\r\nCount=" + n + "\r\n"; },
         [&ini](const std::wstring& path) {
             return desktop::ReadIconSet(ini(path), desktop::kDefaultIconSection).size();
         },
         desktop::kMaxDesktopIcons},
        {"MinTray.ini", [](const std::string& n) { return "[Window]\r\nCount=" + n + "\r\n"; },
         [&ini](const std::wstring& path) {
             commands::MinTrayList list;
             list.Load(ini(path));
             return list.Entries().size();
         },
         commands::MinTrayList::kMaxEntries},
        {"layout.win", [](const std::string& n) { return "[Window]\r\nCount=" + n + "\r\n"; },
         [&ini](const std::wstring& path) { return desktop::ReadLayout(ini(path)).size(); }, 0},
    };
    for (const Case& c : cases) {
        for (const char* count : {"2000000000", "-2147483648"}) {
            SCOPED_TRACE(std::string(c.name) + " Count=" + count);
            const std::wstring path = Folder() + std::wstring(c.name, c.name + std::strlen(c.name));
            ASSERT_TRUE(storage::WriteFileAtomic(path, c.file(count)));
            EXPECT_EQ(c.read(path), count[0] == '-' ? 0 : c.huge);
        }
    }
}

} // namespace
} // namespace velmado::app
