#include "dictionary/AccentRestorer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dictionary/SpellingDictionary.h"

namespace dictionary {

namespace {

bool IsLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r';
}

// Neighbours count only within a sentence and a line.
bool EndsContext(char16_t c)
{
    return IsLineBreak(c) || c == u'.' || c == u'!' || c == u'?' || c == u';';
}

// Only spaces, quotes, dashes and brackets stand between `at` and the start
// of the text, a line or a sentence; or a quotation opens right before it.
bool StartsSentence(std::u16string_view text, std::size_t at)
{
    if (at > 0 && (text[at - 1] == u'"' || text[at - 1] == u'“' || text[at - 1] == u'«')) return true;
    while (at > 0) {
        const char16_t c = text[at - 1];
        if (EndsContext(c) || c == u':' || c == u'…') return true;
        if (IsWordLetter(c) || (c >= u'0' && c <= u'9') || c == u',') return false;
        --at;
    }
    return true;
}

// A word cut by a hyphen at the end of a line: its halves are not words.
bool HyphenatedAtLineEnd(std::u16string_view text, WordSpan word)
{
    if (word.end + 1 < text.size() && text[word.end] == u'-' && IsLineBreak(text[word.end + 1])) return true;
    std::size_t at = word.begin;
    if (at == 0 || !IsLineBreak(text[at - 1])) return false;
    while (at > 0 && IsLineBreak(text[at - 1])) --at;
    return at >= 2 && text[at - 1] == u'-' && IsWordLetter(text[at - 2]);
}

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

// The hyphen between a verb and such a pronoun: "-", or " - " as some
// text writes it; the pronoun's start, or none.
std::optional<std::size_t> PronounAfter(std::u16string_view text, std::size_t end)
{
    const std::u16string_view rest = text.substr(end);
    std::size_t at = 0;
    if (rest.starts_with(u"-")) at = 1;
    else if (rest.starts_with(u" - ")) at = 3;
    else return std::nullopt;
    if (!IsJoinedPronounAt(text, end + at)) return std::nullopt;
    return end + at;
}

// The word at `begin` is such a pronoun, after its verb's hyphen.
bool IsJoinedPronoun(std::u16string_view text, std::size_t begin)
{
    const bool afterHyphen =
        (begin >= 1 && text[begin - 1] == u'-') || (begin >= 3 && text.substr(begin - 3, 3) == u" - ");
    return afterHyphen && IsJoinedPronounAt(text, begin);
}

// The accented letters a plain letter may become. A Portuguese word carries
// at most one stress mark and one tilde.
struct Choices {
    std::u16string_view stress;
    std::u16string_view tilde;
    std::u16string_view cedilla;
};

Choices ChoicesFor(char16_t c)
{
    switch (c) {
    case u'a':
        return {u"áâà", u"ã", u""};
    case u'e':
        return {u"éê", u"", u""};
    case u'i':
        return {u"í", u"", u""};
    case u'o':
        return {u"óô", u"õ", u""};
    case u'u':
        return {u"ú", u"", u""};
    case u'c':
        return {u"", u"", u"ç"};
    default:
        return {};
    }
}

struct Change {
    std::size_t at;
    char16_t letter;
    int kind;  // 0 stress, 1 tilde, 2 cedilla
};

// Every form of `lower` with one or two letters accented, at most one stress
// mark and one tilde among them.
std::vector<std::u16string> AccentVariants(const std::u16string& lower)
{
    std::vector<Change> changes;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const Choices choices = ChoicesFor(lower[i]);
        for (char16_t c : choices.stress) changes.push_back({i, c, 0});
        for (char16_t c : choices.tilde) changes.push_back({i, c, 1});
        for (char16_t c : choices.cedilla) changes.push_back({i, c, 2});
    }
    std::vector<std::u16string> variants;
    for (std::size_t a = 0; a < changes.size(); ++a) {
        std::u16string one = lower;
        one[changes[a].at] = changes[a].letter;
        variants.push_back(one);
        for (std::size_t b = a + 1; b < changes.size(); ++b) {
            if (changes[b].at == changes[a].at) continue;
            if (changes[b].kind == changes[a].kind && changes[a].kind != 2) continue;
            std::u16string two = one;
            two[changes[b].at] = changes[b].letter;
            variants.push_back(std::move(two));
        }
    }
    return variants;
}

// The nearest word before or after `word` within its sentence.
struct Nearby {
    WordSpan span;
    bool found = false;
    // After the word, the text ends before a word or a sentence's end: the
    // next word is not typed yet.
    bool open = false;
};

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

// Lower case without accents; empty for no word.
std::u16string KeyOf(std::u16string_view text, const Nearby& nearby)
{
    return nearby.found ? Folded(text.substr(nearby.span.begin, nearby.span.end - nearby.span.begin))
                        : std::u16string();
}

std::u16string NeighbourKey(std::u16string_view text, WordSpan word, bool after)
{
    return KeyOf(text, NearbyWord(text, word, after));
}

