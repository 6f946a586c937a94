#include "hangul/PronunciationFile.h"

#include "util/TextCodec.h"
#include "util/kestrune.h"

namespace hangul {

namespace {

const std::u16string kKoreanTag = u"1";
const std::u16string kPronunciationTag = u"2";

}  // namespace

std::u16string PronunciationLine(const PronunciationPair& pair)
{
    return kestrune::MakeTag(kestrune::EncodeCharRefs(pair.korean), kKoreanTag)
           + kestrune::MakeTag(kestrune::EncodeCharRefs(pair.pronunciation), kPronunciationTag);
}

PronunciationPair ParsePronunciationLine(const std::u16string& line)
{
    return {kestrune::DecodeCharRefs(kestrune::GetTagValue(line, kKoreanTag)),
            kestrune::DecodeCharRefs(kestrune::GetTagValue(line, kPronunciationTag))};
}

std::string PronunciationFileBytes(const std::vector<PronunciationPair>& pairs)
{
    std::string bytes;
    for (const PronunciationPair& pair : pairs) {
        // References and tags only: ASCII, the same bytes in every code page.
        bytes += codec::EncodeUtf8(PronunciationLine(pair));
        bytes += "\r\n";
    }
    return bytes;
}

std::vector<PronunciationPair> ParsePronunciationFile(std::u16string_view text)
{
    std::vector<PronunciationPair> pairs;
    for (const std::u16string& line : codec::SplitLines(text)) pairs.push_back(ParsePronunciationLine(line));
    return pairs;
}

}  // namespace hangul
