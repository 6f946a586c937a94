#pragma once

// Byte <-> UTF-16 conversions for the program's files and the command line.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace codec {

// Strict UTF-8: nullopt on the first ill-formed sequence, whose byte offset goes
// to *badOffset. Overlong forms, surrogates and values above U+10FFFF are ill-formed.
std::optional<std::u16string> DecodeUtf8Strict(std::string_view bytes, std::size_t* badOffset = nullptr);

// Where a line lies in a text, its break not included.
struct LineSpan {
    std::size_t offset;
    std::size_t length;
};

// The same, also finding the lines of the text as SplitLines splits them: a
// caller that wants both needs one pass over the bytes.
std::optional<std::u16string> DecodeUtf8Strict(std::string_view bytes, std::size_t* badOffset,
                                               std::vector<LineSpan>& lines);

// Every ill-formed sequence becomes one U+FFFD; never fails.
std::u16string DecodeUtf8Lenient(std::string_view bytes);

// Lone surrogates are written as U+FFFD so the output is always valid UTF-8.
std::string EncodeUtf8(std::u16string_view text);

// File names on POSIX systems are bytes. Those that are not UTF-8 travel as
// U+DC80..U+DCFF, one unit a byte (no UTF-8 text decodes to these), and
// EncodeFileName gives the same bytes back.
std::u16string DecodeFileName(std::string_view bytes);
std::string EncodeFileName(std::u16string_view name);
// The same, appended to `out`: many texts go into one buffer without copies.
void AppendUtf8(std::string& out, std::u16string_view text);

// No UTF-16 unit takes more UTF-8 bytes than this (a lone CR written as CR LF included).
constexpr std::size_t kMaxUtf8BytesPerUnit = 3;
// Writes `text` as UTF-8 with every CR LF, lone CR and lone LF as CR LF, to
// `out`, which has room for kMaxUtf8BytesPerUnit bytes a unit; returns the end.
char* WriteUtf8WithCrLf(char* out, std::u16string_view text);

// An odd trailing byte becomes U+FFFD.
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian);

// The offset of the first surrogate at or after `from` that is not part of a
// pair, or npos.
std::size_t FindLoneSurrogate(std::u16string_view text, std::size_t from = 0);

std::u16string DecodeWindows1252(std::string_view bytes);

enum class Bom {
    None,
    Utf8,
    Utf16LE,
    Utf16BE
};
Bom DetectBom(std::string_view bytes);
std::size_t BomLength(Bom bom);

// Splits at CR LF, lone CR and lone LF. A break after the last line adds no
// line; an empty input gives no lines.
std::vector<std::u16string> SplitLines(std::u16string_view text);

// The lines of `text` as SplitLines splits them, by where they lie.
std::vector<LineSpan> FindLines(std::u16string_view text);

// Every CR LF, lone CR and lone LF becomes `breakText`.
std::u16string NormalizeLineBreaks(std::u16string_view text, std::u16string_view breakText);

}  // namespace codec
