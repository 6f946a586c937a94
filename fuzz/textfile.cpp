// Any bytes open in the editor or are refused as not text; the text shown has
// no CR, and saving it writes UTF-8 that opens again to the same text, with
// nothing left to point out.
#include <cstdlib>

#include "platform/LegacyDecoders.h"
#include "portuguese/TextFileCodec.h"
#include "util/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto legacy = MakeSystemLegacyDecoder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const portuguese::Decoded opened = portuguese::Decode(bytes, *legacy);
    if (opened.notText) {
        if (!opened.text.empty()) std::abort();
        return 0;
    }
    if (opened.text.find(u'\r') != std::u16string::npos) std::abort();
    if (codec::FindLoneSurrogate(opened.text) != std::u16string::npos) std::abort();

    const std::string saved = portuguese::Encode(opened.text);
    if (saved.compare(0, 3, "\xEF\xBB\xBF") != 0 || !codec::DecodeUtf8Strict(std::string_view(saved).substr(3)))
        std::abort();
    const portuguese::Decoded again = portuguese::Decode(saved, *legacy);
    if (again.notText || again.hadInvalidBytes || again.text != opened.text) std::abort();
    return 0;
}
