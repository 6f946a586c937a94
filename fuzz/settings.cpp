// Any settings file loads without failing, and what the program writes loads
// back to the same values.
#include <cstdlib>

#include "app/SettingsRecord.h"
#include "util/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    StoredSettings loaded;
    ApplySettingsText(codec::DecodeUtf8Lenient(bytes), loaded);

    StoredSettings again;
    ApplySettingsText(SettingsText(loaded), again);
    if (again.fontIndex != loaded.fontIndex || again.fontSize != loaded.fontSize || again.top != loaded.top
        || again.left != loaded.left || again.fontBold != loaded.fontBold || again.accentBar != loaded.accentBar) {
        std::abort();
    }
    return 0;
}
