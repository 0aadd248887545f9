#include "desktop/desktop_icons.h"

#include "storage/stored_count.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace velmado::desktop {

namespace {

// Where the fields that a text request fills lie in each bitness's LVITEMW, and its whole size
// with the later fields (the list view may read up to the end).
struct LayoutOffsets {
    std::size_t size;
    std::size_t textPointer;
    std::size_t pointerSize;
    std::size_t capacity;
};
constexpr LayoutOffsets kOffsets32{60, 20, 4, 24};
constexpr LayoutOffsets kOffsets64{88, 24, 8, 32};

constexpr std::uint32_t kTextMask = 0x0001; // LVIF_TEXT

template <typename T> void Put(std::vector<std::byte>& bytes, std::size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
}

} // namespace

std::wstring IconSectionName(int width, int height) {
    return std::to_wstring(width) + L"x" + std::to_wstring(height);
}

void WriteIconSet(storage::IniDocument& ini, const std::wstring& section,
                  const std::vector<DesktopIcon>& icons) {
    const std::size_t count = std::min(icons.size(), kMaxDesktopIcons);
    ini.WriteInteger(section, L"Count", static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const std::wstring n = std::to_wstring(i);
        ini.WriteString(section, L"Capion" + n, icons[i].caption);
        ini.WriteInteger(section, L"X" + n, icons[i].position.x);
        ini.WriteInteger(section, L"Y" + n, icons[i].position.y);
    }
}

std::vector<DesktopIcon> ReadIconSet(const storage::IniDocument& ini, const std::wstring& section) {
    const std::size_t count =
        storage::StoredCount(ini.ReadInteger(section, L"Count", -1), kMaxDesktopIcons);
    std::vector<DesktopIcon> icons;
    for (std::size_t i = 0; i < count; ++i) {
        const std::wstring n = std::to_wstring(i);
        icons.push_back(
            {ini.ReadString(section, L"Capion" + n, L""),
             {ini.ReadInteger(section, L"X" + n, -1), ini.ReadInteger(section, L"Y" + n, -1)}});
    }
    return icons;
}

bool HasSavedPositions(const std::vector<DesktopIcon>& saved) {
    for (const DesktopIcon& icon : saved) {
        if (!icon.caption.empty() || icon.position != common::Point{}) {
            return true;
        }
    }
    return false;
}

common::Point FindSavedIconPosition(std::size_t index, const std::vector<DesktopIcon>& current,
                                    const std::vector<DesktopIcon>& saved) {
    if (index >= current.size()) {
        return {};
    }
    const std::wstring& caption = current[index].caption;
    const DesktopIcon* best = nullptr;
    std::size_t bestDistance = std::numeric_limits<std::size_t>::max();
    for (std::size_t j = 0; j < saved.size() && j < kMaxDesktopIcons - 1; ++j) {
        if (saved[j].caption.empty()) {
            break;
        }
        if (saved[j].caption != caption) {
            continue;
        }
        const std::size_t distance = j > index ? j - index : index - j;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &saved[j];
        }
    }
    return best != nullptr ? best->position : common::Point{};
}

ItemLayout LayoutForTarget(bool systemIs64Bit, bool targetIsWow64) {
    return systemIs64Bit && !targetIsWow64 ? ItemLayout::Bits64 : ItemLayout::Bits32;
}

ItemRequest TextRequest(ItemLayout layout, int item, std::uint64_t remoteBase, int capacity) {
    const LayoutOffsets& at = layout == ItemLayout::Bits64 ? kOffsets64 : kOffsets32;
    ItemRequest request{std::vector<std::byte>(at.size), at.size};
    Put(request.bytes, 0, kTextMask);
    Put(request.bytes, 4, static_cast<std::int32_t>(item));
    const std::uint64_t text = remoteBase + at.size;
    if (at.pointerSize == 8) {
        Put(request.bytes, at.textPointer, text);
    } else {
        Put(request.bytes, at.textPointer, static_cast<std::uint32_t>(text));
    }
    Put(request.bytes, at.capacity, static_cast<std::int32_t>(capacity));
    return request;
}

} // namespace velmado::desktop
