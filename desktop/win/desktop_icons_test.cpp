// The request layout of this build's own bitness matches the system's LVITEMW, so the layout
// written into a shell of the same bitness is the one its list view reads.
#include "desktop/win/desktop_icons.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>

namespace velmado::desktop {
namespace {

TEST(DesktopIconsWin, TheOwnBitnessLayoutIsTheSystemsItemRequest) {
    const ItemLayout own = sizeof(void*) == 8 ? ItemLayout::Bits64 : ItemLayout::Bits32;
    wchar_t buffer[64] = {};
    const auto base = reinterpret_cast<std::uintptr_t>(buffer) - sizeof(LVITEMW);
    const ItemRequest request = TextRequest(own, 5, base, 64);
    ASSERT_EQ(request.bytes.size(), sizeof(LVITEMW));
    LVITEMW item{};
    std::memcpy(&item, request.bytes.data(), sizeof(item));
    EXPECT_EQ(item.mask, static_cast<UINT>(LVIF_TEXT));
    EXPECT_EQ(item.iItem, 5);
    EXPECT_EQ(item.iSubItem, 0);
    EXPECT_EQ(item.pszText, buffer);
    EXPECT_EQ(item.cchTextMax, 64);
}

} // namespace
} // namespace velmado::desktop
