/*
 * Pins down the jamo tables, the splitting of syllables and the spelling helpers that the
 * transcription is built on. The index texts and spelling tables must share one order, because a
 * syllable's code point yields positions in that order. The tests go from the tables to the
 * splitting, and then to the lookups, the spelling fixes and the vowel check.
 */
#include "hangul/hangle.h"

#include <gtest/gtest.h>

#include "hangul/portugues.h"
#include "util/TextCodec.h"

namespace {

std::string U8(std::u16string_view s)
{
    return codec::EncodeUtf8(s);
}

struct Decomposed {
    bool found = false;
    std::u16string jamo;
};

// The outputs start as question marks, so a test can tell whether a failed call wrote to them.
Decomposed Decompose(char16_t c)
{
    char16_t i = u'?', v = u'?', f = u'?';
    Decomposed d;
    d.found = hangle::DecomposeSyllable(c, i, v, f);
    d.jamo = {i, v, f};
    return d;
}

TEST(Hangle, IndexTextsHoldTheKeyboardJamoInTableOrder)
{
    EXPECT_EQ(hangle::InitialJamo, std::u16string_view(u"\u3131\u3132\u3134\u3137\u3138\u3139\u3141\u3142\u3143\u3145"
                                                       u"\u3146\u3147\u3148\u3149\u314A\u314B\u314C\u314D\u314E"));
    // Stops here on a wrong size, as the loop below would otherwise index past the end.
    ASSERT_EQ(hangle::VowelJamo.size(), 21u);
    for (std::size_t v = 0; v < 21; ++v) EXPECT_EQ(hangle::VowelJamo[v], 0x314F + v);
    // The leading space stands for "no final". ㄸ, ㅃ and ㅉ are missing because they do not occur as
    // finals, so this text is not one unbroken code range like the vowels.
    EXPECT_EQ(hangle::FinalJamo, std::u16string_view(u" \u3131\u3132\u3133\u3134\u3135\u3136\u3137\u3139\u313A\u313B"
                                                     u"\u313C\u313D\u313E\u313F\u3140\u3141\u3142\u3144\u3145\u3146"
                                                     u"\u3147\u3148\u314A\u314B\u314C\u314D\u314E"));
    // Each spelling table lists its jamo in the order of the index text.
    for (std::size_t i = 0; i < hangle::InitialTable.size(); ++i)
        EXPECT_EQ(hangle::InitialTable[i].jamo, hangle::InitialJamo.substr(i, 1)) << i;
    for (std::size_t v = 0; v < hangle::VowelTable.size(); ++v)
        EXPECT_EQ(hangle::VowelTable[v].jamo, hangle::VowelJamo.substr(v, 1)) << v;
    // The index text has a space in this slot but the table has an empty text, so the comparison
    // below starts at 1.
    EXPECT_TRUE(hangle::FinalTable[0].jamo.empty());
    for (std::size_t f = 1; f < hangle::FinalTable.size(); ++f)
        EXPECT_EQ(hangle::FinalTable[f].jamo, hangle::FinalJamo.substr(f, 1)) << f;
}

TEST(Hangle, SpellingsUseTheExactLetters)
{
    // The bar after each spelling makes empty ones visible: "s||j" shows that the initial ㅇ is
    // silent, and the closing "p||" does the same for the final ㅎ.
    std::u16string initials, vowels, finals;
    for (const auto& e : hangle::InitialTable) initials += std::u16string(e.spelling) + u"|";
    for (const auto& e : hangle::VowelTable) vowels += std::u16string(e.spelling) + u"|";
    for (const auto& e : hangle::FinalTable) finals += std::u16string(e.spelling) + u"|";
    EXPECT_EQ(U8(initials), "g|k|n|d|t|l|m|b|p|sh|s||j|ti|tch|kh|th|f|r|");
    // Precomposed accents, the schwa U+0259 and u with caron U+01D4.
    EXPECT_EQ(vowels,
              u"a|\u00E9|ya|y\u00E9|\u0259|\u00E9|i\u0259|y\u00E9|\u00F4|o\u00E1|o\u00E9|\u00F4\u00E9|i\u00F4|u|"
              u"u\u0259|u\u00E9|u\u00ED|yu|\u01D4|\u01D4i|i|");
    EXPECT_EQ(U8(finals), "|k|k|k|N|N|N|d|r|k|M|p|t|t|p|t|M|p|p|t|t|m|t|t|k|t|p||");
}

// An offset from 가 is initial * 588 + vowel * 28 + final. For 닭 it is 1773 = 3 * 588 + 0 * 28 + 9,
// which gives ㄷ, ㅏ and ㄺ.
TEST(Hangle, DecomposesByTheArithmeticOfTheSyllableBlock)
{
    EXPECT_EQ(Decompose(u'가').jamo, u"ㄱㅏ ");
    EXPECT_EQ(Decompose(u'힣').jamo, u"ㅎㅣㅎ");
    EXPECT_EQ(Decompose(u'닭').jamo, u"ㄷㅏㄺ");
    EXPECT_EQ(Decompose(u'왕').jamo, u"ㅇㅘㅇ");
    EXPECT_EQ(Decompose(u'빨').jamo, u"ㅃㅏㄹ");
    // The first two values lie just below 가 and just above 힣, so an off-by-one in either bound
    // shows up.
    for (char16_t outside : {char16_t(0xABFF), char16_t(0xD7A4), char16_t(u'ㄱ'), char16_t(u'a'), char16_t(0xD800)}) {
        const Decomposed d = Decompose(outside);
        EXPECT_FALSE(d.found);
        EXPECT_EQ(d.jamo, u"???") << "outputs must stay untouched";
    }
}

TEST(Hangle, DecomposeHangulReplacesOnlySyllables)
{
    EXPECT_EQ(hangle::DecomposeHangul(u"a 한"), u"a ㅎㅏㄴ");
    EXPECT_EQ(hangle::DecomposeHangul(u"ㄱ"), u"ㄱ");
    EXPECT_EQ(hangle::DecomposeHangul(u""), u"");
    // An open syllable keeps the space of its empty final, so 가나 turns into six characters. The
    // surrogate pair passes through unchanged.
    EXPECT_EQ(hangle::DecomposeHangul(u"가나\t1\U0001F600"), u"ㄱㅏ ㄴㅏ \t1\U0001F600");
}

TEST(Hangle, LookupsCompareWholeTexts)
{
    using Lookup = std::u16string_view (*)(std::u16string_view);
    // An unknown text gives the same empty result as a silent jamo, so a caller cannot tell them
    // apart. ㄱㄱ must not match on its first letter, and ㄸ is valid as an initial but not as a
    // final.
    const struct {
        Lookup lookup;
        std::u16string_view jamo;
        const char* spelling;
    } cases[] = {
        {hangle::InitialSpelling, u"ㄱ", "g"}, {hangle::InitialSpelling, u"ㅎ", "r"},
        {hangle::InitialSpelling, u"ㅇ", ""},  {hangle::InitialSpelling, u"ㄱㄱ", ""},
        {hangle::VowelSpelling, u"ㅏ", "a"},   {hangle::VowelSpelling, u"ㅘ", "oá"},
        {hangle::VowelSpelling, u"ㄱ", ""},    {hangle::FinalSpelling, u"ㄺ", "k"},
        {hangle::FinalSpelling, u"ㅇ", "m"},   {hangle::FinalSpelling, u" ", ""},
        {hangle::FinalSpelling, u"ㄸ", ""},    {hangle::FinalSpelling, u"", ""},
        {hangle::FinalSpelling, u"ㅎ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(U8(c.lookup(c.jamo)), c.spelling) << U8(c.jamo);
}

TEST(Hangle, FixSpellingAppliesItsStepsInOrder)
{
    // The u goes in after g before i and é, at each place it occurs, and "shy" becomes x before a,
    // u and é but not before ô. Capital G is left alone because the match is case-sensitive.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"gi", u"gui"},   {u"giə", u"guiə"},  {u"gigi", u"guigui"}, {u"gé", u"gué"},
        {u"giô", u"guiô"}, {u"shyaN", u"xaN"}, {u"shyu", u"xu"},     {u"shyé", u"xé"},
        {u"Gi", u"Gi"},    {u"gu", u"gu"},     {u"shyô", u"shyô"},   {u"", u""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(U8(hangle::FixSpelling(in)), U8(out)) << U8(in);
}

// The transcription uses this to decide whether a syllable is open, so accepting "ya" would double
// the r of 하 after 야. The caron in ǔ counts, while the similar breve in ŭ does not.
TEST(Portugues, IsVowelLetterKnowsExactlyFifteenOneLetterTexts)
{
    for (char16_t c : std::u16string_view(u"aáeéêiíoóəôuúǔü"))
        EXPECT_TRUE(portugues::IsVowelLetter(std::u16string(1, c))) << U8(std::u16string(1, c));
    for (std::u16string_view no : {u"ŭ", u"ya", u"A", u"", u"ã", u"y", u"aa", u"à"})
        EXPECT_FALSE(portugues::IsVowelLetter(no)) << U8(no);
}

}  // namespace
