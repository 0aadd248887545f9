#include "desktop/desktop_icons.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmado::desktop {
namespace {

using common::Point;

std::vector<DesktopIcon> Icons(std::initializer_list<const wchar_t*> captions) {
    std::vector<DesktopIcon> icons;
    int n = 0;
    for (const wchar_t* caption : captions) {
        ++n;
        icons.push_back({caption, {10 * n, 100 * n}});
    }
    return icons;
}

TEST(DesktopIcons, EachIconTakesTheSavedPlaceOfItsCaptionNearestToItsIndex) {
    // Saved: A at (10,100), B (20,200), A (30,300), C (40,400), "" ends the set, A (60,600).
    const std::vector<DesktopIcon> saved = Icons({L"A", L"B", L"A", L"C", L"", L"A"});
    struct Case {
        std::vector<DesktopIcon> current;
        std::size_t index;
        Point expected;
    } cases[] = {
        {Icons({L"B"}), 0, {20, 200}},                   // one of its caption
        {Icons({L"A"}), 0, {10, 100}},                   // the earlier of two at index 0
        {Icons({L"x", L"A", L"x"}), 1, {10, 100}},       // distances 1 and 1: the earlier
        {Icons({L"x", L"x", L"x", L"A"}), 3, {30, 300}}, // nearer to 3 than entry 0
        {Icons({L"x", L"x", L"x", L"x", L"x", L"x", L"x", L"A"}), 7, {30, 300}}, // far beyond
        {Icons({L"D"}), 0, {0, 0}},                                              // no saved place
        {Icons({L"a"}), 0, {0, 0}}, // captions compare exactly
        {Icons({L"A"}), 5, {0, 0}}, // no such current icon
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindSavedIconPosition(c.index, c.current, saved), c.expected)
            << "icon " << c.index << " of " << c.current.size();
    }
    // The entry after the empty caption is never reached.
    EXPECT_EQ(FindSavedIconPosition(0, Icons({L"X"}), {{L"", {1, 1}}, {L"X", {5, 5}}}),
              (Point{0, 0}));
}

TEST(DesktopIcons, ASetWithoutCaptionsOrPlacesMovesNothing) {
    EXPECT_FALSE(HasSavedPositions({}));
    EXPECT_FALSE(HasSavedPositions({{L"", {0, 0}}, {L"", {0, 0}}}));
    EXPECT_TRUE(HasSavedPositions({{L"", {0, 0}}, {L"", {0, 7}}}));
    EXPECT_TRUE(HasSavedPositions({{L"A", {0, 0}}}));
}

TEST(DesktopIcons, SetsAreKeptPerSectionAndCountDecidesHowManyAreRead) {
    storage::IniDocument ini;
    WriteIconSet(ini, IconSectionName(3840, 1080), Icons({L"A", L"B", L"C"}));
    WriteIconSet(ini, IconSectionName(3840, 1080), {{L"Z", {-5, 7}}});
    WriteIconSet(ini, kDefaultIconSection, Icons({L"ごみ箱"}));

    EXPECT_EQ(IconSectionName(1920, 1080), L"1920x1080");
    EXPECT_EQ(ReadIconSet(ini, L"3840x1080"), (std::vector<DesktopIcon>{{L"Z", {-5, 7}}}));
    EXPECT_EQ(ini.ReadString(L"3840x1080", L"Capion2", L""), L"C") << "older keys stay";
    EXPECT_EQ(ini.ReadInteger(L"3840x1080", L"X0", 0), -5);
    EXPECT_EQ(ReadIconSet(ini, L"Default"), Icons({L"ごみ箱"}));
    EXPECT_TRUE(ReadIconSet(ini, L"1920x1080").empty());
}

TEST(DesktopIcons, DamagedSetsReadWithDefaultsAndAtMostAThousandIcons) {
    storage::IniDocument ini = storage::IniDocument::Parse(
        L"[A]\r\nCount=2\r\nCapion0=x\r\nX1=4\r\n[B]\r\nCount=5000\r\n[C]\r\nCount=zwei\r\n");
    EXPECT_EQ(ReadIconSet(ini, L"A"), (std::vector<DesktopIcon>{{L"x", {-1, -1}}, {L"", {4, -1}}}));
    EXPECT_EQ(ReadIconSet(ini, L"B").size(), kMaxDesktopIcons);
    EXPECT_TRUE(ReadIconSet(ini, L"C").empty());

    storage::IniDocument written;
    WriteIconSet(written, L"S", std::vector<DesktopIcon>(kMaxDesktopIcons + 5));
    EXPECT_EQ(written.ReadInteger(L"S", L"Count", 0), static_cast<int>(kMaxDesktopIcons));
}

TEST(DesktopIcons, TheShellsBitnessChoosesTheRequestLayout) {
    EXPECT_EQ(LayoutForTarget(true, false), ItemLayout::Bits64);
    EXPECT_EQ(LayoutForTarget(true, true), ItemLayout::Bits32);
    EXPECT_EQ(LayoutForTarget(false, false), ItemLayout::Bits32);
}

template <typename T> T At(const std::vector<std::byte>& bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

TEST(DesktopIcons, TextRequestsPutTheBufferRightAfterTheRequestInEitherLayout) {
    const std::uint64_t base = 0x7FF612340000ull;
    const ItemRequest wide = TextRequest(ItemLayout::Bits64, 7, base, 256);
    ASSERT_EQ(wide.bytes.size(), 88u);
    EXPECT_EQ(wide.textOffset, 88u);
    EXPECT_EQ(At<std::uint32_t>(wide.bytes, 0), 1u) << "text only";
    EXPECT_EQ(At<std::int32_t>(wide.bytes, 4), 7);
    EXPECT_EQ(At<std::int32_t>(wide.bytes, 8), 0) << "sub-item";
    EXPECT_EQ(At<std::uint64_t>(wide.bytes, 24), base + 88);
    EXPECT_EQ(At<std::int32_t>(wide.bytes, 32), 256);

    const ItemRequest narrow = TextRequest(ItemLayout::Bits32, 3, 0x00410000u, 128);
    ASSERT_EQ(narrow.bytes.size(), 60u);
    EXPECT_EQ(narrow.textOffset, 60u);
    EXPECT_EQ(At<std::uint32_t>(narrow.bytes, 0), 1u);
    EXPECT_EQ(At<std::int32_t>(narrow.bytes, 4), 3);
    EXPECT_EQ(At<std::uint32_t>(narrow.bytes, 20), 0x00410000u + 60);
    EXPECT_EQ(At<std::int32_t>(narrow.bytes, 24), 128);
}

} // namespace
} // namespace velmado::desktop
