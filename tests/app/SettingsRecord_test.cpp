#include "common/SettingsRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsRecord, WritesTheSixLinesInOrder)
{
    StoredSettings live;
    live.fontIndex = 4;
    live.fontSize = 9;
    live.top = 120;
    live.left = 300;
    EXPECT_EQ(SettingsText(live),
              u"<fontname>4</fontname>\r\n<fontsize>9</fontsize>\r\n<fontbold></fontbold>\r\n"
              u"<top>120</top>\r\n<left>300</left>\r\n<accentbar></accentbar>\r\n");
}

TEST(SettingsRecord, RoundTripKeepsEveryValue)
{
    StoredSettings live{7, 100, u"B", -5, -850, true};
    StoredSettings loaded;
    ApplySettingsText(SettingsText(live), loaded);
    EXPECT_EQ(loaded.fontIndex, 7);
    EXPECT_EQ(loaded.fontSize, 100);
    EXPECT_EQ(loaded.fontBold, u"B");
    EXPECT_EQ(loaded.top, -5);
    EXPECT_EQ(loaded.left, -850);
    EXPECT_TRUE(loaded.accentBar);
    EXPECT_FALSE(loaded.autoRestore);
    EXPECT_FALSE(loaded.europeanDictionary);
}

TEST(SettingsRecord, ValuesThatAreNotIntegersAreIgnored)
{
    StoredSettings loaded;
    loaded.top = 11;
    ApplySettingsText(u"<top>abc</top>\r\n<left>99999999999999999999</left>\r\n<fontsize>12</fontsize>", loaded);
    EXPECT_EQ(loaded.top, 11);
    EXPECT_EQ(loaded.left, 0);
    EXPECT_EQ(loaded.fontSize, 12);
}

}  // namespace

namespace {

struct LoadCase {
    const char* name;
    std::u16string text;
    StoredSettings expected;
};

// The values a first start works with: 0, 0, empty, 0, 0 and off.
const StoredSettings kFirstStart;

TEST(SettingsRecord, LoadsEachLineByTheFirstTestThatHolds)
{
    const LoadCase cases[] = {
        {"a file as the program writes it",
         u"<fontname>4</fontname>\r\n<fontsize>9</fontsize>\r\n<fontbold></fontbold>\r\n"
         u"<top>120</top>\r\n<left>300</left>\r\n<accentbar></accentbar>\r\n",
         {4, 9, u"", 120, 300, false}},
        {"the six lines in another order",
         u"<accentbar>Y</accentbar>\r\n<left>300</left>\r\n<top>120</top>\r\n<fontbold>B</fontbold>\r\n"
         u"<fontsize>9</fontsize>\r\n<fontname>4</fontname>",
         {4, 9, u"B", 120, 300, true}},
        {"top is tested before left", u"<top>1</top><left>2</left>", {0, 0, u"", 1, 0, false}},
        {"left is tested after top, whatever the order on the line",
         u"<left>2</left><top>1</top>",
         {0, 0, u"", 1, 0, false}},
        {"a font index hides every other field",
         u"<accentbar>Y</accentbar><fontsize>12</fontsize><fontname>3</fontname>",
         {3, 0, u"", 0, 0, false}},
        {"an empty field lets the next test decide",
         u"<fontname></fontname><fontsize>12</fontsize>",
         {0, 12, u"", 0, 0, false}},
        {"a field that is not a number still hides the later ones", u"<fontname>x</fontname><fontsize>12</fontsize>",
         kFirstStart},
        {"the last of several lines decides",
         u"<top>5</top>\r\n<left>1</left>\r\n<top>-7</top>\r\n<top>9</top>",
         {0, 0, u"", 9, 1, false}},
        {"bold and the accent bar only switch on",
         u"<fontbold>b</fontbold>\n<accentbar>yes</accentbar>\n<accentbar>y</accentbar>", kFirstStart},
        {"lines ended by LF or CR alone",
         u"<fontsize>30</fontsize>\n<top>-3</top>\r<left>4</left>",
         {0, 30, u"", -3, 4, false}},
        {"an empty file", u"", kFirstStart},
        {"blank lines", u"\r\n   \r\n\t\r\n\r\n", kFirstStart},
        {"lines without any of the six fields", u"[tavorin]\r\nfontsize=12\r\n<width>90</width>\r\n", kFirstStart},
        {"negative edges down to the smallest 32-bit integer",
         u"<top>-2147483648</top>\r\n<left>-850</left>",
         {0, 0, u"", -2147483647 - 1, -850, false}},
        {"the largest 32-bit integer", u"<left>2147483647</left>", {0, 0, u"", 0, 2147483647, false}},
        {"numbers beyond 32 bits are ignored", u"<left>2147483648</left>\r\n<top>-2147483649</top>", kFirstStart},
        {"only plain decimal digits count",
         u"<top> 12</top>\r\n<top>12 </top>\r\n<top>+12</top>\r\n<top>0x1F</top>\r\n<top>1.5</top>\r\n<top>١٢</top>\r\n"
         u"<top>--1</top>\r\n<top>-</top>",
         kFirstStart},
        {"an index outside the list is kept for the window to judge",
         u"<fontname>8</fontname>",
         {8, 0, u"", 0, 0, false}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoredSettings loaded;
        ApplySettingsText(c.text, loaded);
        EXPECT_EQ(loaded.fontIndex, c.expected.fontIndex);
        EXPECT_EQ(loaded.fontSize, c.expected.fontSize);
        EXPECT_TRUE(loaded.fontBold == c.expected.fontBold);
        EXPECT_EQ(loaded.top, c.expected.top);
        EXPECT_EQ(loaded.left, c.expected.left);
        EXPECT_EQ(loaded.accentBar, c.expected.accentBar);
    }
}

TEST(SettingsRecord, EmptyValuesNeverSwitchBoldOrTheAccentBarOff)
{
    StoredSettings loaded;
    ApplySettingsText(
        u"<fontbold>B</fontbold>\r\n<accentbar>Y</accentbar>\r\n<fontbold></fontbold>\r\n<accentbar></accentbar>",
        loaded);
    EXPECT_TRUE(loaded.fontBold == u"B");
    EXPECT_TRUE(loaded.accentBar);
}

}  // namespace

TEST(SettingsRecord, DictionaryChoicesRoundTripAndStayAwayWhenDefault)
{
    StoredSettings live;
    live.autoRestore = true;
    live.europeanDictionary = true;
    live.spelling = true;
    const std::u16string text = SettingsText(live);
    EXPECT_NE(text.find(u"<autorestore>Y</autorestore>\r\n"), std::u16string::npos);
    EXPECT_NE(text.find(u"<dictionary>pt_PT</dictionary>\r\n"), std::u16string::npos);
    StoredSettings loaded;
    EXPECT_TRUE(ApplySettingsText(text, loaded).empty());
    EXPECT_TRUE(loaded.autoRestore);
    EXPECT_TRUE(loaded.europeanDictionary);
    EXPECT_TRUE(loaded.spelling);
    EXPECT_EQ(SettingsText(StoredSettings()).find(u"dictionary"), std::u16string::npos);
}
