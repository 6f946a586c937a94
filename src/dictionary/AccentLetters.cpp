#include "dictionary/AccentLetters.h"

namespace dictionary {

namespace {

bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsLatin1Letter(char16_t c)
{
    return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
}

// Latin-1's accented letters, small letters 0x20 above their capitals.
constexpr char16_t kPlainOfLatin1[] = u"AAAAAAACEEEEIIIIDNOOOOO\0OUUUUYTsaaaaaaaceeeeiiiidnooooo\0ouuuuyty";

}  // namespace

bool IsWordLetterBeyondAscii(char16_t c)
{
    if (c == 0xAA || c == 0xB5 || c == 0xBA) return true;
    if (c < 0xC0) return false;
    if (c == 0xD7 || c == 0xF7) return false;
    if (c < 0x2B0) return true;                   // Latin
    if (c >= 0x300 && c < 0x370) return true;     // combining marks
    if (c >= 0x370 && c < 0x530) return true;     // Greek, Cyrillic
    if (c >= 0x1100 && c < 0x1200) return true;   // Hangul jamo
    if (c >= 0x1E00 && c < 0x1F00) return true;   // Latin extended additional
    if (c >= 0x3130 && c < 0x3190) return true;   // Hangul compatibility jamo
    if (c >= 0x3040 && c < 0x9FFF) return true;   // kana, ideographs
    if (c >= 0xAC00 && c <= 0xD7A3) return true;  // Hangul syllables
    return false;
}

char16_t PlainLetterBeyondAscii(char16_t c)
{
    if (!IsLatin1Letter(c)) return c;
    const char16_t plain = kPlainOfLatin1[c - 0xC0];
    // Letters with no plain twin of their own (Æ, Ø, ß, ...) stay.
    if (c == 0xC6 || c == 0xE6 || c == 0xD8 || c == 0xF8 || c == 0xDF || c == 0xD0 || c == 0xF0 || c == 0xDE
        || c == 0xFE)
        return c;
    return plain;
}

bool IsPlainWord(std::u16string_view word)
{
    for (char16_t c : word) {
        if (!IsAsciiLetter(c)) return false;
    }
    return !word.empty();
}

bool HasAccent(std::u16string_view word)
{
    for (char16_t c : word) {
        if (IsWordLetter(c) && PlainLetter(c) != c) return true;
        if (c >= 0x300 && c < 0x370) return true;
    }
    return false;
}

std::u16string Folded(std::u16string_view word)
{
    std::u16string key(word);
    for (char16_t& c : key) c = LowerLetter(PlainLetter(c));
    return key;
}

std::u16string Lowered(std::u16string_view word)
{
    std::u16string lower(word);
    for (char16_t& c : lower) c = LowerLetter(c);
    return lower;
}

LetterCase CaseOf(std::u16string_view word)
{
    // Only letters with a case count: "AMÁ-LO" is in capitals.
    std::size_t upper = 0;
    std::size_t cased = 0;
    for (char16_t c : word) {
        if (LowerLetter(c) != c) {
            ++upper;
            ++cased;
        } else if (UpperLetter(c) != c) {
            ++cased;
        }
    }
    if (upper == 0) return LetterCase::Lower;
    const bool firstUpper = LowerLetter(word.front()) != word.front();
    if (upper == 1 && firstUpper) return LetterCase::Capital;
    if (upper == cased) return LetterCase::Upper;
    return LetterCase::Mixed;
}

std::u16string InCase(std::u16string_view lowerForm, LetterCase letterCase)
{
    std::u16string out(lowerForm);
    if (letterCase == LetterCase::Upper) {
        for (char16_t& c : out) c = UpperLetter(c);
    } else if (letterCase == LetterCase::Capital && !out.empty()) {
        out.front() = UpperLetter(out.front());
    }
    return out;
}

}  // namespace dictionary
