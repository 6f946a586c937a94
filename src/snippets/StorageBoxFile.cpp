#include "snippets/StorageBoxFile.h"

#include <cstdint>
#include <cstring>

#include "util/DataFileText.h"
#include "util/TextCodec.h"

namespace snippets {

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
    std::optional<std::u16string> text = codec::DecodeDataFileText(bytes, legacy, content.error);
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
