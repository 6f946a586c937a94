#pragma once

// Letters as accent restoration sees them: Portuguese's accented letters,
// their plain twins and their case. Other scripts are letters too, but a word
// holding one is never changed.

#include <string>
#include <string_view>

namespace dictionary {

// Beyond ASCII, read by the inline checks below, which every letter of a
// text passes through: ASCII answers without a call.
bool IsWordLetterBeyondAscii(char16_t c);
char16_t PlainLetterBeyondAscii(char16_t c);

// Part of a word: a letter of any script, or a combining mark.
inline bool IsWordLetter(char16_t c)
{
    if (c < 0x80) return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    return IsWordLetterBeyondAscii(c);
}

// The letter without its accent ('ã' -> 'a', 'Ç' -> 'C'); others unchanged.
inline char16_t PlainLetter(char16_t c)
{
    return c < 0xC0 ? c : PlainLetterBeyondAscii(c);
}

inline char16_t LowerLetter(char16_t c)
{
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);
    return c;
}

inline char16_t UpperLetter(char16_t c)
{
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
    return c;
}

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
