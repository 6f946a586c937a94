#include "platform/LegacyDecoders.h"

#include <iconv.h>

#include <cerrno>
#include <optional>

#include "util/TextCodec.h"

namespace {

// Strict conversion through the system's iconv; nullopt on any invalid byte.
std::optional<std::u16string> DecodeWithIconv(const char* charset, std::string_view bytes)
{
    iconv_t cd = iconv_open("UTF-16LE", charset);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(bytes.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return codec::DecodeUtf16(out, false);
}

bool HoldsHangul(const std::u16string& text)
{
    for (char16_t c : text) {
        if ((c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x3131 && c <= 0x318E)) return true;
    }
    return false;
}

class LinuxLegacyDecoder final : public LegacyTextDecoder {
public:
    std::u16string Decode(std::string_view bytes) const override
    {
        if (auto utf8 = codec::DecodeUtf8Strict(bytes)) return *utf8;
        if (auto korean = DecodeWithIconv("CP949", bytes); korean && HoldsHangul(*korean)) return *korean;
        return codec::DecodeWindows1252(bytes);
    }
};

}  // namespace

std::unique_ptr<LegacyTextDecoder> MakeSystemLegacyDecoder()
{
    return std::make_unique<LinuxLegacyDecoder>();
}