template <std::size_t N>
bool Among(const std::array<std::u16string_view, N>& list, std::u16string_view key)
{
    return std::find(list.begin(), list.end(), key) != list.end();
}

// The word before `right` when only spaces stand between them; none across
// a comma or any other mark.
Nearby WordJustBefore(std::u16string_view text, WordSpan right)
{
    Nearby left = NearbyWord(text, right, false);
    if (left.found
        && !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(left.span.end),
                        text.begin() + static_cast<std::ptrdiff_t>(right.begin), [](char16_t c) { return c == u' '; }))
        left.found = false;
    return left;
}

// Where a verb's subject ends: the word before it, past the words that may
// stand between the two ("ele nao", "eles ainda se").
Nearby SubjectBefore(std::u16string_view text, WordSpan verb)
{
    static constexpr std::array<std::u16string_view, 15> kBetween = {
        u"nao", u"ainda", u"tambem", u"ja", u"so",     u"sempre", u"nunca", u"se",
        u"lhe", u"lhes",  u"me",     u"te", u"apenas", u"quase",  u"jamais"};
    Nearby left = WordJustBefore(text, verb);
    while (left.found && Among(kBetween, KeyOf(text, left))) left = WordJustBefore(text, left.span);
    return left;
}

// An hour in words and what only a time of day has after it: "oito da
// manha", "duas e meia", "dez em ponto" ("as duas horas" is as often a span).
bool HourInWordsAfter(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 11> kHours = {
        u"duas", u"tres", u"quatro", u"cinco", u"seis", u"sete", u"oito", u"nove", u"dez", u"onze", u"doze"};
    static constexpr std::array<std::u16string_view, 4> kPartsOfTheDay = {u"manha", u"tarde", u"noite", u"madrugada"};
    static constexpr std::array<std::u16string_view, 8> kMinutes = {u"meia",  u"quinze",   u"vinte",     u"trinta",
                                                                    u"cinco", u"quarenta", u"cinquenta", u"dez"};
    const Nearby hour = NearbyWord(text, word, true);
    if (!Among(kHours, KeyOf(text, hour))) return false;
    const Nearby link = NearbyWord(text, hour.span, true);
    const std::u16string linkKey = KeyOf(text, link);
    const std::u16string last = KeyOf(text, NearbyWord(text, link.span, true));
    return (linkKey == u"da" && Among(kPartsOfTheDay, last)) || (linkKey == u"e" && Among(kMinutes, last))
           || (linkKey == u"em" && last == u"ponto");
}

// A time of day right after `end`: " 8h", " 21h30", " 10:15", " 18 horas".
bool TimeOfDayAfter(std::u16string_view text, std::size_t end)
{
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : u'\0'; };
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    std::size_t i = end;
    if (at(i) != u' ') return false;
    while (at(i) == u' ') ++i;
    const std::size_t digits = i;
    int hour = 0;
    while (isDigit(at(i))) hour = hour * 10 + (text[i++] - u'0');
    // "as 24 horas" and "as 48h" are spans of time, not times of day.
    if (i == digits || i - digits > 2 || hour > 23) return false;
    if (at(i) == u':') return isDigit(at(i + 1)) && isDigit(at(i + 2)) && !isDigit(at(i + 3));
    while (at(i) == u' ') ++i;
    std::size_t word = i;
    while (IsWordLetter(at(word))) ++word;
    const std::u16string unit = Lowered(text.substr(i, word - i));
    return unit == u"h" || unit == u"hs" || unit == u"hora" || unit == u"horas";
}

bool AfterPlainPreposition(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 16> kPrepositions = {
        u"entre", u"apos", u"desde",  u"ate",     u"para", u"por", u"sobre", u"sob",
        u"com",   u"sem",  u"contra", u"perante", u"ante", u"de",  u"em",    u"e"};
    const std::u16string before = NeighbourKey(text, word, false);
    return Among(kPrepositions, before);
}

// "as vezes" as the locution "às vezes" (sometimes), which text written in a
// hurry often leaves plain. Not where it is a noun phrase: after a quantifier
// ("todas as vezes", "raras as vezes em que"), before "que" or "em que"
// ("as vezes que fui"), or in "fazer as vezes de" (stand in for).
bool SometimesLocution(std::u16string_view text, WordSpan word)
{
    const Nearby next = NearbyWord(text, word, true);
    if (KeyOf(text, next) != u"vezes") return false;
    static constexpr std::array<std::u16string_view, 25> kNotTheLocution = {
        u"todas", u"muitas", u"poucas", u"algumas", u"varias", u"tantas",  u"quantas", u"outras",  u"raras",
        u"faz",   u"fazem",  u"fazer",  u"fazendo", u"fazia",  u"faziam",  u"fez",     u"fizeram", u"fara",
        u"farao", u"faria",  u"fariam", u"faca",    u"facam",  u"fizesse", u"fizessem"};
    const std::u16string before = NeighbourKey(text, word, false);
    if (Among(kNotTheLocution, before)) return false;
    const Nearby after = NearbyWord(text, next.span, true);
    const std::u16string afterKey = KeyOf(text, after);
    if (afterKey == u"que") return false;
    return !(afterKey == u"em" && KeyOf(text, NearbyWord(text, after.span, true)) == u"que");
}

