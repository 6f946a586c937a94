#include "platform/LegacyDecoders.h"

#include <iconv.h>
#include <strings.h>
#include <uchardet.h>

#include <memory>
#include <optional>
#include <type_traits>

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

// Whether uchardet takes the bytes for Korean.
bool DetectorSaysKorean(std::string_view bytes)
{
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> detector(uchardet_new(),
                                                                                            uchardet_delete);
    if (!detector || uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0) return false;
    uchardet_data_end(detector.get());
    const char* charset = uchardet_get_charset(detector.get());
    for (const char* korean : {"UHC", "EUC-KR", "CP949", "ISO-2022-KR", "JOHAB"}) {
        if (strcasecmp(charset, korean) == 0) return true;
    }
    return false;
}

// Windows-1252 symbols that Portuguese text uses; the others in 0x80-0xBF
// (¹²³ ±¶ ¾ ...) are what Hangul in CP949 turns into when read as 1252.
bool IsUsualWesternSymbol(unsigned char byte)
{
    switch (byte) {
    case 0x80:
    case 0x82:
    case 0x84:
    case 0x85:
    case 0x91:
    case 0x92:
    case 0x93:
    case 0x94:
    case 0x95:
    case 0x96:
    case 0x97:
    case 0xA0:
    case 0xA7:
    case 0xAA:
    case 0xAB:
    case 0xB0:
    case 0xB4:
    case 0xB7:
    case 0xBA:
    case 0xBB:
        return true;
    default:
        return false;
    }
}

// Whether the bytes read as Western text. A symbol of 0xA1-0xBF straight
// before another such byte or a letter is a Hangul syllable: ° before í is
// 고, ´ before Ù is 다. Only « may open a word that starts with À or É.
bool ReadsAsWesternText(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80 || byte >= 0xC0) continue;
        if (!IsUsualWesternSymbol(byte)) return false;
        if (byte >= 0xA1 && byte != 0xAB && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) >= 0xA1)
            return false;
    }
    return true;
}

// Files without a mark: UTF-8 when they are valid UTF-8; otherwise CP949 or
// Windows-1252, as uchardet decides. A short text gives uchardet too little to
// go on (it calls two Hangul syllables Windows-1252, or names some other code
// page), so bytes that read as Windows-1252 only by way of symbols no
// Portuguese text uses are taken for Korean as well.
class LinuxLegacyDecoder final : public LegacyTextDecoder {
public:
    std::u16string Decode(std::string_view bytes) const override
    {
        if (auto utf8 = codec::DecodeUtf8Strict(bytes)) return *utf8;
        if (auto korean = DecodeWithIconv("CP949", bytes)) {
            if (DetectorSaysKorean(bytes) || !ReadsAsWesternText(bytes)) return *korean;
        }
        return codec::DecodeWindows1252(bytes);
    }
};

}  // namespace

std::unique_ptr<LegacyTextDecoder> MakeSystemLegacyDecoder()
{
    return std::make_unique<LinuxLegacyDecoder>();
}
