// Any bytes as a file name travel through UTF-16 and a path and come back the
// same bytes; a name that is UTF-8 text reads as that text.
#include <cstdlib>

#include "util/FileIo.h"
#include "util/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string name = codec::DecodeFileName(bytes);
    if (codec::EncodeFileName(name) != bytes) std::abort();
    if (fileio::Utf16FromPath(fileio::PathFromUtf16(name)) != name) std::abort();
    if (const std::optional<std::u16string> text = codec::DecodeUtf8Strict(bytes)) {
        if (*text != name) std::abort();
    }
    return 0;
}