// "eles tem", "os alunos nao tem", "as empresas que tem": after a plural
// subject the verb is the plural "têm", "contêm", which text written in a
// hurry, and so the counts, often leave plain. The subject is a plural
// pronoun, or a plural determiner and up to three plural words; a relative
// "que" between looks through to its antecedent, and words that may stand
// between ("nao", "ainda", "se") are passed over. Not across a comma, not
// after a preposition ("para eles tem sido", "ha cinco anos tem"), and not
// after a span of time ("nos ultimos anos tem").
bool AfterPluralSubject(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 3> kPronouns = {u"eles", u"elas", u"voces"};
    // Those that also stand alone before "que" ("os que", "aqueles que").
    static constexpr std::array<std::u16string_view, 14> kDeterminersAlone = {
        u"os",     u"as",     u"aqueles", u"aquelas", u"todos",   u"todas",  u"muitos",
        u"muitas", u"poucos", u"poucas",  u"alguns",  u"algumas", u"varios", u"varias"};
    static constexpr std::array<std::u16string_view, 27> kDeterminers = {
        u"os",     u"as",     u"aqueles", u"aquelas", u"todos",  u"todas",  u"muitos", u"muitas", u"poucos",
        u"poucas", u"alguns", u"algumas", u"varios",  u"varias", u"estes",  u"estas",  u"esses",  u"essas",
        u"seus",   u"suas",   u"meus",    u"minhas",  u"nossos", u"nossas", u"outros", u"outras", u"ambos"};
    static constexpr std::array<std::u16string_view, 21> kPrepositions = {
        u"a",   u"para", u"de",  u"com", u"por", u"sem",   u"sobre", u"entre",   u"contra",  u"ante",    u"perante",
        u"ate", u"sob",  u"pra", u"em",  u"ha",  u"desde", u"apos",  u"durante", u"segundo", u"conforme"};
    static constexpr std::array<std::u16string_view, 22> kPrepositionsAfter = {
        u"a",   u"ao",  u"aos", u"de",  u"do",   u"da",   u"dos",   u"das",   u"em",   u"no",    u"na",
        u"nos", u"nas", u"com", u"por", u"pelo", u"pela", u"pelos", u"pelas", u"para", u"sobre", u"entre"};
    static constexpr std::array<std::u16string_view, 12> kSpansOfTime = {
        u"anos",    u"meses",   u"dias",    u"semanas",  u"horas",  u"vezes",
        u"minutos", u"decadas", u"seculos", u"segundos", u"noites", u"geracoes"};
    const auto notGoverned = [&](const Nearby& subject) {
        return !Among(kPrepositions, KeyOf(text, WordJustBefore(text, subject.span)));
    };

    Nearby left = SubjectBefore(text, word);
    if (!left.found) return false;
    std::u16string key = KeyOf(text, left);
    if (Among(kPronouns, key)) return notGoverned(left);
    // A relative clause agrees with its antecedent, whatever governs that
    // ("entre os que tem", "de seus colegas que tem"), when "que" is its
    // subject: the verb has its object after it, where an object's clause
    // has the verb's subject elsewhere ("as acoes que ainda detem nas").
    const bool relative = key == u"que";
    if (relative) {
        const Nearby after = NearbyWord(text, word, true);
        if (!after.found || !WordJustBefore(text, after.span).found || Among(kPrepositionsAfter, KeyOf(text, after)))
            return false;
        left = WordJustBefore(text, left.span);
        if (!left.found) return false;
        key = KeyOf(text, left);
        if (Among(kDeterminersAlone, key)) return true;
    }
    if (Among(kSpansOfTime, key)) return false;
    for (int plurals = 0; plurals < 3 && key.ends_with(u's') && !Among(kDeterminers, key); ++plurals) {
        left = WordJustBefore(text, left.span);
        if (!left.found) return false;
        key = KeyOf(text, left);
        if (Among(kDeterminers, key)) return relative || notGoverned(left);
    }
    return false;
}

