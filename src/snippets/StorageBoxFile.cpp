#include "snippets/StorageBoxFile.h"

#include <optional>

#include "util/LegacyTextDecoder.h"
#include "util/TextCodec.h"

namespace snippets {

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The offset in code units of the first unpaired surrogate, or npos.
std::size_t FirstUnpairedSurrogate(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
        else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) return i;
    }
    return std::u16string_view::npos;
}

StorageBoxFileContent Failure(std::string error)
{
    StorageBoxFileContent content;
    content.error = std::move(error);
    return content;
}

std::optional<std::u16string> DecodeUtf16Strict(std::string_view body, bool bigEndian, std::string& error)
{
    if (body.size() % 2 != 0) {
        error = "UTF-16 파일의 길이가 홀수 바이트입니다.";
        return std::nullopt;
    }
    std::u16string text = codec::DecodeUtf16(body, bigEndian);
    const std::size_t bad = FirstUnpairedSurrogate(text);
    if (bad != std::u16string::npos) {
        error = "UTF-16 형식에 맞지 않는 문자가 있습니다 (" + std::to_string(2 * bad + 3) + "번째 바이트).";
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::string EncodeStorageBoxFile(const std::vector<std::u16string>& items)
{
    std::size_t units = 0;
    for (const std::u16string& item : items) units += item.size() + 2;
    std::u16string text;
    text.reserve(units);
    for (const std::u16string& item : items) {
        for (std::size_t i = 0; i < item.size(); ++i) {
            const char16_t c = item[i];
            if (c == u'\r' || c == u'\n') {
                text += u"\r\n";
                if (c == u'\r' && i + 1 < item.size() && item[i + 1] == u'\n') ++i;
            } else {
                text += c;
            }
        }
        text += u"\r\n";
    }
    return "\xEF\xBB\xBF" + codec::EncodeUtf8(text);
}

StorageBoxFileContent DecodeStorageBoxFile(std::string_view bytes, const LegacyTextDecoder& legacy)
{
    const codec::Bom bom = codec::DetectBom(bytes);
    const std::string_view body = bytes.substr(codec::BomLength(bom));
    std::optional<std::u16string> text;
    std::string error;
    switch (bom) {
    case codec::Bom::Utf8: {
        std::size_t bad = 0;
        text = codec::DecodeUtf8Strict(body, &bad);
        if (!text) error = "UTF-8 형식에 맞지 않는 바이트가 있습니다 (" + std::to_string(bad + 4) + "번째 바이트).";
        break;
    }
    case codec::Bom::Utf16LE:
    case codec::Bom::Utf16BE:
        text = DecodeUtf16Strict(body, bom == codec::Bom::Utf16BE, error);
        break;
    case codec::Bom::None:
        text = legacy.Decode(body);
        break;
    }
    if (!text) return Failure(std::move(error));
    StorageBoxFileContent content;
    content.ok = true;
    content.items = codec::SplitLines(*text);
    return content;
}

}  // namespace snippets
