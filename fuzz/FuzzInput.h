#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The fuzzer's bytes as UTF-16 code units (pairs of bytes, little-endian), so
// every code unit, lone surrogates included, can appear.
inline std::u16string Utf16From(const std::uint8_t* data, std::size_t size)
{
    std::u16string text;
    text.reserve(size / 2);
    for (std::size_t i = 0; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    return text;
}