// "la" standing alone is mostly the adverb "lá" typed plain: the pronoun
// "la" is joined to its verb ("vê-la"). Other languages' article comes before
// a noun ("de la Cruz", "la vie"), the adverb before a pause or a little word
// ("vou la e volto", "para la de", "foram mortas la."). False leaves the word
// to the counts ("que la vinha"); none waits for the word after it.
std::optional<bool> IsThereAdverb(std::u16string_view text, WordSpan word, bool typing)
{
    static constexpr std::array<std::u16string_view, 56> kAfterTheAdverb = {
        u"e",       u"ou",     u"mas",   u"para",    u"pra",   u"que",   u"se",    u"fora",   u"dentro", u"atras",
        u"embaixo", u"em",     u"no",    u"na",      u"nos",   u"nas",   u"num",   u"numa",   u"com",    u"por",
        u"pelo",    u"pela",   u"pelos", u"pelas",   u"ate",   u"de",    u"do",    u"da",     u"dos",    u"das",
        u"ao",      u"aos",    u"desde", u"durante", u"longe", u"perto", u"mesmo", u"tambem", u"ja",     u"nao",
        u"eu",      u"ele",    u"ela",   u"eles",    u"elas",  u"voce",  u"voces", u"onde",   u"quando", u"como",
        u"agora",   u"sempre", u"nunca", u"ainda",   u"so",    u"entao"};
    const Nearby after = NearbyWord(text, word, true);
    if (!after.found) {
        if (typing && after.open) return std::nullopt;
        return true;
    }
    const bool spacesOnly =
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(word.end),
                    text.begin() + static_cast<std::ptrdiff_t>(after.span.begin), [](char16_t c) { return c == u' '; });
    if (!spacesOnly) {
        // Between commas it may be an item of a list: "couro, la, peles" is "lã".
        std::size_t at = word.begin;
        while (at > 0 && text[at - 1] == u' ') --at;
        return !(at > 0 && text[at - 1] == u',' && text[word.end] == u',');
    }
    return Among(kAfterTheAdverb, KeyOf(text, after));
}

// Whether the stress mark of `word` (lower case) lies on the syllable before
// the last but one: "prática", "dúvida", never a verb of the present tense.
bool StressedThirdFromLast(std::u16string_view word)
{
    const std::size_t mark = word.find_first_of(u"áéíóúâêô");
    if (mark == std::u16string_view::npos) return false;
    const auto isVowel = [](char16_t c) {
        return std::u16string_view(u"aeiou").find(PlainLetter(c)) != std::u16string_view::npos;
    };
    int syllables = 0;
    for (std::size_t i = mark + 1; i < word.size(); ++i) {
        if (isVowel(word[i]) && !isVowel(word[i - 1])) ++syllables;
    }
    return syllables >= 2;
}

bool PlainIsWord(const FormGroup& group, std::u16string_view key)
{
    return group.plainKnown
           || std::any_of(group.forms.begin(), group.forms.end(), [key](const Form& form) { return form.word == key; });
}

// "ele pratica", "ela nao critica": after a singular subject pronoun the
// plain letters are the verb, not the noun that the counts prefer.
bool AfterSingularPronoun(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 5> kPronouns = {u"eu", u"ele", u"ela", u"voce", u"tu"};
    const Nearby subject = SubjectBefore(text, word);
    return subject.found && Among(kPronouns, KeyOf(text, subject));
}

// The third person plural of a verb's group ("têm" of "tem", "contêm" of
// "contem"); none for other words.
const Form* ThirdPersonPlural(const FormGroup& group, std::u16string_view key)
{
    if (!key.ends_with(u"em")) return nullptr;
    const auto plural = std::find_if(group.forms.begin(), group.forms.end(),
                                     [](const Form& form) { return form.word.ends_with(u"êm"); });
    return plural == group.forms.end() ? nullptr : &*plural;
}

// The accented form whose count leads every other accented form's by
// `margin` and the plain letters' by `plainMargin`, in natural log; none
// when no form leads so far.
const Form* Leader(const FormGroup& group, std::u16string_view key, std::uint64_t Form::*count, double plainCount,
                   double margin, double plainMargin)
{
    const Form* best = nullptr;
    double second = 0;
    for (const Form& form : group.forms) {
        if (form.word == key) continue;
        if (!best || form.*count > best->*count) {
            if (best) second = static_cast<double>(best->*count);
            best = &form;
        } else {
            second = std::max(second, static_cast<double>(form.*count));
        }
    }
    if (!best) return nullptr;
    const double lead = static_cast<double>(best->*count) + 0.5;
    if (std::log(lead / (second + 0.5)) < margin || std::log(lead / (plainCount + 0.5)) < plainMargin) return nullptr;
    return best;
}

constexpr std::size_t kRememberedUnknownWords = 20000;

}  // namespace

std::vector<WordSpan> FindWords(std::u16string_view text)
{
    std::vector<WordSpan> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsWordLetter(text[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && IsWordLetter(text[i])) ++i;
        words.push_back({begin, i});
    }
    return words;
}

namespace {

bool IsSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\u00A0' || IsLineBreak(c);
}

// The stretch between spaces around `at`: its start is looked for no further
// back than `from`.
WordSpan StretchAround(std::u16string_view text, std::size_t at, std::size_t from = 0)
{
    WordSpan stretch{at, at};
    while (stretch.begin > from && !IsSpace(text[stretch.begin - 1])) --stretch.begin;
    while (stretch.end < text.size() && !IsSpace(text[stretch.end])) ++stretch.end;
    return stretch;
}

bool IsAddress(std::u16string_view stretch)
{
    if (stretch.find(u"://") != std::u16string_view::npos) return true;
    const std::size_t www = stretch.find(u"www.");
    if (www != std::u16string_view::npos && (www == 0 || !IsWordLetter(stretch[www - 1]))) return true;
    // A mail address, already as its "@" is typed, or a handle ("@joao").
    return stretch.find(u'@') != std::u16string_view::npos;
}

