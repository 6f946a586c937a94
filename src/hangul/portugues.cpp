#include "hangul/portugues.h"

namespace portugues {

bool IsVowelLetter(std::u16string_view text)
{
    constexpr std::u16string_view kVowelLetters = u"aáeéêiíoóəôuúǔü";
    return text.size() == 1 && kVowelLetters.find(text[0]) != std::u16string_view::npos;
}

}  // namespace portugues
