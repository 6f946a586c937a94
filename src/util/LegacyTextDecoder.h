#pragma once

#include <string>
#include <string_view>

// Decodes bytes that carry no byte-order mark, the way the platform reads
// "ANSI" files: the system code page on Windows; on Linux UTF-8 when valid,
// else CP949 when it holds Hangul, else Windows-1252.
class LegacyTextDecoder {
public:
    virtual ~LegacyTextDecoder() = default;
    virtual std::u16string Decode(std::string_view bytes) const = 0;
};