// Walks the words of a text in order, telling those in addresses: each
// stretch between spaces is read once, however long.
class AddressStretches {
public:
    explicit AddressStretches(std::u16string_view text) : text_(text) {}

    bool Holds(WordSpan word)
    {
        if (word.begin >= stretch_.end) {
            stretch_ = StretchAround(text_, word.begin, stretch_.end);
            address_ = IsAddress(text_.substr(stretch_.begin, stretch_.end - stretch_.begin));
        }
        return address_;
    }

private:
    std::u16string_view text_;
    WordSpan stretch_;
    bool address_ = false;
};

}  // namespace

bool InAddress(std::u16string_view text, WordSpan word)
{
    const WordSpan stretch = StretchAround(text, word.begin);
    return IsAddress(text.substr(stretch.begin, stretch.end - stretch.begin));
}

std::vector<WordSpan> FindWordsOutsideAddresses(std::u16string_view text)
{
    std::vector<WordSpan> words = FindWords(text);
    AddressStretches addresses(text);
    words.erase(std::remove_if(words.begin(), words.end(), [&](WordSpan word) { return addresses.Holds(word); }),
                words.end());
    return words;
}

AccentRestorer::AccentRestorer(const AccentModel& model, SpellingDictionary* speller, RestoreTuning tuning)
    : model_(model)
    , speller_(speller)
    , tuning_(tuning)
{}

std::optional<std::u16string> AccentRestorer::RestoredWord(std::u16string_view text, WordSpan word) const
{
    if (InAddress(text, word)) return std::nullopt;
    return Restored(text, word, true);
}

std::optional<std::u16string> AccentRestorer::Restored(std::u16string_view text, WordSpan word, bool typing) const
{
    const std::u16string_view typed = text.substr(word.begin, word.end - word.begin);
    if (!IsPlainWord(typed) || HyphenatedAtLineEnd(text, word)) return std::nullopt;
    const LetterCase letterCase = CaseOf(typed);
    if (letterCase == LetterCase::Mixed) return std::nullopt;
    // A short word in capitals is mostly an abbreviation ("UE", "OBE").
    if (letterCase == LetterCase::Upper && typed.size() < 4) return std::nullopt;
    const std::u16string key = Lowered(typed);
    // A verb before a joined pronoun has lost its "r" or "z" and taken an
    // accent ("representa-la" for "representá-la"); the pronoun is kept.
    if (PronounAfter(text, word.end)) return BeforePronoun(typed, letterCase);
    // "as 10h" is the time: "às 10h". Not after a preposition that takes no
    // "a" ("entre as 17h e as 20h", "após as 12h", "até as 22h" as often).
    if (key == u"as" && (TimeOfDayAfter(text, word.end) || HourInWordsAfter(text, word))
        && !AfterPlainPreposition(text, word))
        return InCase(u"às", letterCase);
    if (key == u"as" && SometimesLocution(text, word)) return InCase(u"às", letterCase);
    if (IsJoinedPronoun(text, word.begin)) return std::nullopt;
    // A capital inside a sentence is mostly a name: "Luis" and "Luís" are
    // both names, "Paes" is not "Pães". Only how names were written counts.
    if (letterCase == LetterCase::Capital && typed.size() > 1 && !StartsSentence(text, word.begin))
        return AsName(typed);
    const FormGroup* group = model_.Group(key);
    std::optional<std::u16string> lower;
    if (!group) {
        if (model_.IsPlainWord(key)) return std::nullopt;
        lower = FromSpeller(typed);
    } else if (group->forms.size() > 1 || group->forms.front().word != key) {
        if (key == u"la") {
            const std::optional<bool> adverb = IsThereAdverb(text, word, typing);
            if (!adverb) return std::nullopt;
            if (*adverb) return InCase(u"lá", letterCase);
        }
        if (const Form* plural = ThirdPersonPlural(*group, key); plural && AfterPluralSubject(text, word))
            return InCase(plural->word, letterCase);
        const std::u16string_view accented = model_.ShortWords().AccentedOf(key);
        if (!accented.empty()) return FromShortWord(text, word, *group, key, accented, letterCase, typing);
        lower = FutureTense(*group, key);
        if (!lower) lower = FromGroup(*group, key, NeighbourKey(text, word, false), NeighbourKey(text, word, true));
        if (lower && StressedThirdFromLast(*lower) && PlainIsWord(*group, key) && AfterSingularPronoun(text, word))
            return std::nullopt;
    }
    if (!lower) return std::nullopt;
    return InCase(*lower, letterCase);
}

std::size_t AccentRestorer::Restore(std::u16string& text) const
{
    return Restore(text, 0, text.size());
}

