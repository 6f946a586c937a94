#pragma once

// The text of one of the program's data files, decoded so that the next save
// cannot quietly alter what the file held.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/TextCodec.h"

class LegacyTextDecoder;

namespace codec {

// By the byte-order mark (UTF-8, UTF-16 LE or BE), otherwise by `legacy`. Bytes
// that break the marked encoding fail the read rather than turn into
// replacement characters, and so does a zero byte in a file without a mark:
// such a file is not text. On failure `error` says why and where, in Korean,
// for the user. With `lines`, also where the lines of the text lie, as
// SplitLines splits them.
std::optional<std::u16string> DecodeDataFileText(std::string_view bytes, const LegacyTextDecoder& legacy,
                                                 std::string& error, std::vector<LineSpan>* lines = nullptr);

}  // namespace codec
