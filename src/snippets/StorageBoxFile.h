#pragma once

// The storage box's file: one snippet per line.

#include <string>
#include <string_view>
#include <vector>

class LegacyTextDecoder;

namespace snippets {

// UTF-8 with its mark; every line, the last one too, ends with CR LF. An item's
// own line breaks are written as CR LF as well, so it comes back as several items.
std::string EncodeStorageBoxFile(const std::vector<std::u16string>& items);

struct StorageBoxFileContent {
    bool ok = false;
    std::vector<std::u16string> items;
    std::string error;  // UTF-8, for the user, when !ok
};

// By the mark (UTF-8, UTF-16 LE or BE), otherwise `legacy`. Bytes that break the
// marked encoding fail the read rather than turn into replacement characters,
// which the next save would make permanent.
StorageBoxFileContent DecodeStorageBoxFile(std::string_view bytes, const LegacyTextDecoder& legacy);

}  // namespace snippets
