#pragma once

// The settings file's six tagged lines, and more for the dictionary's
// choices made away from their defaults.

#include <cstdint>
#include <string>
#include <vector>

struct StoredSettings {
    std::int32_t fontIndex = 0;
    std::int32_t fontSize = 0;
    std::u16string fontBold;  // "B" or empty
    std::int32_t top = 0;
    std::int32_t left = 0;
    bool accentBar = false;
    bool autoRestore = false;         // "악센트 자동 복원"
    bool europeanDictionary = false;  // pt_PT rather than pt_BR
    bool spelling = false;            // "맞춤법 검사"
};

// Applies each line of `content` to `stored`, one field per line, in the fixed
// order of tests. A numeric value that is not a 32-bit integer is ignored; the
// lines holding one are returned, so the user can be told.
std::vector<std::u16string> ApplySettingsText(const std::u16string& content, StoredSettings& stored);

// What the user is told about the lines ApplySettingsText ignored: the first
// few, each cut short, one a line.
std::u16string IgnoredSettingsLines(const std::vector<std::u16string>& ignored);

// The file's text: six lines, each ended by CR LF, then a line for each of
// the dictionary's choices that is not its default.
std::u16string SettingsText(const StoredSettings& live);
