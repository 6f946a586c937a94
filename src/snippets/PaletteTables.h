#pragma once

// The fixed contents of the special-character page: the characters of its
// buttons and the entries of its lists, code point for code point.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace snippets {

constexpr std::size_t kPaletteRows = 4;
constexpr std::size_t kPaletteButtonsPerRow = 21;

struct PaletteButton {
    char16_t character;
    std::u16string_view hint;  // empty: no hint
};

// Row by row, left to right.
extern const std::array<PaletteButton, kPaletteRows * kPaletteButtonsPerRow> kPaletteButtons;

struct PaletteList {
    const char* name;  // the list's component name
    std::u16string_view label;
    int left;
    int width;
    int fontPixels;
    int itemHeight;
    std::vector<std::u16string> entries;
};

// The seven lists, left to right.
const std::vector<PaletteList>& PaletteLists();

}  // namespace snippets
