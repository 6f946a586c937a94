#include "util/DataFileText.h"

#include "util/LegacyTextDecoder.h"
#include "util/TextCodec.h"

namespace codec {

namespace {

std::string ByteNumber(std::size_t offset)
{
    return std::to_string(offset + 1) + "번째 바이트";
}

std::string NotText(std::size_t offset)
{
    return "텍스트 파일이 아닙니다 (" + ByteNumber(offset) + "가 0입니다).";
}

std::optional<std::u16string> DecodeUtf16Strict(std::string_view body, bool bigEndian, std::string& error)
{
    if (body.size() % 2 != 0) {
        error = "UTF-16 파일의 길이가 홀수 바이트입니다.";
        return std::nullopt;
    }
    std::u16string text = DecodeUtf16(body, bigEndian);
    if (const std::size_t bad = FindLoneSurrogate(text); bad != std::u16string::npos) {
        error = "UTF-16 형식에 맞지 않는 문자가 있습니다 (" + ByteNumber(2 + 2 * bad) + ").";
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::optional<std::u16string> DecodeDataFileText(std::string_view bytes, const LegacyTextDecoder& legacy,
                                                 std::string& error, std::vector<LineSpan>* lines)
{
    const Bom bom = DetectBom(bytes);
    const std::size_t bomLength = BomLength(bom);
    const std::string_view body = bytes.substr(bomLength);
    std::optional<std::u16string> text;
    if (bom == Bom::Utf8) {
        // The form the program writes: decoded and split in one pass.
        std::size_t bad = 0;
        text = lines ? DecodeUtf8Strict(body, &bad, *lines) : DecodeUtf8Strict(body, &bad);
        if (!text) error = "UTF-8 형식에 맞지 않는 바이트가 있습니다 (" + ByteNumber(bomLength + bad) + ").";
        return text;
    }
    if (bom == Bom::None) {
        // Any bytes decode in a code page, so a zero byte is what tells a
        // binary file; the program never writes one without a mark.
        if (const std::size_t nul = body.find('\0'); nul != std::string_view::npos) {
            error = NotText(nul);
            return std::nullopt;
        }
        text = legacy.Decode(body);
    } else {
        text = DecodeUtf16Strict(body, bom == Bom::Utf16BE, error);
    }
    if (text && lines) *lines = FindLines(*text);
    return text;
}

}  // namespace codec
