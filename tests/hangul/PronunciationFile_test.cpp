#include "hangul/PronunciationFile.h"

#include <gtest/gtest.h>

#include <random>

#include "util/TextCodec.h"

namespace {

using hangul::PronunciationPair;

std::u16string FromBytes(const std::string& bytes)
{
    return codec::DecodeWindows1252(bytes);
}

TEST(PronunciationFile, WritesEachPairAsReferencesInTwoFieldsEndingInCrLf)
{
    EXPECT_EQ(hangul::PronunciationFileBytes({{u"가", u"[ga]"}, {u"", u"a"}}),
              "<1>&#44032;</1><2>&#91;&#103;&#97;&#93;</2>\r\n<1></1><2>&#97;</2>\r\n");
    EXPECT_EQ(hangul::PronunciationFileBytes({}), "");
}

TEST(PronunciationFile, EveryCharacterButNulSurvivesARoundTrip)
{
    std::vector<PronunciationPair> pairs = {
        {u"  안녕 <b>&amp; ", u" [aN.nióm] \t"},
        {u"ção àé ə ǔ \U0001F600 \xD800", u"line\r\nbreak\rand\nmore"},
        {u"&#97;", u"</1><2>"},
        {u"", u""},
    };
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> unit(1, 0xFFFF);
    PronunciationPair random;
    for (int i = 0; i < 2000; ++i) random.korean += static_cast<char16_t>(unit(rng));
    for (int i = 0; i < 2000; ++i) random.pronunciation += static_cast<char16_t>(unit(rng));
    pairs.push_back(random);

    const std::string bytes = hangul::PronunciationFileBytes(pairs);
    for (char byte : bytes) ASSERT_TRUE(byte > 0 && byte < 0x7F) << "only ASCII is written";
    EXPECT_EQ(hangul::ParsePronunciationFile(FromBytes(bytes)), pairs);

    const std::u16string withNul(u"a\0b", 3);
    EXPECT_EQ(hangul::ParsePronunciationFile(FromBytes(hangul::PronunciationFileBytes({{withNul, withNul}}))),
              (std::vector<PronunciationPair>{{u"ab", u"ab"}}));
}

TEST(PronunciationFile, EveryLineBecomesAPair)
{
    const std::vector<PronunciationPair> parsed =
        hangul::ParsePronunciationFile(u"<2>&#97;</2>\r\n\r\njunk\n<2>&#98;</2><1>&#99;</1>\r<1>&#100;&#x65;</1>");
    EXPECT_EQ(parsed, (std::vector<PronunciationPair>{
                          {u"", u"a"},        // only the second field
                          {u"", u""},         // an empty line
                          {u"", u""},         // no fields at all
                          {u"c", u"b"},       // fields in either order
                          {u"d&#x65;", u""},  // decoding ends at a malformed reference
                      }));
    EXPECT_TRUE(hangul::ParsePronunciationFile(u"").empty());
    EXPECT_EQ(hangul::ParsePronunciationFile(u"<1>&#97;</1>\r\n").size(), 1u) << "the last break adds no line";
    EXPECT_EQ(hangul::ParsePronunciationFile(u"\r\n\r\n").size(), 2u);
}

}  // namespace
