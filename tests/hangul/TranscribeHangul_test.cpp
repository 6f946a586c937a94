/*
 * Checks TranscribeHangul in two ways: against spellings written out by hand, and against
 * oracle::Transcribe, a slow reference that must give the same text for the same input and
 * options. The hand-written examples are run through both, so the reference is itself tied to
 * known results before the wide comparisons lean on it. Those cover each Hangul syllable in a few
 * contexts, then random mixtures from a seeded generator, where the order of draws decides the
 * texts.
 */
#include "hangul/TranscribeHangul.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "hangul/TranscribeOracle.h"
#include "hangul/hangle.h"
#include "util/TextCodec.h"

namespace {

using hangul::TranscribeHangul;
using hangul::TranscribeOptions;

// Texts are compared as UTF-8 so that a failing check prints readable letters instead of UTF-16
// code units.
std::string U8(std::u16string_view s)
{
    return codec::EncodeUtf8(s);
}

constexpr TranscribeOptions kAllOn{true, true, true};
constexpr TranscribeOptions kAllOff{false, false, false};

// Counts from 0 to 7 and takes one option from each bit, lowest bit first: 5 gives {true, false,
// true}.
std::vector<TranscribeOptions> AllOptionSets()
{
    std::vector<TranscribeOptions> sets;
    for (int bits = 0; bits < 8; ++bits) sets.push_back({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0});
    return sets;
}

// The oracle takes three plain bools, so their order here must match its parameters; a swap would
// still compile.
std::u16string Oracle(std::u16string_view input, TranscribeOptions o)
{
    return oracle::Transcribe(input, o.syllableMark, o.brackets, o.schwaToO);
}

TEST(TranscribeHangul, GivesTheDesignedExamples)
{
    struct Example {
        const char16_t* input;
        const char16_t* allOn;
        const char16_t* allOff;
    };
    // The two columns differ by more than dots. In 하하 the second r follows an open syllable and is
    // doubled to "rarra", but with marks the ".rr" shrinks back to ".r". In 사무 the joined "shamu"
    // contains "sham" and becomes "shãou", while the mark in "sha.mu" keeps the letters apart.
    const Example examples[] = {
        {u"안녕하세요", u"[aN.nióm.ra.shé.yô]", u"aNniəmrashéyô"},
        {u"한국어", u"[raN.guk.ó]", u"raNgukə"},
        {u"사랑해요", u"[sha.lam.ré.yô]", u"sharamréyô"},
        {u"감사합니다", u"[gaM.sha.rap.ni.da]", u"gaMsharrapnida"},
        {u"좋아해", u"[jô.a.ré]", u"jôarré"},
        {u"괜찮아", u"[goéN.tchaN.a]", u"goéNtchaNa"},
        {u"기차", u"[gui.tcha]", u"guitcha"},
        {u"김치", u"[guiM.tchi]", u"guiMtchi"},
        {u"샤워", u"[xa.uó]", u"xauə"},
        {u"서울", u"[shó.ur]", u"shəur"},
        {u"학교", u"[rak.guyô]", u"rakguyô"},
        {u"뉴스", u"[nhu.shǔ]", u"nhushǔ"},
        {u"짜장면", u"[tia.jam.mióN]", u"tiajammiəN"},
        {u"왕", u"[wã]", u"wã"},
        {u"상", u"[shão]", u"shão"},
        {u"쇼", u"[shyô]", u"shyô"},
        {u"아랴", u"[a.lha]", u"arha"},
        {u"하하", u"[ra.ra]", u"rarra"},
        {u"사무", u"[sha.mu]", u"shãou"},
        {u"이 사람.", u"[i sha.laM]", u"i sharaM"},
        {u"가. 나", u"[ga na]", u"ga na"},
        {u"가...", u"[ga]", u"ga"},
        {u"가,나", u"[ga,na]", u"ga,na"},
        {u"가1", u"[ga.1]", u"ga1"},
        {u"Hello 가", u"[Hello ga]", u"Hello ga"},
        {u"\u3131", u"[\u3131]", u"\u3131"},
    };
    for (const Example& e : examples) {
        EXPECT_EQ(U8(TranscribeHangul(e.input, kAllOn)), U8(e.allOn)) << U8(e.input);
        EXPECT_EQ(U8(TranscribeHangul(e.input, kAllOff)), U8(e.allOff)) << U8(e.input);
        EXPECT_EQ(U8(Oracle(e.input, kAllOn)), U8(e.allOn)) << "oracle, " << U8(e.input);
        EXPECT_EQ(U8(Oracle(e.input, kAllOff)), U8(e.allOff)) << "oracle, " << U8(e.input);
    }
}

TEST(TranscribeHangul, EdgesOfTheInput)
{
    EXPECT_EQ(U8(TranscribeHangul(u"  가")), "[  ga]");
    EXPECT_EQ(U8(TranscribeHangul(u"  가  ")), "[  ga  ]");
    // Input that is blank after trimming gives an empty result even with brackets on, and the
    // control character U+0001 counts as blank.
    for (auto blank : {u"", u"   ", u" \t\r\n ", u"\x01"}) {
        for (const TranscribeOptions& o : AllOptionSets()) EXPECT_EQ(TranscribeHangul(blank, o), u"");
    }
    // A lone full stop is not blank, so the brackets stay although the final dot is dropped from
    // between them.
    EXPECT_EQ(U8(TranscribeHangul(u".")), "[]");
    EXPECT_EQ(U8(TranscribeHangul(u".", kAllOff)), "");
    // Anything but a syllable breaks the context.
    EXPECT_EQ(U8(TranscribeHangul(u"아 해", kAllOff)), "a ré");
    EXPECT_EQ(U8(TranscribeHangul(u"아해", kAllOff)), "arré");
    // Typed Latin text goes through the clean-up too.
    EXPECT_EQ(U8(TranscribeHangul(u"ə bam", {false, false, true})), "ó bã");
    EXPECT_EQ(U8(TranscribeHangul(u"ə bam", kAllOff)), "ə bã");
    // The clean-up runs after each character: "a.rr" shrinks to "a.r" as soon as the second r
    // arrives, and so do the later ones. A single pass over the finished text would leave more
    // than one r.
    EXPECT_EQ(U8(TranscribeHangul(u"a.rrrr", kAllOff)), "a.r");
}

// 11,172 syllables, four contexts and three option sets make 134,064 comparisons; ASSERT stops at
// the first mismatch instead of printing thousands.
TEST(TranscribeHangul, EverySyllableInEveryContextMatchesTheLiteralProcedure)
{
    // Before: nothing, an open syllable, a closed one, a syllable whose final is silent.
    const std::u16string befores[] = {u"", u"아", u"각", u"않"};
    for (char16_t s = hangle::kFirstSyllable;; ++s) {
        for (const std::u16string& before : befores) {
            // The 요 behind the tested syllable keeps it from being last, so its mark is not simply
            // the trailing one that gets dropped.
            const std::u16string input = before + s + u"요";
            for (const TranscribeOptions& o : {kAllOn, kAllOff, TranscribeOptions{false, true, true}}) {
                ASSERT_EQ(U8(TranscribeHangul(input, o)), U8(Oracle(input, o))) << U8(input);
            }
        }
        // Tested after the body so that the last syllable is still compared.
        if (s == hangle::kLastSyllable) break;
    }
}

// Random texts built from pieces that provoke the clean-up list and the
// context rules, with plain syllables, jamo, Latin letters, digits and
// characters beyond the Basic Multilingual Plane in between.
class RandomKorean {
public:
    explicit RandomKorean(unsigned seed) : rng_(seed) {}

