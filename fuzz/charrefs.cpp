// Encoding then decoding gives the text back, less its U+0000 units; decoding
// arbitrary text never fails.
#include <cstdlib>

#include "FuzzInput.h"
#include "util/kestrune.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = Utf16From(data, size);
    std::u16string withoutNul;
    for (char16_t c : text) {
        if (c != 0) withoutNul += c;
    }
    if (kestrune::DecodeCharRefs(kestrune::EncodeCharRefs(text)) != withoutNul) std::abort();

    const std::u16string ascii(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size);
    const std::u16string decoded = kestrune::DecodeCharRefs(ascii);
    if (decoded.size() > ascii.size()) std::abort();
    return 0;
}
