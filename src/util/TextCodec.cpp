/*
 * Converts between bytes and UTF-16 and finds the line breaks in a text. Strict decoding and
 * encoding try the cheapest path first: a whole block of plain units, then a single ASCII unit,
 * then a run of three-byte characters, and only then the general case. Lenient decoding goes
 * through the same sequence reader as strict decoding but replaces what strict decoding rejects.
 * File names take a path of their own that keeps ill-formed bytes, so that encoding can restore
 * them. Nothing is remembered between calls.
 */
#include "util/TextCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "util/PlainRuns.h"

namespace codec {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Above U+FFFF the code point is split into a surrogate pair: U+1F600 less 0x10000 is 0xF600,
// whose upper bits 0x3D give D83D and whose lower ten bits 0x200 give DE00.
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
    // Stays 1 if the lead byte itself is bad, so a caller that skips `consumed` bytes always moves
    // on.
    consumed = 1;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    std::size_t need = 0;
    // Only the second byte has a narrowed range. That alone rules out overlong forms after E0 and
    // F0, surrogates after ED and values above U+10FFFF after F4; C0, C1 and F5 upward are refused
    // as leads.
    unsigned char lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        cp = lead & 0x07;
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
        // Counts the bytes accepted so far. In E2 82 41 the third byte fails with `consumed` at 2,
        // so the lenient decoder writes one U+FFFD for E2 82 and goes on at the 41.
        consumed = k + 1;
    }
    return need + 1;
}

// Decodes from data[i] on, up to `end`, the run of three-byte sequences
// (Hangul, most symbols) and of the single spaces or signs between them that
// Korean text is made of, in a loop of its own; returns where the run ends.
std::size_t DecodeThreeByteRun(const unsigned char* data, std::size_t i, std::size_t end, std::size_t size,
                               char16_t*& p)
{
    // Three bytes must be left in the input. `end` only limits where a sequence may start, so the
    // last one may run up to two bytes past it.
    while (i < end && i + 2 < size) {
        const unsigned char lead = data[i];
        // Bytes below 0x0E are left to the caller, which has to see CR and LF to record lines. An
        // ASCII byte is taken only if a three-byte lead follows; longer ASCII runs go faster
        // through the caller's block path.
        if (lead >= 0x0E && lead < 0x80 && (data[i + 1] & 0xF0) == 0xE0) {
            *p++ = lead;
            ++i;
            continue;
        }
        // Whatever does not fit ends the run without a verdict; the caller hands it to ReadUtf8,
        // which decides whether it is ill-formed. EA B0 80 fits and gives 0xA000 + 0xC00 + 0 =
        // U+AC00.
        if ((lead & 0xF0) != 0xE0) break;
        const unsigned char second = data[i + 1];
        const unsigned char third = data[i + 2];
        const unsigned char lo = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        const unsigned char hi = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
        if (second < lo || second > hi || (third & 0xC0) != 0x80) break;
        *p++ = static_cast<char16_t>(((lead & 0x0F) << 12) | ((second & 0x3F) << 6) | (third & 0x3F));
        i += 3;
    }
    return i;
}

