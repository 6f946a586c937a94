#include "hangul/hangle.h"

#include "util/Text.h"

namespace hangle {

const std::array<JamoSpelling, 19> InitialTable = {{
    {u"ㄱ", u"g"},   {u"ㄲ", u"k"},  {u"ㄴ", u"n"},  {u"ㄷ", u"d"}, {u"ㄸ", u"t"}, {u"ㄹ", u"l"}, {u"ㅁ", u"m"},
    {u"ㅂ", u"b"},   {u"ㅃ", u"p"},  {u"ㅅ", u"sh"}, {u"ㅆ", u"s"}, {u"ㅇ", u""},  {u"ㅈ", u"j"}, {u"ㅉ", u"ti"},
    {u"ㅊ", u"tch"}, {u"ㅋ", u"kh"}, {u"ㅌ", u"th"}, {u"ㅍ", u"f"}, {u"ㅎ", u"r"},
}};

const std::array<JamoSpelling, 21> VowelTable = {{
    {u"ㅏ", u"a"},  {u"ㅐ", u"é"},  {u"ㅑ", u"ya"}, {u"ㅒ", u"yé"}, {u"ㅓ", u"ə"},  {u"ㅔ", u"é"},  {u"ㅕ", u"iə"},
    {u"ㅖ", u"yé"}, {u"ㅗ", u"ô"},  {u"ㅘ", u"oá"}, {u"ㅙ", u"oé"}, {u"ㅚ", u"ôé"}, {u"ㅛ", u"iô"}, {u"ㅜ", u"u"},
    {u"ㅝ", u"uə"}, {u"ㅞ", u"ué"}, {u"ㅟ", u"uí"}, {u"ㅠ", u"yu"}, {u"ㅡ", u"ǔ"},  {u"ㅢ", u"ǔi"}, {u"ㅣ", u"i"},
}};

const std::array<JamoSpelling, 28> FinalTable = {{
    {u"", u""},    {u"ㄱ", u"k"}, {u"ㄲ", u"k"}, {u"ㄳ", u"k"}, {u"ㄴ", u"N"}, {u"ㄵ", u"N"}, {u"ㄶ", u"N"},
    {u"ㄷ", u"d"}, {u"ㄹ", u"r"}, {u"ㄺ", u"k"}, {u"ㄻ", u"M"}, {u"ㄼ", u"p"}, {u"ㄽ", u"t"}, {u"ㄾ", u"t"},
    {u"ㄿ", u"p"}, {u"ㅀ", u"t"}, {u"ㅁ", u"M"}, {u"ㅂ", u"p"}, {u"ㅄ", u"p"}, {u"ㅅ", u"t"}, {u"ㅆ", u"t"},
    {u"ㅇ", u"m"}, {u"ㅈ", u"t"}, {u"ㅊ", u"t"}, {u"ㅋ", u"k"}, {u"ㅌ", u"t"}, {u"ㅍ", u"p"}, {u"ㅎ", u""},
}};

static_assert(InitialJamo.size() == kInitialCount && VowelJamo.size() == kVowelCount
              && FinalJamo.size() == kFinalCount);
static_assert(kLastSyllable - kFirstSyllable + 1 == kInitialCount * kVowelCount * kFinalCount);

namespace {

template <std::size_t N>
std::u16string_view Lookup(const std::array<JamoSpelling, N>& table, std::u16string_view jamo)
{
    for (const JamoSpelling& entry : table) {
        if (entry.jamo == jamo) return entry.spelling;
    }
    return {};
}

}  // namespace

bool DecomposeSyllable(char16_t c, char16_t& initial, char16_t& vowel, char16_t& final)
{
    if (c < kFirstSyllable || c > kLastSyllable) return false;
    const int s = c - kFirstSyllable;
    initial = InitialJamo[s / (kVowelCount * kFinalCount)];
    vowel = VowelJamo[(s % (kVowelCount * kFinalCount)) / kFinalCount];
    final = FinalJamo[s % kFinalCount];
    return true;
}

std::u16string DecomposeHangul(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        char16_t initial = 0;
        char16_t vowel = 0;
        char16_t final = 0;
        if (DecomposeSyllable(c, initial, vowel, final)) {
            out += initial;
            out += vowel;
            out += final;
        } else {
            out += c;
        }
    }
    return out;
}

std::u16string_view InitialSpelling(std::u16string_view jamo)
{
    return Lookup(InitialTable, jamo);
}
std::u16string_view VowelSpelling(std::u16string_view jamo)
{
    return Lookup(VowelTable, jamo);
}
std::u16string_view FinalSpelling(std::u16string_view jamo)
{
    return Lookup(FinalTable, jamo);
}

std::u16string FixSpelling(std::u16string spelling)
{
    text::ReplaceAll(spelling, u"gi", u"gui");
    text::ReplaceAll(spelling, u"gé", u"gué");
    text::ReplaceAll(spelling, u"shyu", u"xu");
    text::ReplaceAll(spelling, u"shya", u"xa");
    text::ReplaceAll(spelling, u"shyé", u"xé");
    return spelling;
}

}  // namespace hangle
