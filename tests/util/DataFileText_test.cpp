#include "util/DataFileText.h"

#include <gtest/gtest.h>

#include "util/LegacyTextDecoder.h"
#include "util/TextCodec.h"

namespace {

const std::string kMark = "\xEF\xBB\xBF";

// The same code page on every system, so the cases read alike everywhere.
class Western final : public LegacyTextDecoder {
public:
    std::u16string Decode(std::string_view bytes) const override { return codec::DecodeWindows1252(bytes); }
};

TEST(DataFileText, DecodesByTheMarkOrTheCodePage)
{
    const Western legacy;
    struct Case {
        const char* what;
        std::string bytes;
        std::u16string text;
    };
    const Case cases[] = {
        {"empty", "", u""},
        {"only a mark", kMark, u""},
        {"UTF-8 with mark", kMark + "n\xC3\xA3o", u"não"},
        {"UTF-16 LE",
         std::string("\xFF\xFE"
                     "a\0\x5C\xD5",
                     6),
         u"a한"},
        {"UTF-16 BE", std::string("\xFE\xFF\0a\xD5\x5C", 6), u"a한"},
        // A zero unit is a character in a marked UTF-16 file, not a sign of binary.
        {"UTF-16 with U+0000",
         std::string("\xFF\xFE"
                     "a\0\0\0",
                     6),
         std::u16string(u"a\0", 2)},
        {"UTF-8 with mark and U+0000", kMark + std::string("a\0", 2), std::u16string(u"a\0", 2)},
        {"no mark, Windows-1252", "Ol\xE1", u"Olá"},
        {"no mark, invalid UTF-8 read in a code page", "\xC3(", u"Ã("},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<std::u16string> text = codec::DecodeDataFileText(c.bytes, legacy, error);
        ASSERT_TRUE(text.has_value()) << c.what << ": " << error;
        EXPECT_EQ(*text, c.text) << c.what;
    }
}

TEST(DataFileText, RefusesWhatTheNextSaveWouldAlterAndSaysWhere)
{
    const Western legacy;
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"bad UTF-8",
         kMark
             + "ab\xFF"
               "c",
         "UTF-8 형식에 맞지 않는 바이트가 있습니다 (6번째 바이트)"},
        {"odd-length UTF-16",
         std::string("\xFF\xFE"
                     "a\0b",
                     5),
         "홀수"},
        {"lone low surrogate",
         std::string("\xFF\xFE"
                     "a\0\x00\xDC",
                     6),
         "(5번째 바이트)"},
        {"lone high surrogate at the end", std::string("\xFE\xFF\0a\xD8\x00", 6), "(5번째 바이트)"},
        {"high surrogate before a letter",
         std::string("\xFF\xFE\x00\xD8"
                     "a\0",
                     6),
         "(3번째 바이트)"},
        {"binary without a mark", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
         "텍스트 파일이 아닙니다 (9번째 바이트가 0입니다)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(codec::DecodeDataFileText(c.bytes, legacy, error).has_value()) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
