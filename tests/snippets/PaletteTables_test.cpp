#include "snippets/PaletteTables.h"

#include <gtest/gtest.h>

#include <map>

#include "snippets/TrickyPaletteEntries.h"

namespace {

using snippets::kPaletteButtons;
using snippets::PaletteLists;

const snippets::PaletteList& List(const char* name)
{
    for (const snippets::PaletteList& list : PaletteLists()) {
        if (std::string_view(list.name) == name) return list;
    }
    throw std::runtime_error(name);
}

TEST(PaletteTables, ButtonsHoldTheLookAlikesAtTheirOwnCodePoints)
{
    ASSERT_EQ(kPaletteButtons.size(), 84u);
    for (const TrickyPaletteButton& c : kTrickyPaletteButtons) {
        EXPECT_EQ(kPaletteButtons[static_cast<std::size_t>(c.index)].character, c.character) << c.index;
    }
}

TEST(PaletteTables, FourteenButtonsHaveHints)
{
    const std::map<char16_t, std::u16string_view> expected = {
        {0x00B6, u"단락 (Pilcrow)"},    {0x00A7, u"절 (Section)"},   {0x2030, u"마일당 (Per Mille)"},
        {0x00B5, u"마이크로 (Micro)"},  {0x2105, u"Care of"},        {0x2103, u"섭씨 (Celsius)"},
        {0x2109, u"화씨 (Fahrenheit)"}, {0x20A3, u"프랑크 (Franc)"}, {0x20AC, u"유로 (Euro)"},
        {0x00A2, u"센트 (Cent)"},       {0x2022, u"Bullet"},         {0x20A9, u"원 (Won)"},
        {0xFFE5, u"옌 (Yen)"},          {0x00A3, u"파운드 (Pound)"},
    };
    std::map<char16_t, std::u16string_view> hints;
    for (const snippets::PaletteButton& button : kPaletteButtons) {
        if (!button.hint.empty()) hints[button.character] = button.hint;
    }
    EXPECT_EQ(hints, expected);
}

TEST(PaletteTables, ListsHaveTheirSizesAndCounts)
{
    struct Case {
        const char* name;
        std::u16string_view label;
        int left, width, font, itemHeight;
        std::size_t count;
    };
    const Case cases[] = {
        {"ListBoxEmoticonsOne", u"이모티콘 1", 14, 131, 12, 14, 27},
        {"ListBoxEmoticonsTwo", u"이모티콘 2", 158, 223, 12, 14, 41},
        {"ListBoxNumbers", u"숫자", 394, 58, 16, 19, 38},
        {"ListBoxMath", u"수학", 467, 58, 16, 19, 44},
        {"ListBoxArrows", u"화살표", 541, 58, 16, 19, 12},
        {"ListBoxLines", u"선", 614, 58, 16, 19, 33},
        {"ListBoxShapes", u"도형", 687, 58, 16, 19, 50},
    };
    ASSERT_EQ(PaletteLists().size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        const Case& c = cases[i];
        const snippets::PaletteList& list = PaletteLists()[i];
        EXPECT_STREQ(list.name, c.name);
        EXPECT_EQ(list.label, c.label) << c.name;
        EXPECT_EQ(list.left, c.left) << c.name;
        EXPECT_EQ(list.width, c.width) << c.name;
        EXPECT_EQ(list.fontPixels, c.font) << c.name;
        EXPECT_EQ(list.itemHeight, c.itemHeight) << c.name;
        EXPECT_EQ(list.entries.size(), c.count) << c.name;
    }
}

TEST(PaletteTables, TrickyEntriesAreExact)
{
    for (const TrickyPaletteEntry& c : kTrickyPaletteEntries) {
        const snippets::PaletteList& list = List(c.list);
        ASSERT_LE(static_cast<std::size_t>(c.number), list.entries.size());
        EXPECT_EQ(list.entries[static_cast<std::size_t>(c.number) - 1], c.entry) << c.list << " " << c.number;
    }
}

}  // namespace
