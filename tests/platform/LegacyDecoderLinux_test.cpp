// Files without a mark on Linux: UTF-8, CP949 or Windows-1252, told apart by
// the detector, and read alike by the editor and every data file.
#include <gtest/gtest.h>

#include "platform/LegacyDecoders.h"
#include "portuguese/TextFileCodec.h"
#include "snippets/StorageBoxFile.h"
#include "util/DataFileText.h"
#include "util/TextCodec.h"

namespace {

// One input and the text each reader must make of it. The name appears in failure messages, since
// the raw bytes would be hard to recognise there.
struct Sample {
    const char* what;
    // Some literals are split after a hex escape: a following letter such as E or C is itself a
    // hex digit and would be read as part of the escape.
    std::string bytes;
    // Keeps the line breaks as they are in the bytes, \r\n included; a reader that changes them is
    // compared with an adjusted copy.
    std::u16string text;
};

// Windows-1252, CP949 and UTF-8 bytes as other programs write them.
const Sample kSamples[] = {
    // Valid CP949 too: 플 and 홒 where the guess used to see Korean.
    {"capitals, short", "INFORMA\xC7\xC3O E CONCLUS\xC3O", u"INFORMAÇÃO E CONCLUSÃO"},
    {"capitals, one word", "A\xC7\xC3O", u"AÇÃO"},
    {"capitals, three letters", "P\xC3O", u"PÃO"},
    {"lower case, short", "informa\xE7\xE3o e conclus\xE3o", u"informação e conclusão"},
    {"capitals, long",
     "A INFORMA\xC7\xC3O \xC9 IMPORTANTE PARA A CONCLUS\xC3O DO RELAT\xD3RIO.\r\nN\xC3O H\xC1 OUTRA SOLU\xC7\xC3O: "
     "A\xC7\xD5"
     "ES E EXPLICA\xC7\xD5"
     "ES S\xC3O NECESS\xC1RIAS.\r\n",
     u"A INFORMAÇÃO É IMPORTANTE PARA A CONCLUSÃO DO RELATÓRIO.\r\nNÃO HÁ OUTRA SOLUÇÃO: AÇÕES E EXPLICAÇÕES SÃO "
     u"NECESSÁRIAS.\r\n"},
    {"lower case, long",
     "A informa\xE7\xE3o \xE9 importante para a conclus\xE3o do relat\xF3rio.\r\nN\xE3o h\xE1 outra solu\xE7\xE3o: "
     "a\xE7\xF5"
     "es e explica\xE7\xF5"
     "es s\xE3o necess\xE1rias.\r\n",
     u"A informação é importante para a conclusão do relatório.\r\nNão há outra solução: ações e explicações são "
     u"necessárias.\r\n"},
    {"typographic punctuation",
     "\x93N\xE3o\x94 \x96 1\xBA lugar, 2\xAA vez, \xAB\xC0 noite\xBB, 25\xB0"
     "C, 5 \x80",
     u"“Não” – 1º lugar, 2ª vez, «À noite», 25°C, 5 €"},
    {"Korean, long",
     "\xBA\xB8\xB0\xFC\xC7\xD4\xBF\xA1 \xB3\xD6\xC0\xBB \xB9\xAE\xC0\xE5\xC0\xD4\xB4\xCF\xB4\xD9.\r\n\xC6\xF7\xB8\xA3"
     "\xC5\xF5\xB0\xA5\xBE\xEE\xB8\xA6 \xB9\xE8\xBF\xEC\xB0\xED \xC0\xD6\xBD\xC0\xB4\xCF\xB4\xD9.\r\n",
     u"보관함에 넣을 문장입니다.\r\n포르투갈어를 배우고 있습니다.\r\n"},
    // Too short for the detector alone, which names Windows-1252 or nothing.
    {"Korean, two syllables", "\xBE\xC8\xB3\xE7", u"안녕"},
    {"Korean, three syllables", "\xBB\xE7\xB6\xFB\xC7\xD8", u"사랑해"},
    {"Korean, two words", "\xC7\xD1\xB1\xDB \xB9\xDF\xC0\xBD", u"한글 발음"},
    {"Korean, syllables that look like ° and ´", "\xB0\xED\xB0\xB4 \xB0\xFC\xB0\xE8", u"고객 관계"},
    {"Korean and Portuguese words, CP949",
     "obrigado = \xB0\xA8\xBB\xE7\xC7\xD5\xB4\xCF\xB4\xD9\r\nbom dia = \xC1\xC1\xC0\xBA \xBE\xC6\xC4\xA7\r\n",
     u"obrigado = 감사합니다\r\nbom dia = 좋은 아침\r\n"},
    {"Portuguese and Korean, UTF-8",
     "Ol\xC3\xA1 = \xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94, \xC3\xA7\xC3\xA3o",
     u"Olá = 안녕하세요, ção"},
};

// Each sample goes through the bare decoder first and then through the three readers built on it,
// so a failure in the first check points to the detection and one further down to the reader.
TEST(LegacyDecoderLinux, TheDetectorTellsPortugueseFromKoreanAndEveryReaderAgrees)
{
    // One decoder serves all samples, so the result for one must not depend on those decoded
    // before it.
    const auto decoder = MakeSystemLegacyDecoder();
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(decoder->Decode(s.bytes), s.text);

        // The editor works with \n alone, so the expected text is converted before comparing.
        EXPECT_EQ(portuguese::Decode(s.bytes, *decoder).text, codec::NormalizeLineBreaks(s.text, u"\n"))
            << "the editor";
        std::string error;
        // Data files keep their \r\n, so here the text is compared unchanged.
        EXPECT_EQ(codec::DecodeDataFileText(s.bytes, *decoder, error), s.text) << "settings and pronunciation list";
        const snippets::StorageBoxFileContent box = snippets::DecodeStorageBoxFile(s.bytes, *decoder);
        // Stops the whole test if the box could not be read, because the item checks below would
        // mean nothing; the remaining samples are then not run.
        ASSERT_TRUE(box.ok) << box.error;
        // The box holds one item for each line, so the expected items come from splitting the
        // expected text.
        const std::vector<std::u16string> lines = codec::SplitLines(s.text);
        // Equal counts are required before the loop, which uses the same index on both sides.
        ASSERT_EQ(box.size(), lines.size()) << "the storage box";
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(box.Item(i), lines[i]);
    }
}

}  // namespace
