/*
 * Decodes bytes in the system's ANSI code page to UTF-16 with two MultiByteToWideChar calls, one
 * to measure and one to fill.
 */
#include "platform/LegacyDecoders.h"

#include <windows.h>

namespace {

class AnsiCodePageDecoder final : public LegacyTextDecoder {
public:
    std::u16string Decode(std::string_view bytes) const override
    {
        // MultiByteToWideChar treats a length of zero as an error.
        if (bytes.empty()) return {};
        const int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
        std::u16string out(static_cast<std::size_t>(n), u'\0');
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()),
                            reinterpret_cast<wchar_t*>(out.data()), n);
        return out;
    }
};

}  // namespace

std::unique_ptr<LegacyTextDecoder> MakeSystemLegacyDecoder()
{
    return std::make_unique<AnsiCodePageDecoder>();
}
