#pragma once
// Desktop icon positions: the sets kept in Icon.ini, the choice of a saved position for each icon
// now on the desktop, and the list-view item request as it is written into the shell's process.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "storage/ini_document.h"

namespace velmado::desktop {

// At most this many icons are read, saved and restored.
inline constexpr std::size_t kMaxDesktopIcons = 1000;

struct DesktopIcon {
    std::wstring caption;
    common::Point position; // in the list view's coordinates
    bool operator==(const DesktopIcon&) const = default;
};

// The Icon.ini section of the set for a virtual screen of that size ("1920x1080"), and the one
// saved as the default.
std::wstring IconSectionName(int width, int height);
inline constexpr wchar_t kDefaultIconSection[] = L"Default";

// Writes "Count" and each icon's "Capion" (sic: the file's own spelling), "X" and "Y". Keys of a
// larger set saved earlier stay; "Count" decides how many are read.
void WriteIconSet(storage::IniDocument& ini, const std::wstring& section,
                  const std::vector<DesktopIcon>& icons);
// The set of a section, at most kMaxDesktopIcons; a missing key reads as an empty caption or -1.
std::vector<DesktopIcon> ReadIconSet(const storage::IniDocument& ini, const std::wstring& section);

// False when no saved entry has a caption or a position: such a set would move nothing.
bool HasSavedPositions(const std::vector<DesktopIcon>& saved);

// The saved position for current icon `index`: among saved entries of the same caption (the scan
// ends at the first entry without one), the one whose index is nearest, the earlier one on a tie;
// (0, 0) when there is none.
common::Point FindSavedIconPosition(std::size_t index, const std::vector<DesktopIcon>& current,
                                    const std::vector<DesktopIcon>& saved);

// The list view's item request (LVITEMW) in the shell's bitness, which need not be ours: a
// 32-bit build on 64-bit Windows talks to a 64-bit shell.
enum class ItemLayout { Bits32, Bits64 };
// The shell process is 64-bit when the system is and the process does not run under Wow64.
ItemLayout LayoutForTarget(bool systemIs64Bit, bool targetIsWow64);

struct ItemRequest {
    std::vector<std::byte> bytes; // the request itself
    std::size_t textOffset;       // where the caption buffer starts, right after the request
};
// A request for item `item`'s text into a buffer of `capacity` characters that lies right after
// the request at `remoteBase` in the target's memory.
ItemRequest TextRequest(ItemLayout layout, int item, std::uint64_t remoteBase, int capacity);

} // namespace velmado::desktop
