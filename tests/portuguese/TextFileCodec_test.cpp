/*
 * Checks how file bytes become text and text becomes file bytes. Decode goes by the byte order
 * mark when there is one and otherwise hands the bytes to the given LegacyTextDecoder, reporting
 * damage through hadInvalidBytes and binary content through notText. Encode writes marked UTF-8
 * with CR LF breaks, and WithTxtExtension settles the name to save under.
 */
#include "portuguese/TextFileCodec.h"

#include <gtest/gtest.h>

#include "platform/LegacyDecoders.h"

namespace {

class TaggingDecoder final : public LegacyTextDecoder {
public:
    std::u16string Decode(std::string_view bytes) const override
    {
        // The prefix shows that Decode took the unmarked path. Widening byte by byte is faithful
        // for ASCII, which is what the tests pass through here.
        return u"legacy:" + std::u16string(bytes.begin(), bytes.end());
    }
};

TEST(TextFileCodec, ReadsEachByteOrderMarkAndLeavesTheMarkOut)
{
    const TaggingDecoder legacy;
    // Literals with zero bytes need an explicit length, because std::string would otherwise stop
    // at the first zero. The fourth case is the surrogate pair D83D DE00, which must stay together
    // as U+1F600.
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"\xEF\xBB\xBF\x63\xC3\xA3o", u"cão"},
        {std::string("\xFF\xFE\x63\x00\xE3\x00o\x00", 8), u"cão"},
        {std::string("\xFE\xFF\x00\x63\x00\xE3\x00o", 8), u"cão"},
        {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), u"\U0001F600"},
        {"plain", u"legacy:plain"},
        {"", u"legacy:"},
        {"\xEF\xBB\xBF", u""},
    };
    for (const auto& c : cases) {
        const portuguese::Decoded decoded = portuguese::Decode(c.bytes, legacy);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_FALSE(decoded.hadInvalidBytes);
    }
}

TEST(TextFileCodec, EveryKindOfLineBreakReadsAsOne)
{
    const TaggingDecoder legacy;
    // The literal is split after the mark because a hex escape takes all hex digits that follow,
    // so \xBF and a would merge.
    EXPECT_EQ(portuguese::Decode("\xEF\xBB\xBF"
                                 "a\r\nb\rc\nd\r\n\r\n",
                                 legacy)
                  .text,
              u"a\nb\nc\nd\n\n");
    // In UTF-16 a zero byte lies between CR and LF, so the pair has to be joined after decoding,
    // not among the raw bytes.
    EXPECT_EQ(portuguese::Decode(std::string("\xFF\xFE"
                                             "a\0\r\0\n\0b\0\r\0",
                                             12),
                                 legacy)
                  .text,
              u"a\nb\n");
}

TEST(TextFileCodec, BytesThatBreakTheMarksEncodingAreFlagged)
{
    const TaggingDecoder legacy;
    const portuguese::Decoded utf8 = portuguese::Decode(
        "\xEF\xBB\xBF"
        "a\xFF"
        "b",
        legacy);
    EXPECT_EQ(utf8.text, u"a\uFFFDb");
    EXPECT_TRUE(utf8.hadInvalidBytes);
    // Five bytes: the mark, one whole unit for a, and a single leftover byte that becomes U+FFFD.
    const portuguese::Decoded utf16 = portuguese::Decode(std::string("\xFF\xFE"
                                                                     "a\0b",
                                                                     5),
                                                         legacy);
    EXPECT_EQ(utf16.text, u"a\uFFFD");
    EXPECT_TRUE(utf16.hadInvalidBytes);
    // Shown as the save would write them, not kept to turn into U+FFFD unseen.
    const portuguese::Decoded lone = portuguese::Decode(std::string("\xFE\xFF\xDC\x00\0a\xD8\x3D", 8), legacy);
    // DC00 is a low half with no high half before it and D83D a high half at the end of the text,
    // so each becomes one U+FFFD.
    EXPECT_EQ(lone.text, u"\uFFFDa\uFFFD");
    EXPECT_TRUE(lone.hadInvalidBytes);
}

TEST(TextFileCodec, AZeroByteWithoutAMarkIsNotText)
{
    const TaggingDecoder legacy;
    const portuguese::Decoded binary = portuguese::Decode(std::string("\x89PNG\r\n\x1A\n\0\0", 10), legacy);
    EXPECT_TRUE(binary.notText);
    EXPECT_TRUE(binary.text.empty());
    // The same zero byte is ordinary in marked UTF-16, where it is the upper half of a.
    EXPECT_FALSE(portuguese::Decode(std::string("\xFF\xFE"
                                                "a\0",
                                                4),
                                    legacy)
                     .notText);
    EXPECT_FALSE(portuguese::Decode("plain", legacy).notText);
}

#ifndef _WIN32
// On Windows the system's code page decides, whatever it is.
TEST(TextFileCodec, UnmarkedFilesAreUtf8ElseKoreanElseWestern)
{
    const auto system = MakeSystemLegacyDecoder();
    EXPECT_EQ(portuguese::Decode("c\xC3\xA3o", *system).text, u"cão");
    EXPECT_EQ(portuguese::Decode("\xC7\xD1\xB1\xDB", *system).text, u"한글");  // CP949
    // E3 opens a UTF-8 sequence that o cannot continue, and E3 6F is no CP949 character either, so
    // the last choice applies.
    EXPECT_EQ(portuguese::Decode("c\xE3o", *system).text, u"cão");             // Windows-1252
}
#endif

TEST(TextFileCodec, WritesUtf8WithAMarkAndCrLfAndNoFinalBreak)
{
    EXPECT_EQ(portuguese::Encode(u""), "\xEF\xBB\xBF");
    // A lone LF gains a CR while an existing CR LF is not doubled, and no break is added after c.
    EXPECT_EQ(portuguese::Encode(u"ção\nb\r\nc"), "\xEF\xBB\xBF\xC3\xA7\xC3\xA3o\r\nb\r\nc");
    EXPECT_EQ(portuguese::Encode(u"x\n"), "\xEF\xBB\xBFx\r\n");
}

// The whole path is searched, ignoring case: a folder named x.txt is enough to leave notes without
// an extension. Otherwise .txt goes after what is there, so notes.md becomes notes.md.txt.
TEST(TextFileCodec, TxtIsAppendedOnlyWhenTheNameHoldsNoTxtAnywhere)
{
    const struct {
        std::u16string chosen;
        std::u16string written;
    } cases[] = {
        {u"/home/u/notes", u"/home/u/notes.txt"},       {u"/home/u/NOTES.TXT", u"/home/u/NOTES.TXT"},
        {u"/home/u/a.txt.bak", u"/home/u/a.txt.bak"},   {u"/home/u/a.Txt", u"/home/u/a.Txt"},
        {u"/home/u/notes.md", u"/home/u/notes.md.txt"}, {u"/home/u/x.txt/notes", u"/home/u/x.txt/notes"},
        {u"C:\\Users\\ção", u"C:\\Users\\ção.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(portuguese::WithTxtExtension(c.chosen), c.written);
}

}  // namespace