// The one loop behind both strict decoders. With kFindLines it also records the lines, and `lines`
// must not be null; without it `lines` is never touched.
template <bool kFindLines>
std::optional<std::u16string> DecodeStrict(std::string_view bytes, std::size_t* badOffset, std::vector<LineSpan>* lines)
{
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    // No sequence gives more UTF-16 units than it has bytes. The text grows a
    // piece at a time, so that only the memory it needs is ever touched.
    constexpr std::size_t kPiece = 64 * 1024;
    std::u16string out;
    // The units written never outnumber the bytes read, so no later resize asks for more than this
    // and the text is not moved while it grows.
    out.reserve(size + detail::kByteBlock);
    std::size_t units = 0;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < size;) {
        const std::size_t pieceEnd = std::min(size, i + kPiece);
        // Room for the piece and for the block that may run past its end.
        out.resize(units + (pieceEnd - i) + detail::kByteBlock);
        char16_t* p = out.data() + units;
        while (i < pieceEnd) {
            // A block may be written whole: the text is never ahead of the bytes.
            if (i + detail::kByteBlock <= size) {
                // Fewer than a full block means that the unit at the new `i` needs the code below.
                // When lines are wanted the block must stop before CR and LF, as they are recorded
                // only there.
                const std::size_t plain = detail::WidenPlainBytes<kFindLines>(data + i, p);
                p += plain;
                i += plain;
                if (plain == detail::kByteBlock) continue;
            }
            const unsigned char lead = data[i];
            if (lead < 0x80) {
                *p++ = lead;
                ++i;
                if constexpr (kFindLines) {
                    if (lead == '\r' || lead == '\n') {
                        // `p` is already behind the break, so the break lies at p - 1. For
                        // "ab\ncd" it is at 2, which records {0, 2} and starts the next line at 3.
                        const std::size_t at = static_cast<std::size_t>(p - 1 - out.data());
                        lines->push_back({lineStart, at - lineStart});
                        lineStart = at + 1;
                        // Tested against `size`, not `pieceEnd`, so a CR LF lying across two
                        // pieces still counts as one break; the spare block has room for the extra
                        // unit.
                        if (lead == '\r' && i < size && data[i] == '\n') {
                            *p++ = u'\n';
                            ++i;
                            ++lineStart;
                        }
                    }
                }
                continue;
            }
            // An unchanged offset means that no run starts here, and the general reader has to
            // take the sequence.
            if (const std::size_t after = DecodeThreeByteRun(data, i, pieceEnd, size, p); after != i) {
                i = after;
                continue;
            }
            std::uint32_t cp = 0;
            std::size_t consumed = 0;
            const std::size_t n = ReadUtf8(bytes, i, cp, consumed);
            if (n == 0) {
                if (badOffset) *badOffset = i;
                // The lines found before the bad byte belong to a text that is not returned.
                if constexpr (kFindLines) lines->clear();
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
        // Kept as a count, since `p` is worked out afresh for each piece after the resize.
        units = static_cast<std::size_t>(p - out.data());
    }
    // Cuts off the spare block and the units that multi-byte sequences did not need.
    out.resize(units);
    if constexpr (kFindLines) {
        // A last line without a break is recorded here. After a closing break lineStart equals
        // `units`, and no empty line is added.
        if (lineStart < units) lines->push_back({lineStart, units - lineStart});
    }
    return out;
}

}  // namespace

std::optional<std::u16string> DecodeUtf8Strict(std::string_view bytes, std::size_t* badOffset)
{
    return DecodeStrict<false>(bytes, badOffset, nullptr);
}

