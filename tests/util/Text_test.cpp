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

TEST(Text, LineBreaksBecomeOneSpaceEachAndTheCaretFollows)
{
    const struct {
        std::u16string in;
        std::size_t caret;
        std::u16string out;
        std::size_t movedCaret;
    } cases[] = {
        {u"가\r\n나", 4, u"가 나", 3},        {u"가\n나\r다", 2, u"가 나 다", 2},
        {u"a\u2028b\u2029c", 5, u"a b c", 5}, {u"a\r\nb", 2, u"a b", 2},  // between CR and LF
        {u"\r\n\r\n", 0, u"  ", 0},
    };
    for (const auto& c : cases) {
        std::u16string s = c.in;
        std::size_t caret = c.caret;
        EXPECT_TRUE(text::LineBreaksToSpaces(s, caret));
        EXPECT_EQ(s, c.out);
        EXPECT_EQ(caret, c.movedCaret);
    }
    std::u16string plain = u"가 나";
    std::size_t caret = 1;
    EXPECT_FALSE(text::LineBreaksToSpaces(plain, caret));
    EXPECT_EQ(plain, u"가 나");
    EXPECT_EQ(caret, 1u);
}

}  // namespace
