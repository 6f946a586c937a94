// Any bytes either load as a storage box or fail with a reason; marked UTF-8
// loads exactly when it is well formed, to what a character-by-character
// decoder gives; the lines found (several units at a time) are those of a
// plain split; the save writes what encoding item by item writes, which loads
// back to the same items and saves to the same bytes.
#include <cstdlib>

#include "platform/LegacyDecoders.h"
#include "snippets/StorageBoxFile.h"
#include "util/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto legacy = MakeSystemLegacyDecoder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const snippets::StorageBoxFileContent content = snippets::DecodeStorageBoxFile(bytes, *legacy);
    if (codec::DetectBom(bytes) == codec::Bom::Utf8) {
        const std::u16string lenient = codec::DecodeUtf8Lenient(bytes.substr(3));
        const bool wellFormed = codec::EncodeUtf8(lenient) == bytes.substr(3);
        if (content.ok != wellFormed || (content.ok && content.text != lenient)) std::abort();
    }
    if (!content.ok) {
        if (content.error.empty() || content.size() != 0) std::abort();
        return 0;
    }
    const std::vector<std::u16string> lines = codec::SplitLines(content.text);
    if (lines.size() != content.size()) std::abort();
    std::vector<std::u16string_view> items;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content.Item(i) != lines[i]) std::abort();
        items.push_back(content.Item(i));
    }

    const std::string saved = snippets::EncodeStorageBoxFile(items);
    std::string itemByItem = "\xEF\xBB\xBF";
    for (std::u16string_view item : items)
        itemByItem += codec::EncodeUtf8(codec::NormalizeLineBreaks(item, u"\r\n")) + "\r\n";
    if (saved != itemByItem) std::abort();
    const snippets::StorageBoxFileContent again = snippets::DecodeStorageBoxFile(saved, *legacy);
    if (!again.ok || again.size() != items.size()) std::abort();
    std::vector<std::u16string_view> itemsAgain;
    for (std::size_t i = 0; i < again.size(); ++i) {
        if (again.Item(i) != items[i]) std::abort();
        itemsAgain.push_back(again.Item(i));
    }
    if (snippets::EncodeStorageBoxFile(itemsAgain) != saved) std::abort();
    return 0;
}
