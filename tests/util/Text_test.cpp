#include "util/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, BlankAndTrimLookOnlyAtCharactersUpToSpace)
{
    EXPECT_TRUE(text::IsBlank(u""));
    EXPECT_TRUE(text::IsBlank(u" \r\n\t\x01"));
    EXPECT_FALSE(text::IsBlank(u" \xA0"));  // no-break space is above U+0020
    EXPECT_EQ(text::Trim(u"\r\n a b \t"), u"a b");
    EXPECT_EQ(text::Trim(u"   "), u"");
}

TEST(Text, ReplaceAllNeverRescansItsOwnReplacement)
{
    std::u16string s = u"aaa";
    EXPECT_TRUE(text::ReplaceAll(s, u"a", u"aa"));
    EXPECT_EQ(s, u"aaaaaa");
    s = u"aaaa";
    text::ReplaceAll(s, u"aa", u"a");
    EXPECT_EQ(s, u"aa");
    s = u"xyz";
    EXPECT_FALSE(text::ReplaceAll(s, u"q", u"r"));
    EXPECT_FALSE(text::ReplaceAll(s, u"", u"r"));
    EXPECT_EQ(s, u"xyz");
}

TEST(Text, AsciiCaseFoldsOnlyAToZ)
{
    EXPECT_EQ(text::AsciiUpper(u"notepad é"), u"NOTEPAD é");
    EXPECT_EQ(text::AsciiLower(u"NOTEPAD.EXE É"), u"notepad.exe É");
}

}  // namespace
