// Any bytes read as an application list: one entry a line, none holding a
// line break, and for UTF-8 text exactly its lines.
#include <cstdlib>

#include "directinput/AppList.h"
#include "util/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::u16string> entries = directinput::ParseAppList(bytes);
    for (const std::u16string& entry : entries) {
        if (entry.find_first_of(u"\r\n") != std::u16string::npos) std::abort();
    }
    const std::string_view body = codec::DetectBom(bytes) == codec::Bom::Utf8 ? bytes.substr(3) : bytes;
    if (const std::optional<std::u16string> text = codec::DecodeUtf8Strict(body)) {
        if (entries != codec::SplitLines(*text)) std::abort();
    }
    return 0;
}
