#pragma once
// Profiles (".pwm"): which rule file is in use and which monitors keep their own work area, and
// the automatic profile chosen by the number of monitors (AutoProfile.ini [Profile]).
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "storage/ini_document.h"

namespace velmado::monitors {

inline constexpr std::size_t kMaxRecentProfiles = 5;
// Monitor counts 1 to 9 can have an automatic profile.
inline constexpr int kAutoProfileSlots = 9;
// The text an automatic-profile slot holds when no profile is chosen.
inline constexpr wchar_t kNoProfile[] = L"指定無し";

struct Profile {
    // Empty when the file names none: the rule file in use stays.
    std::wstring ruleFile;
    // One switch per monitor of the count it was read for; a missing key reads as on.
    std::vector<bool> workAreas;
};

Profile ReadProfile(const storage::IniDocument& ini, int monitorCount);

// Writes the rule file and one switch per monitor; the file's other sections and keys stay. An
// empty rule-file path is not written, so a file that names one keeps it.
void WriteProfile(storage::IniDocument& ini, const std::wstring& ruleFile,
                  const std::vector<bool>& workAreas);

// AutoProfile.ini [Profile]: the value for a monitor count; empty for counts without a slot.
std::wstring AutoProfileFor(const storage::IniDocument& ini, int monitorCount);

// The nine slots, for monitor counts 1 to 9.
using AutoProfiles = std::array<std::wstring, kAutoProfileSlots>;
void WriteAutoProfiles(storage::IniDocument& ini, const AutoProfiles& profiles);

// A slot's list: kNoProfile and the recent profiles, and the one it selects. The profile assigned
// to the slot (`value`) is selected while its file exists; one that is no longer among the recent
// ones is offered as an item of its own after them, so that saving keeps it; a missing file
// selects kNoProfile (item 0).
struct AutoProfileChoices {
    std::vector<std::wstring> items;
    int selected = 0;
    bool operator==(const AutoProfileChoices&) const = default;
};
AutoProfileChoices
AutoProfileRow(const std::wstring& value, const std::vector<std::wstring>& recent,
               const std::function<bool(const std::wstring&)>& exists,
               const std::function<bool(const std::wstring&, const std::wstring&)>& samePath);

} // namespace velmado::monitors