std::size_t AccentRestorer::Restore(std::u16string& text, std::size_t from, std::size_t to) const
{
    std::size_t changed = 0;
    AddressStretches addresses(text);
    std::size_t i = from;
    while (i < to && i < text.size()) {
        if (!IsWordLetter(text[i]) || (i > 0 && IsWordLetter(text[i - 1]))) {
            ++i;
            continue;
        }
        WordSpan word{i, i};
        while (word.end < text.size() && IsWordLetter(text[word.end])) ++word.end;
        i = word.end;
        if (word.end > to) break;
        if (addresses.Holds(word)) continue;
        // Restoring keeps lengths, so the context read from `text` is the
        // typed one on the right and the restored one on the left.
        if (const std::optional<std::u16string> restored = Restored(text, word, false)) {
            std::copy(restored->begin(), restored->end(), text.begin() + static_cast<std::ptrdiff_t>(word.begin));
            ++changed;
        }
    }
    return changed;
}

std::optional<std::u16string> AccentRestorer::FromGroup(const FormGroup& group, std::u16string_view key,
                                                        std::u16string_view previousKey,
                                                        std::u16string_view nextKey) const
{
    const bool plainListed =
        std::any_of(group.forms.begin(), group.forms.end(), [key](const Form& form) { return form.word == key; });
    if (group.forms.size() == 1 && !group.plainKnown)
        return plainListed ? std::nullopt : std::optional(group.forms[0].word);
    // A plain word the counts lack (often a rare verb form: "acoes",
    // "comercio") competes as a form seen never.
    const Form unlisted{std::u16string(key)};
    const bool withUnlisted = !plainListed && group.plainKnown;
    // How common each form is, within its group: the corpus's counts, with
    // the general counts standing in for `countsWeight` corpus words.
    double countTotal = withUnlisted ? 0.5 : 0.0;
    double corpusTotal = 0.0;
    for (const Form& form : group.forms) {
        countTotal += static_cast<double>(form.count) + 0.5;
        corpusTotal += static_cast<double>(form.withLeft);
    }
    // Fixed room: no allocation per word. A group never has this many forms.
    constexpr std::size_t kMost = 8;
    std::array<const Form*, kMost> candidates{};
    std::size_t count = 0;
    for (const Form& form : group.forms) {
        if (count < kMost) candidates[count++] = &form;
    }
    if (withUnlisted && count < kMost) candidates[count++] = &unlisted;
    // The neighbours' counts are read further down: asked for now, they come
    // from memory together, and while the shares below are worked out.
    struct NeighbourIds {
        std::uint32_t exact = AccentModel::kUnseen;
        std::uint32_t ending = AccentModel::kUnseen;
    };
    const auto idsOf = [this](std::u16string_view neighbour) {
        if (neighbour.empty()) return NeighbourIds{};
        return NeighbourIds{
            model_.NeighbourId(neighbour),
            model_.NeighbourId(neighbour.substr(neighbour.size() - std::min<std::size_t>(neighbour.size(), 3)))};
    };
    const NeighbourIds before = idsOf(previousKey);
    const NeighbourIds after = idsOf(nextKey);
    for (std::size_t i = 0; i < count; ++i) {
        model_.PrefetchCounts(before.exact, before.ending, *candidates[i], true);
        model_.PrefetchCounts(after.exact, after.ending, *candidates[i], false);
    }
    std::array<double, kMost> share{};
    std::array<double, kMost> prior{};
    std::array<double, kMost> score{};
    for (std::size_t i = 0; i < count; ++i) {
        const Form& form = *candidates[i];
        share[i] = (static_cast<double>(form.count) + 0.5) / countTotal;
        prior[i] = (static_cast<double>(form.withLeft) + tuning_.countsWeight * share[i])
                   / (corpusTotal + tuning_.countsWeight);
        score[i] = std::log(prior[i]);
    }
    // Where the general counts and the corpus both put an accented form ahead
    // of the plain letters by the margin, or the general counts alone by
    // `slipsLead` ("da manha", 80 times rarer than "manhã" there), the
    // corpus's plain letters are mostly that form typed without its accents
    // ("no inicio"): their own neighbours say nothing of the plain word, and
    // are not read.
    const auto leadsFar = [this](double ahead, double behind) { return std::log(ahead / behind) >= tuning_.margin; };
    const auto corpusCount = [&](std::size_t i) { return static_cast<double>(candidates[i]->withLeft) + 0.5; };
    std::size_t typedPlain = kMost;
    for (std::size_t i = 0; i < count && typedPlain == kMost; ++i) {
        if (candidates[i]->word != key) continue;
        for (std::size_t j = 0; j < count; ++j) {
            if (j == i || !leadsFar(share[j], share[i])) continue;
            if (leadsFar(corpusCount(j), corpusCount(i)) || std::log(share[j] / share[i]) >= tuning_.slipsLead)
                typedPlain = i;
        }
    }
    // Each neighbour gives P(form | neighbour) / P(form): its own counts,
    // backing off to the counts of neighbours ending alike ("-ção", "-mente"),
    // and those to the prior.
    const auto addNeighbour = [&](std::u16string_view neighbour, NeighbourIds ids, bool left) {
        if (neighbour.empty()) return;
        std::array<double, kMost> exact{};
        std::array<double, kMost> alike{};
        double exactTotal = 0;
        double alikeTotal = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (i != typedPlain) exact[i] = static_cast<double>(model_.PairCount(ids.exact, *candidates[i], left));
            alike[i] = static_cast<double>(model_.EndingCount(ids.ending, *candidates[i], left));
            exactTotal += exact[i];
            alikeTotal += alike[i];
        }
        for (std::size_t i = 0; i < count; ++i) {
            const double backoff = (alike[i] + tuning_.endingWeight * prior[i]) / (alikeTotal + tuning_.endingWeight);
            const double given = (exact[i] + tuning_.priorWeight * backoff) / (exactTotal + tuning_.priorWeight);
            score[i] += std::log(given) - std::log(prior[i]);
        }
    };
    addNeighbour(previousKey, before, true);
    addNeighbour(nextKey, after, false);
    std::size_t best = kMost;
    double bestScore = -INFINITY;
    double secondScore = -INFINITY;
    for (std::size_t i = 0; i < count; ++i) {
        if (score[i] > bestScore) {
            secondScore = bestScore;
            bestScore = score[i];
            best = i;
        } else if (score[i] > secondScore) {
            secondScore = score[i];
        }
    }
    if (best == kMost || candidates[best]->word == key || bestScore - secondScore < tuning_.margin) return std::nullopt;
    // Changing a word typed right costs the user more than leaving one
    // unaccented: the plain form, itself a word, must be beaten further, lest
    // the neighbours' few counts overrule it. Not where the general counts
    // alone put the best form ahead of it by the margin: there the plain
    // letters are mostly that word typed without its accents ("policia").
    for (std::size_t i = 0; i < count; ++i) {
        if (candidates[i]->word != key) continue;
        const bool plainMostlyUnaccented = leadsFar(share[best], share[i]);
        const double lead = tuning_.margin + (plainMostlyUnaccented ? 0.0 : tuning_.keepPlain);
        if (bestScore - score[i] < lead) return std::nullopt;
    }
    return candidates[best]->word;
}

