#include "portuguese/TextFileCodec.h"

#include <gtest/gtest.h>

#include "platform/LegacyDecoders.h"

namespace {

class TaggingDecoder final : public LegacyTextDecoder {
public:
    std::u16string Decode(std::string_view bytes) const override
    {
        return u"legacy:" + std::u16string(bytes.begin(), bytes.end());
    }
};

TEST(TextFileCodec, ReadsEachByteOrderMarkAndLeavesTheMarkOut)
{
    const TaggingDecoder legacy;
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
        const textfile::Decoded decoded = textfile::Decode(c.bytes, legacy);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_FALSE(decoded.hadInvalidBytes);
    }
}

TEST(TextFileCodec, EveryKindOfLineBreakReadsAsOne)
{
    const TaggingDecoder legacy;
    EXPECT_EQ(textfile::Decode("\xEF\xBB\xBF" "a\r\nb\rc\nd\r\n\r\n", legacy).text, u"a\nb\nc\nd\n\n");
    EXPECT_EQ(textfile::Decode(std::string("\xFF\xFE" "a\0\r\0\n\0b\0\r\0", 12), legacy).text, u"a\nb\n");
}

TEST(TextFileCodec, BytesThatBreakTheMarksEncodingAreFlagged)
{
    const TaggingDecoder legacy;
    const textfile::Decoded utf8 = textfile::Decode("\xEF\xBB\xBF" "a\xFF" "b", legacy);
    EXPECT_EQ(utf8.text, u"a\uFFFDb");
    EXPECT_TRUE(utf8.hadInvalidBytes);
    const textfile::Decoded utf16 = textfile::Decode(std::string("\xFF\xFE" "a\0b", 5), legacy);
    EXPECT_EQ(utf16.text, u"a\uFFFD");
    EXPECT_TRUE(utf16.hadInvalidBytes);
}

#ifndef _WIN32
// On Windows the system's code page decides, whatever it is.
TEST(TextFileCodec, UnmarkedFilesAreUtf8ElseKoreanElseWestern)
{
    const auto system = MakeSystemLegacyDecoder();
    EXPECT_EQ(textfile::Decode("c\xC3\xA3o", *system).text, u"cão");
    EXPECT_EQ(textfile::Decode("\xC7\xD1\xB1\xDB", *system).text, u"한글");  // CP949
    EXPECT_EQ(textfile::Decode("c\xE3o", *system).text, u"cão");             // Windows-1252
}
#endif

TEST(TextFileCodec, WritesUtf8WithAMarkAndCrLfAndNoFinalBreak)
{
    EXPECT_EQ(textfile::Encode(u""), "\xEF\xBB\xBF");
    EXPECT_EQ(textfile::Encode(u"ção\nb\r\nc"), "\xEF\xBB\xBF\xC3\xA7\xC3\xA3o\r\nb\r\nc");
    EXPECT_EQ(textfile::Encode(u"x\n"), "\xEF\xBB\xBFx\r\n");
}

TEST(TextFileCodec, TxtIsAppendedOnlyWhenTheNameHoldsNoTxtAnywhere)
{
    const struct {
        std::u16string chosen;
        std::u16string written;
    } cases[] = {
        {u"/home/u/notes", u"/home/u/notes.txt"},
        {u"/home/u/NOTES.TXT", u"/home/u/NOTES.TXT"},
        {u"/home/u/a.txt.bak", u"/home/u/a.txt.bak"},
        {u"/home/u/a.Txt", u"/home/u/a.Txt"},
        {u"/home/u/notes.md", u"/home/u/notes.md.txt"},
        {u"/home/u/x.txt/notes", u"/home/u/x.txt/notes"},
        {u"C:\\Users\\ção", u"C:\\Users\\ção.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(textfile::WithTxtExtension(c.chosen), c.written);
}

}  // namespace
