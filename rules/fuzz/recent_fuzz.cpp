// Feeds arbitrary bytes through the recent-file lists as read from their files: cleaning leaves
// only existing files, each once, and a second cleaning changes nothing; adding a file puts it at
// the top of a list no longer than its limit.
#include "common/mru_list.h"
#include "common/text.h"
#include "rules/rule_file.h"
#include "storage/fuzz/fuzz_input.h"

namespace {

using namespace velmado;
using storage::fuzz::Require;

constexpr std::size_t kLimit = 5;

// A file system whose files are the paths not ending in '*', stored in upper case, compared
// without regard to letter case.
common::MruFileSystem FakeFiles() {
    common::MruFileSystem files;
    files.exists = [](const std::wstring& path) { return !path.empty() && !path.ends_with(L'*'); };
    files.storedPath = [](const std::wstring& path) {
        std::wstring stored = path;
        for (wchar_t& c : stored) {
            if (c >= L'a' && c <= L'z') {
                c = static_cast<wchar_t>(c - L'a' + L'A');
            }
        }
        return stored;
    };
    files.samePath = [](const std::wstring& a, const std::wstring& b) {
        return common::EqualIgnoringAsciiCase(a, b);
    };
    return files;
}

void CheckNoDuplicates(const std::vector<std::wstring>& items, const common::MruFileSystem& files) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        Require(files.exists(items[i]));
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            Require(!files.samePath(items[i], items[j]));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::wstring> items =
        storage::fuzz::ParseListFile(storage::fuzz::Bytes(data, size), storage::Encoding::Ansi);
    const common::MruFileSystem files = FakeFiles();
    const std::wstring added = items.empty() ? L"" : items.back();

    rules::CleanRecentRuleFiles(items, files);
    CheckNoDuplicates(items, files);
    std::vector<std::wstring> again = items;
    rules::CleanRecentRuleFiles(again, files);
    Require(again == items);

    common::AddToMruList(items, added, kLimit, files);
    Require(items.size() <= kLimit);
    CheckNoDuplicates(items, files);
    if (files.exists(added)) {
        Require(items.front() == files.storedPath(added));
    }
    return 0;
}
