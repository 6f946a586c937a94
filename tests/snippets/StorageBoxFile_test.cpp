#include "snippets/StorageBoxFile.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/LegacyDecoders.h"
#include "util/TextCodec.h"

namespace {

using Items = std::vector<std::u16string>;
using Views = std::vector<std::u16string_view>;

Items ItemsOf(const snippets::StorageBoxFileContent& content)
{
    Items items;
    for (std::size_t i = 0; i < content.size(); ++i) items.emplace_back(content.Item(i));
    return items;
}
const std::string kMark = "\xEF\xBB\xBF";

class StorageBoxFile : public ::testing::Test {
protected:
    Items Decode(std::string_view bytes)
    {
        const snippets::StorageBoxFileContent content = snippets::DecodeStorageBoxFile(bytes, *legacy);
        EXPECT_TRUE(content.ok) << content.error;
        return ItemsOf(content);
    }
    std::unique_ptr<LegacyTextDecoder> legacy = MakeSystemLegacyDecoder();
};

TEST_F(StorageBoxFile, WritesUtf8WithItsMarkAndCrLfAfterEveryLine)
{
    EXPECT_EQ(snippets::EncodeStorageBoxFile({}), kMark);
    EXPECT_EQ(snippets::EncodeStorageBoxFile({u""}), kMark + "\r\n");
    EXPECT_EQ(snippets::EncodeStorageBoxFile({u"não", u"", u"  한글 "}),
              kMark + "n\xC3\xA3o\r\n\r\n  \xED\x95\x9C\xEA\xB8\x80 \r\n");
    // An item's own breaks, whatever their kind, become CR LF lines.
    EXPECT_EQ(snippets::EncodeStorageBoxFile({u"a\nb\r\nc\rd\r\r\n"}), kMark + "a\r\nb\r\nc\r\nd\r\n\r\n\r\n");
}

TEST_F(StorageBoxFile, ReadsByTheMarkAndSplitsAtEveryKindOfBreak)
{
    struct Case {
        const char* what;
        std::string bytes;
        Items items;
    };
    std::vector<Case> cases = {
        {"UTF-8 with mark", kMark + "ol\xC3\xA1\r\n\xED\x95\x9C\r\n", {u"olá", u"한"}},
        {"UTF-16 LE",
         std::string("\xFF\xFE"
                     "a\0\x5C\xD5\r\0\n\0",
                     10),
         {u"a한"}},
        {"UTF-16 BE", std::string("\xFE\xFF\0a\xD5\x5C\0\n\0b", 10), {u"a한", u"b"}},
        {"UTF-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), {u"\U0001F600"}},
        {"no mark, Windows-1252", "Ol\xE1\r\n\x80", {u"Olá", u"€"}},
        {"mixed breaks", kMark + "a\r\nb\rc\nd", {u"a", u"b", u"c", u"d"}},
        {"CR then CR LF is an empty line", kMark + "a\r\r\nb\r\n", {u"a", u"", u"b"}},
        {"empty lines are empty items", kMark + "\r\n\r\nx\r\n", {u"", u"", u"x"}},
        {"only the mark", kMark, {}},
        {"empty file", "", {}},
        {"spaces kept", kMark + "  a  \r\n", {u"  a  "}},
    };
#ifndef _WIN32
    // On Windows the system code page decides; Linux tries Korean before Western.
    cases.push_back({"no mark, Korean code page", "\xC7\xD1\xB1\xDB\r\n", {u"한글"}});
#endif
    for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.items) << c.what;
}

// Lines are looked for several units at a time: breaks at every place, next
// to tabs and Hangul, must all be found.
TEST_F(StorageBoxFile, BreaksAreFoundAtEveryPlace)
{
    const std::u16string_view breaks[] = {u"\r\n", u"\r", u"\n"};
    const std::u16string_view fillers[] = {u"x", u"\t", u"한", u"\u000E"};
    Items expected;
    std::u16string text;
    for (std::size_t length = 0; length < 12; ++length) {
        std::u16string line;
        for (std::size_t k = 0; k < length; ++k) line += fillers[(length + k) % 4];
        expected.push_back(line);
        text += line;
        text += breaks[length % 3];
    }
    const std::string utf16le = "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    EXPECT_EQ(Decode(utf16le), expected);
    EXPECT_EQ(Decode(kMark + codec::EncodeUtf8(text)), expected);
}

TEST_F(StorageBoxFile, MultiLineItemComesBackAsSeveralItems)
{
    const Views saved = {u"first\nsecond", u"", u"\tlast "};
    EXPECT_EQ(Decode(snippets::EncodeStorageBoxFile(saved)), (Items{u"first", u"second", u"", u"\tlast "}));
}

TEST_F(StorageBoxFile, BytesThatBreakTheMarkedEncodingFailTheRead)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* where;
    };
    std::vector<Case> cases = {
        {"bad UTF-8",
         kMark
             + "ab\xFF"
               "c\r\n",
         "6번째 바이트"},
        {"odd UTF-16",
         std::string("\xFF\xFE"
                     "a\0b",
                     5),
         "홀수"},
        {"lone surrogate",
         std::string("\xFF\xFE"
                     "a\0\x00\xDC",
                     6),
         "5번째 바이트"},
    };
    for (const Case& c : cases) {
        const snippets::StorageBoxFileContent content = snippets::DecodeStorageBoxFile(c.bytes, *legacy);
        EXPECT_FALSE(content.ok) << c.what;
        EXPECT_EQ(content.size(), 0u) << c.what;
        EXPECT_NE(content.error.find(c.where), std::string::npos) << c.what << ": " << content.error;
    }
}

}  // namespace
