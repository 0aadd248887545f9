#include "rules/win/rule_store.h"

#include <windows.h>

#include "common/win/files.h"
#include "common/win/mru_list.h"
#include "rules/rule_file.h"
#include "storage/win/text_files.h"

#include <utility>

namespace velmado::rules {

namespace {

constexpr wchar_t kDesktopSection[] = L"DesktopRect";

// Each field outside the vocabulary as its section and key in the file, with its text.
std::vector<std::wstring> UnreadLines(const std::wstring& path, const RuleSet& rules,
                                      const std::vector<UnreadField>& unread) {
    std::vector<std::wstring> lines;
    for (const auto& [rule, field] : unread) {
        lines.push_back(path + L": [Window" + std::to_wstring(rule) + L"] " +
                        std::to_wstring(field) + L"=" + rules.Text(rule)[field] +
                        L" は解釈できない値です");
    }
    return lines;
}

} // namespace

RuleStore::RuleStore(const storage::DataFiles& files)
    : defaultRuleFile_(files.windowIbk), recentFile_(files.windowMruIni),
      autoProfileFile_(files.autoProfileIni) {}

storage::FileStatus RuleStore::EnsureDefaultRuleFile() const {
    if (velmado::win::SafeFileExists(defaultRuleFile_)) {
        return {};
    }
    return storage::SaveIniFile(storage::IniDocument{}, defaultRuleFile_,
                                storage::Encoding::Utf16LE);
}

LoadedRules RuleStore::Load(const std::wstring& path, const common::Rect& desktop) {
    const storage::FileStatus created = EnsureDefaultRuleFile();
    LoadedRules loaded = ReadRules(path);
    AddRecent(path);
    const storage::FileStatus recorded = RecordForDesktop(path, desktop);
    if (loaded.error.empty()) {
        loaded.error = !created ? created.error : recorded.error;
    }
    return loaded;
}

LoadedRules RuleStore::ReadRules(const std::wstring& path) {
    const storage::IniForUpdate file = storage::LoadIniForUpdate(path, storage::Encoding::Ansi);
    ReadRulesResult read = ReadRuleList(file.ini);
    std::vector<UnreadField> unread;
    RuleSet rules(std::move(read.rules), unread);
    std::vector<std::wstring> lines = UnreadLines(path, rules, unread);
    return {std::move(rules), read.dropped, file.status.error, std::move(lines)};
}

storage::FileStatus RuleStore::Save(const std::wstring& path, RuleSet& rules) {
    const storage::FileStatus saved = storage::UpdateIniFile(
        path, storage::Encoding::Utf16LE,
        [&rules](storage::IniDocument& ini) { WriteRuleList(rules.Texts(), ini); });
    if (saved) {
        rules.ForgetTakenWindows();
        AddRecent(path);
    }
    return saved;
}

void RuleStore::LoadRecent() {
    recent_ = storage::LoadListFromFile(recentFile_);
    CleanRecentRuleFiles(recent_, velmado::win::MruFiles());
    // The menus have one item per entry and no more.
    if (recent_.size() > kMaxRecentRuleFiles) {
        recent_.resize(kMaxRecentRuleFiles);
    }
}

storage::FileStatus RuleStore::SaveRecent() const {
    return storage::SaveListToFile(recent_, recentFile_, storage::Encoding::Utf16LE);
}

void RuleStore::AddRecent(const std::wstring& path) {
    if (!path.empty()) {
        velmado::win::AddToMruList(recent_, path, kMaxRecentRuleFiles);
    }
}

storage::FileStatus RuleStore::RecordForDesktop(const std::wstring& path,
                                                const common::Rect& desktop) const {
    if (path.empty()) {
        return {};
    }
    storage::IniForUpdate file =
        storage::LoadIniForUpdate(autoProfileFile_, storage::Encoding::Utf16LE);
    if (!file.status) {
        return file.status;
    }
    file.ini.WriteString(kDesktopSection, DesktopKey(desktop), path);
    return storage::SaveIniFile(file.ini, autoProfileFile_, storage::Encoding::Utf16LE);
}

std::wstring RuleStore::RuleFileForDesktop(const common::Rect& desktop) const {
    return storage::LoadIniFile(autoProfileFile_, storage::Encoding::Utf16LE)
        .ReadString(kDesktopSection, DesktopKey(desktop), L"");
}

common::XYWH RuleStore::ReadDialogRect(const std::wstring& path) {
    return rules::ReadDialogRect(storage::LoadIniFile(path));
}

storage::FileStatus RuleStore::WriteDialogRect(const std::wstring& path, const common::XYWH& rect) {
    return storage::UpdateIniFile(
        path, storage::Encoding::Utf16LE,
        [&rect](storage::IniDocument& ini) { rules::WriteDialogRect(rect, ini); });
}

} // namespace velmado::rules
