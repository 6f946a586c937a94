#pragma once

// Numbers in the dictionary's binary files: four bytes, lowest first, so a
// file made on one machine reads the same on any other.

#include <cstdint>
#include <string>
#include <string_view>

namespace dictionary {

inline void PutU32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// False, leaving `bytes` as it was, when fewer than four remain.
inline bool TakeU32(std::string_view& bytes, std::uint32_t& value)
{
    if (bytes.size() < 4) return false;
    value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    bytes.remove_prefix(4);
    return true;
}

}  // namespace dictionary
