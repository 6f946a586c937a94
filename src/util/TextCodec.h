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

// Every ill-formed sequence becomes one U+FFFD; never fails.
std::u16string DecodeUtf8Lenient(std::string_view bytes);

// Lone surrogates are written as U+FFFD so the output is always valid UTF-8.
std::string EncodeUtf8(std::u16string_view text);
// The same, appended to `out`: many texts go into one buffer without copies.
void AppendUtf8(std::string& out, std::u16string_view text);

// An odd trailing byte becomes U+FFFD.
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian);

std::u16string DecodeWindows1252(std::string_view bytes);

enum class Bom { None, Utf8, Utf16LE, Utf16BE };
Bom DetectBom(std::string_view bytes);
std::size_t BomLength(Bom bom);

// Splits at CR LF, lone CR and lone LF. A break after the last line adds no
// line; an empty input gives no lines.
std::vector<std::u16string> SplitLines(std::u16string_view text);

// Every CR LF, lone CR and lone LF becomes `breakText`.
std::u16string NormalizeLineBreaks(std::u16string_view text, std::u16string_view breakText);

}  // namespace codec
