#pragma once

// The storage box's file: one snippet per line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/TextCodec.h"

class LegacyTextDecoder;

namespace snippets {

// UTF-8 with its mark; every line, the last one too, ends with CR LF. An item's
// own line breaks are written as CR LF as well, so it comes back as several items.
std::string EncodeStorageBoxFile(const std::vector<std::u16string_view>& items);

// The decoded file and where each of its lines lies in it, so that a large box
// is not copied item by item twice on its way into the list.
struct StorageBoxFileContent {
    bool ok = false;
    std::string error;  // UTF-8, for the user, when !ok

    std::u16string text;
    std::vector<codec::LineSpan> lines;

    std::size_t size() const { return lines.size(); }
    std::u16string_view Item(std::size_t i) const
    {
        return std::u16string_view(text).substr(lines[i].offset, lines[i].length);
    }
};

// Decoded as every data file is (codec::DecodeDataFileText): by the mark, or
// else `legacy`; bytes that break the marked encoding, or a zero byte without a
// mark, fail the read rather than be altered by the next save. CR LF, CR and LF
// all end a line; a break after the last line adds no item.
StorageBoxFileContent DecodeStorageBoxFile(std::string_view bytes, const LegacyTextDecoder& legacy);

}  // namespace snippets
