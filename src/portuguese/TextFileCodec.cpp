#include "portuguese/TextFileCodec.h"

#include "util/LegacyTextDecoder.h"
#include "util/Text.h"
#include "util/TextCodec.h"

namespace portuguese {

Decoded Decode(std::string_view bytes, const LegacyTextDecoder& legacy)
{
    const codec::Bom bom = codec::DetectBom(bytes);
    const std::string_view body = bytes.substr(codec::BomLength(bom));
    Decoded decoded;
    std::u16string text;
    switch (bom) {
    case codec::Bom::Utf8:
        if (auto strict = codec::DecodeUtf8Strict(body)) {
            text = std::move(*strict);
        } else {
            text = codec::DecodeUtf8Lenient(body);
            decoded.hadInvalidBytes = true;
        }
        break;
    case codec::Bom::Utf16LE:
    case codec::Bom::Utf16BE:
        text = codec::DecodeUtf16(body, bom == codec::Bom::Utf16BE);
        decoded.hadInvalidBytes = body.size() % 2 != 0;
        // Shown as what the save would write for them.
        for (std::size_t i = codec::FindLoneSurrogate(text); i != std::u16string::npos;
             i = codec::FindLoneSurrogate(text, i + 1)) {
            text[i] = u'\uFFFD';
            decoded.hadInvalidBytes = true;
        }
        break;
    case codec::Bom::None:
        // Every byte means something in a code page; a zero byte is what
        // tells a binary file.
        if (body.find('\0') != std::string_view::npos) {
            decoded.notText = true;
            return decoded;
        }
        text = legacy.Decode(body);
        break;
    }
    decoded.text = codec::NormalizeLineBreaks(text, u"\n");
    return decoded;
}

std::string Encode(std::u16string_view text)
{
    return "\xEF\xBB\xBF" + codec::EncodeUtf8(codec::NormalizeLineBreaks(text, u"\r\n"));
}

std::u16string WithTxtExtension(std::u16string path)
{
    if (text::AsciiLower(path).find(u".txt") == std::u16string::npos) path += u".txt";
    return path;
}

}  // namespace portuguese
