#pragma once

// The settings file's six tagged lines.

#include <cstdint>
#include <string>

struct StoredSettings {
    std::int32_t fontIndex = 0;
    std::int32_t fontSize = 0;
    std::u16string fontBold;  // "B" or empty
    std::int32_t top = 0;
    std::int32_t left = 0;
    bool accentBar = false;
};

// Applies each line of `content` to `stored`, one field per line, in the fixed
// order of tests. A numeric value that is not a 32-bit integer is ignored.
void ApplySettingsText(const std::u16string& content, StoredSettings& stored);

// The file's text: six lines, each ended by CR LF.
std::u16string SettingsText(const StoredSettings& live);
