#include "dictionary/NearbyWords.h"

#include "dictionary/AccentLetters.h"

namespace dictionary {

namespace {

// "lo", "la", "los" or "las" at `at`, ending there: the pronoun a verb
// takes after a hyphen ("fazê-lo").
bool IsJoinedPronounAt(std::u16string_view text, std::size_t at)
{
    const auto letter = [&](std::size_t i) { return i < text.size() ? LowerLetter(text[i]) : u'\0'; };
    if (letter(at) != u'l' || (letter(at + 1) != u'o' && letter(at + 1) != u'a')) return false;
    std::size_t end = at + 2;
    if (letter(end) == u's') ++end;
    return end == text.size() || !IsWordLetter(text[end]);
}

}  // namespace

bool IsLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r';
}

bool EndsContext(char16_t c)
{
    return IsLineBreak(c) || c == u'.' || c == u'!' || c == u'?' || c == u';';
}

bool StartsSentence(std::u16string_view text, std::size_t at)
{
    if (at > 0 && (text[at - 1] == u'"' || text[at - 1] == u'“' || text[at - 1] == u'«')) return true;
    while (at > 0) {
        const char16_t c = text[at - 1];
        if (EndsContext(c) || c == u':' || c == u'…') return true;
        if (IsWordLetter(c) || IsDigit(c) || c == u',') return false;
        --at;
    }
    return true;
}

bool HyphenatedAtLineEnd(std::u16string_view text, WordSpan word)
{
    if (word.end + 1 < text.size() && text[word.end] == u'-' && IsLineBreak(text[word.end + 1])) return true;
    std::size_t at = word.begin;
    if (at == 0 || !IsLineBreak(text[at - 1])) return false;
    while (at > 0 && IsLineBreak(text[at - 1])) --at;
    return at >= 2 && text[at - 1] == u'-' && IsWordLetter(text[at - 2]);
}

char16_t BeforeSpaces(std::u16string_view text, WordSpan word)
{
    std::size_t at = word.begin;
    while (at > 0 && text[at - 1] == u' ') --at;
    return at > 0 ? text[at - 1] : u'\0';
}

char16_t AfterSpaces(std::u16string_view text, WordSpan word)
{
    std::size_t at = word.end;
    while (at < text.size() && text[at] == u' ') ++at;
    return at < text.size() ? text[at] : u'\0';
}

std::size_t HyphenAfter(std::u16string_view text, std::size_t end)
{
    const std::u16string_view rest = text.substr(end);
    if (rest.starts_with(u"-")) return 1;
    if (rest.starts_with(u" - ")) return 3;
    return 0;
}

std::optional<std::size_t> PronounAfter(std::u16string_view text, std::size_t end)
{
    const std::size_t hyphen = HyphenAfter(text, end);
    if (hyphen == 0 || !IsJoinedPronounAt(text, end + hyphen)) return std::nullopt;
    return end + hyphen;
}

bool CliticAfter(std::u16string_view text, std::size_t end)
{
    static constexpr std::array<std::u16string_view, 7> kClitics = {u"se",   u"me",  u"te", u"lhe",
                                                                    u"lhes", u"nos", u"vos"};
    // "o" and "a" after " - " are as often a dash and an article.
    static constexpr std::array<std::u16string_view, 4> kObjects = {u"o", u"a", u"os", u"as"};
    const std::size_t hyphen = HyphenAfter(text, end);
    if (hyphen == 0) return false;
    const std::u16string_view rest = text.substr(end + hyphen);
    std::size_t letters = 0;
    while (letters < rest.size() && IsWordLetter(rest[letters])) ++letters;
    const std::u16string clitic = Lowered(rest.substr(0, letters));
    return Among(kClitics, clitic) || (hyphen == 1 && Among(kObjects, clitic));
}

bool HyphenBefore(std::u16string_view text, std::size_t begin)
{
    return begin > 0 && text[begin - 1] == u'-';
}

bool IsWrittenE(std::u16string_view text, WordSpan span)
{
    return span.end == span.begin + 1 && (text[span.begin] == u'é' || text[span.begin] == u'É');
}

bool IsJoinedPronoun(std::u16string_view text, std::size_t begin)
{
    const bool afterHyphen = HyphenBefore(text, begin) || (begin >= 3 && text.substr(begin - 3, 3) == u" - ");
    return afterHyphen && IsJoinedPronounAt(text, begin);
}

Nearby NearbyWord(std::u16string_view text, WordSpan word, bool after)
{
    Nearby nearby;
    if (after) {
        std::size_t at = word.end;
        while (at < text.size() && !IsWordLetter(text[at]) && !EndsContext(text[at])) ++at;
        std::size_t end = at;
        while (end < text.size() && IsWordLetter(text[end])) ++end;
        nearby.span = {at, end};
        nearby.open = at == text.size();
    } else {
        std::size_t at = word.begin;
        while (at > 0 && !IsWordLetter(text[at - 1]) && !EndsContext(text[at - 1])) --at;
        std::size_t begin = at;
        while (begin > 0 && IsWordLetter(text[begin - 1])) --begin;
        nearby.span = {begin, at};
    }
    nearby.found = nearby.span.end > nearby.span.begin;
    return nearby;
}

LetterCase CaseAt(std::u16string_view text, WordSpan span)
{
    return CaseOf(text.substr(span.begin, span.end - span.begin));
}

bool IsLowerCase(std::u16string_view text, WordSpan span)
{
    return CaseAt(text, span) == LetterCase::Lower;
}

std::u16string KeyOf(std::u16string_view text, const Nearby& nearby)
{
    return nearby.found ? Folded(text.substr(nearby.span.begin, nearby.span.end - nearby.span.begin))
                        : std::u16string();
}

std::u16string NeighbourKey(std::u16string_view text, WordSpan word, bool after)
{
    return KeyOf(text, NearbyWord(text, word, after));
}

Nearby WordJustBefore(std::u16string_view text, WordSpan right)
{
    Nearby left = NearbyWord(text, right, false);
    if (left.found
        && !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(left.span.end),
                        text.begin() + static_cast<std::ptrdiff_t>(right.begin), [](char16_t c) { return c == u' '; }))
        left.found = false;
    return left;
}

Nearby WordJustAfter(std::u16string_view text, WordSpan left)
{
    Nearby right = NearbyWord(text, left, true);
    if (right.found
        && !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(left.end),
                        text.begin() + static_cast<std::ptrdiff_t>(right.span.begin),
                        [](char16_t c) { return c == u' '; }))
        right.found = false;
    return right;
}

Nearby SubjectBefore(std::u16string_view text, WordSpan verb)
{
    static constexpr std::array<std::u16string_view, 15> kBetween = {
        u"nao", u"ainda", u"tambem", u"ja", u"so",     u"sempre", u"nunca", u"se",
        u"lhe", u"lhes",  u"me",     u"te", u"apenas", u"quase",  u"jamais"};
    Nearby left = WordJustBefore(text, verb);
    while (left.found && Among(kBetween, KeyOf(text, left))) left = WordJustBefore(text, left.span);
    return left;
}

}  // namespace dictionary
