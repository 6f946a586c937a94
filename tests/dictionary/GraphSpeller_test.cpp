#include "dictionary/GraphSpeller.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using dictionary::GraphSpeller;

dictionary::WordForms Forms(std::vector<std::u16string> known, std::vector<std::u16string> unsuggested = {},
                            const std::vector<dictionary::Replacement>& replacements = {})
{
    std::string error;
    const std::optional<std::string> bytes =
        dictionary::SerializeWordForms(std::move(known), std::move(unsuggested), replacements, error);
    EXPECT_TRUE(bytes) << error;
    std::optional<dictionary::WordForms> forms = dictionary::ParseWordForms(bytes ? *bytes : std::string(), error);
    EXPECT_TRUE(forms) << error;
    return std::move(*forms);
}

std::string Utf8ish(const std::u16string& word)
{
    return std::string(word.begin(), word.end());
}

TEST(GraphSpeller, KnowsAWordInTheCasesItMayBeWrittenIn)
{
    const GraphSpeller speller(Forms({u"casa", u"você", u"amá-lo", u"Brasil", u"iPhone", u"guarda-chuva", u"grande"}));
    struct Case {
        std::u16string word;
        bool known;
    };
    const Case cases[] = {
        {u"casa", true},         {u"Casa", true},        {u"CASA", true},        {u"cAsa", false},
        {u"VOCÊ", true},         {u"voce", false},       {u"Brasil", true},      {u"BRASIL", true},
        {u"brasil", false},      {u"iPhone", true},      {u"IPHONE", false},     {u"AMÁ-LO", true},
        {u"guarda-chuva", true}, {u"casa-grande", true}, {u"Casa-Grande", true}, {u"casa-xyz", false},
        {u"casa-", true},        {u"-", false},          {u"", false},           {u"casas", false},
    };
    for (const Case& c : cases) EXPECT_EQ(speller.Knows(c.word), c.known) << Utf8ish(c.word);
}

TEST(GraphSpeller, TheUsersOwnWordsAreKnownAsADictionarysAre)
{
    GraphSpeller speller(Forms({u"casa"}));
    speller.Add(u"Tavorin");
    speller.Add(u"blogar");
    EXPECT_TRUE(speller.Knows(u"Tavorin"));
    EXPECT_TRUE(speller.Knows(u"TAVORIN"));
    EXPECT_FALSE(speller.Knows(u"tavorin"));
    EXPECT_TRUE(speller.Knows(u"Blogar"));
}

TEST(GraphSpeller, SuggestsAccentsFirstThenTheNearestAndMostCommon)
{
    const std::map<std::u16string, std::uint64_t> counts = {{u"casa", 900}, {u"caso", 500}, {u"cada", 700}};
    const GraphSpeller speller(
        Forms({u"você", u"voz", u"doce", u"casa", u"caso", u"cada", u"casca", u"está", u"esta", u"xícara", u"vocé"},
              {u"vocé"}),
        [&counts](std::u16string_view word) {
            const auto found = counts.find(std::u16string(word));
            return found == counts.end() ? 0 : found->second;
        });
    struct Case {
        std::u16string typed;
        std::vector<std::u16string> first;  // the suggestions begin with these
    };
    const Case cases[] = {
        {u"voce", {u"você", u"doce"}},                        // accents alone first; "vocé" is never offered
        {u"Voce", {u"Você", u"Doce"}},                        // as typed: a capital stays
        {u"VOCE", {u"VOCÊ", u"DOCE"}}, {u"vcoê", {u"você"}},  // two letters swapped
        {u"casx", {u"casa", u"caso"}},                        // the more common first
        {u"cas", {u"casa", u"caso"}},                         // a short word: one slip only
        {u"xicra", {u"xícara"}},                              // an accent and a letter
        {u"esta", {u"está"}},                                 // a word itself gets its other forms
    };
    for (const Case& c : cases) {
        const std::vector<std::u16string> got = speller.Suggestions(c.typed);
        ASSERT_GE(got.size(), c.first.size()) << Utf8ish(c.typed);
        for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(got[i], c.first[i]) << Utf8ish(c.typed) << " " << i;
        EXPECT_EQ(std::find(got.begin(), got.end(), u"vocé"), got.end());
        EXPECT_EQ(std::find(got.begin(), got.end(), c.typed), got.end());
    }
    EXPECT_TRUE(speller.Suggestions(u"qwertyuiop").empty());
    EXPECT_TRUE(speller.Suggestions(u"").empty());
    EXPECT_TRUE(speller.Suggestions(std::u16string(100000, u'a') + u"casx").empty());
}

TEST(GraphSpeller, UndoesTheDictionarysCommonMisspellingsBeforeOtherSlips)
{
    const GraphSpeller speller(Forms({u"exceção", u"excesso", u"por", u"isso", u"chave", u"ache", u"mas", u"mais"}, {},
                                     {{u"ss", u"ç"}, {u"orisso", u"or_isso"}, {u"^x", u"ch"}, {u"z$", u"s"}}));
    struct Case {
        std::u16string typed;
        std::u16string first;
    };
    const Case cases[] = {
        {u"excessão", u"exceção"},                             // before "excesso", one letter nearer
        {u"Excessão", u"Exceção"}, {u"porisso", u"por isso"},  // two words
        {u"xave", u"chave"},                                   // tied to the start
        {u"maz", u"mas"},                                      // tied to the end
    };
    for (const Case& c : cases) {
        const std::vector<std::u16string> got = speller.Suggestions(c.typed);
        ASSERT_FALSE(got.empty()) << Utf8ish(c.typed);
        EXPECT_EQ(got.front(), c.first) << Utf8ish(c.typed);
    }
    // "^x" does not reach inside a word: "axe" is two slips from "ache",
    // too far for a short word.
    const std::vector<std::u16string> inside = speller.Suggestions(u"axe");
    EXPECT_EQ(std::find(inside.begin(), inside.end(), u"ache"), inside.end());
}

}  // namespace
