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

// A long list, sorted as it is compiled: a word is found by halving, not by
// a walk of every entry. Its length is the list's own, counted when compiled.
template <std::size_t N>
class SortedWords {
public:
    constexpr explicit SortedWords(const std::u16string_view (&words)[N])
    {
        std::copy(words, words + N, words_.begin());
        std::sort(words_.begin(), words_.end());
    }
    constexpr bool Contains(std::u16string_view key) const
    {
        return std::binary_search(words_.begin(), words_.end(), key);
    }

private:
    std::array<std::u16string_view, N> words_{};
};

}  // namespace dictionary
