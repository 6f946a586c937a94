#pragma once

// Lists of words that rules and the short words' model look words up in.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace dictionary {

template <std::size_t N>
bool Among(const std::array<std::u16string_view, N>& list, std::u16string_view key)
{
    return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace dictionary
