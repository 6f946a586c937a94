#include "util/TextCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, StrictDecodingNamesTheFirstBadByte)
{
    EXPECT_EQ(codec::DecodeUtf8Strict("a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80"), u"aç€\U0001F600");
    struct Bad {
        std::string bytes;
        std::size_t offset;
    };
    const Bad cases[] = {
        {"ab\xFF", 2},            // never valid
        {"\xC0\xAF", 0},          // overlong
        {"x\xED\xA0\x80", 1},     // encoded surrogate
        {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
        {"ok\xE2\x82", 2},        // cut short
    };
    for (const Bad& bad : cases) {
        std::size_t offset = 99;
        EXPECT_FALSE(codec::DecodeUtf8Strict(bad.bytes, &offset)) << bad.bytes;
        EXPECT_EQ(offset, bad.offset) << bad.bytes;
    }
}

TEST(Utf8, LenientDecodingReplacesAndGoesOn)
{
    EXPECT_EQ(codec::DecodeUtf8Lenient("a\xFF" "b\xE2\x82" "c"), u"a\xFFFD" u"b\xFFFD" u"c");
}

TEST(Utf8, EncodingWritesLoneSurrogatesAsReplacement)
{
    EXPECT_EQ(codec::EncodeUtf8(u"ç\U0001F600"), "\xC3\xA7\xF0\x9F\x98\x80");
    EXPECT_EQ(codec::EncodeUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
}

// Runs of ASCII are taken several units at a time: a character or a bad byte
// at any place in or after such a run must still be found.
TEST(Utf8, LongAsciiRunsAroundOtherCharacters)
{
    for (std::size_t at = 0; at < 20; ++at) {
        std::u16string text(20, u'a');
        text[at] = u'\u00E7';
        text += u"\U0001F600 tail";
        const std::string bytes = codec::EncodeUtf8(text);
        EXPECT_EQ(bytes, std::string(at, 'a') + "\xC3\xA7" + std::string(19 - at, 'a') + "\xF0\x9F\x98\x80 tail") << at;
        EXPECT_EQ(codec::DecodeUtf8Strict(bytes), text) << at;

        std::string bad(20, 'b');
        bad[at] = '\xFF';
        std::size_t offset = 99;
        EXPECT_FALSE(codec::DecodeUtf8Strict(bad, &offset));
        EXPECT_EQ(offset, at);
    }
    std::string out = "kept ";
    codec::AppendUtf8(out, u"ação");
    EXPECT_EQ(out, "kept a\xC3\xA7\xC3\xA3o");
}

TEST(Utf16, BothByteOrdersAndAnOddTail)
{
    EXPECT_EQ(codec::DecodeUtf16(std::string("a\0\x00\xAC", 4), false), u"a가");
    EXPECT_EQ(codec::DecodeUtf16(std::string("\0a\xAC\x00", 4), true), u"a가");
    EXPECT_EQ(codec::DecodeUtf16(std::string("a\0b", 3), false), u"a\xFFFD");
}

TEST(Bom, DetectedInOrder)
{
    EXPECT_EQ(codec::DetectBom("\xEF\xBB\xBFx"), codec::Bom::Utf8);
    EXPECT_EQ(codec::DetectBom("\xFF\xFEx"), codec::Bom::Utf16LE);
    EXPECT_EQ(codec::DetectBom("\xFE\xFFx"), codec::Bom::Utf16BE);
    EXPECT_EQ(codec::DetectBom("\xEF\xBB"), codec::Bom::None);
    EXPECT_EQ(codec::DetectBom(""), codec::Bom::None);
}

TEST(Windows1252, HighControlRangeMapsToItsLetters)
{
    EXPECT_EQ(codec::DecodeWindows1252("\x80\x93\x94\xE7\xE3"), u"€“”çã");
}

TEST(Lines, ThreeKindsOfBreak)
{
    using Lines = std::vector<std::u16string>;
    EXPECT_EQ(codec::SplitLines(u"a\r\nb\rc\nd"), (Lines{u"a", u"b", u"c", u"d"}));
    EXPECT_EQ(codec::SplitLines(u"a\r\n"), (Lines{u"a"}));
    EXPECT_EQ(codec::SplitLines(u"\r\n\r\n"), (Lines{u"", u""}));
    EXPECT_EQ(codec::SplitLines(u"\n\r"), (Lines{u"", u""}));  // LF then a lone CR
    EXPECT_EQ(codec::SplitLines(u""), Lines{});
    EXPECT_EQ(codec::NormalizeLineBreaks(u"a\rb\nc\r\nd", u"\r\n"), u"a\r\nb\r\nc\r\nd");
}

}  // namespace
