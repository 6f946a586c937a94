#pragma once

// Hangul syllables taken apart by the arithmetic of the Unicode Hangul
// Syllables block, and the Portuguese spelling of each jamo. The jamo are the
// compatibility jamo of a Korean keyboard (U+3131..U+3163).

#include <array>
#include <string>
#include <string_view>

namespace hangle {

// The jamo for each position index of a syllable. A syllable without a final
// consonant has the space at final index 0.
inline constexpr std::u16string_view InitialJamo = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
inline constexpr std::u16string_view VowelJamo = u"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";
inline constexpr std::u16string_view FinalJamo = u" ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";

struct JamoSpelling {
    std::u16string_view jamo;
    std::u16string_view spelling;
};

extern const std::array<JamoSpelling, 19> InitialTable;
extern const std::array<JamoSpelling, 21> VowelTable;
// Entry 0 is empty on both sides, unlike the space of FinalJamo.
extern const std::array<JamoSpelling, 28> FinalTable;

inline constexpr char16_t kFirstSyllable = 0xAC00;
inline constexpr char16_t kLastSyllable = 0xD7A3;
inline constexpr int kInitialCount = 19;
inline constexpr int kVowelCount = 21;
inline constexpr int kFinalCount = 28;

// False, with the outputs untouched, for anything outside the syllable block.
bool DecomposeSyllable(char16_t c, char16_t& initial, char16_t& vowel, char16_t& final);

// Every syllable becomes exactly three jamo (the third a space when it has no
// final); everything else is copied.
std::u16string DecomposeHangul(std::u16string_view text);

// The spelling of the first entry whose jamo equals `jamo` as a whole text;
// empty when none does.
std::u16string_view InitialSpelling(std::u16string_view jamo);
std::u16string_view VowelSpelling(std::u16string_view jamo);
std::u16string_view FinalSpelling(std::u16string_view jamo);

// g before i and é takes a u; sh before a y-vowel becomes x.
std::u16string FixSpelling(std::u16string spelling);

}  // namespace hangle
