// Any bytes load as a pronunciation list without failing, one pair a line;
// what the save writes is ASCII and loads back to the same pairs, less the
// U+0000 units no reference can hold.
#include <cstdlib>

#include "hangul/PronunciationFile.h"
#include "platform/LegacyDecoders.h"
#include "util/DataFileText.h"
#include "util/TextCodec.h"

namespace {

std::u16string WithoutNul(std::u16string text)
{
    std::erase(text, u'\0');
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto legacy = MakeSystemLegacyDecoder();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<std::u16string> text = codec::DecodeDataFileText(bytes, *legacy, error);
    if (!text) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::vector<hangul::PronunciationPair> pairs = hangul::ParsePronunciationFile(*text);
    if (pairs.size() != codec::SplitLines(*text).size()) std::abort();

    const std::string saved = hangul::PronunciationFileBytes(pairs);
    for (char c : saved) {
        if (static_cast<unsigned char>(c) > 0x7F || c == '\0') std::abort();
    }
    const std::optional<std::u16string> savedText = codec::DecodeDataFileText(saved, *legacy, error);
    if (!savedText) std::abort();
    const std::vector<hangul::PronunciationPair> again = hangul::ParsePronunciationFile(*savedText);
    if (again.size() != pairs.size()) std::abort();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (again[i].korean != WithoutNul(pairs[i].korean)) std::abort();
        if (again[i].pronunciation != WithoutNul(pairs[i].pronunciation)) std::abort();
    }
    return 0;
}
