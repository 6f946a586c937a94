#pragma once

#include <string_view>

namespace portugues {

// True when the text is exactly one of the fifteen lowercase Portuguese vowel
// letters the pronunciation spells with (ə and ǔ among them).
bool IsVowelLetter(std::u16string_view text);

}  // namespace portugues