std::optional<std::u16string> DecodeUtf8Strict(std::string_view bytes, std::size_t* badOffset,
                                               std::vector<LineSpan>& lines)
{
    // Spans from an earlier use must go, because DecodeStrict only appends.
    lines.clear();
    // Reserved, not touched: a guess past the lines there are costs nothing,
    // and most lines are longer than this.
    lines.reserve(bytes.size() / 16);
    return DecodeStrict<true>(bytes, badOffset, &lines);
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

namespace {

bool IsSurrogate(std::uint32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// The caller makes sure that `cp` lies in U+0800..U+FFFF and is no surrogate; other values would
// not give a valid sequence.
char* WriteThreeBytes(char* p, std::uint32_t cp)
{
    p[0] = static_cast<char>(0xE0 | (cp >> 12));
    p[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    p[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return p + 3;
}

// Writes to `p` without checking the room: the caller provides kMaxUtf8BytesPerUnit bytes for each
// unit. A surrogate pair needs only 4 bytes for its two units, and a lone CR or LF 2 bytes for
// one. With kCrLf every break leaves as CR LF.
template <bool kCrLf>
char* WriteUtf8(char* p, std::u16string_view text)
{
    const char16_t* const data = text.data();
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // A block may be written whole: the room is three bytes a unit.
        if (i + detail::kUnitBlock <= size) {
            // With kCrLf the block must stop before CR and LF, which the code below rewrites.
            const std::size_t plain = detail::NarrowPlainUnits<kCrLf>(data + i, p);
            p += plain;
            i += plain;
            if (plain == detail::kUnitBlock) continue;
        }
        std::uint32_t cp = data[i++];
        if (cp < 0x80) {
            if constexpr (kCrLf) {
                if (cp == u'\r' || cp == u'\n') {
                    *p++ = '\r';
                    *p++ = '\n';
                    if (cp == u'\r' && i < size && data[i] == u'\n') ++i;
                    continue;
                }
            }
            *p++ = static_cast<char>(cp);
        } else if (cp < 0x800) {
            *p++ = static_cast<char>(0xC0 | (cp >> 6));
            *p++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else if (!IsSurrogate(cp)) {
            // Runs of three-byte characters (Hangul, most symbols), and the
            // single spaces or signs between them, in a loop of their own.
            p = WriteThreeBytes(p, cp);
            while (i < size) {
                const char16_t unit = data[i];
                if (unit >= 0x800 && !IsSurrogate(unit)) {
                    p = WriteThreeBytes(p, unit);
                } else if (unit >= 0x0E && unit < 0x80 && i + 1 < size && data[i + 1] >= 0x800
                           && !IsSurrogate(data[i + 1])) {
                    *p++ = static_cast<char>(unit);
                } else {
                    break;
                }
                ++i;
            }
        } else if (cp <= 0xDBFF && i < size && data[i] >= 0xDC00 && data[i] <= 0xDFFF) {
            // Joins the pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The low half is
            // consumed here as well.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (data[i++] - 0xDC00);
            *p++ = static_cast<char>(0xF0 | (cp >> 18));
            *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            p = WriteThreeBytes(p, kReplacement);
        }
    }
    return p;
}

}  // namespace

std::string EncodeUtf8(std::u16string_view text)
{
    std::string out;
    AppendUtf8(out, text);
    return out;
}

void AppendUtf8(std::string& out, std::u16string_view text)
{
    const std::size_t start = out.size();
    // Grows to the worst case, since the writer does not check for room; the last resize trims to
    // the bytes really written. What `out` held before stays in front.
    out.resize(start + text.size() * kMaxUtf8BytesPerUnit);
    char* const end = WriteUtf8<false>(out.data() + start, text);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

char* WriteUtf8WithCrLf(char* out, std::u16string_view text)
{
    return WriteUtf8<true>(out, text);
}

std::size_t FindLoneSurrogate(std::u16string_view text, std::size_t from)
{
    const auto high = [](char16_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    const auto low = [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    for (std::size_t i = from; i < text.size(); ++i) {
        // A whole pair is stepped over at once, so its low half is not taken for a lone one. A
        // `from` that points at the low half of a pair does report it.
        if (high(text[i]) && i + 1 < text.size() && low(text[i + 1])) ++i;
        else if (high(text[i]) || low(text[i])) return i;
    }
    return std::u16string_view::npos;
}

// A byte order mark is decoded like any other unit and comes out as U+FEFF; a caller that does not
// want it cuts BomLength bytes off first.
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
    static constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::u16string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        // Where char is signed, bytes from 0x80 up are negative, and the range test and table
        // index need the unsigned value. Byte 0x93 reads entry 19, U+201C.
        const auto b = static_cast<unsigned char>(ch);
        out += (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : static_cast<char16_t>(b);
    }
    return out;
}

// The three marks start with different bytes, so the order of the tests does not matter. An input
// shorter than its mark gives None.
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
    case Bom::Utf8:
        return 3;
    case Bom::Utf16LE:
    case Bom::Utf16BE:
        return 2;
    case Bom::None:
        break;
    }
    return 0;
}

std::vector<std::u16string> SplitLines(std::u16string_view text)
{
    std::vector<std::u16string> lines;
    for (const LineSpan& line : FindLines(text)) lines.emplace_back(text.substr(line.offset, line.length));
    return lines;
}

std::vector<LineSpan> FindLines(std::u16string_view text)
{
    std::vector<LineSpan> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Four units at a time while none of them is below U+000E.
        std::uint64_t four = 0;
        // A unit below 0x0E borrows and sets its top bit: LF, 0x0A, becomes 0xFFFC. Units from
        // 0x8000 up, such as Hangul, have that bit already, and ~four masks them out. A tab also
        // stops the fast path, which only costs the single test below. The copy through memcpy
        // avoids an unaligned read.
        if (i + 4 <= text.size()
            && (std::memcpy(&four, text.data() + i, 8),
                ((four - 0x000E000E000E000EULL) & ~four & 0x8000800080008000ULL) == 0)) {
            // The loop's own ++i adds the fourth.
            i += 3;
            continue;
        }
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.push_back({start, i - start});
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back({start, text.size() - start});
    return lines;
}

std::u16string NormalizeLineBreaks(std::u16string_view text, std::u16string_view breakText)
{
    std::u16string out;
    // Only a guess at the growth from longer breaks; the string grows further if needed.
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

namespace {

// The length of the well-formed UTF-8 sequence at the start of `bytes`, and
// its code point; 0 when it is ill-formed.
std::size_t Utf8Sequence(std::string_view bytes, char32_t& code)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) length = 2, code = lead & 0x1F, min = 0x80;
    else if ((lead & 0xF0) == 0xE0) length = 3, code = lead & 0x0F, min = 0x800;
    else if ((lead & 0xF8) == 0xF0) length = 4, code = lead & 0x07, min = 0x10000;
    else return 0;
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms are caught by value here: C0 AF decodes to 0x2F, which is below the 0x80 that
    // two bytes must reach.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Or-ed with the byte that could not be decoded. ASCII always decodes, so such a byte is at least
// 0x80 and the unit lies in DC80..DCFF: E9 becomes DCE9.
constexpr char16_t kEscapedByte = 0xDC00;

}  // namespace

std::u16string DecodeFileName(std::string_view bytes)
{
    std::u16string name;
    name.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t code = 0;
        const std::size_t length = Utf8Sequence(bytes, code);
        if (length == 0) {
            name += static_cast<char16_t>(kEscapedByte | static_cast<unsigned char>(bytes.front()));
            // Only one byte is given up, and decoding tries again at the next, so every byte of a
            // broken sequence gets its own unit.
            bytes.remove_prefix(1);
            continue;
        }
        if (code >= 0x10000) {
            name += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            name += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            name += static_cast<char16_t>(code);
        }
        bytes.remove_prefix(length);
    }
    return name;
}

std::string EncodeFileName(std::u16string_view name)
{
    std::string bytes;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i];
        // A low half in this range may belong to a real pair, as in U+10080, which is D800 DC80;
        // the unit before it tells them apart. DecodeFileName writes a high half only together
        // with its low half, so an escaped byte never follows one directly.
        const bool escaped =
            unit >= 0xDC80 && unit <= 0xDCFF && (i == 0 || name[i - 1] < 0xD800 || name[i - 1] > 0xDBFF);
        if (!escaped) continue;
        // The stretch since the last escaped byte is ordinary text; it is empty when two escaped
        // bytes are neighbours.
        bytes += EncodeUtf8(name.substr(start, i - start));
        bytes += static_cast<char>(unit & 0xFF);
        start = i + 1;
    }
    return bytes + EncodeUtf8(name.substr(start));
}

}  // namespace codec
