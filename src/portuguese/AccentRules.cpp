#include "portuguese/AccentRules.h"

#include <algorithm>

#include "util/Text.h"

namespace portuguese {

namespace {

// Replacements hold precomposed letters only, never a base letter with a
// combining mark.
constexpr std::array<Rule, kRuleCount> kRules = {{
    {u"cao", u"ção"},
    {u"coes", u"ções"},
    {u"co~es", u"ções"},
    {u"oes", u"ões"},
    {u"o~es", u"ões"},
    {u"sao", u"são"},
    {u"'a", u"à"},
    {u"a'", u"á"},
    {u"a^", u"â"},
    {u"a~", u"ã"},
    {u" eh ", u" é "},
    {u"e'", u"é"},
    {u"e^", u"ê"},
    {u"i'", u"í"},
    {u"o'", u"ó"},
    {u"o^", u"ô"},
    {u"o~", u"õ"},
    {u"u'", u"ú"},
    {u"u\"", u"ü"},
    {u"c,", u"ç"},
    {u"'A", u"À"},
    {u"A'", u"Á"},
    {u"A^", u"Â"},
    {u"A~", u"Ã"},
    {u"Eh ", u"É "},
    {u"E'", u"É"},
    {u"E^", u"Ê"},
    {u"I'", u"Í"},
    {u"O'", u"Ó"},
    {u"O^", u"Ô"},
    {u"O~", u"Õ"},
    {u"U'", u"Ú"},
    {u"U\"", u"Ü"},
    {u"C,", u"Ç"},
    {u"apos", u"após"},
    {u"Apos", u"Após"},
    {u"lingua", u"língua"},
    {u"pronuncia", u"pronúncia"},
    {u"nao", u"não"},
    {u"Nao", u"Não"},
    {u"portugues", u"português"},
    {u"ingles", u"inglês"},
    {u"silaba", u"sílaba"},
    {u"simbolo", u"símbolo"},
    {u"proxim", u"próxim"},
    {u"facil", u"fácil"},
    {u"particula", u"partícula"},
    {u"diferenca", u"diferença"},
    {u"otimo", u"ótimo"},
    {u"identic", u"idêntic"},
    {u"plastic", u"plástic"},
    {u"voce", u"você"},
    {u"duvida", u"dúvida"},
    {u"numero", u"número"},
    {u"taxi", u"táxi"},
    {u"dificil", u"difícil"},
    {u"audio", u"áudio"},
    {u"video", u"vídeo"},
    {u"terca", u"terça"},
    {u"sabado", u"sábado"},
}};

// Replaces every occurrence of `rule` left to right; false when a match falls
// into a guarded edge, leaving `text` half done.
bool ReplaceAwayFromEdges(std::u16string& text, const Rule& rule, EdgeGuard guard, bool& changed)
{
    std::size_t at = text.find(rule.pattern);
    if (at == std::u16string::npos) return true;
    std::u16string out;
    out.reserve(text.size());
    std::size_t from = 0;
    while (at != std::u16string::npos) {
        const std::size_t end = at + rule.pattern.size();
        if (at < guard.left || end + guard.right > text.size()) return false;
        out.append(text, from, at - from);
        out.append(rule.replacement);
        from = end;
        at = text.find(rule.pattern, from);
    }
    out.append(text, from, std::u16string::npos);
    text.swap(out);
    changed = true;
    return true;
}

}  // namespace

const std::array<Rule, kRuleCount>& Rules()
{
    return kRules;
}

std::size_t LongestPattern()
{
    static const std::size_t longest = std::max_element(kRules.begin(), kRules.end(), [](const Rule& a, const Rule& b) {
                                           return a.pattern.size() < b.pattern.size();
                                       })->pattern.size();
    return longest;
}

bool ComposeOnce(std::u16string& text)
{
    bool changed = false;
    for (const Rule& rule : kRules) changed |= text::ReplaceAll(text, rule.pattern, rule.replacement);
    return changed;
}

bool ComposeUntilStable(std::u16string& text)
{
    // Every replacement trades ASCII for an accented letter that no pattern
    // holds, so this ends.
    bool changed = false;
    while (ComposeOnce(text)) changed = true;
    return changed;
}

bool ComposeUntilStableAwayFromEdges(std::u16string& text, EdgeGuard guard, bool& changed)
{
    changed = false;
    for (bool again = true; again;) {
        again = false;
        for (const Rule& rule : kRules) {
            bool replaced = false;
            if (!ReplaceAwayFromEdges(text, rule, guard, replaced)) return false;
            again |= replaced;
        }
        changed |= again;
    }
    return true;
}

}  // namespace portuguese
