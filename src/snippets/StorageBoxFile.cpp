#include "snippets/StorageBoxFile.h"

#include <algorithm>

#include "util/DataFileText.h"
#include "util/TextCodec.h"

namespace snippets {

std::string EncodeStorageBoxFile(const std::vector<std::u16string_view>& items)
{
    static constexpr std::string_view kMark = "\xEF\xBB\xBF";
    constexpr std::size_t kPiece = 64 * 1024;
    std::size_t units = 0;
    for (std::u16string_view item : items) units += item.size();
    // Room for the longest the file can be is reserved but not filled; the
    // bytes grow into it a piece at a time and are cut to size at the end.
    const std::size_t room = kMark.size() + units * codec::kMaxUtf8BytesPerUnit + items.size() * 2;
    std::string bytes;
    bytes.reserve(room);
    bytes = kMark;
    std::size_t used = bytes.size();
    for (std::u16string_view item : items) {
        const std::size_t longest = item.size() * codec::kMaxUtf8BytesPerUnit + 2;
        if (used + longest > bytes.size()) bytes.resize(std::min(room, used + std::max(longest, kPiece)));
        // An item's own breaks become CR LF too, so it comes back as several items.
        char* p = codec::WriteUtf8WithCrLf(bytes.data() + used, item);
        *p++ = '\r';
        *p++ = '\n';
        used = static_cast<std::size_t>(p - bytes.data());
    }
    bytes.resize(used);
    return bytes;
}

StorageBoxFileContent DecodeStorageBoxFile(std::string_view bytes, const LegacyTextDecoder& legacy)
{
    StorageBoxFileContent content;
    std::optional<std::u16string> text = codec::DecodeDataFileText(bytes, legacy, content.error, &content.lines);
    if (!text) return content;
    content.ok = true;
    content.text = std::move(*text);
    return content;
}

}  // namespace snippets
