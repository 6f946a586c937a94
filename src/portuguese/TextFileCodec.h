#pragma once

// The editor's plain text files: read by byte-order mark (or as the platform
// reads "ANSI" files), written as UTF-8 with a mark and CR LF line breaks.

#include <cstdint>
#include <string>
#include <string_view>

class LegacyTextDecoder;

namespace portuguese {

// Larger files are refused: typing stops at 4096 characters anyway, and a
// bigger text only makes the editor slow.
constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

struct Decoded {
    // Line breaks (CR LF, lone CR, lone LF) all become LF.
    std::u16string text;
    // Bytes that do not fit the file's mark were shown as U+FFFD.
    bool hadInvalidBytes = false;
    // A zero byte in a file without a mark: not text at all; `text` is empty.
    bool notText = false;
};

// EF BB BF is UTF-8, FF FE UTF-16 LE, FE FF UTF-16 BE; without a mark the
// bytes go to `legacy`. The mark is not part of the text.
Decoded Decode(std::string_view bytes, const LegacyTextDecoder& legacy);

// EF BB BF, then the text in UTF-8 with every line break as CR LF; no line
// break is added at the end.
std::string Encode(std::u16string_view text);

// `path` with ".txt" appended unless its ASCII-lower-cased form holds ".txt"
// anywhere.
std::u16string WithTxtExtension(std::u16string path);

}  // namespace portuguese
