#include "snippets/StorageBoxFile.h"

#include <cstdint>
#include <cstring>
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

std::optional<std::u16string> Decode(std::string_view bytes, const LegacyTextDecoder& legacy, std::string& error)
{
    const codec::Bom bom = codec::DetectBom(bytes);
    const std::string_view body = bytes.substr(codec::BomLength(bom));
    switch (bom) {
    case codec::Bom::Utf8: {
        std::size_t bad = 0;
        std::optional<std::u16string> text = codec::DecodeUtf8Strict(body, &bad);
        if (!text) error = "UTF-8 형식에 맞지 않는 바이트가 있습니다 (" + std::to_string(bad + 4) + "번째 바이트).";
        return text;
    }
    case codec::Bom::Utf16LE:
    case codec::Bom::Utf16BE:
        return DecodeUtf16Strict(body, bom == codec::Bom::Utf16BE, error);
    case codec::Bom::None:
        break;
    }
    return legacy.Decode(body);
}

}  // namespace

std::string EncodeStorageBoxFile(const std::vector<std::u16string_view>& items)
{
    std::size_t units = 0;
    for (std::u16string_view item : items) units += item.size();
    std::string bytes;
    bytes.reserve(3 + units * 3 + items.size() * 2);
    bytes = "\xEF\xBB\xBF";
    for (std::u16string_view item : items) {
        const std::size_t start = bytes.size();
        codec::AppendUtf8(bytes, item);
        // CR and LF are the same bytes in UTF-8; memchr finds them fastest there.
        const char* written = bytes.data() + start;
        const std::size_t length = bytes.size() - start;
        if (std::memchr(written, '\r', length) || std::memchr(written, '\n', length)) {
            bytes.resize(start);
            codec::AppendUtf8(bytes, codec::NormalizeLineBreaks(item, u"\r\n"));
        }
        bytes += "\r\n";
    }
    return bytes;
}

StorageBoxFileContent DecodeStorageBoxFile(std::string_view bytes, const LegacyTextDecoder& legacy)
{
    StorageBoxFileContent content;
    std::optional<std::u16string> text = Decode(bytes, legacy, content.error);
    if (!text) return content;
    content.ok = true;
    content.text = std::move(*text);
    const std::u16string_view all = content.text;
    content.lines.reserve(all.size() / 16);
    std::size_t start = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Four units at a time while none of them is below U+000E.
        std::uint64_t four = 0;
        if (i + 4 <= all.size() && (std::memcpy(&four, all.data() + i, 8),
                                    ((four - 0x000E000E000E000EULL) & ~four & 0x8000800080008000ULL) == 0)) {
            i += 3;
            continue;
        }
        const char16_t c = all[i];
        if (c != u'\r' && c != u'\n') continue;
        content.lines.push_back({start, i - start});
        if (c == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < all.size()) content.lines.push_back({start, all.size() - start});
    return content;
}

}  // namespace snippets
