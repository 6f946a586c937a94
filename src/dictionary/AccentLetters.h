#pragma once

// Letters as accent restoration sees them: Portuguese's accented letters,
// their plain twins and their case. Other scripts are letters too, but a word
// holding one is never changed.

#include <string>
#include <string_view>

namespace dictionary {

// Part of a word: a letter of any script, or a combining mark.
bool IsWordLetter(char16_t c);

// The letter without its accent ('ã' -> 'a', 'Ç' -> 'C'); others unchanged.
char16_t PlainLetter(char16_t c);
char16_t LowerLetter(char16_t c);
char16_t UpperLetter(char16_t c);

// Only ASCII letters: the words restoration may change.
bool IsPlainWord(std::u16string_view word);
bool HasAccent(std::u16string_view word);

// Lower case without accents: the key under which forms are found.
std::u16string Folded(std::u16string_view word);
std::u16string Lowered(std::u16string_view word);

enum class LetterCase {
    Lower,    // "informacao"
    Capital,  // "Pagina", "E"
    Upper,    // "INFORMACAO"
    Mixed     // "iPhone": left alone
};

LetterCase CaseOf(std::u16string_view word);
// `lowerForm` written in `letterCase` (not Mixed).
std::u16string InCase(std::u16string_view lowerForm, LetterCase letterCase);

}  // namespace dictionary
