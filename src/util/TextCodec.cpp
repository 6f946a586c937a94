#include "util/TextCodec.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace codec {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

void AppendCodePoint(std::u16string& out, std::uint32_t cp)
{
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

// Length of the well-formed sequence at bytes[i], with its code point, or 0
// with `consumed` set to the maximal ill-formed subpart (at least 1).
std::size_t ReadUtf8(std::string_view bytes, std::size_t i, std::uint32_t& cp, std::size_t& consumed)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = b(i);
    consumed = 1;
    if (lead < 0x80) { cp = lead; return 1; }
    std::size_t need = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) { need = 1; cp = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2; cp = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3; cp = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    for (std::size_t k = 1; k <= need; ++k) {
        if (i + k >= bytes.size()) return 0;
        const unsigned char c = b(i + k);
        const unsigned char min = k == 1 ? lo : 0x80;
        const unsigned char max = k == 1 ? hi : 0xBF;
        if (c < min || c > max) return 0;
        cp = (cp << 6) | (c & 0x3F);
        consumed = k + 1;
    }
    return need + 1;
}

}  // namespace

std::optional<std::u16string> DecodeUtf8Strict(std::string_view bytes, std::size_t* badOffset)
{
    // No sequence gives more UTF-16 units than it has bytes.
    std::u16string out(bytes.size(), u'\0');
    char16_t* p = out.data();
    for (std::size_t i = 0; i < bytes.size();) {
        // Eight ASCII bytes at a time while they last.
        unsigned char eight[8];
        std::uint64_t bits = 0;
        if (i + 8 <= bytes.size() && (std::memcpy(eight, bytes.data() + i, 8), std::memcpy(&bits, eight, 8),
                                      (bits & 0x8080808080808080ULL) == 0)) {
            for (int k = 0; k < 8; ++k) p[k] = eight[k];
            p += 8;
            i += 8;
            continue;
        }
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            *p++ = lead;
            ++i;
            continue;
        }
        std::uint32_t cp = 0;
        std::size_t consumed = 0;
        const std::size_t n = ReadUtf8(bytes, i, cp, consumed);
        if (n == 0) {
            if (badOffset) *badOffset = i;
            return std::nullopt;
        }
        if (cp < 0x10000) {
            *p++ = static_cast<char16_t>(cp);
        } else {
            cp -= 0x10000;
            *p++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *p++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
        i += n;
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

std::u16string DecodeUtf8Lenient(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        std::uint32_t cp = 0;
        std::size_t consumed = 0;
        const std::size_t n = ReadUtf8(bytes, i, cp, consumed);
        if (n == 0) {
            out += kReplacement;
            i += consumed;
        } else {
            AppendCodePoint(out, cp);
            i += n;
        }
    }
    return out;
}

std::string EncodeUtf8(std::u16string_view text)
{
    std::string out;
    AppendUtf8(out, text);
    return out;
}

void AppendUtf8(std::string& out, std::u16string_view text)
{
    const std::size_t start = out.size();
    out.resize(start + text.size() * 3);  // the most a UTF-16 unit can take
    char* p = out.data() + start;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Four ASCII units at a time while they last.
        char16_t four[4];
        std::uint64_t bits = 0;
        if (i + 4 <= text.size() && (std::memcpy(four, text.data() + i, 8), std::memcpy(&bits, four, 8),
                                     (bits & 0xFF80FF80FF80FF80ULL) == 0)) {
            for (int k = 0; k < 4; ++k) p[k] = static_cast<char>(four[k]);
            p += 4;
            i += 3;
            continue;
        }
        std::uint32_t cp = text[i];
        if (cp < 0x80) {
            *p++ = static_cast<char>(cp);
            continue;
        }
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        if (cp < 0x800) {
            *p++ = static_cast<char>(0xC0 | (cp >> 6));
            *p++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *p++ = static_cast<char>(0xE0 | (cp >> 12));
            *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *p++ = static_cast<char>(0xF0 | (cp >> 18));
            *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian)
{
    std::u16string out;
    out.reserve(bytes.size() / 2 + 1);
    const std::size_t pairs = bytes.size() / 2;
    for (std::size_t k = 0; k < pairs; ++k) {
        const auto first = static_cast<unsigned char>(bytes[2 * k]);
        const auto second = static_cast<unsigned char>(bytes[2 * k + 1]);
        out += static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    if (bytes.size() % 2 != 0) out += kReplacement;
    return out;
}

std::u16string DecodeWindows1252(std::string_view bytes)
{
    // 0x80..0x9F differ from Latin-1; the five unassigned bytes map to C1 controls as Windows does.
    static constexpr std::array<char16_t, 32> kHigh = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::u16string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out += (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : static_cast<char16_t>(b);
    }
    return out;
}

Bom DetectBom(std::string_view bytes)
{
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") return Bom::Utf8;
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE") return Bom::Utf16LE;
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF") return Bom::Utf16BE;
    return Bom::None;
}

std::size_t BomLength(Bom bom)
{
    switch (bom) {
    case Bom::Utf8: return 3;
    case Bom::Utf16LE:
    case Bom::Utf16BE: return 2;
    case Bom::None: break;
    }
    return 0;
}

std::vector<std::u16string> SplitLines(std::u16string_view text)
{
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines.emplace_back(text.substr(start, i - start));
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::u16string NormalizeLineBreaks(std::u16string_view text, std::u16string_view breakText)
{
    std::u16string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            out += breakText;
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace codec
