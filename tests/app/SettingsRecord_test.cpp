#include "app/SettingsRecord.h"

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
