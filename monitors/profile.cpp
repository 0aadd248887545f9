#include "monitors/profile.h"

namespace velmado::monitors {

namespace {

constexpr wchar_t kRuleFileSection[] = L"WindowFile";
constexpr wchar_t kRuleFileKey[] = L"File";
constexpr wchar_t kMonitorSection[] = L"Monitor";
constexpr wchar_t kProfileSection[] = L"Profile";

std::wstring WorkAreaKey(std::size_t monitor) {
    return L"WorkArea" + std::to_wstring(monitor);
}

} // namespace

Profile ReadProfile(const storage::IniDocument& ini, int monitorCount) {
    Profile profile;
    profile.ruleFile = ini.ReadString(kRuleFileSection, kRuleFileKey, L"");
    for (int i = 0; i < monitorCount; ++i) {
        profile.workAreas.push_back(
            ini.ReadBool(kMonitorSection, WorkAreaKey(static_cast<std::size_t>(i)), true));
    }
    return profile;
}

void WriteProfile(storage::IniDocument& ini, const std::wstring& ruleFile,
                  const std::vector<bool>& workAreas) {
    if (!ruleFile.empty()) {
        ini.WriteString(kRuleFileSection, kRuleFileKey, ruleFile);
    }
    for (std::size_t i = 0; i < workAreas.size(); ++i) {
        ini.WriteBool(kMonitorSection, WorkAreaKey(i), workAreas[i]);
    }
}

std::wstring AutoProfileFor(const storage::IniDocument& ini, int monitorCount) {
    if (monitorCount < 1 || monitorCount > kAutoProfileSlots) {
        return {};
    }
    return ini.ReadString(kProfileSection, std::to_wstring(monitorCount), L"");
}

void WriteAutoProfiles(storage::IniDocument& ini, const AutoProfiles& profiles) {
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        ini.WriteString(kProfileSection, std::to_wstring(i + 1), profiles[i]);
    }
}

AutoProfileChoices
AutoProfileRow(const std::wstring& value, const std::vector<std::wstring>& recent,
               const std::function<bool(const std::wstring&)>& exists,
               const std::function<bool(const std::wstring&, const std::wstring&)>& samePath) {
    AutoProfileChoices row{{kNoProfile}, 0};
    row.items.insert(row.items.end(), recent.begin(), recent.end());
    if (value.empty() || value == kNoProfile || !exists(value)) {
        return row;
    }
    for (std::size_t i = 0; i < recent.size(); ++i) {
        if (samePath(recent[i], value)) {
            row.selected = static_cast<int>(i) + 1;
            return row;
        }
    }
    row.items.push_back(value);
    row.selected = static_cast<int>(row.items.size()) - 1;
    return row;
}

} // namespace velmado::monitors
