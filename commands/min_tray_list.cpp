#include "commands/min_tray_list.h"

#include "storage/stored_count.h"

#include <algorithm>

namespace velmado::commands {

namespace {

constexpr wchar_t kSection[] = L"Window";
constexpr wchar_t kApplicationClass[] = L"TApplication";

} // namespace

int MinTrayList::Func_MinTrayIndex(const std::wstring& program, const std::wstring& className,
                                   const ClassExists& classExists) const {
    const std::wstring prefix = program + L",";
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::wstring& entry = entries_[i].program;
        if (className != kApplicationClass) {
            if (entry == prefix + className) {
                return static_cast<int>(i);
            }
            continue;
        }
        if (const auto at = entry.find(prefix); at != std::wstring::npos && classExists &&
                                                classExists(entry.substr(at + prefix.size()))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void MinTrayList::Toggle(bool checked, const std::wstring& program, const std::wstring& className,
                         const ClassExists& classExists) {
    const int index = Func_MinTrayIndex(program, className, classExists);
    if (index < 0 && checked) {
        entries_.insert(entries_.begin(), {program + L"," + className, L""});
    } else if (index >= 0 && !checked) {
        entries_.erase(entries_.begin() + index);
    }
    if (entries_.size() > kMaxEntries) {
        entries_.resize(kMaxEntries);
    }
}

void MinTrayList::Load(const storage::IniDocument& ini) {
    entries_.clear();
    const std::size_t count =
        storage::StoredCount(ini.ReadInteger(kSection, L"Count", -1), kMaxEntries);
    for (std::size_t i = 0; i < count; ++i) {
        const std::wstring section = kSection + std::to_wstring(i);
        entries_.push_back(
            {ini.ReadString(section, L"Program", L""), ini.ReadString(section, L"Caption", L"")});
    }
}

storage::IniDocument MinTrayList::Save() const {
    storage::IniDocument ini;
    ini.WriteInteger(kSection, L"Count", static_cast<int>(entries_.size()));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::wstring section = kSection + std::to_wstring(i);
        ini.WriteString(section, L"Program", entries_[i].program);
        ini.WriteString(section, L"Caption", entries_[i].caption);
    }
    return ini;
}

} // namespace velmado::commands
