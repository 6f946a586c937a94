// Any bytes either load as a storage box or fail with a reason; the lines
// found (several units at a time) are those of a plain split, and what the
// save writes loads back to the same items and saves to the same bytes.
#include <cstdlib>

#include "platform/LegacyDecoders.h"
#include "snippets/StorageBoxFile.h"
#include "util/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto legacy = MakeSystemLegacyDecoder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const snippets::StorageBoxFileContent content = snippets::DecodeStorageBoxFile(bytes, *legacy);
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
