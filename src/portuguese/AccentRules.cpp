#include "portuguese/AccentRules.h"

#include <algorithm>
#include <bit>
#include <cstdint>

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

static_assert(kRuleCount <= 64, "a rule set is one 64-bit mask");
using RuleSet = std::uint64_t;

// Rules by the first and by the second character of their pattern (every
// pattern is ASCII and at least two long): a position can start a match only
// of the rules in both sets.
struct RuleIndex {
    std::array<RuleSet, 128> byFirst{};
    std::array<RuleSet, 128> bySecond{};

    RuleIndex()
    {
        for (std::size_t r = 0; r < kRuleCount; ++r) {
            byFirst[kRules[r].pattern[0]] |= RuleSet{1} << r;
            bySecond[kRules[r].pattern[1]] |= RuleSet{1} << r;
        }
    }
};

// The rules whose pattern occurs in `text`. Patterns are ASCII and every
// replacement differs from its pattern only in non-ASCII letters, so a rule
// that does not occur before composing cannot come to occur by it: composing
// needs only these rules, in their order, to give the same text.
RuleSet OccurringRules(std::u16string_view text)
{
    static const RuleIndex index;
    RuleSet found = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const char16_t a = text[i];
        const char16_t b = text[i + 1];
        if ((a | b) >= 128) continue;
        for (RuleSet candidates = index.byFirst[a] & index.bySecond[b] & ~found; candidates != 0;
             candidates &= candidates - 1) {
            const int r = std::countr_zero(candidates);
            if (text.substr(i, kRules[r].pattern.size()) == kRules[r].pattern) found |= RuleSet{1} << r;
        }
    }
    return found;
}

bool ApplyRules(std::u16string& text, RuleSet rules)
{
    bool changed = false;
    for (; rules != 0; rules &= rules - 1) {
        const Rule& rule = kRules[static_cast<std::size_t>(std::countr_zero(rules))];
        changed |= text::ReplaceAll(text, rule.pattern, rule.replacement);
    }
    return changed;
}

bool ComposeLine(std::u16string& line, bool untilStable)
{
    const RuleSet rules = OccurringRules(line);
    if (rules == 0) return false;
    bool changed = false;
    while (ApplyRules(line, rules)) {
        changed = true;
        if (!untilStable) break;
    }
    return changed;
}

// No pattern holds a line break, so each line composes apart; a long text
// then costs a few passes over each line instead of one pass per rule over
// all of it.
bool ComposeByLine(std::u16string& text, bool untilStable)
{
    if (text.find(u'\n') == std::u16string::npos) return ComposeLine(text, untilStable);
    std::u16string out;
    std::u16string line;
    bool changed = false;
    const std::u16string_view all(text);
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find(u'\n', start), all.size());
        const std::u16string_view piece = all.substr(start, end - start);
        if (!changed && OccurringRules(piece) == 0) {
            start = end + 1;
            continue;  // nothing copied yet: `text` itself is the result so far
        }
        if (!changed) out.assign(all.substr(0, start));
        line.assign(piece);
        changed |= ComposeLine(line, untilStable);
        out += line;
        if (end < all.size()) out += u'\n';
        start = end + 1;
    }
    if (changed) text.swap(out);
    return changed;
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
    return ComposeByLine(text, false);
}

bool ComposeUntilStable(std::u16string& text)
{
    return ComposeByLine(text, true);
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