std::optional<std::u16string> AccentRestorer::FromShortWord(std::u16string_view text, WordSpan word,
                                                            const FormGroup& group, std::u16string_view key,
                                                            std::u16string_view accented, LetterCase letterCase,
                                                            bool typing) const
{
    const Nearby right = NearbyWord(text, word, true);
    // Mostly the word after decides: until it is typed, the word waits.
    if (typing && right.open) return std::nullopt;
    ShortWordContext context;
    context.right = KeyOf(text, right);
    if (right.found) {
        const Nearby right2 = NearbyWord(text, right.span, true);
        context.right2 = KeyOf(text, right2);
        context.right2Known = !(typing && right2.open);
    }
    for (Nearby left = NearbyWord(text, word, false); left.found && context.beforeCount < ShortWordContext::kReach;
         left = NearbyWord(text, left.span, false)) {
        std::u16string& key = context.before[context.beforeCount++];
        key = KeyOf(text, left);
        // A pronoun joined to a verb ("vê-la e o") is read as its masculine
        // twin: "la" alone is mostly "lá" typed plain ("lá é o").
        if (key.starts_with(u"la") && IsJoinedPronoun(text, left.span.begin)) key[1] = u'o';
    }
    const double score = model_.ShortWords().Score(key, context);
    std::optional<std::u16string> lower;
    if (score >= tuning_.shortWordSure) {
        lower = std::u16string(accented);
    } else {
        const std::u16string_view leftKey = context.beforeCount > 0 ? context.before[0] : std::u16string_view();
        lower = FromGroup(group, key, leftKey, context.right);
        // The counts may name the accented form where the model doubts it.
        if (lower == accented && score < tuning_.shortWordDoubt) lower.reset();
    }
    if (!lower) return std::nullopt;
    return InCase(*lower, letterCase);
}

std::optional<std::u16string> AccentRestorer::FutureTense(const FormGroup& group, std::u16string_view key) const
{
    // "sofrera" is "sofrerá" (will suffer) far more often than the literary
    // pluperfect it also spells; the general counts, ranks of a word list,
    // tell the two apart too little for the margins.
    if (key.size() < 5 || !key.ends_with(u"ra")) return std::nullopt;
    const std::u16string_view infinitive = key.substr(0, key.size() - 1);
    if (!infinitive.ends_with(u"ar") && !infinitive.ends_with(u"er") && !infinitive.ends_with(u"ir"))
        return std::nullopt;
    if (model_.Frequency(infinitive) == 0) return std::nullopt;
    std::u16string future(key);
    future.back() = u'á';
    const std::uint64_t futureCount = model_.Frequency(future);
    if (futureCount == 0 || futureCount < model_.Frequency(key)) return std::nullopt;
    // Only where those two are all the group holds ("mascara" is also
    // "máscara").
    const bool onlyThose = std::all_of(group.forms.begin(), group.forms.end(),
                                       [&](const Form& form) { return form.word == key || form.word == future; });
    if (!onlyThose) return std::nullopt;
    return future;
}