    std::u16string Text(int pieces)
    {
        static const std::u16string_view kPieces[] = {
            u" ",    u" ",   u"\t", u".",  u"..",  u"...", u",",          u"?",          u"!",      u";",  u":",  u". ",
            u"sham", u"bam", u"iô", u"ə",  u".rr", u"r",   u"rr",         u"s",          u"h",      u"a",  u"m",  u"b",
            u"i",    u"ô",   u"H",  u"x",  u"0",   u"7",   u"\U0001F600", u"\U00020000", u"\xD800", u"상", u"방", u"요",
            u"교",   u"하",  u"해", u"아", u"오",  u"나",  u"라",         u"랴",         u"냐",     u"뉴", u"와", u"왕",
            u"과",   u"샤",  u"쇼", u"셔", u"거",  u"기",  u"게",         u"삼",         u"밤",     u"사", u"바", u"마",
            u"무",   u"이",  u"흐", u"않", u"ㄱ",  u"ㅏ",  u"ㅎ",
        };
        // Of the ten kinds, five pick a listed piece, four pick a syllable from the whole block
        // and one picks a jamo.
        std::uniform_int_distribution<int> kind(0, 9);
        std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
        // Drawn as int and cast later, because the standard does not allow char16_t as the type of
        // this distribution.
        std::uniform_int_distribution<int> syllable(hangle::kFirstSyllable, hangle::kLastSyllable);
        std::uniform_int_distribution<int> jamo(0x3131, 0x3163);
        std::u16string out;
        for (int i = 0; i < pieces; ++i) {
            const int k = kind(rng_);
            if (k < 5) out += kPieces[piece(rng_)];
            else if (k < 9) out += static_cast<char16_t>(syllable(rng_));
            else out += static_cast<char16_t>(jamo(rng_));
        }
        return out;
    }

    // Both ends are included, so 0 is possible and empty texts get tested. It draws from the same
    // generator as Text, so each call shifts the texts that follow.
    int Length(int most) { return std::uniform_int_distribution<int>(0, most)(rng_); }

private:
    std::mt19937 rng_;
};

TEST(TranscribeHangul, RandomTextsMatchTheLiteralProcedureInAllEightOptionSets)
{
    // The fixed seed repeats the same texts on each run with the same standard library; another
    // library may turn the generator's numbers into other choices.
    RandomKorean random(20240611);
    for (int round = 0; round < 4000; ++round) {
        const std::u16string input = random.Text(random.Length(30));
        for (const TranscribeOptions& o : AllOptionSets()) {
            ASSERT_EQ(U8(TranscribeHangul(input, o)), U8(Oracle(input, o)))
                << "input " << U8(input) << " mark " << o.syllableMark << " brackets " << o.brackets << " schwa "
                << o.schwaToO;
        }
    }
}

// Long texts let early output be scanned again many times. The oracle's work grows with the square
// of the length, hence only three rounds.
TEST(TranscribeHangul, LongRandomTextsMatchTheLiteralProcedure)
{
    RandomKorean random(7);
    for (int round = 0; round < 3; ++round) {
        const std::u16string input = random.Text(600);
        for (const TranscribeOptions& o : AllOptionSets())
            ASSERT_EQ(U8(TranscribeHangul(input, o)), U8(Oracle(input, o)));
    }
}

}  // namespace
