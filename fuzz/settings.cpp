// Any settings file loads without failing (or is refused as not text), and what the program writes loads
// back to the same values.
#include <cstdlib>

#include "common/SettingsRecord.h"
#include "platform/LegacyDecoders.h"
#include "util/DataFileText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto legacy = MakeSystemLegacyDecoder();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<std::u16string> text = codec::DecodeDataFileText(bytes, *legacy, error);
    if (!text) return 0;
    StoredSettings loaded;
    ApplySettingsText(*text, loaded);

    StoredSettings again;
    ApplySettingsText(SettingsText(loaded), again);
    if (again.fontIndex != loaded.fontIndex || again.fontSize != loaded.fontSize || again.top != loaded.top
        || again.left != loaded.left || again.fontBold != loaded.fontBold || again.accentBar != loaded.accentBar) {
        std::abort();
    }
    return 0;
}
