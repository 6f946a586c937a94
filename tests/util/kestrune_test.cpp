#include "util/kestrune.h"

#include <gtest/gtest.h>

#include "util/TextCodec.h"

using namespace kestrune;

namespace {

struct DecodeCase {
    std::u16string input;
    std::u16string expected;
    friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << codec::EncodeUtf8(c.input); }
};

class DecodeCharRefsTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeCharRefsTest, DecodesUpToTheFirstMalformedReference)
{
    EXPECT_EQ(DecodeCharRefs(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DecodeCharRefsTest,
                         ::testing::Values(DecodeCase{u"", u""}, DecodeCase{u"&#97;&#98;&#99;", u"abc"},
                                           DecodeCase{u"x&#97;y&#98;z", u"xaybz"}, DecodeCase{u"&#0;", u""},
                                           DecodeCase{u"&#0097;", u"a"}, DecodeCase{u"&#;", u"&#;"},
                                           DecodeCase{u"&#97;&#x62;&#99;", u"a&#x62;&#99;"},
                                           DecodeCase{u"a;b&#97;", u"a;b&#97;"}, DecodeCase{u"12;x", u"12;x"},
                                           DecodeCase{u"&#97", u"&#97"}, DecodeCase{u"&#65535;", u"\xFFFF"},
                                           // Above one code unit, or beyond 32 bits: malformed, decoding ends there.
                                           DecodeCase{u"&#97;&#65536;&#98;", u"a&#65536;&#98;"},
                                           DecodeCase{u"&#4294967393;", u"&#4294967393;"},
                                           DecodeCase{u"&#99999999999999999999999;x", u"&#99999999999999999999999;x"},
                                           DecodeCase{u"&#-5;", u"&#-5;"},
                                           DecodeCase{u"&#55357;&#56832;", u"\xD83D\xDE00"}));

TEST(EncodeCharRefs, EncodesEveryCodeUnit)
{
    EXPECT_EQ(EncodeCharRefs(u""), u"");
    EXPECT_EQ(EncodeCharRefs(u"abc"), u"&#97;&#98;&#99;");
    EXPECT_EQ(EncodeCharRefs(std::u16string(u" \0", 2)), u"&#32;&#0;");
    EXPECT_EQ(EncodeCharRefs(u"\U0001F600"), u"&#55357;&#56832;");
}

TEST(EncodeCharRefs, RoundTripKeepsEverythingButNul)
{
    const std::u16string text = u"  <가> & \"ção\"\r\n\U0001F600\xFFFF ";
    EXPECT_EQ(DecodeCharRefs(EncodeCharRefs(text)), text);
    EXPECT_EQ(DecodeCharRefs(EncodeCharRefs(std::u16string(u"a\0b", 3))), u"ab");
}

TEST(IsAllDigits, AsciiDigitsOnly)
{
    EXPECT_TRUE(IsAllDigits(u""));
    EXPECT_TRUE(IsAllDigits(u"0123456789"));
    EXPECT_FALSE(IsAllDigits(u"12a"));
    EXPECT_FALSE(IsAllDigits(u"-1"));
    EXPECT_FALSE(IsAllDigits(u"\xFF11"));  // fullwidth one
}

struct TagCase {
    std::u16string line;
    std::u16string expected;
    friend void PrintTo(const TagCase& c, std::ostream* os) { *os << codec::EncodeUtf8(c.line); }
};

class GetTagValueTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(GetTagValueTest, ReadsTheFirstField)
{
    EXPECT_EQ(GetTagValue(GetParam().line, u"top"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, GetTagValueTest,
                         ::testing::Values(TagCase{u"<top>5</top>", u"5"}, TagCase{u"<top></top>", u""},
                                           TagCase{u"<top>5", u""}, TagCase{u"</top><top>5", u""},
                                           TagCase{u"<top>1</top><top>2</top>", u"1"}, TagCase{u"<TOP>5</TOP>", u""},
                                           TagCase{u"x <left>1</left> <top> -3 </top> y", u" -3 "},
                                           TagCase{u"<top></top", u""}));

TEST(MakeTag, EscapesNothing)
{
    EXPECT_EQ(MakeTag(u"5", u"top"), u"<top>5</top>");
    EXPECT_EQ(MakeTag(u"<&>", u"1"), u"<1><&></1>");
    EXPECT_EQ(GetTagValue(MakeTag(u"value", u"t"), u"t"), u"value");
}

TEST(LastPosAndSecondPos, Table)
{
    EXPECT_EQ(LastPos(u"a", u"a"), 0);
    EXPECT_EQ(LastPos(u"5.0.1.70", u"."), 6);
    EXPECT_EQ(LastPos(u"5.0.1.70", u""), 0);
    EXPECT_EQ(LastPos(u"5.0.1.70", u"x"), 0);
    EXPECT_EQ(LastPos(u"abab", u"ab"), 3);
    EXPECT_EQ(SecondPos(u"5.0.1.70", u"."), 4);
    EXPECT_EQ(SecondPos(u"a.b.", u"."), 4);
    EXPECT_EQ(SecondPos(u"a.b", u"."), 0);
    EXPECT_EQ(SecondPos(u"  \t", u" "), 0);
    EXPECT_EQ(SecondPos(u"..", u".."), 0);
}

TEST(VersionText, FromTheFileVersion)
{
    EXPECT_EQ(VersionTextOf(u"5.0.1.70"), u"5.0 build 70");
    EXPECT_EQ(VersionTextOf(u"5.0"), u" build 0");
    EXPECT_EQ(VersionTextOf(u""), u" build ");
    EXPECT_EQ(VersionTextOf(u"7"), u" build 7");
}

}  // namespace