std::optional<std::u16string> AccentRestorer::BeforePronoun(std::u16string_view word, LetterCase letterCase) const
{
    std::u16string lower = Lowered(word);
    if (lower.size() < 2) return std::nullopt;
    char16_t accented = 0;
    switch (lower.back()) {
    case u'a':
        accented = u'á';
        break;
    case u'e':
        accented = u'ê';
        break;
    case u'o':
        accented = u'ô';
        break;
    default:
        return std::nullopt;  // "descobri-los" keeps its letters
    }
    // Only a verb's form: "amamo-lo" (of "amamos") keeps them too.
    const auto known = [this](const std::u16string& form) {
        return model_.Frequency(form) > 0 || (speller_ && speller_->Knows(form));
    };
    if (!known(lower + u'r') && !known(lower + u'z')) return std::nullopt;
    lower.back() = accented;
    return InCase(lower, letterCase);
}

std::optional<std::u16string> AccentRestorer::AsName(std::u16string_view word) const
{
    const std::u16string key = Lowered(word);
    const FormGroup* group = model_.Group(key);
    if (!group) return NameFromSpeller(word);
    // A name the dictionary knows as written ("Roma", "Paes") stays.
    if (speller_ && speller_->Knows(word) && !speller_->Knows(key)) return std::nullopt;
    std::uint64_t names = group->plainAsName;
    for (const Form& form : group->forms) names += form.asName;
    const bool enoughNames = names >= tuning_.enoughNames;
    // A short one not written as a name is mostly a syllable of a name from
    // another script ("Kim Ha Na", "So Ji Sub"), which the counts of small
    // words ("há", "só") say nothing of.
    if (!enoughNames && word.size() <= 2) return std::nullopt;
    // A word with one accented form and no plain twin ("Provincia", "Justica")
    // is that word, capitalised, unless its plain letters were written as a
    // name.
    const bool single = group->forms.size() == 1 && group->forms.front().word != key && !group->plainKnown;
    if (single && group->plainAsName == 0) return InCase(group->forms.front().word, LetterCase::Capital);
    // Otherwise how the corpus wrote each form as a name decides, when it
    // did so often enough; failing that, how common each form is: the
    // written name "José" far outnumbers "Jose".
    const Form* leader = nullptr;
    if (enoughNames) {
        const double plain = static_cast<double>(group->plainAsName);
        leader = Leader(*group, key, &Form::asName, plain, tuning_.margin, tuning_.margin);
    } else {
        const auto found = std::find_if(group->forms.begin(), group->forms.end(),
                                        [&key](const Form& form) { return form.word == key; });
        const double plain = found == group->forms.end() ? 0.0 : static_cast<double>(found->count);
        // The plain form must be beaten as far as a plain word is elsewhere.
        leader = Leader(*group, key, &Form::count, plain, tuning_.margin, tuning_.margin + tuning_.keepPlain);
    }
    if (!leader) return std::nullopt;
    return InCase(leader->word, LetterCase::Capital);
}

std::optional<std::u16string> AccentRestorer::NameFromSpeller(std::u16string_view word) const
{
    if (!speller_) return std::nullopt;
    const std::u16string typed(word);
    if (const auto known = unknownNames_.find(typed); known != unknownNames_.end()) return known->second;
    // Only a tilde or a cedilla: no name is spelt "Sebastiao" or "Vilarica",
    // where a stress mark is often the name's own choice ("Milton", "Silvio").
    std::optional<std::u16string> found;
    if (!speller_->Knows(word) && !speller_->Knows(Lowered(word))) {
        for (const std::u16string& variant : AccentVariants(Lowered(word))) {
            const std::u16string name = InCase(variant, LetterCase::Capital);
            if (!speller_->Knows(name)) continue;
            const bool nasalOrCedilla = variant.find_first_of(u"ãõç") != std::u16string::npos;
            if (found || !nasalOrCedilla) {
                found.reset();
                break;
            }
            found = name;
        }
    }
    if (unknownNames_.size() >= kRememberedUnknownWords) unknownNames_.clear();
    unknownNames_.emplace(typed, found);
    return found;
}

std::optional<std::u16string> AccentRestorer::FromSpeller(std::u16string_view word) const
{
    if (!speller_) return std::nullopt;
    const std::u16string typed(word);
    if (const auto known = unknownWords_.find(typed); known != unknownWords_.end()) return known->second;
    std::optional<std::u16string> found;
    if (!speller_->Knows(word)) {
        std::size_t matches = 0;
        for (const std::u16string& variant : AccentVariants(Lowered(word))) {
            // Names ("Luis", "Claudia") are spelt either way: a capital
            // word is restored only into a word known in small letters.
            if (!speller_->Knows(variant)) continue;
            if (++matches > 1) break;
            found = variant;
        }
        if (matches != 1) found.reset();
    }
    if (unknownWords_.size() >= kRememberedUnknownWords) unknownWords_.clear();
    unknownWords_.emplace(typed, found);
    return found;
}

}  // namespace dictionary
