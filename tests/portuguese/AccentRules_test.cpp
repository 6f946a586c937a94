#include "portuguese/AccentRules.h"

#include <gtest/gtest.h>

#include <random>

#include "util/Text.h"

namespace {

std::u16string Once(std::u16string text)
{
    portuguese::ComposeOnce(text);
    return text;
}

std::u16string Stable(std::u16string text)
{
    portuguese::ComposeUntilStable(text);
    return text;
}

TEST(AccentRules, ReplacementsArePrecomposedAndPatternsArePlainAsciiOnOneLine)
{
    ASSERT_EQ(portuguese::Rules().size(), 60u);
    EXPECT_EQ(portuguese::LongestPattern(), 9u);
    for (const portuguese::Rule& rule : portuguese::Rules()) {
        for (char16_t c : rule.pattern) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "pattern " << int(c);
        for (char16_t c : rule.replacement) {
            EXPECT_FALSE(c >= 0x0300 && c <= 0x036F) << "a combining mark in a replacement";
            EXPECT_NE(c, u'\r');
            EXPECT_NE(c, u'\n');
        }
    }
}

TEST(AccentRules, OnePassFollowsTheOrderOfTheTable)
{
    const struct {
        std::u16string typed;
        std::u16string composed;
    } cases[] = {
        {u"informacao informacoes", u"informação informações"},
        {u"presentacao presentacoes", u"presentação presentações"},
        {u"co~es coes o~es oes", u"ções ções ões ões"},
        {u"sao paulo Sao", u"são paulo Sao"},
        {u"c,a~o", u"ção"},
        {u"C,A~O CO~ES", u"ÇÃO CÕES"},
        {u"o~ O~", u"õ Õ"},
        {u"'a'", u"à'"},
        {u"u\" U\"", u"ü Ü"},
        {u"' ~ ^ , \"", u"' ~ ^ , \""},
        {u"ele eh bom", u"ele é bom"},
        {u"eh x\n eh\n eh. eh", u"eh x\n eh\n eh. eh"},
        {u"Eh bom", u"É bom"},
        {u"NAO Voce Nao nao", u"NAO Voce Não não"},
        {u"aposta Apos numeros proximas", u"apósta Após números próximas"},
        {u"lingua pronuncia portugues ingles silaba simbolo facil particula",
         u"língua pronúncia português inglês sílaba símbolo fácil partícula"},
        {u"diferenca otimo identico plastico voce duvida taxi dificil audio video terca sabado",
         u"diferença ótimo idêntico plástico você dúvida táxi difícil áudio vídeo terça sábado"},
        {u"e' e^ i' o' o^ u' A' A^ A~ E' E^ I' O' O^ U' 'A a^", u"é ê í ó ô ú Á Â Ã É Ê Í Ó Ô Ú À â"},
        {u"texto sem nada", u"texto sem nada"},
    };
    for (const auto& c : cases) EXPECT_EQ(Once(c.typed), c.composed);
}

TEST(AccentRules, AnEhSharingItsSpaceNeedsASecondPass)
{
    EXPECT_EQ(Once(u"ele eh eh bom"), u"ele é eh bom");
    EXPECT_EQ(Once(Once(u"ele eh eh bom")), u"ele é é bom");
    EXPECT_EQ(Stable(u"ele eh eh bom"), u"ele é é bom");
    std::u16string unchanged = u"ele é é bom";
    EXPECT_FALSE(portuguese::ComposeUntilStable(unchanged));
}

TEST(AccentRules, GuardedCompositionGivesUpOnlyWhenAMatchReachesAGuardedEdge)
{
    std::u16string text = u"xx nao xx";
    bool changed = false;
    EXPECT_TRUE(portuguese::ComposeUntilStableAwayFromEdges(text, {3, 3}, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(text, u"xx não xx");

    for (portuguese::EdgeGuard guard : {portuguese::EdgeGuard{4, 0}, portuguese::EdgeGuard{0, 4}}) {
        text = u"xx nao xx";
        EXPECT_FALSE(portuguese::ComposeUntilStableAwayFromEdges(text, guard, changed));
    }
    text = u"nothing";
    EXPECT_TRUE(portuguese::ComposeUntilStableAwayFromEdges(text, {7, 7}, changed));
    EXPECT_FALSE(changed);
}

// The rules as the table states them: each in turn over the whole text.
bool ReferencePass(std::u16string& text)
{
    bool changed = false;
    for (const portuguese::Rule& rule : portuguese::Rules())
        changed |= text::ReplaceAll(text, rule.pattern, rule.replacement);
    return changed;
}

TEST(AccentRules, ComposingGivesWhatTheRulesInTurnOverTheWholeTextGive)
{
    // Pieces of patterns and what surrounds them, so that matches touch,
    // overlap and run into line breaks.
    const std::u16string_view pieces[] = {u"c",      u"a",      u"o",    u"e",    u"s",  u"'",    u"~",   u"^",
                                          u",",      u"\"",     u" ",    u"h",    u"E",  u"A",    u"O",   u"nao",
                                          u"cao",    u"co~es",  u"eh ",  u" eh",  u"\n", u"\r\n", u"ção", u"í",
                                          u"lingua", u"proxim", u"taxi", u"apos", u"u",  u"i",    u"x"};
    std::mt19937 random(60);
    for (int round = 0; round < 3000; ++round) {
        std::u16string typed;
        const int length = static_cast<int>(random() % (round % 100 == 0 ? 3000 : 40));
        for (int i = 0; i < length; ++i) typed += pieces[random() % std::size(pieces)];

        std::u16string expectedOnce = typed;
        const bool changedOnce = ReferencePass(expectedOnce);
        std::u16string once = typed;
        EXPECT_EQ(portuguese::ComposeOnce(once), changedOnce);
        ASSERT_EQ(once, expectedOnce) << "typed: " << std::string(typed.begin(), typed.end());

        std::u16string expectedStable = typed;
        bool changedStable = false;
        while (ReferencePass(expectedStable)) changedStable = true;
        std::u16string stable = typed;
        EXPECT_EQ(portuguese::ComposeUntilStable(stable), changedStable);
        ASSERT_EQ(stable, expectedStable);
    }
}

}  // namespace
