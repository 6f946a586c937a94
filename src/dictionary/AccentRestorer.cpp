#include "dictionary/AccentRestorer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dictionary/ContextRules.h"
#include "dictionary/NearbyWords.h"
#include "dictionary/SpellingDictionary.h"

namespace dictionary {

using namespace std::string_view_literals;

namespace {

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

bool PlainListed(const FormGroup& group, std::u16string_view key)
{
    return std::any_of(group.forms.begin(), group.forms.end(), [key](const Form& form) { return form.word == key; });
}

bool PlainIsWord(const FormGroup& group, std::u16string_view key)
{
    return group.plainKnown || PlainListed(group, key);
}

// "pasteis", "alugueis": plain letters in "-eis" whose twin ends in "-éis"
// are a verb's second person plural, which today's text hardly writes: they
// are mostly that plural typed plain, once the counts put it ahead at all
// ("reis", far commoner than "réis", stays).
const Form* PluralInEis(const FormGroup& group, std::u16string_view key)
{
    if (!key.ends_with(u"eis")) return nullptr;
    const Form* plain = nullptr;
    const Form* twin = nullptr;
    for (const Form& form : group.forms) {
        if (form.word == key) plain = &form;
        else if (form.word.ends_with(u"éis")) twin = &form;
    }
    return twin && (!plain || plain->count < twin->count) ? twin : nullptr;
}

// The third person of a verb's group in "-em", by its ending: "-êm" for the
// plural ("têm" of "tem", "contêm" of "contem"), "-ém" for the singular
// ("contém"); none for other words.
const Form* ThirdPerson(const FormGroup& group, std::u16string_view key, std::u16string_view ending)
{
    if (!key.ends_with(u"em")) return nullptr;
    const auto form = std::find_if(group.forms.begin(), group.forms.end(),
                                   [ending](const Form& candidate) { return candidate.word.ends_with(ending); });
    return form == group.forms.end() ? nullptr : &*form;
}

// The form stressed on its third syllable from the end whose plain letters
// are a word too, mostly a verb's: "especifica" and "específica".
const Form* ProparoxytoneTwin(const FormGroup& group, std::u16string_view key)
{
    if (!PlainIsWord(group, key)) return nullptr;
    const auto form = std::find_if(group.forms.begin(), group.forms.end(), [key](const Form& candidate) {
        return candidate.word != key && StressedThirdFromLast(candidate.word);
    });
    return form == group.forms.end() ? nullptr : &*form;
}

// The commonest form stressed on a syllable before the last whose plain
// letters are a word too: "pronúncia" of "pronuncia", "contínua" of
// "continua"; not "casá" of "casa", a verb's before its joined pronoun, nor
// a slip the corpus seldom makes ("éspera" of "espera").
const Form* TwinStressedBeforeLast(const FormGroup& group, std::u16string_view key)
{
    if (!PlainIsWord(group, key)) return nullptr;
    const Form* best = nullptr;
    std::uint64_t plainCount = 0;
    for (const Form& form : group.forms) {
        if (form.word == key) plainCount = form.count;
        const std::size_t mark = form.word.find_first_of(u"áéíóúâêô");
        if (form.word == key || mark == std::u16string::npos
            || form.word.find_first_of(u"aeiou", mark + 1) == std::u16string::npos)
            continue;
        if (!best || form.count > best->count) best = &form;
    }
    return best && best->count * 32 >= plainCount ? best : nullptr;
}

// "muito incomoda", "tao pratica": after a word of degree, the adjective; the
// verb has it after itself ("ele pratica muito"). Not after "bem" and
// "pouco", which a verb may follow ("bem sabia que").
const Form* AdjectiveAfterDegree(std::u16string_view text, WordSpan word, const FormGroup& group,
                                 std::u16string_view key)
{
    static constexpr std::array<std::u16string_view, 5> kDegrees = {u"tao", u"muito", u"bastante", u"super",
                                                                    u"extremamente"};
    // No such pair is shorter than "opera": the commonest words pass at once.
    const Form* adjective = key.size() >= 5 ? ProparoxytoneTwin(group, key) : nullptr;
    if (!adjective) return nullptr;
    const Nearby degree = WordJustBefore(text, word);
    if (!degree.found || !IsLowerCase(text, degree.span) || !Among(kDegrees, KeyOf(text, degree))) return nullptr;
    return adjective;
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

constexpr std::array<std::u16string_view, 1> kUpTo = {u"ate"};
constexpr std::array<std::u16string_view, 6> kPronounsAfterA = {u"mim", u"ti", u"si", u"ele", u"ela", u"voce"};

bool TouchesDigit(std::u16string_view text, WordSpan word)
{
    return (word.begin > 0 && IsDigit(text[word.begin - 1])) || (word.end < text.size() && IsDigit(text[word.end]));
}

// "2000 e 2001", "de 10 a 20": a conjunction or a preposition between numbers.
bool BetweenNumbers(std::u16string_view text, WordSpan word)
{
    return IsDigit(BeforeSpaces(text, word)) && IsDigit(AfterSpaces(text, word));
}

// "700 ha", "kg/ha": hectares, not "há"; "ca. 300 a.C.": circa, not "cá". A
// year before it is a date's ("em 1988 ha relatos"), and a span of time after
// it is the verb's ("de 69 ha duas semanas"). While typing, "ca." is "cá."
// at once: a sentence ends there far more often than a date follows.
bool UnitOrCircaBesideNumber(std::u16string_view text, WordSpan word, std::u16string_view key)
{
    if (key == u"ca"sv) {
        if (word.end >= text.size() || text[word.end] != u'.') return false;
        const std::size_t next = text.find_first_not_of(u' ', word.end + 1);
        return next != std::u16string_view::npos && IsDigit(text[next]);
    }
    if (key != u"ha"sv) return false;
    const char16_t before = BeforeSpaces(text, word);
    if (before == u'/') return true;
    if (!IsDigit(before)) return false;
    const std::size_t end = text.find_last_not_of(u' ', word.begin - 1) + 1;
    std::size_t start = end;
    while (start > 0 && (IsDigit(text[start - 1]) || text[start - 1] == u'.' || text[start - 1] == u',')) --start;
    const std::u16string_view number = text.substr(start, end - start);
    const bool year = number.size() == 4 && (number[0] == u'1' || number[0] == u'2')
                      && std::all_of(number.begin(), number.end(), IsDigit);
    if (year || IsDigit(AfterSpaces(text, word))) return false;
    static constexpr std::array<std::u16string_view, 21> kSpans = {
        u"um",     u"uma",    u"uns",     u"umas",   u"apenas", u"cerca", u"mais",
        u"menos",  u"quase",  u"pouco",   u"poucos", u"poucas", u"muito", u"muitos",
        u"muitas", u"alguns", u"algumas", u"varios", u"varias", u"dois",  u"duas"};
    return !Among(kSpans, NeighbourKey(text, word, true));
}

// "alínea e)", "a alínea “e”": a letter named, or marking an item.
bool NamesALetter(std::u16string_view text, WordSpan word)
{
    const char16_t after = AfterSpaces(text, word);
    if (after == u')') return true;
    const char16_t before = BeforeSpaces(text, word);
    return std::u16string_view(u"\"'“‘«").find(before) != std::u16string_view::npos
           && std::u16string_view(u"\"'”’»").find(after) != std::u16string_view::npos;
}

// A short word in capitals beside a longer one, where a line is written in
// capitals ("RECURSO QUE NAO APRESENTA"), is a word, not an abbreviation. Not
// a state's or a unit's after a dash or a slash ("BELEM - PA", "OAB/SP").
bool AmongCapitalWords(std::u16string_view text, WordSpan word)
{
    const auto marks = [](char16_t c, std::u16string_view list) { return list.find(c) != std::u16string_view::npos; };
    if (marks(BeforeSpaces(text, word), u"-/(–") || marks(AfterSpaces(text, word), u"/)")) return false;
    for (const bool after : {false, true}) {
        const Nearby nearby = NearbyWord(text, word, after);
        if (!nearby.found) continue;
        const std::u16string_view neighbour = text.substr(nearby.span.begin, nearby.span.end - nearby.span.begin);
        if (neighbour.size() >= 4 && CaseOf(neighbour) == LetterCase::Upper) return true;
    }
    return false;
}

// A capital inside a sentence, not in a line of capitals, opens a title:
// "de nome A Imprensa".
bool OpensTitle(std::u16string_view text, WordSpan word, LetterCase letterCase)
{
    if (letterCase == LetterCase::Lower || StartsSentence(text, word.begin)) return false;
    const Nearby before = WordJustBefore(text, word);
    return !before.found || CaseAt(text, before.span) != LetterCase::Upper;
}

// "-ção", "-dade", "-ência": a feminine noun, however seldom the corpus put an
// article before it ("quanto a indicacao", "anteriores a propositura").
bool FeminineByEnding(std::u16string_view word, bool plural)
{
    static constexpr std::array<std::u16string_view, 8> kSingular = {u"cao",   u"sao",   u"dade", u"tude",
                                                                     u"encia", u"ancia", u"eza",  u"agem"};
    static constexpr std::array<std::u16string_view, 8> kPlural = {u"coes",   u"soes",   u"dades", u"tudes",
                                                                   u"encias", u"ancias", u"ezas",  u"agens"};
    if (word.size() < 6 || word == u"coracao"sv || word.starts_with(u"personage"sv) || word.starts_with(u"selvage"sv))
        return false;
    const auto& endings = plural ? kPlural : kSingular;
    return std::any_of(endings.begin(), endings.end(),
                       [word](std::u16string_view ending) { return word.ends_with(ending); });
}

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

bool IsHostCharacter(char16_t c)
{
    return IsWordLetter(c) || IsDigit(c) || c == u'-';
}

// "globo.com", "g1.globo.com": a dot, and after the last one two letters or
// more; "1.5" and "a.C." are none.
bool IsHostName(std::u16string_view part)
{
    const std::size_t dot = part.rfind(u'.');
    if (dot == std::u16string_view::npos || dot == 0 || !IsHostCharacter(part[dot - 1])) return false;
    const std::u16string_view last = part.substr(dot + 1);
    return last.size() >= 2 && std::all_of(last.begin(), last.end(), IsWordLetter);
}

// A host name before a path ("g1.globo.com/piaui"), or one ending in a
// common domain ("gestao.gov.br").
bool HasHostName(std::u16string_view stretch)
{
    if (stretch.find(u'.') == std::u16string_view::npos) return false;
    const std::size_t slash = stretch.find(u'/');
    if (slash != std::u16string_view::npos && slash > 0 && IsHostName(stretch.substr(0, slash))) return true;
    while (!stretch.empty() && !IsHostCharacter(stretch.back())) stretch.remove_suffix(1);
    static constexpr std::array<std::u16string_view, 7> kDomains = {u".com", u".br",  u".pt", u".org",
                                                                    u".net", u".gov", u".edu"};
    return std::any_of(kDomains.begin(), kDomains.end(), [stretch](std::u16string_view domain) {
        return stretch.size() > domain.size() && stretch.ends_with(domain)
               && IsHostCharacter(stretch[stretch.size() - domain.size() - 1]);
    });
}

bool IsAddress(std::u16string_view stretch)
{
    // Every sign below needs a dot, a colon or an "@": most stretches, plain
    // words, are told at one look.
    if (std::none_of(stretch.begin(), stretch.end(), [](char16_t c) { return c == u'.' || c == u':' || c == u'@'; }))
        return false;
    if (stretch.find(u"://") != std::u16string_view::npos || HasHostName(stretch)) return true;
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
    , portugal_(speller && speller->Knows(u"ficámos"))
    , tuning_(tuning)
    , marginRatio_(std::exp(tuning.margin))
    , keepPlainRatio_(std::exp(tuning.margin + tuning.keepPlain))
    , slipsRatio_(std::exp(tuning.slipsLead))
{}

std::optional<std::u16string> AccentRestorer::RestoredWord(std::u16string_view text, WordSpan word) const
{
    if (InAddress(text, word)) return std::nullopt;
    return Restored(text, word, true);
}

std::optional<std::u16string> AccentRestorer::Restored(std::u16string_view text, WordSpan word, bool typing) const
{
    std::optional<std::u16string> restored = Proposed(text, word, typing);
    // Asked only of a word that would change: most have nothing to restore.
    if (restored
        && (BesideEnglishWord(text, word) || ParticleOfHyphenedName(text, word)
            || (typing && MayBeParticleOfHyphenedName(text, word))
            || ((*restored == u"à"sv || *restored == u"À"sv) && CraseBeforeMasculine(text, word))))
        return std::nullopt;
    return restored;
}

std::optional<std::u16string> AccentRestorer::Proposed(std::u16string_view text, WordSpan word, bool typing) const
{
    const std::u16string_view typed = text.substr(word.begin, word.end - word.begin);
    if (!IsPlainWord(typed) || HyphenatedAtLineEnd(text, word)) return std::nullopt;
    // While typing, a word before a hyphen waits for what the hyphen joins it
    // to: a pronoun ("representa-la"), a clitic ("pratica-se"), the next part
    // of a name ("Choisy-le-Roi").
    if (typing) {
        const std::u16string_view rest = text.substr(word.end);
        if (rest == u"-" || rest == u" -" || rest == u" - ") return std::nullopt;
    }
    // A letter or two against a digit is a unit, an ordinal or a formula's
    // ("1a vez", "SO4 2e CO3"), not the short word.
    if (typed.size() <= 2 && TouchesDigit(text, word)) return std::nullopt;
    const LetterCase letterCase = CaseOf(typed);
    if (letterCase == LetterCase::Mixed) return std::nullopt;
    // In small letters, or with a capital that only opens its sentence: the
    // word, not a name.
    const auto asWord = [&] { return letterCase == LetterCase::Lower || StartsSentence(text, word.begin); };
    // A short word in capitals is mostly an abbreviation ("UE", "OBE").
    if (letterCase == LetterCase::Upper && typed.size() < 4 && !AmongCapitalWords(text, word)) return std::nullopt;
    const std::u16string lowered = Lowered(typed);
    // Compared as a view: its length first, not a walk of each word it is compared with.
    const std::u16string_view key = lowered;
    if (typed.size() == 1 && NamesALetter(text, word)) return std::nullopt;
    if ((key == u"e"sv || key == u"a"sv) && BetweenNumbers(text, word)) return std::nullopt;
    if (UnitOrCircaBesideNumber(text, word, key)) return std::nullopt;
    // Told by the first letter, at little cost: most words are none of these.
    switch (key.front()) {
    case u'p':
        // "Pos-Graduacao", "pos-guerra": the prefix before its hyphen is
        // stressed; "pos-se a ler" is the verb's past.
        if (key == u"pos"sv) {
            const std::size_t hyphen = HyphenAfter(text, word.end);
            if (hyphen == 1 && word.end + 1 < text.size() && IsWordLetter(text[word.end + 1])
                && !CliticAfter(text, word.end))
                return InCase(u"pós", letterCase);
            // "alguem pos musica", "Quem pos isso": after a person the verb,
            // never the prefix.
            static constexpr std::array<std::u16string_view, 7> kPeople = {u"ele",  u"ela",  u"alguem", u"ninguem",
                                                                           u"quem", u"voce", u"gente"};
            if (hyphen == 0 && RightAfterOneOf(text, word, kPeople)) return InCase(u"pôs", letterCase);
        }
        break;
    case u't':
        if (key == u"ta"sv && TagQuestion(text, word)) return InCase(u"tá", letterCase);
        break;
    case u's':
        if (key == u"se"sv && letterCase == LetterCase::Capital && NamesTheSee(text, word))
            return InCase(u"sé", letterCase);
        break;
    case u'd':
        // "Que Deus te de saude", "Me de um copo": after an object pronoun,
        // the verb; "de" never follows one ("se de fato" is no object's).
        if (key == u"de"sv && GivenAfterPronoun(text, word)) return InCase(u"dê", letterCase);
        break;
    case u'a':
        // "Alias, obrigada": the adverb set off by commas.
        if (key == u"alias"sv && AfterSpaces(text, word) == u','
            && (StartsSentence(text, word.begin) || BeforeSpaces(text, word) == u','))
            return InCase(u"aliás", letterCase);
        break;
    default:
        break;
    }
    // A verb before a joined pronoun has lost its "r" or "z" and taken an
    // accent ("representa-la" for "representá-la"); the pronoun is kept.
    if (PronounAfter(text, word.end)) return BeforePronoun(typed, letterCase);
    // Before "-se" the plain letters, a word, are the verb: "evidencia-se", not
    // the noun "evidência". A stress mark tells the two; a cedilla or a tilde
    // is the verb's own ("força-os", not "forca").
    if (typed.size() >= 5 && CliticAfter(text, word.end)) {
        const FormGroup* group = model_.Group(key);
        const auto marksOnlyStress = [](const Form& form) {
            return form.word.find_first_of(u"çãõ") == std::u16string::npos;
        };
        if (group && PlainIsWord(*group, key) && std::all_of(group->forms.begin(), group->forms.end(), marksOnlyStress))
            return std::nullopt;
    }
    // "as 10h" is the time: "às 10h". Not after a preposition that takes no
    // "a" ("entre as 17h e as 20h", "após as 12h", "até as 22h" as often).
    if (key == u"as"sv
        && (((TimeOfDayAfter(text, word.end) || HourInWordsAfter(text, word)) && !AfterPlainPreposition(text, word))
            || HourRangeInWords(text, word) || HourOpeningSentence(text, word)))
        return InCase(u"às", letterCase);
    if (key == u"a"sv
        && ((HourInWordsAfter(text, word) && !AfterPlainPreposition(text, word)) || PartOfDayAsTime(text, word)))
        return InCase(u"à", letterCase);
    // "é as oito horas.", "sera as quinze horas.": after the verb an hour
    // alone is the time too.
    if (key == u"as"sv
        && ((HourInWordsEndingSentence(text, word) && AfterFormOfSer(text, word)) || HourOfSetTime(text, word)))
        return InCase(u"às", letterCase);
    if (key == u"as"sv && SometimesLocution(text, word)) return InCase(u"às", letterCase);
    const auto crase = [&] { return InCase(key == u"a"sv ? u"à" : u"às", letterCase); };
    // Portugal joins "até" to the article: "até à data", "até às 18h", "até à
    // Graça"; not before a pronoun ("até a mim").
    if (portugal_ && (key == u"a"sv || key == u"as"sv) && RightAfterOneOf(text, word, kUpTo)) {
        const bool plural = key == u"as"sv;
        if (plural && (TimeOfDayAfter(text, word.end) || HourInWordsEndingSentence(text, word))) return crase();
        const Nearby next = WordJustAfter(text, word);
        if (next.found) {
            const std::u16string nextKey = KeyOf(text, next);
            const bool article = IsLowerCase(text, next.span)
                                     ? !Among(kPronounsAfterA, nextKey) && nextKey.back() != u'o'
                                     : model_.ShortWords().FeminineShareAtLeast(nextKey, plural, -2);
            if (article) return crase();
        }
    }
    if ((key == u"a"sv || key == u"as"sv) && OpensLocutionOfA(text, word)) return crase();
    if (key == u"nos"sv) {
        if (CliticAfterNos(text, word) || EachOtherAfterNos(text, word)) return std::nullopt;
        if (StressedPronounEndingClause(text, word) || SubjectOfFirstPlural(text, word))
            return InCase(u"nós", letterCase);
    }
    // The little words the sentence tells, checked only for little words.
    if (key.size() <= 3) {
        // "da", "de" with "a", never stands before "um" or a clitic: "o juiz
        // da um penalti", "da-se conta" are the verb.
        if (key == u"da"sv) {
            const std::u16string next = NeighbourKey(text, word, true);
            if (next == u"um" || next == u"uns" || CliticAfter(text, word.end) || DarInIdiom(text, word))
                return InCase(u"dá", letterCase);
        }
        // Nor "de" before a clitic: "de-me um cafe" is "dê-me"; nor before
        // an article, which it would join ("da"), after a singular subject:
        // "que ele de a volta".
        if (key == u"de"sv
            && (CliticAfter(text, word.end) || DarBeforeArticle(text, word) || DarBeforeLooseClitic(text, word)
                || DarInIdiom(text, word) || DarAfterClitic(text, word)))
            return InCase(u"dê", letterCase);
        // "le" and "les" are far more often French ("Le Monde", "sur les
        // epidemies") than "lê" and "lês".
        if (key == u"les"sv) return std::nullopt;
        if (key == u"le"sv) {
            if (letterCase == LetterCase::Lower && VerbOfReading(text, word)) return InCase(u"lê", letterCase);
            if (asWord()) return std::nullopt;
        }
        if (key == u"ai"sv && letterCase == LetterCase::Lower && AdverbOfPlace(text, word))
            return InCase(u"aí", letterCase);
        if (key == u"por"sv && VerbPor(text, word)) return InCase(u"pôr", letterCase);
        if (key == u"ta"sv && asWord() && SpokenEstar(text, word)) return InCase(u"tá", letterCase);
        if (key == u"to"sv && asWord() && SpokenEstou(text, word)) return InCase(u"tô", letterCase);
    }
    if (IsJoinedPronoun(text, word.begin)) return std::nullopt;
    // Capital or not ("no Pais", "pelo pais"), "pais" after a singular
    // determiner is the country.
    if (key == u"pais"sv && AfterMasculineSingularDeterminer(text, word)) return InCase(u"país", letterCase);
    if (key == u"marco"sv && MonthOfDate(text, word)) return InCase(u"março", letterCase);
    if (key == u"pode"sv && PastOfPoder(text, word)) return InCase(u"pôde", letterCase);
    // Told by the last letters first, at little cost: "sai", "cai".
    if (key.size() >= 3 && key.back() == u'i' && key[key.size() - 2] == u'a' && FirstPersonPastInAi(text, word)) {
        std::u16string past(key);
        past.back() = u'í';
        return InCase(past, letterCase);
    }
    // Brazil's train is "metrô", Portugal's "metro": only where the
    // dictionary knows the first. While typing, it waits for the word after
    // ("o metro quadrado").
    if (key == u"metro"sv && letterCase == LetterCase::Lower && speller_ && MetroAsTransport(text, word)
        && speller_->Knows(u"metrô"))
        return typing && NearbyWord(text, word, true).open ? std::nullopt : std::optional<std::u16string>(u"metrô");
    if (key == u"cade"sv && asWord() && AsksWhere(text, word)) return InCase(u"cadê", letterCase);
    // Before the test for names: "Estas" opens many sentences.
    if (key == u"estas"sv && asWord() && SecondPersonOfEstar(text, word)) return InCase(u"estás", letterCase);
    // Not "Ira" inside a sentence, mostly the name of Iran written plain.
    if (key == u"ira"sv && asWord() && FutureOfIrBeforeInfinitive(text, word)) return InCase(u"irá", letterCase);
    // "do Para", "no PARA": the state; the preposition never follows them.
    if (key == u"para"sv && letterCase != LetterCase::Lower && AfterContractedArticle(text, word)
        && HyphenAfter(text, word.end) == 0)
        return InCase(u"pará", letterCase);
    // A capital inside a sentence is mostly a name: "Luis" and "Luís" are
    // both names, "Paes" is not "Pães". Only how names were written counts.
    if (letterCase == LetterCase::Capital && typed.size() > 1 && !StartsSentence(text, word.begin))
        return AsName(typed);
    // At a sentence's start too, a capital whose plain letters the corpus
    // writes as a name far more often than any accented form is that name
    // ("Nelson", "Oscar", "Victor"). Not a short one: "La" and "Dai" are
    // mostly parts of names inside a sentence, "Lá" and "Daí" at its start.
    if (letterCase == LetterCase::Capital && typed.size() > 3 && PlainMostlyAName(key)) return std::nullopt;
    // What the sentence tells of the commonest short words, where their
    // counts cannot: a verb's subject, "ir" before a place.
    if (key == u"esta"sv) {
        if (EstarAskingBack(text, word)) return InCase(u"está", letterCase);
        const std::optional<bool> verb = VerbAfterShortSubject(text, word, typing);
        if (!verb) return std::nullopt;
        if (*verb || BeforeGerundOrParticiple(text, word)) return InCase(u"está", letterCase);
    }
    // Not even the short words' model's: it reads "ligado a" alone.
    if ((key == u"a"sv || key == u"as"sv) && ObjectOfCompoundTense(text, word)) return std::nullopt;
    if (key == u"a"sv) {
        const Manner manner = MannerLocution(text, word);
        if (manner == Manner::ByHand
            || (manner == Manner::AfterNoun
                && !model_.ShortWords().VerbShareAtLeast(NeighbourKey(text, word, false), -6)))
            return crase();
    }
    if (key == u"a"sv && AfterVerbOfGoing(text, word)) {
        // A name must take the article more often: "a Roma antiga" is
        // rare, "vou a Roma" has none.
        const Nearby place = WordJustAfter(text, word);
        const std::u16string placeKey = KeyOf(text, place);
        const bool feminine = IsLowerCase(text, place.span)
                                  ? FeminineNoun(placeKey, false, -3) || PlaceOneGoesTo(placeKey)
                                  : model_.ShortWords().FeminineShareAtLeast(placeKey, false, -2);
        if (feminine) return InCase(u"à", letterCase);
    }
    if (key == u"a"sv && TakenToPlace(text, word)) return crase();
    if (key == u"a"sv || key == u"as"sv) {
        if (const std::optional<WordSpan> item = ItemAfterItemOfAo(text, word)) {
            const std::u16string itemKey = Folded(text.substr(item->begin, item->end - item->begin));
            const bool plural = key == u"as"sv;
            if (IsLowerCase(text, *item) ? FeminineNoun(itemKey, plural, -3)
                                         : model_.ShortWords().FeminineShareAtLeast(itemKey, plural, -2))
                return crase();
        }
    }
    if (key == u"a"sv && WentWithPersonalSubject(text, word)) {
        if (PlaceOneWentTo(text, word)) return InCase(u"à", letterCase);
        // "Ela nunca foi a Asia": a name the corpus writes after a feminine
        // article one time in four or more.
        const Nearby place = WordJustAfter(text, word);
        if (place.found && CaseAt(text, place.span) == LetterCase::Capital
            && model_.ShortWords().FeminineShareAtLeast(KeyOf(text, place), false, -2))
            return InCase(u"à", letterCase);
    }
    if (key == u"a"sv && SideAfterNoun(text, word)
        && !model_.ShortWords().VerbShareAtLeast(NeighbourKey(text, word, false), -6))
        return InCase(u"à", letterCase);
    if ((key == u"a"sv || key == u"as"sv) && !OpensTitle(text, word, letterCase) && AfterWordTakingA(text, word)) {
        const std::u16string next = NeighbourKey(text, word, true);
        // After such a word, a noun at all often after a feminine article
        // is feminine: "em relacao a quantidade".
        if (FeminineNoun(next, key == u"as"sv, -4)) return crase();
    }
    // "levou a criacao": "levar" takes "a" before what it leads to, mostly
    // a feminine abstract noun; other nouns, and those in "-agem", are as
    // often its object ("levou a mulher", "levou a mensagem").
    if ((key == u"a"sv || key == u"as"sv) && AfterLevar(text, word)) {
        const std::u16string next = NeighbourKey(text, word, true);
        if (FeminineByEnding(next, key == u"as"sv) && !next.ends_with(u"agem") && !next.ends_with(u"agens"))
            return crase();
    }
    if (key == u"e"sv) {
        if (JoinsPluralSubject(text, word) || AfterGreeting(text, word) || JoinsFirstPersonVerbs(text, word)
            || JoinsObjects(text, word, model_.ShortWords()) || AndBeforePlaceAfterComma(text, word))
            return std::nullopt;
        if (const std::optional<bool> joins = AndAfterAnswer(text, word, typing); !joins || *joins) return std::nullopt;
        if (const std::optional<bool> joins = AndAfterInterjection(text, word, typing); !joins || *joins)
            return std::nullopt;
        if (CopulaAfterPronoun(text, word) || CopulaOfShortSentence(text, word, model_.ShortWords())
            || CopulaAfterQuestionWord(text, word) || CopulaBeforeAmount(text, word)
            || CopulaBeforePossessive(text, word) || CopulaAfterBracket(text, word) || CopulaBeforePurpose(text, word)
            || CopulaOfAllItTakes(text, word) || CopulaAfterSe(text, word) || CopulaAfterFavourite(text, word)
            || CopulaOpeningShortSentence(text, word) || CopulaAfterFactNoun(text, word) || CopulaBeforeName(text, word)
            || CopulaOfImpersonalAdjective(text, word) || CopulaOfIntroduction(text, word)
            || CopulaAfterRankedSubject(text, word) || CopulaAfterIdentityNoun(text, word)
            || CopulaBeforeComparison(text, word, model_.ShortWords())
            || CopulaBeforeInfinitive(text, word, model_.ShortWords()) || CopulaAfterNao(text, word)
            || CopulaAfterWhatClause(text, word) || CopulaBeforeTimeTo(text, word))
            return InCase(u"é", letterCase);
    }
    // Only Portugal's dictionary has the past in "-ámos"; where the
    // narrative's tense does not tell it, the plain letters serve both
    // tenses, as its spelling allows.
    if (key.size() >= 6 && key.ends_with(u"amos"sv) && speller_) {
        std::u16string past(key);
        past[past.size() - 4] = u'á';
        if (speller_->Knows(past)) {
            if (!FirstPluralPast(text, word)) return std::nullopt;
            return InCase(past, letterCase);
        }
    }
    const FormGroup* group = model_.Group(key);
    std::optional<std::u16string> lower;
    if (!group) {
        // A word of three letters or fewer that the counts never saw is
        // mostly foreign ("go-go", "Re kopaneleng go", "Bas"), not "gó".
        if (model_.IsPlainWord(key) || key.size() <= 3) return std::nullopt;
        lower = FromSpeller(typed);
        if (!lower) lower = FromOlderSpelling(key);
    } else if (group->forms.size() > 1 || group->forms.front().word != key) {
        if (key == u"la"sv) {
            const std::optional<bool> adverb = IsThereAdverb(text, word, typing);
            if (!adverb) return std::nullopt;
            if (*adverb) return InCase(u"lá", letterCase);
        }
        if (const Form* plural = ThirdPerson(*group, key, u"êm")) {
            if (AfterPluralSubject(text, word) || AfterJoinedNames(text, word)) return InCase(plural->word, letterCase);
            // "o album contem": "contém" after a singular subject, where the
            // counts doubt it.
            if (const Form* singular = ThirdPerson(*group, key, u"ém"); singular && AfterSingularSubject(text, word))
                return InCase(singular->word, letterCase);
        }
        // "tenha valido", not "válido"; a cedilla is the participle's own
        // ("teria forcado" gives "forçado").
        if (ParticipleAfterAuxiliary(text, word) && PlainIsWord(*group, key)
            && std::none_of(group->forms.begin(), group->forms.end(),
                            [](const Form& form) { return form.word.find_first_of(u"çãõ") != std::u16string::npos; }))
            return std::nullopt;
        if (key.ends_with(u"ica"sv) && PlainIsWord(*group, key) && ProparoxytoneTwin(*group, key)
            && VerbAfterMasculineSubject(text, word))
            return std::nullopt;
        if (const Form* adjective = AdjectiveAfterFeminineNoun(text, word, *group, key))
            return InCase(adjective->word, letterCase);
        if (const Form* adjective = AdjectiveAfterDegree(text, word, *group, key))
            return InCase(adjective->word, letterCase);
        // "a minha pronuncia", "da sua continua relevancia": after a
        // possessive, the noun or the adjective; the counts prefer the verb.
        if (key.size() >= 5 && AfterPossessiveDeterminer(text, word) && model_.ShortWords().VerbShareAtLeast(key, -6))
            if (const Form* noun = TwinStressedBeforeLast(*group, key)) return InCase(noun->word, letterCase);
        // "e continuo indo", "mas continuo com tosse": the verb.
        if ((key == u"continua"sv || key == u"continuo"sv) && BeforeWhatGoesOn(text, word, typing)) return std::nullopt;
        const std::u16string_view accented = model_.ShortWords().AccentedOf(key);
        if (!accented.empty()) return FromShortWord(text, word, *group, key, accented, letterCase, typing);
        if (const Form* plural = PluralInEis(*group, key)) return InCase(plural->word, letterCase);
        lower = FutureTense(*group, key);
        if (!lower) lower = FromGroup(*group, key, NeighbourKey(text, word, false), NeighbourKey(text, word, true));
        // The verb, not the noun stressed before its last two syllables or in
        // a closing "-ê" ("ele bebe", not "bebê").
        if (lower && (StressedThirdFromLast(*lower) || (lower->size() >= 4 && lower->back() == u'ê'))
            && PlainIsWord(*group, key) && (AfterSingularPronoun(text, word) || AfterNegationOrSe(text, word, typing)))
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
    const bool plainListed = PlainListed(group, key);
    if (group.forms.size() == 1 && !group.plainKnown) {
        // A rare short form ("dês", "cós", "bê") is mostly another
        // language's word or a symbol typed as it is ("des", "cos").
        if (plainListed || (key.size() <= 3 && group.forms[0].count < tuning_.rareShortForm)) return std::nullopt;
        if (OnlyBeforePronoun(group.forms[0].word)) return std::nullopt;
        return group.forms[0].word;
    }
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
    // Each form's likelihood, kept as a product, not a sum of logarithms:
    // every margin below is a ratio, so no logarithm need be taken.
    std::array<double, kMost> share{};
    std::array<double, kMost> prior{};
    std::array<double, kMost> score{};
    for (std::size_t i = 0; i < count; ++i) {
        const Form& form = *candidates[i];
        share[i] = (static_cast<double>(form.count) + 0.5) / countTotal;
        prior[i] = (static_cast<double>(form.withLeft) + tuning_.countsWeight * share[i])
                   / (corpusTotal + tuning_.countsWeight);
        score[i] = prior[i];
    }
    // Where the general counts and the corpus both put an accented form ahead
    // of the plain letters by the margin, or the general counts alone by
    // `slipsLead` ("da manha", 80 times rarer than "manhã" there), the
    // corpus's plain letters are mostly that form typed without its accents
    // ("no inicio"): their own neighbours say nothing of the plain word, and
    // are not read.
    const auto leadsFar = [this](double ahead, double behind) { return ahead >= behind * marginRatio_; };
    const auto corpusCount = [&](std::size_t i) { return static_cast<double>(candidates[i]->withLeft) + 0.5; };
    std::size_t typedPlain = kMost;
    for (std::size_t i = 0; i < count && typedPlain == kMost; ++i) {
        if (candidates[i]->word != key) continue;
        for (std::size_t j = 0; j < count; ++j) {
            if (j == i || !leadsFar(share[j], share[i])) continue;
            if (leadsFar(corpusCount(j), corpusCount(i)) || share[j] >= share[i] * slipsRatio_) typedPlain = i;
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
            score[i] *= given / prior[i];
        }
    };
    addNeighbour(previousKey, before, true);
    addNeighbour(nextKey, after, false);
    std::size_t best = kMost;
    double bestScore = 0;
    double secondScore = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (score[i] > bestScore) {
            secondScore = bestScore;
            bestScore = score[i];
            best = i;
        } else if (score[i] > secondScore) {
            secondScore = score[i];
        }
    }
    if (best == kMost || candidates[best]->word == key || bestScore < secondScore * marginRatio_) return std::nullopt;
    // Changing a word typed right costs the user more than leaving one
    // unaccented: the plain form, itself a word, must be beaten further, lest
    // the neighbours' few counts overrule it. Not where the general counts
    // alone put the best form ahead of it by the margin: there the plain
    // letters are mostly that word typed without its accents ("policia").
    for (std::size_t i = 0; i < count; ++i) {
        if (candidates[i]->word != key) continue;
        const bool plainMostlyUnaccented = leadsFar(share[best], share[i]);
        const double lead = plainMostlyUnaccented ? marginRatio_ : keepPlainRatio_;
        if (bestScore < score[i] * lead) return std::nullopt;
    }
    return candidates[best]->word;
}

bool AccentRestorer::FeminineNoun(std::u16string_view key, bool plural, int share) const
{
    return FeminineByEnding(key, plural) || model_.ShortWords().FeminineShareAtLeast(key, plural, share);
}

const Form* AccentRestorer::AdjectiveAfterFeminineNoun(std::u16string_view text, WordSpan word, const FormGroup& group,
                                                       std::u16string_view key) const
{
    // "a legislacao especifica," "a autorizacao especifica para": after a
    // feminine noun, and before a mark or a word that seldom follows the
    // verb, the adjective. The verb mostly goes on to its object ("a lei
    // especifica que", "a revista publica o texto").
    if (!key.ends_with(u"ica"sv)) return nullptr;
    const Form* adjective = ProparoxytoneTwin(group, key);
    if (!adjective) return nullptr;
    const Nearby noun = WordJustBefore(text, word);
    if (!noun.found || !IsLowerCase(text, noun.span)) return nullptr;
    const std::u16string nounKey = KeyOf(text, noun);
    if (!FeminineNoun(nounKey, false, -3)) return nullptr;
    static constexpr std::array<std::u16string_view, 5> kAfterAdjective = {u"e", u"ou", u"de", u"para", u"em"};
    const Nearby next = WordJustAfter(text, word);
    if (next.found ? !Among(kAfterAdjective, KeyOf(text, next))
                   : std::u16string_view(u",.;:)").find(AfterSpaces(text, word)) == std::u16string_view::npos)
        return nullptr;
    return adjective;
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
        // While the second word after it is not typed, a change waits for
        // it: "E quem" may be "É quem", "E quem vai" is not.
        if (!context.right2Known) return std::nullopt;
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

bool AccentRestorer::PlainMostlyAName(std::u16string_view key) const
{
    const FormGroup* group = model_.Group(key);
    if (!group || group->plainAsName < tuning_.enoughNames) return false;
    std::uint64_t accented = 0;
    for (const Form& form : group->forms) {
        if (form.word != key) accented = std::max(accented, form.asName);
    }
    return static_cast<double>(group->plainAsName) + 0.5 >= (static_cast<double>(accented) + 0.5) * marginRatio_;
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
            // "Hana", "Ada": a short name ending in "a" is another
            // language's far more often than the rare "Hanã" or "Adã".
            if (variant.size() <= 4 && variant.find_first_of(u"ãõç") == variant.size() - 1 && variant.back() == u'ã')
                continue;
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

bool AccentRestorer::OnlyBeforePronoun(std::u16string_view form) const
{
    // "ideá" is "idear" before its pronoun ("ideá-lo"), no word alone; the
    // short ones are ("pá", "má": "par" and "mar" are no verbs).
    if (!speller_ || form.size() <= 3 || !form.ends_with(u'á')) return false;
    std::u16string infinitive(form.substr(0, form.size() - 1));
    infinitive += u"ar";
    return speller_->Knows(infinitive);
}

std::optional<std::u16string> AccentRestorer::FromOlderSpelling(std::u16string_view key) const
{
    // The older spelling is Portugal's: not with Brazil's circumflex where
    // Portugal writes an acute ("eletrônico", "eletrónico").
    const auto markedAlike = [](std::u16string_view form) {
        return form.find_first_of(u"êô") == std::u16string_view::npos;
    };
    for (std::size_t i = 0; i + 1 < key.size(); ++i) {
        if ((key[i] != u'c' && key[i] != u'p') || (key[i + 1] != u'c' && key[i + 1] != u't')) continue;
        std::u16string reformed(key);
        reformed.erase(i, 1);
        std::optional<std::u16string> restored;
        if (const FormGroup* group = model_.Group(reformed)) {
            // As the reformed letters typed plain would be: "acoes" is mostly
            // "ações" typed so, "ator" is a word.
            const auto plain = std::find_if(group->forms.begin(), group->forms.end(),
                                            [&reformed](const Form& form) { return form.word == reformed; });
            const double plainCount = plain == group->forms.end() ? 0.0 : static_cast<double>(plain->count);
            const double plainMargin =
                PlainIsWord(*group, reformed) ? tuning_.margin + tuning_.keepPlain : tuning_.margin;
            if (const Form* leader = Leader(*group, reformed, &Form::count, plainCount, tuning_.margin, plainMargin))
                restored = leader->word;
        } else {
            restored = FromSpeller(reformed);
        }
        if (!restored || restored->size() != reformed.size() || !markedAlike(*restored)) continue;
        // Silent before "ç" alone, never before a "c" ("facao" gives "facão",
        // whose older spelling has no second "c").
        if (key[i + 1] == u'c' && (*restored)[i] != u'ç') continue;
        restored->insert(i, 1, key[i]);
        return restored;
    }
    return std::nullopt;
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
            // A verb's form known only before its pronoun is never given, but
            // it still makes the letters ambiguous ("galea": "gálea", "galeá-").
            if (!OnlyBeforePronoun(variant)) found = variant;
        }
        if (matches != 1) found.reset();
    }
    if (unknownWords_.size() >= kRememberedUnknownWords) unknownWords_.clear();
    unknownWords_.emplace(typed, found);
    return found;
}

}  // namespace dictionary
