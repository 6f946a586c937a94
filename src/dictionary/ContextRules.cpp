#include "dictionary/ContextRules.h"

#include <algorithm>
#include <array>

#include "dictionary/AccentLetters.h"
#include "dictionary/NearbyWords.h"

namespace dictionary {

namespace {

// Only spaces and closing quotes or brackets between `end` and a full stop,
// a question or an exclamation mark.
bool SentenceMarkAfter(std::u16string_view text, std::size_t end)
{
    while (end < text.size() && std::u16string_view(u" \"'”»)").find(text[end]) != std::u16string_view::npos) ++end;
    return end < text.size() && (text[end] == u'.' || text[end] == u'!' || text[end] == u'?');
}

// A noun's or an adjective's key: not a little word, a pronoun or a
// possessive, a number, an adverb in "-mente" or a plural.
bool IsContentKey(std::u16string_view key)
{
    static constexpr std::array<std::u16string_view, 75> kLittleWords = {
        u"e",      u"de",     u"do",     u"da",   u"dos",    u"das",   u"em",    u"no",   u"na",     u"nos",
        u"nas",    u"que",    u"se",     u"nao",  u"o",      u"a",     u"os",    u"as",   u"um",     u"uma",
        u"com",    u"por",    u"para",   u"ao",   u"aos",    u"mas",   u"ou",    u"como", u"mais",   u"ja",
        u"ele",    u"ela",    u"eles",   u"elas", u"eu",     u"voce",  u"voces", u"meu",  u"minha",  u"seu",
        u"sua",    u"nosso",  u"nossa",  u"teu",  u"tua",    u"seus",  u"suas",  u"meus", u"minhas", u"nossos",
        u"nossas", u"alguns", u"tambem", u"so",   u"depois", u"ainda", u"entao", u"dois", u"tres",   u"quatro",
        u"cinco",  u"seis",   u"sete",   u"oito", u"nove",   u"dez",   u"sim",   u"hoje", u"amanha", u"ontem",
        u"agora",  u"aqui",   u"ali",    u"la",   u"demais"};
    return !Among(kLittleWords, key) && !key.ends_with(u"os") && !key.ends_with(u"as") && !key.ends_with(u"mente");
}

// A word that may follow "é" as its predicate, where it would hardly follow
// the conjunction: a noun's or an adjective's, and no name.
bool IsPredicateWord(std::u16string_view text, WordSpan span)
{
    return IsContentKey(Folded(text.substr(span.begin, span.end - span.begin))) && IsLowerCase(text, span);
}

// Words that open a clause, whose subject follows them.
constexpr std::array<std::u16string_view, 9> kClauseOpeners = {u"que",  u"mas", u"porque", u"pois", u"quando",
                                                               u"como", u"e",   u"se",     u"onde"};
constexpr std::array<std::u16string_view, 16> kSingularDeterminers = {
    u"o",    u"a",    u"meu",  u"minha", u"seu",    u"sua",    u"nosso", u"nossa",
    u"este", u"esta", u"esse", u"essa",  u"aquele", u"aquela", u"teu",   u"tua"};
constexpr std::array<std::u16string_view, 7> kSubjectPronouns = {u"ele",    u"ela",  u"isso", u"isto",
                                                                 u"aquilo", u"voce", u"tudo"};
// The singular possessives.
constexpr std::array<std::u16string_view, 8> kSingularPossessives = {u"meu",   u"minha", u"seu", u"sua",
                                                                     u"nosso", u"nossa", u"teu", u"tua"};
// Personal subject pronouns, "a gente" by its noun.
constexpr std::array<std::u16string_view, 8> kPersonalPronouns = {u"eu",   u"ele",  u"ela",   u"eles",
                                                                  u"elas", u"voce", u"voces", u"gente"};
// Common verbs in the first person plural: "nos" right before one is its
// subject, and "a noite" none.
constexpr std::array<std::u16string_view, 106> kFirstPluralVerbs = {
    u"somos", u"fomos", u"eramos", u"seremos", u"estamos", u"estivemos", u"estavamos", u"estaremos", u"temos",
    u"tivemos", u"tinhamos", u"teremos", u"vamos", u"iamos", u"iremos", u"podemos", u"pudemos", u"podiamos",
    u"poderemos", u"queremos", u"quisemos", u"queriamos", u"devemos", u"deviamos", u"sabemos", u"soubemos",
    u"precisamos", u"moramos", u"vivemos", u"estudamos", u"trabalhamos", u"fazemos", u"fizemos", u"faremos", u"comemos",
    u"bebemos", u"chegamos", u"saimos", u"voltamos", u"viajamos", u"conseguimos", u"acreditamos", u"ficamos",
    u"nascemos", u"ganhamos", u"pensamos", u"almocamos", u"jantamos", u"compramos", u"visitamos", u"andamos",
    u"corremos", u"dormimos", u"lemos", u"escrevemos", u"ouvimos", u"partimos", u"dissemos", u"recebemos",
    u"preferimos", u"adoramos", u"tomamos", u"pagamos", u"esperamos", u"usamos", u"assistimos", u"gostamos",
    u"comecamos", u"terminamos", u"entendemos", u"achamos", u"aprendemos", u"decidimos", u"jogamos", u"cozinhamos",
    u"escolhemos",
    // Of a day out, never done to oneself: "nos caminhamos", "nos pegamos um taxi".
    u"pegamos", u"caminhamos", u"descansamos", u"passeamos", u"nadamos", u"dancamos", u"conversamos", u"tiramos",
    u"alugamos", u"pedimos", u"levamos", u"trouxemos", u"subimos", u"descemos", u"entramos", u"procuramos",
    u"brincamos", u"cantamos", u"rimos", u"resolvemos", u"planejamos", u"combinamos", u"mandamos", u"enviamos",
    u"abrimos", u"fechamos", u"limpamos", u"provamos", u"tocamos", u"vendemos"};
// "em" and its contractions with the article.
constexpr std::array<std::u16string_view, 7> kIn = {u"em", u"no", u"na", u"nos", u"nas", u"num", u"numa"};
// "de" and its contractions with the article.
constexpr std::array<std::u16string_view, 5> kDe = {u"de", u"do", u"da", u"dos", u"das"};
// The singular definite articles, and the indefinite ones.
constexpr std::array<std::u16string_view, 2> kDefiniteSingular = {u"o", u"a"};
constexpr std::array<std::u16string_view, 4> kIndefinites = {u"um", u"uma", u"uns", u"umas"};
// The clitics of a person that may stand apart before a verb.
constexpr std::array<std::u16string_view, 4> kPersonalClitics = {u"me", u"te", u"se", u"nos"};
// Words that open a clause whose subject follows.
constexpr std::array<std::u16string_view, 4> kSubordinatingOpeners = {u"que", u"mas", u"porque", u"pois"};
// Words that open a clause drawn from what came before ("entao e melhor").
constexpr std::array<std::u16string_view, 3> kDrawingOpeners = {u"entao", u"assim", u"logo"};
// The parts of the day ("de manha", "a tarde", "pela noite").
constexpr std::array<std::u16string_view, 3> kPartsOfDay = {u"manha", u"tarde", u"noite"};
// The hours in words that "as" may stand before ("as duas"), not "uma".
constexpr std::array<std::u16string_view, 11> kHours = {u"duas", u"tres", u"quatro", u"cinco", u"seis", u"sete",
                                                        u"oito", u"nove", u"dez",    u"onze",  u"doze"};
template <std::size_t N>
bool EndsWithOneOf(std::u16string_view key, const std::array<std::u16string_view, N>& endings)
{
    return std::any_of(endings.begin(), endings.end(), [key](std::u16string_view end) { return key.ends_with(end); });
}

// "indo", "cansado", "pronta", "cansadissimo": words that follow a form of
// "estar" and no plural or English word.
bool SingularParticipleOrGerund(std::u16string_view key)
{
    static constexpr std::array<std::u16string_view, 7> kEndings = {u"ndo", u"ado",    u"ada",   u"ido",
                                                                    u"ida", u"issimo", u"issima"};
    return key == u"indo" || (key.size() > 4 && EndsWithOneOf(key, kEndings));
}

// A compound joined by hyphens is one word: "pequeno-almoco", "sexta-feira".
WordSpan WholeCompound(std::u16string_view text, WordSpan span)
{
    while (span.begin >= 2 && text[span.begin - 1] == u'-' && IsWordLetter(text[span.begin - 2])) {
        span.begin -= 2;
        while (span.begin > 0 && IsWordLetter(text[span.begin - 1])) --span.begin;
    }
    while (span.end + 1 < text.size() && text[span.end] == u'-' && IsWordLetter(text[span.end + 1])) {
        span.end += 2;
        while (span.end < text.size() && IsWordLetter(text[span.end])) ++span.end;
    }
    return span;
}

// "muito bom": words of degree before a predicate.
constexpr std::array<std::u16string_view, 9> kDegrees = {u"muito", u"tao",  u"bem",   u"menos", u"bastante",
                                                         u"super", u"meio", u"pouco", u"sempre"};

// The word at `span` is `plain` (small letters, no accents) once its own are
// lowered and taken off: read from the letters, without a copy, for the
// checks that most words fail.
bool SpelledAs(std::u16string_view text, WordSpan span, std::u16string_view plain)
{
    if (span.end - span.begin != plain.size()) return false;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (PlainLetter(LowerLetter(text[span.begin + i])) != plain[i]) return false;
    }
    return true;
}

template <std::size_t N>
bool SpelledAsOneOf(std::u16string_view text, WordSpan span, const std::array<std::u16string_view, N>& list)
{
    return std::any_of(list.begin(), list.end(),
                       [&](std::u16string_view plain) { return SpelledAs(text, span, plain); });
}

// The article "o" or "a" right before `noun` opens its clause: the sentence,
// after one of `openers`, or after a comma where `afterComma`.
template <std::size_t N>
bool ArticleOpensClause(std::u16string_view text, WordSpan noun, const std::array<std::u16string_view, N>& openers,
                        bool afterComma)
{
    const Nearby article = WordJustBefore(text, noun);
    if (!article.found || (!SpelledAs(text, article.span, u"o") && !SpelledAs(text, article.span, u"a"))) return false;
    if (const Nearby before = WordJustBefore(text, article.span); before.found)
        return Among(openers, KeyOf(text, before));
    return !NearbyWord(text, article.span, false).found || (afterComma && BeforeSpaces(text, article.span) == u',');
}

// A word in small letters that ends as an infinitive does, the short ones
// apart from "mar", "bar" or "lar", and not the common words that only end
// so ("quer", "qualquer").
bool IsInfinitive(std::u16string_view text, const Nearby& word)
{
    static constexpr std::array<std::u16string_view, 8> kShortInfinitives = {u"ir",  u"dar", u"ser", u"ter",
                                                                             u"ver", u"ler", u"vir", u"por"};
    static constexpr std::array<std::u16string_view, 4> kOnlyEndingSo = {u"quer", u"requer", u"qualquer", u"mulher"};
    if (text[word.span.end - 1] != u'r' || !IsLowerCase(text, word.span)) return false;
    const std::u16string key = KeyOf(text, word);
    if (key.size() < 4) return Among(kShortInfinitives, key);
    return (key.ends_with(u"ar") || key.ends_with(u"er") || key.ends_with(u"ir")) && !Among(kOnlyEndingSo, key);
}

// "que", "mas", "entao" and the like: a clause opens after them.
bool OpensDrawnClause(std::u16string_view key)
{
    return Among(kSubordinatingOpeners, key) || Among(kDrawingOpeners, key);
}

}  // namespace

bool HourInWordsAfter(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 4> kPartsOfTheDay = {u"manha", u"tarde", u"noite", u"madrugada"};
    static constexpr std::array<std::u16string_view, 8> kMinutes = {u"meia",  u"quinze",   u"vinte",     u"trinta",
                                                                    u"cinco", u"quarenta", u"cinquenta", u"dez"};
    // After "a", one o'clock: "a uma da tarde", "a uma e meia".
    const bool one = SpelledAs(text, word, u"a");
    if (one && LowerLetter(AfterSpaces(text, word)) != u'u') return false;
    const Nearby hour = NearbyWord(text, word, true);
    if (one ? !hour.found || !SpelledAs(text, hour.span, u"uma") : !Among(kHours, KeyOf(text, hour))) return false;
    Nearby link = NearbyWord(text, hour.span, true);
    // "oito horas da manha" as well as "oito da manha"; not "as duas horas
    // e vinte minutos" of a span.
    const bool hours = KeyOf(text, link) == (one ? u"hora" : u"horas");
    if (hours) link = NearbyWord(text, link.span, true);
    const std::u16string linkKey = KeyOf(text, link);
    const std::u16string last = KeyOf(text, NearbyWord(text, link.span, true));
    if (linkKey == u"da" && Among(kPartsOfTheDay, last)) return true;
    return !hours && ((linkKey == u"e" && Among(kMinutes, last)) || (linkKey == u"em" && last == u"ponto"));
}

bool TimeOfDayAfter(std::u16string_view text, std::size_t end)
{
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : u'\0'; };
    std::size_t i = end;
    if (at(i) != u' ') return false;
    while (at(i) == u' ') ++i;
    const std::size_t digits = i;
    int hour = 0;
    while (IsDigit(at(i))) hour = hour * 10 + (text[i++] - u'0');
    // "as 24 horas" and "as 48h" are spans of time, not times of day.
    if (i == digits || i - digits > 2 || hour > 23) return false;
    if (at(i) == u':') return IsDigit(at(i + 1)) && IsDigit(at(i + 2)) && !IsDigit(at(i + 3));
    while (at(i) == u' ') ++i;
    std::size_t word = i;
    while (IsWordLetter(at(word))) ++word;
    const std::u16string unit = Lowered(text.substr(i, word - i));
    return unit == u"h" || unit == u"hs" || unit == u"hora" || unit == u"horas";
}

bool AfterFormOfSer(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 4> kSer = {u"sera", u"foi", u"era", u"seria"};
    const Nearby verb = WordJustBefore(text, word);
    return verb.found && (IsWrittenE(text, verb.span) || Among(kSer, KeyOf(text, verb)));
}

namespace {

// An hour in words right after `word`, and "horas" if it follows: where
// they end. The afternoon's hours only with "horas": "as quinze horas".
struct HourInWords {
    WordSpan last;
    bool hours = false;
};

std::optional<HourInWords> HourInWordsAfterAs(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 9> kLaterHours = {
        u"treze", u"catorze", u"quatorze", u"quinze", u"dezesseis", u"dezessete", u"dezoito", u"dezenove", u"vinte"};
    Nearby hour = WordJustAfter(text, word);
    if (!hour.found) return std::nullopt;
    const std::u16string hourKey = KeyOf(text, hour);
    const bool early = Among(kHours, hourKey);
    if (!early && !Among(kLaterHours, hourKey)) return std::nullopt;
    // "vinte e duas horas": the hour's last word.
    static constexpr std::array<std::u16string_view, 3> kAfterTwenty = {u"uma", u"duas", u"tres"};
    if (hourKey == u"vinte") {
        const Nearby joint = WordJustAfter(text, hour.span);
        const Nearby units = joint.found ? WordJustAfter(text, joint.span) : Nearby{};
        const Nearby named = units.found ? WordJustAfter(text, units.span) : Nearby{};
        if (joint.found && SpelledAs(text, joint.span, u"e") && units.found
            && SpelledAsOneOf(text, units.span, kAfterTwenty) && named.found && SpelledAs(text, named.span, u"horas"))
            hour = units;
    }
    const Nearby unit = WordJustAfter(text, hour.span);
    const bool hours = unit.found && KeyOf(text, unit) == u"horas";
    if (!hours && !early) return std::nullopt;
    return HourInWords{hours ? unit.span : hour.span, hours};
}

}  // namespace

bool HourRangeInWords(std::u16string_view text, WordSpan word)
{
    const Nearby from = WordJustBefore(text, word);
    if (!from.found || !Among(kHours, KeyOf(text, from)) || KeyOf(text, WordJustBefore(text, from.span)) != u"das")
        return false;
    // "das oito as dez", "das oito as vinte e duas horas".
    const Nearby to = WordJustAfter(text, word);
    return to.found && (Among(kHours, KeyOf(text, to)) || HourInWordsAfterAs(text, word).has_value());
}

bool HourInWordsEndingSentence(std::u16string_view text, WordSpan word)
{
    const std::optional<HourInWords> hour = HourInWordsAfterAs(text, word);
    return hour && SentenceMarkAfter(text, hour->last.end);
}

bool HourOpeningSentence(std::u16string_view text, WordSpan word)
{
    if (!StartsSentence(text, word.begin)) return false;
    const std::optional<HourInWords> hour = HourInWordsAfterAs(text, word);
    // "As oito, ...", or asked: "As oito?".
    return hour && (AfterSpaces(text, hour->last) == u',' || AfterSpaces(text, hour->last) == u'?');
}

bool HourOfSetTime(std::u16string_view text, WordSpan word)
{
    // Verbs of what happens at a set time, and days: "abre as nove",
    // "quinta-feira as tres horas".
    static constexpr std::array<std::u16string_view, 93> kSetTime = {
        u"abre", u"abrem", u"abriu", u"fecha", u"fecham", u"fechou", u"comeca", u"comecam", u"comecou", u"comecaram",
        u"termina", u"terminam", u"terminou", u"terminaram", u"acaba", u"acabam", u"acabou", u"acordo", u"acordei",
        u"acorda", u"levanto", u"chego", u"cheguei", u"chega", u"chegam", u"chegou", u"saio", u"sai", u"saem", u"saiu",
        u"volto", u"voltei", u"janto", u"almoco", u"durmo", u"deito", u"parte", u"partiu", u"marcada", u"marcado",
        u"ligo", u"ligue", u"hoje", u"amanha", u"ontem", u"feira", u"sabado", u"domingo", u"segunda", u"terca",
        u"quarta", u"quinta", u"sexta", u"cedo", u"acontece", u"aconteceu",
        // Infinitives and a habit's imperfect: "podemos sair as oito?",
        // "acordava as seis todo dia".
        u"sair", u"acordar", u"chegar", u"voltar", u"levantar", u"acordava", u"acordavamos", u"saia", u"chegava",
        u"levantava", u"comecava", u"comecavam", u"terminava", u"terminavam", u"abria", u"fechava", u"acabava",
        u"dormir", u"deitar", u"vir", u"vem", u"venho", u"abrir", u"fechar", u"comecar", u"terminar",
        // The first plural and the past: "acordamos as sete e", "saiu de casa as oito".
        u"acordamos", u"saimos", u"chegamos", u"voltamos", u"levantamos", u"acordou", u"levantou", u"chegaram",
        u"sairam", u"voltaram", u"acordaram"};
    // A span of hours: "durou as tres horas", "todas as oito horas".
    static constexpr std::array<std::u16string_view, 14> kSpans = {
        u"dura",     u"durou", u"durava",  u"duram",     u"levou",   u"leva",        u"passou",
        u"passamos", u"todas", u"esperou", u"esperamos", u"demorou", u"ultrapassou", u"ultrapassavam"};
    const std::optional<HourInWords> hour = HourInWordsAfterAs(text, word);
    if (!hour) return false;
    const WordSpan last = hour->last;
    const bool hours = hour->hours;
    // Set off by commas, or after one with "horas" to the sentence's end:
    // "Quando cheguei, as seis, vi", "na segunda-feira, as nove horas.".
    const char16_t closing = AfterSpaces(text, last);
    if (BeforeSpaces(text, word) == u',' && NearbyWord(text, word, false).found
        && (closing == u',' || (hours && SentenceMarkAfter(text, last.end))))
        return true;
    const Nearby before = WordJustBefore(text, word);
    if (!before.found) return false;
    const std::u16string beforeKey = KeyOf(text, before);
    if (Among(kSpans, beforeKey)) return false;
    // Or an event, or its kind after "de": "uma aula as oito", "uma
    // entrevista de emprego as oito horas"; not "comprou as oito horas", nor
    // "a festa reuniu as duas".
    static constexpr std::array<std::u16string_view, 20> kEvents = {
        u"reuniao", u"entrevista", u"aula",    u"consulta",  u"festa",  u"jogo",     u"voo",
        u"prova",   u"exame",      u"missa",   u"encontro",  u"jantar", u"almoco",   u"show",
        u"sessao",  u"palestra",   u"partida", u"casamento", u"treino", u"cerimonia"};
    // Meeting, with its clitic: "nos encontramos as sete", "a gente se ve as
    // oito"; "encontramos as duas" found them.
    static constexpr std::array<std::u16string_view, 6> kMeeting = {u"encontramos", u"encontrar", u"encontro",
                                                                    u"ve",          u"vemos",     u"veremos"};
    const bool meeting = Among(kMeeting, beforeKey) && RightAfterOneOf(text, before.span, kPersonalClitics);
    // Or the place left or reached: "chegou ao parque as cinco", "saio do
    // trabalho as sete".
    static constexpr std::array<std::u16string_view, 8> kToOrFrom = {u"ao", u"a",  u"no", u"na",
                                                                     u"do", u"da", u"de", u"em"};
    const auto afterPlace = [&] {
        if (!IsLowerCase(text, before.span) || !IsContentKey(beforeKey)) return false;
        const Nearby to = WordJustBefore(text, before.span);
        if (!to.found || !Among(kToOrFrom, KeyOf(text, to))) return false;
        const Nearby verb = WordJustBefore(text, to.span);
        return verb.found && Among(kSetTime, KeyOf(text, verb));
    };
    const bool listed = Among(kSetTime, beforeKey) || Among(kEvents, beforeKey) || meeting || afterPlace();
    bool setTime = listed;
    if (!setTime) {
        const Nearby de = WordJustBefore(text, before.span);
        setTime = de.found && KeyOf(text, de) == u"de" && RightAfterOneOf(text, de.span, kEvents);
    }
    // With "horas" before the sentence's end or a comma, after a noun too: "fui ao
    // cinema as oito horas."; not after the endings of a past, a plural or
    // an infinitive ("comprou as oito horas.", "dormiu"), though a habit's
    // imperfect is the time's ("saia as oito horas").
    static constexpr std::array<std::u16string_view, 10> kVerbEndings = {u"ou", u"ei",  u"eu", u"iu", u"am",
                                                                         u"em", u"mos", u"ar", u"er", u"ir"};
    if (!setTime && hours && (SentenceMarkAfter(text, last.end) || closing == u',') && IsLowerCase(text, before.span)
        && IsContentKey(beforeKey) && !EndsWithOneOf(beforeKey, kVerbEndings))
        setTime = true;
    if (!setTime || AfterPlainPreposition(text, word)) return false;
    // A number alone may count what follows ("fecha as duas portas");
    // "horas" after it, beside such a verb or event, is the time wherever
    // the sentence goes on ("reuniao as dez horas na sala").
    // So is a habit's "todo dia", "todos os dias" after it, or a clause
    // that follows ("acordei as sete porque").
    static constexpr std::array<std::u16string_view, 8> kNextClause = {u"porque", u"mas",  u"quando", u"pois",
                                                                       u"entao",  u"todo", u"todos",  u"para"};
    const Nearby next = WordJustAfter(text, last);
    if (next.found) {
        const std::u16string nextKey = KeyOf(text, next);
        // Where one meets: "nos encontramos as sete na frente".
        return nextKey == u"e" || (listed && (hours || Among(kNextClause, nextKey)))
               || (meeting && Among(kIn, nextKey));
    }
    return last.end == text.size()
           || std::u16string_view(u".!?,;").find(AfterSpaces(text, last)) != std::u16string_view::npos;
}

bool AfterPlainPreposition(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 16> kPrepositions = {
        u"entre", u"apos", u"desde",  u"ate",     u"para", u"por", u"sobre", u"sob",
        u"com",   u"sem",  u"contra", u"perante", u"ante", u"de",  u"em",    u"e"};
    const Nearby before = NearbyWord(text, word, false);
    // "e" restored to "é" before it is the verb: "a reuniao é as 10h".
    if (before.found && IsWrittenE(text, before.span)) return false;
    // "entre as 17h e as 20h" joins a span's ends; "e, a uma da tarde" and a
    // sentence's "E a uma" open a clause.
    if (SpelledAs(text, before.span, u"e")
        && (BeforeSpaces(text, word) == u',' || StartsSentence(text, before.span.begin)))
        return false;
    return Among(kPrepositions, KeyOf(text, before));
}

bool SometimesLocution(std::u16string_view text, WordSpan word)
{
    const Nearby next = NearbyWord(text, word, true);
    if (KeyOf(text, next) != u"vezes") return false;
    static constexpr std::array<std::u16string_view, 26> kNotTheLocution = {
        u"todas", u"ambas", u"muitas", u"poucas", u"algumas", u"varias", u"tantas",  u"quantas", u"outras",
        u"raras", u"faz",   u"fazem",  u"fazer",  u"fazendo", u"fazia",  u"faziam",  u"fez",     u"fizeram",
        u"fara",  u"farao", u"faria",  u"fariam", u"faca",    u"facam",  u"fizesse", u"fizessem"};
    const std::u16string before = NeighbourKey(text, word, false);
    if (Among(kNotTheLocution, before)) return false;
    const Nearby after = NearbyWord(text, next.span, true);
    const std::u16string afterKey = KeyOf(text, after);
    if (afterKey == u"que") return false;
    return !(afterKey == u"em" && KeyOf(text, NearbyWord(text, after.span, true)) == u"que");
}

namespace {

// "estar", "ficar", "colocar", "por" or "deixar" right before `word`, or
// before its joined pronoun ("coloco-me").
bool AfterVerbOfPutting(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 28> kVerbs = {
        u"estou",  u"esta",      u"estas",  u"estamos", u"estao",   u"estava",  u"estavam",
        u"esteve", u"estiveram", u"estara", u"estarao", u"estaria", u"estar",   u"estando",
        u"esteja", u"estejam",   u"pos",    u"puseram", u"por",     u"poe",     u"poem",
        u"pondo",  u"posto",     u"posta",  u"postos",  u"postas",  u"pusemos", u"ponho"};
    static constexpr std::array<std::u16string_view, 4> kStems = {u"fic", u"fiq", u"coloc", u"deix"};
    Nearby verb = WordJustBefore(text, word);
    if (verb.found && HyphenBefore(text, verb.span.begin) && Among(kPersonalClitics, KeyOf(text, verb)))
        verb = NearbyWord(text, verb.span, false);
    if (!verb.found) return false;
    const std::u16string key = KeyOf(text, verb);
    return Among(kVerbs, key) || std::any_of(kStems.begin(), kStems.end(), [&](std::u16string_view stem) {
               return key.starts_with(stem);
           });
}

// "fique a", "sinta-se a", "sentiram muito a": a verb of being or feeling
// right before "a", or before a word of degree there.
bool AtEase(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 11> kFeeling = {u"sinta",    u"sintam",   u"sinto",   u"sente",
                                                                     u"sentem",   u"sentir",   u"sentiu",  u"sentia",
                                                                     u"sentiram", u"sentimos", u"sentindo"};
    WordSpan at = word;
    if (const Nearby degree = WordJustBefore(text, word);
        degree.found && (Among(kDegrees, KeyOf(text, degree)) || SpelledAs(text, degree.span, u"mais")))
        at = degree.span;
    if (AfterVerbOfPutting(text, at)) return true;
    Nearby verb = WordJustBefore(text, at);
    if (verb.found && HyphenBefore(text, verb.span.begin) && KeyOf(text, verb) == u"se")
        verb = NearbyWord(text, verb.span, false);
    return verb.found && Among(kFeeling, KeyOf(text, verb));
}

}  // namespace

bool OpensLocutionOfA(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 7> kBeforeDe = {u"espera", u"beira",   u"semelhanca", u"frente",
                                                                     u"custa",  u"direita", u"esquerda"};
    static constexpr std::array<std::u16string_view, 3> kPluralBeforeDe = {u"margens", u"custas", u"vesperas"};
    static constexpr std::array<std::u16string_view, 4> kPluralAlone = {u"pressas", u"escondidas", u"cegas",
                                                                        u"avessas"};
    // Nouns found only in their locution: "vir a tona", "trazer a baila".
    static constexpr std::array<std::u16string_view, 3> kAlone = {u"tona", u"baila", u"revelia"};
    // "presidente a epoca,", "voltou a noite.": the time's; as the object
    // of a verb ("passar a noite.") or one of two ("o dia e a noite.") the
    // article's.
    static constexpr std::array<std::u16string_view, 3> kTimes = {u"epoca", u"noite", u"tarde"};
    // Verbs of liking take the time as their object: "Eu amo a noite.".
    static constexpr std::array<std::u16string_view, 26> kArticleBeforeTime = {
        u"e",      u"ou",         u"durante",      u"desde",      u"segundo",   u"conforme", u"apos",
        u"passar", u"passou",     u"passaram",     u"passamos",   u"chegar",    u"amo",      u"ama",
        u"adoro",  u"adora",      u"odeio",        u"odeia",      u"prefiro",   u"prefere",  u"curto",
        u"curte",  u"aproveitar", u"aproveitamos", u"aproveitei", u"aproveitou"};
    // "ontem a noite", "sabado a tarde".
    static constexpr std::array<std::u16string_view, 13> kDays = {
        u"ontem",  u"anteontem", u"hoje",  u"amanha", u"domingo", u"segunda", u"terca",
        u"quarta", u"quinta",    u"sexta", u"sabado", u"feira",   u"domingos"};
    // After these it is the article: "para a frente", "ambas as margens".
    static constexpr std::array<std::u16string_view, 13> kArticleAfter = {u"para",  u"pra",   u"por", u"ate", u"entre",
                                                                          u"sobre", u"sob",   u"com", u"sem", u"contra",
                                                                          u"ambas", u"todas", u"toda"};
    const Nearby next = WordJustAfter(text, word);
    if (!next.found) return false;
    const std::u16string key = KeyOf(text, next);
    const bool plural = word.end - word.begin == 2;
    const auto notAnArticle = [&] { return !RightAfterOneOf(text, word, kArticleAfter); };
    const auto markAfterNoun = [&](std::u16string_view marks) {
        return marks.find(AfterSpaces(text, next.span)) != std::u16string_view::npos;
    };
    if (plural && Among(kPluralAlone, key)) return notAnArticle();
    if (!plural && Among(kAlone, key)) return notAnArticle();
    // "as aulas sao as tercas", "abre as sextas-feiras": on those days; not
    // opening the sentence ("As tercas sao"), nor "quartas de final" or the
    // farms of "as quintas do Douro".
    static constexpr std::array<std::u16string_view, 5> kWeekdays = {u"segundas", u"tercas", u"quartas", u"quintas",
                                                                     u"sextas"};
    if (plural && Among(kWeekdays, key)) {
        // Where the day ends, "-feiras" with it.
        const auto endOfDay = [&](WordSpan day) {
            const bool feiras = HyphenAfter(text, day.end) == 1 && Folded(text.substr(day.end + 1, 6)) == u"feiras";
            return day.end + (feiras ? 7 : 0);
        };
        // Opening the sentence, only as its own phrase: "As tercas, ..."; not
        // a list of days ("As segundas, quartas e sextas sao").
        if (StartsSentence(text, word.begin)) {
            std::size_t end = endOfDay(next.span);
            // Or two days joined ("As segundas e quartas, vou"), before what
            // is not said of them ("As segundas e quartas, sao").
            bool joined = false;
            if (const Nearby joint = NearbyWord(text, WordSpan{end, end}, true);
                end < text.size() && text[end] == u' ' && joint.found && SpelledAs(text, joint.span, u"e")) {
                Nearby other = WordJustAfter(text, joint.span);
                if (other.found && SpelledAs(text, other.span, u"as")) other = WordJustAfter(text, other.span);
                if (!other.found || !Among(kWeekdays, KeyOf(text, other))) return false;
                end = endOfDay(other.span);
                joined = true;
            }
            if (end >= text.size() || text[end] != u',') return false;
            const Nearby listed = NearbyWord(text, WordSpan{end, end}, true);
            static constexpr std::array<std::u16string_view, 4> kSaidOfThem = {u"sao", u"eram", u"foram", u"serao"};
            if (joined) return listed.found && !Among(kSaidOfThem, KeyOf(text, listed));
            return !listed.found || !Among(kWeekdays, KeyOf(text, listed));
        }
        if (HyphenAfter(text, next.span.end) == 1) return endOfDay(next.span) != next.span.end && notAnArticle();
        const Nearby after = WordJustAfter(text, next.span);
        if (!after.found) return notAnArticle();
        const std::u16string afterKey = KeyOf(text, after);
        const bool partOfTheDay = (afterKey == u"de" || afterKey == u"a" || afterKey == u"pela")
                                  && RightBeforeOneOf(text, after.span, kPartsOfDay);
        return (afterKey == u"e" || partOfTheDay) && notAnArticle();
    }
    if (!plural && (key == u"noite" || key == u"tarde") && RightAfterOneOf(text, word, kDays)) return true;
    // "A noite eu estudo", "e a noite fomos": a subject or its verb right
    // after the time, so the time is no subject ("A noite estava fria"). A
    // "nos" there is the subject only before such a verb ("a noite nos
    // fomos"; "a noite nos trouxe" has the clitic).
    static constexpr std::array<std::u16string_view, 2> kAndOr = {u"e", u"ou"};
    if (!plural && (key == u"noite" || key == u"tarde")) {
        const Nearby subject = WordJustAfter(text, next.span);
        const bool nos = subject.found && SpelledAs(text, subject.span, u"nos");
        const bool personAfter =
            subject.found
            && (nos ? RightBeforeOneOf(text, subject.span, kFirstPluralVerbs)
                    : Among(kPersonalPronouns, KeyOf(text, subject)) || Among(kFirstPluralVerbs, KeyOf(text, subject)));
        if (personAfter)
            return notAnArticle()
                   && (RightAfterOneOf(text, word, kAndOr) || !RightAfterOneOf(text, word, kArticleBeforeTime));
    }
    if (!plural && Among(kTimes, key) && markAfterNoun(u",.;:)"))
        return notAnArticle() && !RightAfterOneOf(text, word, kArticleBeforeTime);
    // "esta a venda", "fico a disposicao", "colocou-se a disposicao": put at
    // hand; mostly the article after other words ("a venda de carros").
    static constexpr std::array<std::u16string_view, 4> kPutAt = {u"disposicao", u"venda", u"mostra", u"deriva"};
    if (!plural && Among(kPutAt, key)) return AfterVerbOfPutting(text, word);
    // "estava a espera,", "fiquei a espera.": waiting, with no "de" after;
    // "a espera foi longa" is the wait.
    if (!plural && key == u"espera" && AfterVerbOfPutting(text, word)) return true;
    // "a prova d'agua", "a prova de balas": proof against; "a prova de
    // matematica" and "a prova de fogo" of a trial are the test.
    if (!plural && key == u"prova") {
        static constexpr std::array<std::u16string_view, 12> kProofAgainst = {
            u"agua",   u"balas",      u"bala",   u"choque", u"choques", u"som",
            u"falhas", u"vazamentos", u"poeira", u"ruido",  u"impacto", u"chuva"};
        const Nearby of = WordJustAfter(text, next.span);
        if (!of.found) return false;
        const bool elided = SpelledAs(text, of.span, u"d") && of.span.end < text.size()
                            && (text[of.span.end] == u'\'' || text[of.span.end] == u'’');
        if (elided) return notAnArticle();
        const Nearby against = WordJustAfter(text, of.span);
        return SpelledAs(text, of.span, u"de") && against.found && Among(kProofAgainst, KeyOf(text, against))
               && notAnArticle();
    }
    // "fique a vontade", "se sentiu muito a vontade": at ease; "a vontade
    // de viajar", "seja a vontade de Deus" are the will.
    if (!plural && key == u"vontade") {
        static constexpr std::array<std::u16string_view, 7> kWhose = {u"de",  u"do",  u"da",  u"dos",
                                                                      u"das", u"que", u"dele"};
        return AtEase(text, word) && !RightBeforeOneOf(text, next.span, kWhose);
    }
    // "vire a direita", "uma curva a esquerda": the side turned to.
    static constexpr std::array<std::u16string_view, 19> kTurning = {
        u"vire",   u"virem",  u"vira", u"virar", u"virou", u"virando", u"viramos", u"viraram", u"dobre", u"dobra",
        u"dobrar", u"dobrou", u"gire", u"gira",  u"girar", u"girou",   u"curva",   u"desvio",  u"desvia"};
    if (!plural && (key == u"direita" || key == u"esquerda") && RightAfterOneOf(text, word, kTurning)) return true;
    // "amor a primeira vista.", "A primeira vista, parece": at first sight,
    // before a mark; "a primeira vista do mar", "A primeira vista foi linda"
    // are a view.
    if (!plural && key == u"primeira") {
        const Nearby sight = WordJustAfter(text, next.span);
        return sight.found && SpelledAs(text, sight.span, u"vista")
               && std::u16string_view(u",.;!?)").find(AfterSpaces(text, sight.span)) != std::u16string_view::npos
               && notAnArticle();
    }
    // "pagou a vista.": the payment's; the sight's mostly goes on ("a vista
    // da janela", "a vista era linda").
    if (!plural && key == u"vista" && markAfterNoun(u",.;!")) return notAnArticle();
    // "sai a meia-noite": the hour, seldom the object ("ate a meia-noite"),
    // but as often the subject at a sentence's start, unless a comma sets it
    // off there ("A meia-noite, todos").
    if (!plural && key == u"meia" && next.span.end < text.size()
        && (text[next.span.end] == u'-' || text[next.span.end] == u' ')) {
        const Nearby night = NearbyWord(text, next.span, true);
        if (KeyOf(text, night) == u"noite") {
            if (!WordJustBefore(text, word).found)
                return StartsSentence(text, word.begin) && AfterSpaces(text, night.span) == u',';
            return notAnArticle() && !RightAfterOneOf(text, word, kArticleBeforeTime);
        }
    }
    // "doze horas a nossa frente", "sentou-se a minha frente": before
    // someone; "a sua frente de batalha" and a subject opening its sentence
    // are a front.
    static constexpr std::array<std::u16string_view, 5> kHers = {u"minha", u"tua", u"sua", u"nossa", u"vossa"};
    if (!plural && Among(kHers, key)) {
        const Nearby front = WordJustAfter(text, next.span);
        return front.found && SpelledAs(text, front.span, u"frente") && WordJustBefore(text, word).found
               && !RightBeforeOneOf(text, front.span, kDe) && notAnArticle();
    }
    // The rest need the word after the noun: read only for those nouns.
    if (plural ? !Among(kPluralBeforeDe, key) : (!Among(kBeforeDe, key) && key != u"medida")) return false;
    const Nearby after = WordJustAfter(text, next.span);
    if (!after.found) return false;
    const std::u16string afterKey = KeyOf(text, after);
    if (plural) return Among(kDe, afterKey) && notAnArticle();
    // A capital there is a name's: "a Frente de Libertacao".
    if (key == u"frente" && !IsLowerCase(text, next.span)) return false;
    if (Among(kBeforeDe, key)) return Among(kDe, afterKey) && notAnArticle();
    // The noun with a relative ("a medida que foi aprovada") is rare beside
    // the locution, which even "à medida que foi avançando" is.
    return key == u"medida" && afterKey == u"que" && notAnArticle();
}

bool StressedPronounEndingClause(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 1> kToo = {u"tambem"};
    static constexpr std::array<std::u16string_view, 12> kPrepositions = {
        u"para", u"pra", u"contra", u"entre", u"sem", u"sobre", u"por", u"de", u"ate", u"perante", u"apos", u"sob"};
    const char16_t after = AfterSpaces(text, word);
    // "Nos tambem.", "e nos tambem vamos": no clitic stands before it.
    if (after == u't' && !HyphenBefore(text, word.begin) && RightBeforeOneOf(text, word, kToo)) return true;
    // "Nos, jovens, ...": no clitic opens a sentence before a comma.
    if (after == u',' && !NearbyWord(text, word, false).found) return true;
    // "para nos todo domingo", "para nos dois": a clitic's verb would follow.
    static constexpr std::array<std::u16string_view, 11> kNoVerb = {
        u"todo", u"toda", u"todos", u"todas", u"dois", u"duas", u"tres", u"mesmos", u"mesmas", u"e", u"ou"};
    // Nor a form of "ser" ("para nos sao"), but after "ate", which may be
    // "even" ("Ate nos foi dito").
    static constexpr std::array<std::u16string_view, 7> kSer = {u"sao",   u"era",  u"eram", u"foi",
                                                                u"foram", u"sera", u"serao"};
    if (const Nearby preposition = WordJustBefore(text, word);
        preposition.found && Among(kPrepositions, KeyOf(text, preposition)))
        return std::u16string_view(u",.;:!?\")”»").find(after) != std::u16string_view::npos
               || RightBeforeOneOf(text, word, kNoVerb)
               || (!SpelledAs(text, preposition.span, u"ate") && RightBeforeOneOf(text, word, kSer));
    // After any word, before a mark that surely ends a clause ("todos nos,"):
    // not a colon or a straight quote, which open a list or a quotation, nor
    // a dot before a number (".222").
    if (!WordJustBefore(text, word).found) return false;
    if (after == u'.') {
        const std::size_t dot = text.find(u'.', word.end);
        return dot + 1 == text.size() || text[dot + 1] == u' ' || IsLineBreak(text[dot + 1]);
    }
    return std::u16string_view(u",;!?)”»").find(after) != std::u16string_view::npos;
}

bool SubjectOfFirstPlural(std::u16string_view text, WordSpan word)
{
    // A negation before it comes after the subject: "nao nos devemos
    // dirigir" is the next verb's clitic.
    static constexpr std::array<std::u16string_view, 3> kNegations = {u"nao", u"nunca", u"jamais"};
    if (RightAfterOneOf(text, word, kNegations)) return false;
    // "nos tres estudamos", "nos todos fomos": the subject's number between.
    static constexpr std::array<std::u16string_view, 6> kCounted = {u"dois",  u"duas",  u"tres",
                                                                    u"todos", u"todas", u"ambos"};
    const Nearby counted = WordJustAfter(text, word);
    // "nos nos conhecemos": the subject, then its clitic.
    if (counted.found && KeyOf(text, counted) == u"nos")
        return !CliticAfterNos(text, word) && WordJustAfter(text, counted.span).found;
    // A first person's plural after the number or an adverb, which no
    // clitic stands before: "nos duas praticamos", "e nos finalmente fomos".
    // Plural adjectives that end as such a verb does: "nos dois ultimos anos".
    static constexpr std::array<std::u16string_view, 9> kNotVerbs = {
        u"ultimos", u"proximos", u"mesmos", u"primos", u"otimos", u"minimos", u"maximos", u"intimos", u"legitimos"};
    const auto firstPlural = [&](WordSpan before) {
        const Nearby verb = WordJustAfter(text, before);
        if (!verb.found) return false;
        const std::u16string key = KeyOf(text, verb);
        return Among(kFirstPluralVerbs, key)
               || (IsLowerCase(text, verb.span) && key.size() >= 5 && key.ends_with(u"mos") && !Among(kNotVerbs, key));
    };
    static constexpr std::array<std::u16string_view, 6> kAdverbs = {u"finalmente", u"tambem", u"ja",
                                                                    u"sempre",     u"entao",  u"ainda"};
    if (counted.found && Among(kCounted, KeyOf(text, counted))) return firstPlural(counted.span);
    if (counted.found && SpelledAsOneOf(text, counted.span, kAdverbs)) return firstPlural(counted.span);
    return RightBeforeOneOf(text, word, kFirstPluralVerbs);
}

bool CliticAfterNos(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 1> kNos = {u"nos"};
    return RightAfterOneOf(text, word, kNos);
}

bool EachOtherAfterNos(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 16> kEachOther = {
        u"vemos",      u"veremos",     u"encontramos", u"encontraremos", u"falamos",    u"falaremos",
        u"conhecemos", u"despedimos",  u"casamos",     u"reunimos",      u"entendemos", u"achamos",
        u"vejamos",    u"encontremos", u"falemos",     u"reunamos"};
    // What such a verb takes as its object when "nos" is its subject.
    static constexpr std::array<std::u16string_view, 30> kObjects = {
        u"o",     u"os",    u"um",     u"uma",    u"uns",    u"umas",   u"que",    u"isso", u"isto",   u"aquilo",
        u"este",  u"esta",  u"esse",   u"essa",   u"aquele", u"aquela", u"seu",    u"sua",  u"seus",   u"suas",
        u"muito", u"muita", u"muitos", u"muitas", u"tudo",   u"nada",   u"alguem", u"algo", u"varios", u"varias"};
    const Nearby verb = WordJustAfter(text, word);
    if (!verb.found || !Among(kEachOther, KeyOf(text, verb))) return false;
    const Nearby after = WordJustAfter(text, verb.span);
    if (!after.found) return true;
    const std::u16string afterKey = KeyOf(text, after);
    if (Among(kObjects, afterKey)) return false;
    // "a chave", "as fotos"; "as sete" is the hour they meet at, which may
    // not be typed yet.
    if (afterKey == u"a") return false;
    if (afterKey != u"as") return true;
    const Nearby hour = NearbyWord(text, after.span, true);
    return !hour.found || hour.open || HourInWordsAfterAs(text, after.span).has_value();
}

bool DarBeforeLooseClitic(std::u16string_view text, WordSpan word)
{
    // Not "nos", "nós" as often ("de nos um"), nor before "o" or "a", which
    // a clitic before an infinitive may take too ("medo de me o dizer").
    static constexpr std::array<std::u16string_view, 3> kClitics = {u"me", u"te", u"lhe"};
    // Read from the letters first: "de" is common, and most words after it
    // are no clitic.
    const char16_t first = LowerLetter(AfterSpaces(text, word));
    if (first != u'm' && first != u't' && first != u'l') return false;
    const Nearby clitic = WordJustAfter(text, word);
    if (!clitic.found) return false;
    const bool isClitic = std::any_of(kClitics.begin(), kClitics.end(),
                                      [&](std::u16string_view plain) { return SpelledAs(text, clitic.span, plain); });
    return isClitic && RightBeforeOneOf(text, clitic.span, kIndefinites);
}

bool DarAfterClitic(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 4> kClitics = {u"me", u"te", u"lhe", u"lhes"};
    // What one gives: an article, a possessive, "mais", or the nouns given
    // most ("me de noticias", "me de licenca").
    static constexpr std::array<std::u16string_view, 23> kGiven = {
        u"um",      u"uma",     u"uns",    u"umas",    u"o",     u"a",     u"os",     u"as",
        u"meu",     u"minha",   u"seu",    u"sua",     u"teu",   u"tua",   u"mais",   u"noticias",
        u"noticia", u"licenca", u"carona", u"atencao", u"razao", u"tempo", u"credito"};
    // Read from the letter before first: most words before "de" are none.
    const char16_t last = LowerLetter(BeforeSpaces(text, word));
    if (last != u'e' && last != u's') return false;
    const Nearby clitic = WordJustBefore(text, word);
    return clitic.found && IsLowerCase(text, clitic.span) && !HyphenBefore(text, clitic.span.begin)
           && Among(kClitics, KeyOf(text, clitic)) && RightBeforeOneOf(text, word, kGiven);
}

bool DarInIdiom(std::u16string_view text, WordSpan word)
{
    // The article "a" in "da" cannot stand before them: masculine nouns,
    // "para", "nem" ("nao da nem para").
    static constexpr std::array<std::u16string_view, 9> kAfterDa = {u"nem",  u"para",     u"pra",   u"certo", u"errado",
                                                                    u"medo", u"trabalho", u"tempo", u"sono"};
    // Read from the letters first: "de" and "da" are the commonest words, and
    // most words after them start otherwise.
    const bool da = SpelledAs(text, word, u"da");
    const char16_t first = AfterSpaces(text, word);
    if (da ? std::u16string_view(u"pcemtsn").find(first) == std::u16string_view::npos : first != u'c') return false;
    const Nearby next = WordJustAfter(text, word);
    if (!next.found || !IsLowerCase(text, next.span) || HyphenAfter(text, next.span.end) != 0) return false;
    if (da) return Among(kAfterDa, KeyOf(text, next));
    if (!SpelledAs(text, word, u"de") || !SpelledAs(text, next.span, u"certo")) return false;
    // Not before the text goes on ("de certo modo" may follow).
    const char16_t after = AfterSpaces(text, next.span);
    return after != 0
           && (IsLineBreak(after) || std::u16string_view(u".,;:!?\"”»").find(after) != std::u16string_view::npos);
}

bool DarBeforeArticle(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 4> kSubjects = {u"ele", u"ela", u"voce", u"eu"};
    // Words that open a clause in the subjunctive, as "dê" is.
    static constexpr std::array<std::u16string_view, 4> kOpeners = {u"que", u"caso", u"talvez", u"embora"};
    // Read from the letters, since "de" is so common: "o", "a", "os", "as".
    const Nearby article = WordJustAfter(text, word);
    const std::size_t length = article.span.end - article.span.begin;
    if (!article.found || length > 2 || (text[article.span.begin] != u'o' && text[article.span.begin] != u'a')
        || (length == 2 && text[article.span.begin + 1] != u's'))
        return false;
    const Nearby subject = SubjectBefore(text, word);
    return subject.found && Among(kSubjects, KeyOf(text, subject))
           && Among(kOpeners, KeyOf(text, NearbyWord(text, subject.span, false)));
}

bool VerbOfReading(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 13> kBeforeReads = {
        u"ele",    u"ela", u"voce", u"quem",   u"que",   u"nao", u"ainda",
        u"tambem", u"so",  u"ja",   u"sempre", u"nunca", u"se"};
    static constexpr std::array<std::u16string_view, 16> kReadObjects = {
        u"o",   u"a",   u"os",   u"as",   u"um",   u"uma",  u"uns",   u"umas",
        u"seu", u"sua", u"seus", u"suas", u"este", u"esse", u"muito", u"muitos"};
    return RightAfterOneOf(text, word, kBeforeReads) || CliticAfter(text, word.end)
           || RightBeforeOneOf(text, word, kReadObjects);
}

bool AdverbOfPlace(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 7> kLamented = {u"de",  u"do",      u"da",     u"dos",
                                                                     u"das", u"daquele", u"daquela"};
    return WordJustBefore(text, word).found && AfterSpaces(text, word) != u'!'
           && !RightBeforeOneOf(text, word, kLamented);
}

bool VerbPor(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 33> kBeforeInfinitive = {
        u"para",    u"pra",      u"de",      u"a",      u"ao",     u"sem",       u"pode",     u"posso",
        u"podem",   u"podemos",  u"poderia", u"deve",   u"devo",   u"devem",     u"deveria",  u"vou",
        u"vai",     u"vamos",    u"vao",     u"quero",  u"queria", u"querem",    u"queremos", u"preciso",
        u"precisa", u"precisam", u"tentar",  u"tentou", u"tenta",  u"conseguir", u"consegue"};
    static constexpr std::array<std::u16string_view, 4> kArticles = {u"o", u"a", u"os", u"as"};
    if (text.substr(word.end).starts_with(u'-') && Lowered(text.substr(word.end, 7)) == u"-do-sol") return true;
    const Nearby next = WordJustAfter(text, word);
    if (!next.found) return false;
    const std::u16string nextKey = KeyOf(text, next);
    const Nearby third = WordJustAfter(text, next.span);
    if (nextKey == u"em") return third.found && KeyOf(text, third) != u"torno";
    if (nextKey == u"do") return third.found && KeyOf(text, third) == u"sol";
    // "tive que por a mesa": "ter que" takes an infinitive too.
    static constexpr std::array<std::u16string_view, 12> kTer = {u"tive",  u"tenho", u"tem",     u"temos",
                                                                 u"tinha", u"teve",  u"tiver",   u"tenha",
                                                                 u"ter",   u"terei", u"tiveram", u"tinham"};
    const Nearby that = WordJustBefore(text, word);
    const bool terQue = that.found && SpelledAs(text, that.span, u"que") && RightAfterOneOf(text, that.span, kTer);
    if (!terQue && !RightAfterOneOf(text, word, kBeforeInfinitive)) return false;
    // "antes de por no forno": the preposition never stands before "no".
    if (nextKey == u"fim" || Among(kIn, nextKey)) return true;
    // A word in "-r" after the article is the infinitive it is the pronoun of.
    return Among(kArticles, nextKey) && third.found && !KeyOf(text, third).ends_with(u'r');
}

bool SpokenEstar(std::u16string_view text, WordSpan word)
{
    if (HyphenBefore(text, word.begin)) return false;
    const Nearby next = WordJustAfter(text, word);
    if (next.found) return IsLowerCase(text, next.span);
    const Nearby before = WordJustBefore(text, word);
    return before.found && IsLowerCase(text, before.span)
           && std::u16string_view(u".!?,;").find(AfterSpaces(text, word)) != std::u16string_view::npos;
}

bool SpokenEstou(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 9> kPortugueseAfter = {u"com", u"em",    u"no",  u"na", u"aqui",
                                                                            u"bem", u"muito", u"sem", u"te"};
    if (HyphenBefore(text, word.begin)) return false;
    if (KeyOf(text, SubjectBefore(text, word)) == u"eu") return true;
    const Nearby next = WordJustAfter(text, word);
    if (!next.found || !IsLowerCase(text, next.span)) return false;
    const std::u16string key = KeyOf(text, next);
    return SingularParticipleOrGerund(key) || Among(kPortugueseAfter, key);
}

bool AsksWhere(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 22> kAsked = {
        u"voce",  u"voces", u"ele",    u"ela", u"eles", u"elas", u"o",   u"a",    u"os",   u"as",     u"meu",
        u"minha", u"meus",  u"minhas", u"seu", u"sua",  u"teu",  u"tua", u"esse", u"essa", u"aquele", u"aquela"};
    return AfterSpaces(text, word) == u'?' || RightBeforeOneOf(text, word, kAsked);
}

bool FutureOfIrBeforeInfinitive(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 20> kBeforeTheNoun = {
        u"a",   u"da", u"na",   u"pela", u"sua",    u"minha", u"tua", u"nossa", u"de",   u"com",
        u"sem", u"em", u"esta", u"essa", u"aquela", u"toda",  u"uma", u"tal",   u"cuja", u"grande"};
    const Nearby next = WordJustAfter(text, word);
    if (!next.found || !IsLowerCase(text, next.span)) return false;
    const std::u16string verb = KeyOf(text, next);
    if (verb.size() < 4 || !(verb.ends_with(u"ar") || verb.ends_with(u"er") || verb.ends_with(u"ir"))) return false;
    return !RightAfterOneOf(text, word, kBeforeTheNoun);
}

bool AfterContractedArticle(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 4> kContracted = {u"do", u"no", u"ao", u"pelo"};
    return RightAfterOneOf(text, word, kContracted);
}

bool MonthOfDate(std::u16string_view text, WordSpan word)
{
    // A day before it, or a year after it: "marco de 5 m" is a landmark.
    const Nearby before = WordJustBefore(text, word);
    if (before.found && KeyOf(text, before) == u"de") {
        std::size_t end = before.span.begin;
        while (end > 0 && text[end - 1] == u' ') --end;
        if (end > 0 && (text[end - 1] == u'º' || text[end - 1] == u'°')) --end;
        std::size_t start = end;
        while (start > 0 && IsDigit(text[start - 1])) --start;
        const bool wordBefore = start > 0 && IsWordLetter(text[start - 1]);
        if (end - start >= 1 && end - start <= 2 && !wordBefore) return true;
    }
    const Nearby after = NearbyWord(text, word, true);
    if (!after.found || KeyOf(text, after) != u"de" || !WordJustBefore(text, after.span).found) return false;
    std::size_t start = after.span.end;
    while (start < text.size() && text[start] == u' ') ++start;
    std::size_t end = start;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - start == 4 && (end == text.size() || !IsWordLetter(text[end]));
}

bool AfterMasculineSingularDeterminer(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 26> kDeterminers = {
        u"o",    u"ao",     u"no",    u"do",    u"pelo",    u"um",       u"num",    u"dum",     u"este",
        u"esse", u"aquele", u"deste", u"desse", u"daquele", u"neste",    u"nesse",  u"naquele", u"nosso",
        u"seu",  u"meu",    u"cada",  u"outro", u"todo",    u"qualquer", u"nenhum", u"algum"};
    return RightAfterOneOf(text, word, kDeterminers);
}

bool VerbAfterMasculineSubject(std::u16string_view text, WordSpan word)
{
    // Not the contractions: "no clube" is no subject.
    static constexpr std::array<std::u16string_view, 13> kDeterminers = {
        u"o",   u"um",  u"este", u"esse",  u"aquele", u"nosso", u"seu",
        u"meu", u"teu", u"cada", u"outro", u"nenhum", u"algum"};
    const Nearby noun = WordJustBefore(text, word);
    if (!noun.found || !IsLowerCase(text, noun.span) || Among(kDeterminers, KeyOf(text, noun))) return false;
    return AfterMasculineSingularDeterminer(text, noun.span) && RightAfterOneOf(text, noun.span, kDeterminers);
}

bool FirstPersonPastInAi(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 8> kVerbs = {u"sai",     u"cai",     u"trai",   u"atrai",
                                                                  u"distrai", u"contrai", u"extrai", u"subtrai"};
    if (HyphenAfter(text, word.end) != 0 || !Among(kVerbs, Folded(text.substr(word.begin, word.end - word.begin))))
        return false;
    const Nearby subject = SubjectBefore(text, word);
    if (subject.found && SpelledAs(text, subject.span, u"eu")) return true;
    // No subject before it, and a first person's past in its sentence:
    // "Quando cheguei ao ponto, sai correndo", "Sai da sala mais motivada do
    // que entrei".
    static constexpr std::array<std::u16string_view, 10> kOpeners = {u"quando", u"que",    u"so",   u"e",  u"depois",
                                                                     u"entao",  u"porque", u"logo", u"ja", u"nao"};
    static constexpr std::array<std::u16string_view, 8> kPasts = {u"fui",  u"tive", u"estive", u"fiz",
                                                                  u"pude", u"vim",  u"quis",   u"vi"};
    if (const Nearby before = WordJustBefore(text, word); before.found) {
        if (!Among(kOpeners, KeyOf(text, before))) return false;
        // A relative clause's own subject: "ha um que sai de Lisboa", "a
        // toda a gente que saia", "o onibus que sai".
        static constexpr std::array<std::u16string_view, 8> kAntecedents = {u"um",      u"uma",    u"gente",  u"alguem",
                                                                            u"ninguem", u"aquele", u"aquela", u"outro"};
        static constexpr std::array<std::u16string_view, 10> kArticles = {u"o",   u"a",    u"os",     u"as",   u"um",
                                                                          u"uma", u"esse", u"aquele", u"cada", u"todo"};
        if (SpelledAs(text, before.span, u"que")) {
            const Nearby antecedent = WordJustBefore(text, before.span);
            if (antecedent.found
                && (Among(kAntecedents, KeyOf(text, antecedent)) || RightAfterOneOf(text, antecedent.span, kArticles)))
                return false;
        }
    }
    const auto firstPersonPast = [&](const Nearby& at) {
        if (!IsLowerCase(text, at.span) && !StartsSentence(text, at.span.begin)) return false;
        const std::u16string key = KeyOf(text, at);
        return (key.size() >= 5 && key.ends_with(u"ei")) || Among(kPasts, key);
    };
    for (const bool after : {false, true}) {
        Nearby at = NearbyWord(text, word, after);
        for (int words = 0; at.found && words < 12; ++words, at = NearbyWord(text, at.span, after)) {
            if (firstPersonPast(at)) return true;
        }
    }
    return false;
}

namespace {

enum class Tense {
    None,
    OwnPast,
    OthersPast,
    Present
};

// What one word tells of its sentence's tense: a narrator's past and its
// setting ("fui", "acordei", "tinha", "ontem"), which tell the next
// sentence's too; another's past ("foi", "chegou"), which news tells between
// quotes of the present ("Foi uma crianca privilegiada. Tentamos manter");
// or a present.
Tense TenseOf(std::u16string_view text, WordSpan span)
{
    static constexpr SortedWords kOwnPasts(
        {u"ontem",    u"anteontem", u"passado",  u"passada", u"passados", u"passadas",  u"naquele",  u"naquela",
         u"fui",      u"fomos",     u"tive",     u"tivemos", u"estive",   u"estivemos", u"fiz",      u"fizemos",
         u"pude",     u"pudemos",   u"vim",      u"viemos",  u"quis",     u"quisemos",  u"dissemos", u"trouxemos",
         u"soubemos", u"pus",       u"pusemos",  u"dei",     u"demos",    u"vi",        u"era",      u"eram",
         u"tinha",    u"tinham",    u"tinhamos", u"havia",   u"iamos"});
    static constexpr SortedWords kOthersPasts({u"foi", u"foram", u"teve", u"tiveram", u"esteve", u"estiveram", u"fez",
                                               u"fizeram", u"puderam", u"veio", u"vieram", u"disse", u"disseram",
                                               u"trouxe", u"soube", u"deu", u"deram", u"viu", u"houve"});
    // "esta" and "sao" are as often "this" and "São": only as written.
    static constexpr SortedWords kPresents({u"estou", u"estamos",     u"sou",        u"somos",      u"tenho",
                                            u"tem",   u"temos",       u"vamos",      u"vou",        u"vai",
                                            u"vao",   u"podemos",     u"posso",      u"queremos",   u"quero",
                                            u"faz",   u"fazemos",     u"acho",       u"costumamos", u"costumo",
                                            u"agora", u"normalmente", u"geralmente", u"atualmente", u"amanha"});
    static constexpr std::array<std::u16string_view, 4> kPresentsWritten = {u"está", u"estão", u"são", u"têm"};
    if (!IsLowerCase(text, span) && !StartsSentence(text, span.begin)) return Tense::None;
    if (IsWrittenE(text, span)) return Tense::Present;
    const std::u16string written = Lowered(text.substr(span.begin, span.end - span.begin));
    if (written.ends_with(u"ámos")) return Tense::OwnPast;
    if (Among(kPresentsWritten, written)) return Tense::Present;
    const std::u16string key = Folded(written);
    // A conditional opening its clause: "se ficar perto, demoramos".
    if (key == u"se") {
        const char16_t before = BeforeSpaces(text, span);
        return StartsSentence(text, span.begin) || before == u',' ? Tense::Present : Tense::None;
    }
    if (kOwnPasts.Contains(key)) return Tense::OwnPast;
    if (kOthersPasts.Contains(key)) return Tense::OthersPast;
    if (kPresents.Contains(key)) return Tense::Present;
    const auto endsWith = [&](std::u16string_view ending, std::size_t least) {
        return key.size() >= least && key.ends_with(ending);
    };
    // "ficam", "modificam": the third plural's present; "ficaram" and
    // "faziam" are past.
    if (endsWith(u"am", 5) && !endsWith(u"ram", 5) && !endsWith(u"iam", 5) && !endsWith(u"avam", 5))
        return Tense::Present;
    // "acordei" (not the future's "-rei"), "estava", "tinhamos" (not the
    // conditional's "-riamos"); "chegou".
    if ((endsWith(u"ei", 5) && !endsWith(u"arei", 4) && !endsWith(u"erei", 4) && !endsWith(u"irei", 4))
        || endsWith(u"ava", 6) || endsWith(u"avam", 6) || endsWith(u"avamos", 7)
        || (endsWith(u"iamos", 7) && !endsWith(u"riamos", 6)))
        return Tense::OwnPast;
    if (endsWith(u"ou", 4) && key != u"estou") return Tense::OthersPast;
    return Tense::None;
}

bool IsPast(Tense tense)
{
    return tense == Tense::OwnPast || tense == Tense::OthersPast;
}

}  // namespace

bool FirstPluralPast(std::u16string_view text, WordSpan word)
{
    // Back from the word, into the sentence before it at most. That
    // sentence's tense tells this one's only where the verb comes early in
    // its own, in no clause of "que" ("a que chamamos"), whose tense may be
    // another.
    std::size_t at = word.begin;
    bool inSentenceBefore = false;
    bool nearStart = true;
    for (int words = 0; words < 60; ++words) {
        std::size_t end = at;
        bool crossed = false;
        while (end > 0 && !IsWordLetter(text[end - 1])) {
            crossed = crossed || EndsContext(text[end - 1]);
            --end;
        }
        if (end == 0) return false;
        if (crossed) {
            if (inSentenceBefore || !nearStart) return false;
            inSentenceBefore = true;
        }
        std::size_t begin = end;
        while (begin > 0 && IsWordLetter(text[begin - 1])) --begin;
        at = begin;
        // A pronoun joined to its verb: "reunem-se" is no opener.
        if (HyphenBefore(text, begin)) continue;
        const Tense tense = TenseOf(text, {begin, end});
        if (tense == Tense::Present || tense == Tense::OwnPast) return tense == Tense::OwnPast;
        if (tense == Tense::OthersPast && !inSentenceBefore) return true;
        if (!inSentenceBefore && (words >= 15 || SpelledAs(text, {begin, end}, u"que"))) nearStart = false;
    }
    return false;
}

bool PastOfPoder(std::u16string_view text, WordSpan word)
{
    // "pode ser", "pode ter sido": a possibility now, whatever the time.
    static constexpr std::array<std::u16string_view, 4> kNow = {u"ser", u"ter", u"estar", u"haver"};
    static constexpr std::array<std::u16string_view, 5> kPastTimes = {u"ontem", u"anteontem", u"naquele", u"naquela",
                                                                      u"passada"};
    // "desde ontem nao pode sair": it still cannot.
    static constexpr std::array<std::u16string_view, 2> kSince = {u"desde", u"ate"};
    static constexpr std::array<std::u16string_view, 8> kPastVerbs = {u"estava", u"estavam", u"era", u"eram",
                                                                      u"tinha",  u"tinham",  u"foi", u"estive"};
    const Nearby next = WordJustAfter(text, word);
    if (!next.found || Among(kNow, KeyOf(text, next))) return false;
    // "no ano passado", not "o passado nao pode voltar".
    static constexpr std::array<std::u16string_view, 6> kPeriods = {u"ano",     u"mes",      u"sabado",
                                                                    u"domingo", u"semestre", u"verao"};
    const auto pastTime = [&](const Nearby& at) {
        const std::u16string key = KeyOf(text, at);
        const std::u16string before = KeyOf(text, NearbyWord(text, at.span, false));
        return (Among(kPastTimes, key) || (key == u"passado" && Among(kPeriods, before))) && !Among(kSince, before);
    };
    // Within its clause: "pode me dizer o que aconteceu ontem?" asks now.
    for (Nearby after = next; after.found; after = WordJustAfter(text, after.span)) {
        if (Among(kClauseOpeners, KeyOf(text, after))) break;
        if (pastTime(after)) return true;
    }
    // Before it in its clause: "Ontem ele nao pode vir".
    Nearby before = WordJustBefore(text, word);
    for (; before.found && !Among(kClauseOpeners, KeyOf(text, before)); before = WordJustBefore(text, before.span)) {
        if (pastTime(before)) return true;
    }
    const Nearby no = WordJustBefore(text, word);
    if (!no.found || !SpelledAs(text, no.span, u"nao")) return false;
    // Or a reason in the past after it: "nao pode ir, porque estava
    // trabalhando".
    static constexpr std::array<std::u16string_view, 2> kBecause = {u"porque", u"pois"};
    static constexpr std::array<std::u16string_view, 9> kPastReasons = {
        u"estava", u"estavam", u"tinha", u"tinham", u"teve", u"tive", u"estive", u"precisava", u"precisou"};
    Nearby after = NearbyWord(text, word, true);
    for (int words = 0; after.found && words < 8; ++words, after = NearbyWord(text, after.span, true)) {
        if (!Among(kBecause, KeyOf(text, after))) continue;
        Nearby verb = WordJustAfter(text, after.span);
        if (verb.found && Among(kPersonalPronouns, KeyOf(text, verb))) verb = WordJustAfter(text, verb.span);
        if (verb.found && Among(kPastReasons, KeyOf(text, verb))) return true;
        // Or the first tense of that clause: "porque o filho dele chorou".
        for (int more = 0; verb.found && more < 6; ++more, verb = WordJustAfter(text, verb.span)) {
            if (const Tense tense = TenseOf(text, verb.span); tense != Tense::None) return IsPast(tense);
        }
        break;
    }
    // Or a past after "mas": "nao pode vir, mas mandou um abraco".
    for (Nearby but = NearbyWord(text, word, true); but.found; but = NearbyWord(text, but.span, true)) {
        if (!SpelledAs(text, but.span, u"mas")) continue;
        Nearby verb = NearbyWord(text, but.span, true);
        for (int more = 0; verb.found && more < 6; ++more, verb = NearbyWord(text, verb.span, true)) {
            if (const Tense tense = TenseOf(text, verb.span); tense != Tense::None) return IsPast(tense);
        }
        break;
    }
    // Or a past joined by "e nao pode": "estava no onibus e nao pode falar".
    const Nearby joiner = WordJustBefore(text, no.span);
    if (!joiner.found || !SpelledAs(text, joiner.span, u"e")) return false;
    for (before = WordJustBefore(text, joiner.span); before.found; before = WordJustBefore(text, before.span)) {
        const std::u16string key = KeyOf(text, before);
        if (Among(kClauseOpeners, key)) return false;
        if (Among(kPastVerbs, key) || (key.size() >= 5 && key.ends_with(u"ava"))) return true;
    }
    return false;
}

bool AfterJoinedNames(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 8> kPrepositions = {u"com", u"para", u"de",  u"por",
                                                                         u"sem", u"a",    u"ate", u"entre"};
    const auto name = [&](Nearby& at) {
        if (!at.found || CaseAt(text, at.span) != LetterCase::Capital) return false;
        // Its article, if any, stands for it.
        if (const Nearby article = WordJustBefore(text, at.span);
            article.found && Among(kDefiniteSingular, KeyOf(text, article)))
            at = article;
        return true;
    };
    Nearby second = SubjectBefore(text, word);
    if (!name(second)) return false;
    const Nearby joined = WordJustBefore(text, second.span);
    if (!joined.found || !SpelledAs(text, joined.span, u"e")) return false;
    Nearby first = WordJustBefore(text, joined.span);
    if (!name(first)) return false;
    // Nor inside a longer name: "Museu de Arte Turca e Islamica tem".
    const Nearby before = WordJustBefore(text, first.span);
    return !before.found || (IsLowerCase(text, before.span) && !Among(kPrepositions, KeyOf(text, before)));
}

bool EstarAskingBack(std::u16string_view text, WordSpan word)
{
    if (AfterSpaces(text, word) != u'?') return false;
    const Nearby no = WordJustBefore(text, word);
    return no.found && SpelledAs(text, no.span, u"nao");
}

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
    // "muitos tem medo", "todos vem": standing alone, they are the subject.
    static constexpr std::array<std::u16string_view, 11> kAmounts = {u"todos",  u"todas",  u"muitos", u"muitas",
                                                                     u"poucos", u"poucas", u"alguns", u"algumas",
                                                                     u"varios", u"varias", u"ambos"};
    if (Among(kAmounts, key)) return notGoverned(left);
    // A relative clause agrees with its antecedent, whatever governs that
    // ("entre os que tem", "de seus colegas que tem"), when "que" is its
    // subject: the verb has its object after it, where an object's clause
    // has the verb's subject elsewhere ("as acoes que ainda detem nas").
    const bool relative = key == u"que";
    if (relative) {
        const Nearby after = NearbyWord(text, word, true);
        const std::u16string next = KeyOf(text, after);
        // "vem" has no object: "que vem de longe" is its subject too.
        if (!after.found || !WordJustBefore(text, after.span).found
            || (Among(kPrepositionsAfter, next) && !SpelledAs(text, word, u"vem")))
            return false;
        // "os artigos que tem publicados": a plural participle agrees with
        // the object.
        if (next.ends_with(u"ados") || next.ends_with(u"idos") || next.ends_with(u"adas") || next.ends_with(u"idas"))
            return false;
        left = WordJustBefore(text, left.span);
        if (!left.found) return false;
        key = KeyOf(text, left);
        if (Among(kDeterminersAlone, key)) return true;
        // A plural with no determiner, after a preposition or another plural:
        // "com coisas que tem", "jovens brasileiros que tem"; not a verb's
        // person ("sabemos que tem", "tu achas que tem").
        static constexpr std::array<std::u16string_view, 8> kNotPlurals = {u"mais", u"menos",  u"depois", u"antes",
                                                                           u"pois", u"apenas", u"demais", u"atras"};
        const auto barePlural = [&](const Nearby& at, std::u16string_view atKey) {
            return IsLowerCase(text, at.span) && atKey.size() >= 4 && atKey.ends_with(u's') && !atKey.ends_with(u"mos")
                   && !Among(kNotPlurals, atKey);
        };
        // "de que se tem noticia" has no subject of its own.
        if (barePlural(left, key) && !SpelledAs(text, WordJustBefore(text, word).span, u"se")) {
            const Nearby before = WordJustBefore(text, left.span);
            const std::u16string beforeKey = KeyOf(text, before);
            if (before.found && (Among(kPrepositions, beforeKey) || barePlural(before, beforeKey))) return true;
        }
    }
    // "as folhas da planta tem": a plural head before a complement of its own.
    if (!relative && !key.ends_with(u's')) {
        static constexpr std::array<std::u16string_view, 6> kComplement = {u"de", u"da", u"do", u"em", u"na", u"no"};
        const Nearby preposition = WordJustBefore(text, left.span);
        if (!preposition.found || !Among(kComplement, KeyOf(text, preposition))) return false;
        left = WordJustBefore(text, preposition.span);
        if (!left.found) return false;
        key = KeyOf(text, left);
    }
    if (Among(kSpansOfTime, key)) return false;
    // A number counts as a determiner: "104 prefeituras tem"; not a
    // preposition's ("para 104 prefeituras").
    const auto afterNumber = [&](WordSpan span) {
        std::size_t at = span.begin;
        while (at > 0 && text[at - 1] == u' ') --at;
        if (at == span.begin || at == 0 || !IsDigit(text[at - 1])) return false;
        while (at > 0 && (IsDigit(text[at - 1]) || text[at - 1] == u'.')) --at;
        if (at > 0 && text[at - 1] != u' ') return false;
        const Nearby before = NearbyWord(text, WordSpan{at, at}, false);
        return !before.found || !Among(kPrepositions, KeyOf(text, before));
    };
    for (int plurals = 0; plurals < 3 && key.ends_with(u's') && !Among(kDeterminers, key); ++plurals) {
        if (afterNumber(left.span)) return true;
        const WordSpan plural = left.span;
        left = WordJustBefore(text, left.span);
        if (!left.found) return false;
        key = KeyOf(text, left);
        // "muitos tipos de peixes tem": a plural head before a plural
        // complement; "o pai dos meninos tem" has a singular one, and "Cozido
        // de Vegetais" is a name.
        if ((key == u"de" || key == u"dos" || key == u"das") && IsLowerCase(text, plural)) {
            left = WordJustBefore(text, left.span);
            if (!left.found) return false;
            key = KeyOf(text, left);
            if (!key.ends_with(u's')) return false;
        }
        // "as pessoas mais ricas tem": a degree between plurals.
        if (key == u"mais" || key == u"menos" || key == u"muito") {
            left = WordJustBefore(text, left.span);
            if (!left.found) return false;
            key = KeyOf(text, left);
        }
        if (Among(kDeterminers, key)) return relative || notGoverned(left);
        // A relative clause's antecedent after a contraction: "nas pessoas
        // que tem filhos".
        static constexpr std::array<std::u16string_view, 7> kContracted = {u"nas", u"nos",   u"das",  u"dos",
                                                                           u"aos", u"pelas", u"pelos"};
        if (relative && Among(kContracted, key)) return true;
    }
    return false;
}

std::optional<bool> IsThereAdverb(std::u16string_view text, WordSpan word, bool typing)
{
    static constexpr std::array<std::u16string_view, 96> kAfterTheAdverb = {
        u"e", u"ou", u"mas", u"para", u"pra", u"que", u"se", u"fora", u"dentro", u"atras", u"embaixo", u"em", u"no",
        u"na", u"nos", u"nas", u"num", u"numa", u"com", u"por", u"pelo", u"pela", u"pelos", u"pelas", u"ate", u"de",
        u"do", u"da", u"dos", u"das", u"ao", u"aos", u"desde", u"durante", u"longe", u"perto", u"mesmo", u"tambem",
        u"ja", u"nao", u"eu", u"ele", u"ela", u"eles", u"elas", u"voce", u"voces", u"onde", u"quando", u"como",
        u"agora", u"sempre", u"nunca", u"ainda", u"so", u"entao", u"amanha", u"hoje", u"ontem", u"depois", u"cedo",
        u"logo", u"mais", u"quase", u"todo", u"todos", u"toda", u"todas", u"muito", u"bem",
        // "La o inverno e frio": no other language's "la" stands before them.
        u"o", u"a", u"os", u"as", u"um", u"uma",
        // Verbs after the adverb: no other language's article stands before them.
        u"vem", u"vai", u"vao", u"vamos", u"estava", u"estavam", u"estao", u"esteve", u"estive", u"ficou", u"ficaram",
        u"havia", u"tinha", u"tem", u"viveu", u"chegou", u"chegaram", u"nasceu", u"sao", u"ha"};
    const Nearby after = NearbyWord(text, word, true);
    if (!after.found) {
        if (typing && after.open) return std::nullopt;
        return true;
    }
    if (!WordJustBefore(text, after.span).found) {
        // Between commas it may be an item of a list: "couro, la, peles" is "lã".
        std::size_t at = word.begin;
        while (at > 0 && text[at - 1] == u' ') --at;
        return !(at > 0 && text[at - 1] == u',' && text[word.end] == u',');
    }
    // Or a gerund: "ficamos la conversando".
    const std::u16string afterKey = KeyOf(text, after);
    return Among(kAfterTheAdverb, afterKey)
           || (afterKey.size() >= 5 && afterKey.ends_with(u"ndo") && IsLowerCase(text, after.span));
}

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

bool AfterSingularPronoun(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 5> kPronouns = {u"eu", u"ele", u"ela", u"voce", u"tu"};
    const Nearby subject = SubjectBefore(text, word);
    if (!subject.found) return false;
    if (Among(kPronouns, KeyOf(text, subject))) return true;
    // "a gente", "todo mundo": one person's verb too.
    const Nearby before = WordJustBefore(text, subject.span);
    return before.found
           && ((SpelledAs(text, subject.span, u"gente") && SpelledAs(text, before.span, u"a"))
               || (SpelledAs(text, subject.span, u"mundo") && SpelledAs(text, before.span, u"todo")));
}

bool AfterNegationOrSe(std::u16string_view text, WordSpan word, bool typing)
{
    // A plural is mostly the noun set against another ("e nao dividas do
    // estado").
    if (text[word.end - 1] == u's' || text[word.end - 1] == u'S') return false;
    static constexpr std::array<std::u16string_view, 2> kBeforeVerbs = {u"nao", u"se"};
    const Nearby before = WordJustBefore(text, word);
    if (!before.found || !Among(kBeforeVerbs, KeyOf(text, before))) return false;
    // "tornou-se publico": a joined "se" has had its verb.
    if (HyphenBefore(text, before.span.begin)) return false;
    // While typing, the word waits for the next: it is looked at again then.
    const Nearby after = WordJustAfter(text, word);
    return after.found || (typing && after.open);
}

bool BeforeWhatGoesOn(std::u16string_view text, WordSpan word, bool typing)
{
    const Nearby after = WordJustAfter(text, word);
    if (!after.found) return typing && after.open;
    if (!IsLowerCase(text, after.span)) return false;
    const std::u16string key = KeyOf(text, after);
    if (key == u"com" || key == u"sem") return true;
    if (key == u"a") {
        const Nearby verb = WordJustAfter(text, after.span);
        return verb.found && IsInfinitive(text, verb) && !SpelledAs(text, verb.span, u"partir");
    }
    return key.size() >= 4 && key.ends_with(u"ndo");
}

bool GivenAfterPronoun(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 4> kObjects = {u"me", u"te", u"lhe", u"lhes"};
    const Nearby pronoun = WordJustBefore(text, word);
    if (!pronoun.found || !Among(kObjects, KeyOf(text, pronoun))) return false;
    if (HyphenBefore(text, pronoun.span.begin)) return false;
    // "O livro de me de": the preposition again after an infinitive's pronoun.
    const Nearby before = WordJustBefore(text, pronoun.span);
    return !before.found || !SpelledAs(text, before.span, u"de");
}

bool AfterSingularSubject(std::u16string_view text, WordSpan word)
{
    const Nearby subject = SubjectBefore(text, word);
    if (!subject.found) return false;
    const std::u16string key = KeyOf(text, subject);
    if (Among(kSubjectPronouns, key)) return true;
    if (key.ends_with(u's') || !IsLowerCase(text, subject.span)) return false;
    return RightAfterOneOf(text, subject.span, kSingularDeterminers);
}

bool CopulaAfterPronoun(std::u16string_view text, WordSpan word)
{
    const Nearby pronoun = WordJustBefore(text, word);
    if (!pronoun.found || !Among(kSubjectPronouns, KeyOf(text, pronoun))) return false;
    // A comma before it mostly opens a new clause too: "Gosto dela, ela e
    // linda".
    const Nearby opener = NearbyWord(text, pronoun.span, false);
    if (opener.found && !Among(kClauseOpeners, KeyOf(text, opener)) && BeforeSpaces(text, pronoun.span) != u',')
        return false;
    Nearby after = WordJustAfter(text, word);
    if (!after.found) return false;
    // Where one is from, whose it is: "ele e de Portugal", "ela e do Joao".
    const std::u16string next = KeyOf(text, after);
    if (next == u"de" || next == u"do" || next == u"da") return true;
    // "voce e demais!"
    if (next == u"demais") return !WordJustAfter(text, after.span).found;
    if (Among(kDegrees, next)) after = NearbyWord(text, after.span, true);
    return after.found && WordJustBefore(text, after.span).found && IsPredicateWord(text, after.span);
}

bool CopulaAfterQuestionWord(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 6> kQuestionWords = {u"quando", u"quanto", u"qual",
                                                                          u"quem",   u"onde",   u"como"};
    // "Como e por que", "quando e onde": a pair of questions.
    static constexpr std::array<std::u16string_view, 10> kNotAfter = {u"quando", u"quanto", u"qual",   u"quem", u"onde",
                                                                      u"como",   u"por",    u"porque", u"se",   u"e"};
    if (!IsLowerCase(text, word)) return false;
    const Nearby question = WordJustBefore(text, word);
    if (!question.found || !Among(kQuestionWords, KeyOf(text, question))
        || NearbyWord(text, question.span, false).found)
        return false;
    const Nearby after = NearbyWord(text, word, true);
    return after.found && !Among(kNotAfter, KeyOf(text, after));
}

bool CopulaBeforeAmount(std::u16string_view text, WordSpan word)
{
    // " de 12" right after it, read from the characters: most "e" have none.
    const std::size_t of = text.find_first_not_of(u' ', word.end);
    if (of == word.end || of == std::u16string_view::npos || text.substr(of, 3) != std::u16string_view(u"de "))
        return false;
    const std::size_t amount = text.find_first_not_of(u' ', of + 3);
    if (amount == std::u16string_view::npos) return false;
    if (!IsLowerCase(text, word) || !WordJustBefore(text, word).found) return false;
    // Or a number in words before a plural: "e de trinta dias".
    static constexpr std::array<std::u16string_view, 23> kNumbers = {
        u"dois",      u"duas",     u"tres",    u"quatro",  u"cinco",   u"seis",  u"sete",   u"oito",
        u"nove",      u"dez",      u"onze",    u"doze",    u"quinze",  u"vinte", u"trinta", u"quarenta",
        u"cinquenta", u"sessenta", u"setenta", u"oitenta", u"noventa", u"cem",   u"mil"};
    const bool inWords = !IsDigit(text[amount]);
    if (inWords) {
        std::size_t end = amount;
        while (end < text.size() && IsWordLetter(text[end])) ++end;
        const WordSpan number{amount, end};
        const Nearby unit = WordJustAfter(text, number);
        if (!Among(kNumbers, Folded(text.substr(amount, end - amount))) || !unit.found
            || !KeyOf(text, unit).ends_with(u's'))
            return false;
    }
    // Not after another amount: "de vinte e de trinta dias", "de duas horas
    // por dia e de 40 por mes".
    for (Nearby before = NearbyWord(text, word, false); before.found; before = NearbyWord(text, before.span, false)) {
        if (Among(kNumbers, KeyOf(text, before))
            && (inWords || SpelledAs(text, NearbyWord(text, before.span, false).span, u"de")))
            return false;
    }
    std::size_t digits = amount;
    while (digits < text.size() && IsDigit(text[digits])) ++digits;
    const bool year = digits - amount == 4 && (text[amount] == u'1' || text[amount] == u'2')
                      && (digits == text.size() || !IsWordLetter(text[digits]));
    if (year) return false;
    // Back to the clause's start: a dot before a digit is a number's.
    for (std::size_t i = word.begin; i > 0; --i) {
        const char16_t c = text[i - 1];
        if (IsDigit(c)) return false;
        if (c == u'!' || c == u'?' || c == u';' || IsLineBreak(c) || (c == u'.' && !IsDigit(text[i]))) break;
    }
    return true;
}

bool CopulaBeforePossessive(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 14> kPossessives = {
        u"meu",   u"minha", u"teu",   u"tua",  u"seu",  u"sua",   u"nosso",
        u"nossa", u"vosso", u"vossa", u"dele", u"dela", u"deles", u"delas"};
    // Not before a comma, which may open an aside: "Luizianne e seu, ate
    // entao, arquirrival". The mark first, which most "e" have not after.
    const Nearby after = WordJustAfter(text, word);
    if (!after.found) return false;
    const std::size_t mark = text.find_first_not_of(u' ', after.span.end);
    if (mark == std::u16string_view::npos || std::u16string_view(u".;!?").find(text[mark]) == std::u16string_view::npos
        || !Among(kPossessives, KeyOf(text, after)))
        return false;
    const Nearby before = WordJustBefore(text, word);
    return before.found && !Among(kPossessives, KeyOf(text, before));
}

bool CopulaBeforePurpose(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 30> kPurposes = {
        u"objetivo",    u"objectivo", u"meta",        u"intencao",  u"ideia",      u"proposta",
        u"plano",       u"desafio",   u"missao",      u"funcao",    u"papel",      u"prioridade",
        u"foco",        u"tendencia", u"expectativa", u"proposito", u"finalidade", u"intuito",
        u"sonho",       u"alvo",      u"estrategia",  u"tarefa",    u"solucao",    u"saida",
        u"alternativa", u"segredo",   u"regra",       u"lema",      u"desejo",     u"preocupacao"};
    static constexpr std::array<std::u16string_view, 8> kDeterminers = {u"o",   u"a",   u"meu",   u"minha",
                                                                        u"seu", u"sua", u"nosso", u"nossa"};
    // The infinitive first, by its last letter: most "e" have none after them.
    const Nearby verb = WordJustAfter(text, word);
    if (!verb.found || !IsInfinitive(text, verb)) return false;
    // The noun, or the noun and its complement ("a meta do governo"), which is
    // no infinitive of its own ("o objetivo de defender e promover").
    Nearby noun = WordJustBefore(text, word);
    if (!noun.found) return false;
    if (!Among(kPurposes, KeyOf(text, noun))) {
        if (KeyOf(text, noun).ends_with(u'r')) return false;
        const Nearby of = WordJustBefore(text, noun.span);
        if (!of.found || !Among(kDe, KeyOf(text, of))) return false;
        noun = WordJustBefore(text, of.span);
        if (!noun.found || !Among(kPurposes, KeyOf(text, noun))) return false;
    }
    // Its determiner opens the sentence or a clause: as a verb's object the
    // noun is joined to another ("realizar a ideia e construir").
    const Nearby determiner = WordJustBefore(text, noun.span);
    if (!determiner.found || !Among(kDeterminers, KeyOf(text, determiner))) return false;
    Nearby before = WordJustBefore(text, determiner.span);
    // "O meu sonho": a possessive after its article.
    const std::u16string beforeKey = KeyOf(text, before);
    if (before.found && (beforeKey == u"o" || beforeKey == u"a") && determiner.span.end - determiner.span.begin > 1)
        before = WordJustBefore(text, before.span);
    return !before.found || Among(kSubordinatingOpeners, KeyOf(text, before));
}

bool CopulaOfAllItTakes(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 7> kClitics = {u"me", u"te", u"se", u"nos", u"lhe", u"o", u"a"};
    const Nearby only = WordJustAfter(text, word);
    if (!only.found || !SpelledAs(text, only.span, u"so")) return false;
    Nearby verb = WordJustAfter(text, only.span);
    if (verb.found && Among(kClitics, KeyOf(text, verb))) verb = WordJustAfter(text, verb.span);
    if (!verb.found || !IsInfinitive(text, verb)) return false;
    if (BeforeSpaces(text, word) == u',') return true;
    // Or no infinitive before it in its clause, for "e" to join it to:
    // "qualquer coisa e so falar".
    for (Nearby before = WordJustBefore(text, word); before.found; before = WordJustBefore(text, before.span)) {
        if (IsInfinitive(text, before)) return false;
    }
    return true;
}

bool CopulaAfterSe(std::u16string_view text, WordSpan word)
{
    // "se e como continuar": whether and how.
    static constexpr std::array<std::u16string_view, 6> kJoined = {u"somente", u"so",   u"apenas",
                                                                   u"quando",  u"como", u"onde"};
    const Nearby se = WordJustBefore(text, word);
    // A capital inside the sentence is the see's: "da Se e Republica".
    if (!se.found || !SpelledAs(text, se.span, u"se") || BeforeSpaces(text, se.span) == u'-'
        || (!IsLowerCase(text, se.span) && WordJustBefore(text, se.span).found))
        return false;
    const Nearby next = WordJustAfter(text, word);
    return next.found && !Among(kJoined, KeyOf(text, next));
}

bool CopulaAfterFavourite(std::u16string_view text, WordSpan word)
{
    // Singular: a plural subject takes "são", and "e" joins it to the next
    // ("Meus filmes favoritos e os seus").
    static constexpr std::array<std::u16string_view, 6> kFavourite = {u"favorito",  u"favorita",  u"preferido",
                                                                      u"preferida", u"predileto", u"predileta"};
    // Read from the letters first: most words before "e" are none of them.
    const char16_t last = LowerLetter(BeforeSpaces(text, word));
    if (last != u'o' && last != u'a') return false;
    Nearby before = WordJustBefore(text, word);
    if (!before.found || before.span.end - before.span.begin < 8
        || (LowerLetter(text[before.span.begin]) != u'f' && LowerLetter(text[before.span.begin]) != u'p')
        || !Among(kFavourite, KeyOf(text, before)))
        return false;
    bool possessive = false;
    for (int words = 1; before.found; before = WordJustBefore(text, before.span), ++words) {
        if (words > 4) return false;
        possessive = possessive || Among(kSingularPossessives, KeyOf(text, before));
        if (!NearbyWord(text, before.span, false).found) return possessive;
    }
    return false;
}

bool CopulaAfterFactNoun(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 14> kFacts = {
        u"fato", u"facto",  u"problema",  u"verdade",  u"importante", u"curioso", u"interessante",
        u"pior", u"melhor", u"engracado", u"estranho", u"triste",     u"certo",   u"bom"};
    // Only where the clause opens with it: "dizendo a verdade e que" joins.
    static constexpr std::array<std::u16string_view, 4> kOpeners = {u"mas", u"porem", u"e", u"so"};
    if (LowerLetter(AfterSpaces(text, word)) != u'q') return false;
    if (const Nearby that = WordJustAfter(text, word); !that.found || !SpelledAs(text, that.span, u"que")) return false;
    const Nearby fact = WordJustBefore(text, word);
    return fact.found && Among(kFacts, KeyOf(text, fact)) && ArticleOpensClause(text, fact.span, kOpeners, true);
}

bool PartOfDayAsTime(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 2> kParts = {u"tarde", u"noite"};
    // A first person's verbs, which "a noite" cannot be the subject of.
    static constexpr std::array<std::u16string_view, 20> kFirstPerson = {
        u"vou",   u"estou", u"devo",   u"tenho", u"posso", u"quero", u"preciso", u"fico", u"saio", u"trabalho",
        u"durmo", u"janto", u"estudo", u"volto", u"chego", u"faco",  u"gosto",   u"leio", u"vejo", u"costumo"};
    // Read from the letter after it first: most words after "a" are neither.
    if (const char16_t first = AfterSpaces(text, word); first != u't' && first != u'n') return false;
    const Nearby part = WordJustAfter(text, word);
    if (!part.found || !SpelledAsOneOf(text, part.span, kParts) || !IsLowerCase(text, part.span)) return false;
    const Nearby before = WordJustBefore(text, word);
    // "de manha e a noite", "à tarde e a noite", "de manha, a tarde":
    // another time of the day before "e" or a comma; "passamos a tarde e a
    // noite" joins two objects.
    const bool afterComma = !before.found && BeforeSpaces(text, word) == u',';
    if ((before.found && (SpelledAs(text, before.span, u"e") || SpelledAs(text, before.span, u"ou"))) || afterComma) {
        const Nearby other = afterComma ? NearbyWord(text, word, false) : WordJustBefore(text, before.span);
        const Nearby of = other.found ? WordJustBefore(text, other.span) : Nearby{};
        if (other.found && Among(kPartsOfDay, KeyOf(text, other)) && of.found
            && (SpelledAs(text, of.span, u"de") || text[of.span.begin] == u'à' || text[of.span.begin] == u'À'))
            return true;
    }
    // Opening the sentence, "A noite" is as often its subject ("A noite
    // estava fria"): the time only before another subject ("A noite a orla
    // e movimentada").
    const bool opensSentence = !before.found && StartsSentence(text, word.begin);
    const bool opens = before.found
                           ? Among(kSubordinatingOpeners, KeyOf(text, before))
                                 || (SpelledAs(text, before.span, u"e") && BeforeSpaces(text, before.span) == u',')
                           : BeforeSpaces(text, word) == u',' || opensSentence;
    if (!opens) return false;
    if (!opensSentence && AfterSpaces(text, part.span) == u',') return true;
    const Nearby next = WordJustAfter(text, part.span);
    if (!next.found || !IsLowerCase(text, next.span)) return false;
    const std::u16string nextKey = KeyOf(text, next);
    static constexpr std::array<std::u16string_view, 6> kArticles = {u"o", u"a", u"os", u"as", u"um", u"uma"};
    return Among(kPersonalPronouns, nextKey) || Among(kFirstPerson, nextKey)
           || (nextKey.size() >= 5 && nextKey.ends_with(u"mos")) || (opensSentence && Among(kArticles, nextKey));
}

bool CopulaAfterNao(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 3> kAnswering = {u"ou", u"sim", u"que"};
    // Read from the letter before it first: most words before "e" end in none but "o".
    if (LowerLetter(BeforeSpaces(text, word)) != u'o') return false;
    const Nearby no = WordJustBefore(text, word);
    if (!no.found || !SpelledAs(text, no.span, u"nao") || !IsLowerCase(text, word)) return false;
    if (RightAfterOneOf(text, no.span, kAnswering)) return false;
    const Nearby next = WordJustAfter(text, word);
    return next.found && !SpelledAs(text, next.span, u"nao");
}

bool CopulaAfterWhatClause(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 10> kPredicateOpeners = {
        u"o", u"a", u"os", u"as", u"um", u"uma", u"que", u"sempre", u"muito", u"isso"};
    // A noun, a list or a number in the clause makes "e" its conjunction
    // ("o que provocara a indignacao e o", "o que eles queriam e os").
    static constexpr std::array<std::u16string_view, 25> kNounOpeners = {
        u"o",  u"a",   u"os",  u"as", u"um",  u"uma",  u"uns",  u"umas", u"do", u"da",   u"dos",  u"das", u"no",
        u"na", u"nos", u"nas", u"ao", u"aos", u"pelo", u"pela", u"e",    u"ou", u"eles", u"elas", u"isso"};
    const Nearby next = WordJustAfter(text, word);
    if (!next.found || !IsLowerCase(text, word)) return false;
    // "Do que eu mais gosto e do bairro": what one likes or misses, of.
    const bool ofWhat = Among(kDe, KeyOf(text, next));
    if (!ofWhat && !Among(kPredicateOpeners, KeyOf(text, next))) return false;
    if (const Nearby then = WordJustAfter(text, next.span); then.found && SpelledAs(text, then.span, u"que"))
        return false;
    Nearby before = WordJustBefore(text, word);
    for (int words = 0; before.found && words < 5; ++words, before = WordJustBefore(text, before.span)) {
        const std::u16string key = KeyOf(text, before);
        if (key == u"que") {
            Nearby what = WordJustBefore(text, before.span);
            if (words == 0 || !what.found || !SpelledAs(text, what.span, ofWhat ? u"do" : u"o")) return false;
            if (const Nearby all = WordJustBefore(text, what.span); all.found && SpelledAs(text, all.span, u"tudo"))
                what = all;
            return StartsSentence(text, what.span.begin) || BeforeSpaces(text, what.span) == u',';
        }
        if (Among(kNounOpeners, key) || IsDigit(text[before.span.begin])) return false;
    }
    return false;
}

bool CopulaBeforeTimeTo(std::u16string_view text, WordSpan word)
{
    const Nearby hour = WordJustAfter(text, word);
    if (!hour.found || !SpelledAs(text, hour.span, u"hora")) return false;
    const Nearby of = WordJustAfter(text, hour.span);
    if (!of.found) return false;
    const std::u16string ofKey = KeyOf(text, of);
    if (ofKey == u"de") {
        const Nearby verb = WordJustAfter(text, of.span);
        if (!verb.found || !IsInfinitive(text, verb)) return false;
    } else if (ofKey != u"do" && ofKey != u"da") {
        return false;
    }
    static constexpr std::array<std::u16string_view, 5> kNow = {u"agora", u"ja", u"entao", u"enfim", u"finalmente"};
    return !NearbyWord(text, word, false).found || BeforeSpaces(text, word) == u','
           || RightAfterOneOf(text, word, kNow);
}

bool CopulaBeforeInfinitive(std::u16string_view text, WordSpan word, const ShortWordModel& classes)
{
    static constexpr SortedWords kHeads(
        {u"ideal",     u"melhor",       u"pior",     u"importante", u"essencial",   u"fundamental", u"necessario",
         u"principal", u"certo",        u"correto",  u"comum",      u"comuns",      u"dificil",     u"facil",
         u"segredo",   u"problema",     u"objetivo", u"plano",      u"truque",      u"solucao",     u"jeito",
         u"ideia",     u"desafio",      u"sonho",    u"meta",       u"passo",       u"erro",        u"erros",
         u"coisa",     u"forma",        u"maneira",  u"opcao",      u"alternativa", u"caminho",     u"conselho",
         u"dica",      u"recomendacao", u"intuito",  u"proposito",  u"desejo",      u"sugestao",    u"orientacao",
         u"proposta",  u"regra",        u"tarefa",   u"funcao",     u"missao",      u"prioridade"});
    static constexpr std::array<std::u16string_view, 13> kDeterminers = {
        u"o", u"a", u"um", u"uma", u"meu", u"minha", u"seu", u"sua", u"nosso", u"nossa", u"esse", u"essa", u"este"};
    if (!IsLowerCase(text, word)) return false;
    const Nearby verb = WordJustAfter(text, word);
    // Read from its last letter first: an infinitive ends in "r" or "rmos".
    if (!verb.found || (text[verb.span.end - 1] != u'r' && text[verb.span.end - 1] != u's')
        || !IsLowerCase(text, verb.span))
        return false;
    const std::u16string verbKey = KeyOf(text, verb);
    // "irmos", "sairmos", "fazermos".
    const bool personal = verbKey.size() >= 5 && verbKey.ends_with(u"rmos");
    if (!personal && (!IsInfinitive(text, verb) || !classes.VerbShareAtLeast(verbKey, -6))) return false;
    const Nearby head = WordJustBefore(text, word);
    if (!head.found || !kHeads.Contains(KeyOf(text, head))) return false;
    // Back to the subject's determiner: "o ideal", "Um dos erros mais comuns".
    Nearby first = head;
    for (int words = 0; words < 5; ++words) {
        const Nearby before = WordJustBefore(text, first.span);
        if (!before.found) break;
        const std::u16string key = KeyOf(text, before);
        if (OpensDrawnClause(key)) break;
        if (!Among(kDe, key) && key != u"mais" && !Among(kDeterminers, key) && !IsContentKey(key)
            && !kHeads.Contains(key))
            return false;
        first = before;
    }
    const std::u16string firstKey = KeyOf(text, first);
    if (!Among(kDeterminers, firstKey) || first.span.begin == head.span.begin) return false;
    if (const Nearby before = WordJustBefore(text, first.span); before.found)
        return OpensDrawnClause(KeyOf(text, before));
    return StartsSentence(text, first.span.begin) || BeforeSpaces(text, first.span) == u','
           || BeforeSpaces(text, first.span) == u':';
}

bool CopulaAfterRankedSubject(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 16> kRanks = {
        u"primeiro", u"primeira", u"segundo", u"segunda", u"terceiro", u"terceira", u"ultimo", u"ultima",
        u"unico",    u"unica",    u"melhor",  u"pior",    u"maior",    u"menor",    u"outro",  u"outra"};
    // A determiner or "que", or a day: "O melhor dia e sabado".
    static constexpr std::array<std::u16string_view, 12> kPredicateOpeners = {
        u"o", u"a", u"um", u"uma", u"que", u"segunda", u"terca", u"quarta", u"quinta", u"sexta", u"sabado", u"domingo"};
    // Read from the letter after it first: most "e" stand before none of these.
    if (std::u16string_view(u"oauqstd").find(AfterSpaces(text, word)) == std::u16string_view::npos) return false;
    const Nearby opener = WordJustAfter(text, word);
    if (!opener.found || !SpelledAsOneOf(text, opener.span, kPredicateOpeners) || !IsLowerCase(text, word))
        return false;
    // "O melhor ator e o melhor diretor": a second of the same rank joins.
    if (const Nearby second = WordJustAfter(text, opener.span);
        second.found && SpelledAsOneOf(text, second.span, kRanks))
        return false;
    // Back to the sentence's start: an article and a rank, or "Outro"
    // alone, then a noun and up to three words of its own.
    std::array<Nearby, 6> left{};
    std::size_t count = 0;
    for (Nearby before = WordJustBefore(text, word); before.found; before = WordJustBefore(text, before.span)) {
        if (count == left.size()) return false;
        left[count++] = before;
    }
    // Opening the sentence, or what follows its comma ("Para mim, o melhor
    // dia e sabado").
    if (count < 2
        || (NearbyWord(text, left[count - 1].span, false).found && BeforeSpaces(text, left[count - 1].span) != u','))
        return false;
    std::size_t rank = count - 1;
    const bool article = SpelledAs(text, left[rank].span, u"o") || SpelledAs(text, left[rank].span, u"a");
    if (article) --rank;
    if (rank == 0) return false;
    if (!SpelledAsOneOf(text, left[rank].span, kRanks)) {
        // Or a noun and its superlative: "O prato mais tipico e o songpyeon".
        if (!article || rank < 2 || !SpelledAs(text, left[rank - 1].span, u"mais")) return false;
        if (!IsContentKey(KeyOf(text, left[rank]))) return false;
        --rank;
    }
    for (std::size_t i = 0; i < rank; ++i) {
        const std::u16string key = KeyOf(text, left[i]);
        if (!IsLowerCase(text, left[i].span) || !(IsContentKey(key) || Among(kDe, key))) return false;
    }
    return true;
}

bool CopulaAfterIdentityNoun(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 14> kIdentity = {
        u"problema", u"tema",     u"motivo",  u"assunto", u"resultado", u"segredo",   u"destaque",
        u"culpado",  u"vencedor", u"campeao", u"lema",    u"causa",     u"diferenca", u"razao"};
    static constexpr std::array<std::u16string_view, 4> kDeterminers = {u"o", u"a", u"um", u"uma"};
    if (std::u16string_view(u"oau").find(AfterSpaces(text, word)) == std::u16string_view::npos) return false;
    const Nearby determiner = WordJustAfter(text, word);
    if (!determiner.found || !SpelledAsOneOf(text, determiner.span, kDeterminers) || !IsLowerCase(text, word))
        return false;
    // The noun, maybe with a complement of up to three words ("O tema da
    // redacao"), after its article.
    Nearby noun = WordJustBefore(text, word);
    for (int words = 0; noun.found && !SpelledAsOneOf(text, noun.span, kIdentity); ++words) {
        if (words == 3 || !IsLowerCase(text, noun.span)) return false;
        noun = WordJustBefore(text, noun.span);
    }
    if (!noun.found) return false;
    if (const Nearby of = WordJustAfter(text, noun.span); of.span.begin < word.begin && !Among(kDe, KeyOf(text, of)))
        return false;
    // "O problema e a solucao, ..." opens the sentence; "o tema e a musica" as
    // an object joins two.
    return ArticleOpensClause(text, noun.span, kSubordinatingOpeners, false);
}

bool CopulaBeforeComparison(std::u16string_view text, WordSpan word, const ShortWordModel& classes)
{
    static constexpr std::array<std::u16string_view, 3> kMore = {u"mais", u"menos", u"tao"};
    static constexpr std::array<std::u16string_view, 4> kBeforeMore = {u"ainda", u"muito", u"bem", u"bastante"};
    static constexpr std::array<std::u16string_view, 4> kThan = {u"do", u"que", u"quanto", u"como"};
    static constexpr std::array<std::u16string_view, 7> kOpeners = {u"que",    u"mas",  u"porque", u"pois",
                                                                    u"quando", u"onde", u"se"};
    // Read from the letter after it first: "mais", "menos", "tao" and the
    // words of degree before them.
    if (std::u16string_view(u"mtab").find(AfterSpaces(text, word)) == std::u16string_view::npos
        || !IsLowerCase(text, word))
        return false;
    Nearby more = WordJustAfter(text, word);
    if (more.found && SpelledAsOneOf(text, more.span, kBeforeMore)) more = WordJustAfter(text, more.span);
    if (!more.found || !SpelledAsOneOf(text, more.span, kMore)) return false;
    const Nearby adjective = WordJustAfter(text, more.span);
    if (!adjective.found || !IsLowerCase(text, adjective.span) || !IsContentKey(KeyOf(text, adjective))) return false;
    // A comparison after it, or the sentence's end: "mais cara do que eu
    // imaginava", "mais saudavel.".
    const Nearby than = WordJustAfter(text, adjective.span);
    if (than.found ? !SpelledAsOneOf(text, than.span, kThan) : !SentenceMarkAfter(text, adjective.span.end))
        return false;
    // Its subject, back to the clause's start, holds no verb: "Ela e bonita
    // e mais alta" joins two predicates.
    int words = 0;
    Nearby first{};
    for (Nearby before = WordJustBefore(text, word); before.found; before = WordJustBefore(text, before.span)) {
        if (IsLowerCase(text, before.span) && SpelledAsOneOf(text, before.span, kOpeners)) {
            // "mais grave que o trompete e mais agudo": the second of two
            // comparisons.
            const Nearby compared = WordJustBefore(text, before.span);
            const Nearby degree = compared.found ? WordJustBefore(text, compared.span) : Nearby{};
            if (degree.found && SpelledAsOneOf(text, degree.span, kMore)) return false;
            break;
        }
        if (++words > 5 || IsWrittenE(text, before.span)) return false;
        const std::u16string key = KeyOf(text, before);
        const bool asWord = IsLowerCase(text, before.span) || StartsSentence(text, before.span.begin);
        if (key == u"e" || key == u"ou" || (asWord && classes.VerbShareAtLeast(key, -5))) return false;
        first = before;
    }
    if (words == 0) return false;
    const std::u16string firstKey = KeyOf(text, first);
    return Among(kSingularDeterminers, firstKey) || Among(kSubjectPronouns, firstKey) || Among(kIn, firstKey)
           || CaseAt(text, first.span) == LetterCase::Capital;
}

bool CopulaOfIntroduction(std::u16string_view text, WordSpan word)
{
    if (LowerLetter(BeforeSpaces(text, word)) != u'i') return false;
    const Nearby here = WordJustBefore(text, word);
    if (!here.found || !SpelledAs(text, here.span, u"aqui") || !StartsSentence(text, here.span.begin)) return false;
    const Nearby article = WordJustAfter(text, word);
    if (!article.found || !SpelledAsOneOf(text, article.span, kDefiniteSingular)) return false;
    const Nearby name = WordJustAfter(text, article.span);
    return name.found && CaseAt(text, name.span) == LetterCase::Capital;
}

bool TagQuestion(std::u16string_view text, WordSpan word)
{
    const char16_t after = AfterSpaces(text, word);
    if (StartsSentence(text, word.begin)) return after == u'?' || after == u',';
    return after == u'?' && BeforeSpaces(text, word) == u',';
}

bool NamesTheSee(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 5> kBefore = {u"da", u"na", u"a", u"santa", u"sua"};
    return !StartsSentence(text, word.begin) && RightAfterOneOf(text, word, kBefore);
}

bool CopulaOfImpersonalAdjective(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 12> kImpersonal = {
        u"melhor",  u"importante", u"necessario", u"possivel",    u"impossivel", u"preciso",
        u"dificil", u"facil",      u"proibido",   u"obrigatorio", u"claro",      u"bom"};
    static constexpr std::array<std::u16string_view, 4> kBetween = {u"tambem", u"muito", u"mesmo", u"sempre"};
    // Read from the letter after it first: most words after "e" begin with
    // none of theirs.
    if (std::u16string_view(u"mipndfocbqt").find(AfterSpaces(text, word)) == std::u16string_view::npos) return false;
    // "e quase impossivel achar": a degree may come first.
    static constexpr std::array<std::u16string_view, 5> kDegrees = {u"muito", u"bem", u"quase", u"mais", u"tao"};
    Nearby adjective = WordJustAfter(text, word);
    if (adjective.found && Among(kDegrees, KeyOf(text, adjective))) adjective = WordJustAfter(text, adjective.span);
    if (!adjective.found || !SpelledAsOneOf(text, adjective.span, kImpersonal) || !IsLowerCase(text, adjective.span))
        return false;
    // Where the "e" stands: opening the sentence, after a comma, or after
    // "ou" or a word that opens a clause ("ou e melhor ir?", "entao e melhor
    // mandar", "acho que e melhor"); inside a clause it mostly joins two
    // adjectives ("bonito e importante que").
    const Nearby before = WordJustBefore(text, word);
    const std::u16string beforeKey = KeyOf(text, before);
    const bool afterOpener = before.found && (beforeKey == u"ou" || OpensDrawnClause(beforeKey));
    if (!afterOpener && !StartsSentence(text, word.begin) && BeforeSpaces(text, word) != u',') return false;
    // "..., e claro.", "Eu te ensino, e facil.": after a comma it may end
    // the sentence.
    if (!afterOpener && !StartsSentence(text, word.begin) && SentenceMarkAfter(text, adjective.span.end)) return true;
    Nearby next = WordJustAfter(text, adjective.span);
    if (next.found && Among(kBetween, KeyOf(text, next))) next = WordJustAfter(text, next.span);
    if (!next.found) return false;
    // What it says of: a clause, an infinitive, or a person and an infinitive
    // ("e melhor eu pegar").
    // "e melhor que o irmao" compares.
    if (SpelledAs(text, next.span, u"que")) return !SpelledAs(text, adjective.span, u"melhor");
    if (Among(kPersonalPronouns, KeyOf(text, next))) next = WordJustAfter(text, next.span);
    return next.found && IsLowerCase(text, next.span) && IsInfinitive(text, next);
}

bool AfterPossessiveDeterminer(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 16> kPossessives = {
        u"meu",  u"minha",  u"seu",  u"sua",  u"nosso",  u"nossa",  u"teu",  u"tua",
        u"meus", u"minhas", u"seus", u"suas", u"nossos", u"nossas", u"teus", u"tuas"};
    // What may stand before a determiner: an article, a preposition, "e".
    static constexpr std::array<std::u16string_view, 24> kBefore = {
        u"o",   u"a",   u"os",  u"as",   u"de",   u"do",   u"da",   u"dos", u"das", u"em",  u"no",    u"na",
        u"nos", u"nas", u"num", u"numa", u"para", u"pela", u"pelo", u"por", u"com", u"sem", u"sobre", u"e"};
    // Read from the letters before the word first: most are no possessive.
    if (word.begin < 4 || text[word.begin - 1] != u' ') return false;
    const char16_t last = LowerLetter(text[word.begin - 2]);
    if (last != u'u' && last != u'a' && last != u'o' && last != u's') return false;
    const Nearby possessive = WordJustBefore(text, word);
    const std::size_t length = possessive.span.end - possessive.span.begin;
    if (!possessive.found || length < 3 || length > 6) return false;
    const char16_t first = LowerLetter(text[possessive.span.begin]);
    if ((first != u'm' && first != u's' && first != u't' && first != u'n')
        || !Among(kPossessives, KeyOf(text, possessive)))
        return false;
    if (const Nearby before = WordJustBefore(text, possessive.span); before.found)
        return IsLowerCase(text, before.span) && Among(kBefore, KeyOf(text, before));
    // "Nossa, continua" typed without its comma is the interjection's.
    return StartsSentence(text, possessive.span.begin) && !SpelledAs(text, possessive.span, u"nossa");
}

bool CopulaBeforeName(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 4> kNameNouns = {u"nome", u"sobrenome", u"apelido", u"endereco"};
    static constexpr std::array<std::u16string_view, 5> kNumberNouns = {u"telefone", u"numero", u"celular", u"cep",
                                                                        u"codigo"};
    static constexpr std::array<std::u16string_view, 4> kOfThem = {u"dele", u"dela", u"deles", u"delas"};
    static constexpr std::array<std::u16string_view, 2> kWhose = {u"cujo", u"cuja"};
    if (!IsLowerCase(text, word)) return false;
    // A number after it ("Meu telefone e (11) 9876", "O numero do meu pedido
    // e 458921"), or a name.
    const char16_t after = AfterSpaces(text, word);
    const bool number = IsDigit(after) || after == u'(' || after == u'+';
    if (!number && LowerLetter(after) == after) return false;
    if (!number) {
        const Nearby name = WordJustAfter(text, word);
        if (!name.found || IsLowerCase(text, name.span)) return false;
    }
    const auto ownNoun = [&](const Nearby& at) {
        return number ? SpelledAsOneOf(text, at.span, kNumberNouns) : SpelledAsOneOf(text, at.span, kNameNouns);
    };
    // The noun, with what makes it one's own after it: "dele", or a
    // complement of up to three words ("O nome da minha cidade").
    Nearby noun = WordJustBefore(text, word);
    bool complement = false;
    for (int words = 0; noun.found && !ownNoun(noun); ++words) {
        if (words == 3) return false;
        noun = WordJustBefore(text, noun.span);
        complement = true;
    }
    if (!noun.found) return false;
    const Nearby owner = WordJustBefore(text, noun.span);
    if (!owner.found) return false;
    const std::u16string ownerKey = KeyOf(text, owner);
    if (!complement) return Among(kSingularPossessives, ownerKey) || Among(kWhose, ownerKey);
    const Nearby of = WordJustAfter(text, noun.span);
    if (Among(kOfThem, KeyOf(text, of)) && of.span.end == WordJustBefore(text, word).span.end)
        return ownerKey == u"o" || Among(kSingularPossessives, ownerKey);
    // "O nome do rio e Amazonas" only where the article opens the sentence:
    // "do mesmo nome e D. Maria" joins two.
    return Among(kDe, KeyOf(text, of)) && text[owner.span.begin] == u'O' && ownerKey == u"o"
           && !NearbyWord(text, owner.span, false).found;
}

bool CopulaOpeningShortSentence(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 10> kPredicates = {
        u"perto", u"longe", u"serio", u"gratis", u"mentira", u"tarde", u"cedo", u"certo", u"normal", u"pouco"};
    // Most "e" are inside a sentence: the characters just before tell.
    if (!StartsSentence(text, word.begin) || NearbyWord(text, word, false).found) return false;
    Nearby last = WordJustAfter(text, word);
    if (!last.found || !Among(kPredicates, KeyOf(text, last))) return false;
    for (int words = 1; words <= 3; ++words) {
        if (SentenceMarkAfter(text, last.span.end)) return true;
        last = WordJustAfter(text, last.span);
        if (!last.found) return false;
    }
    return false;
}

bool CopulaAfterBracket(std::u16string_view text, WordSpan word)
{
    // The bracket first, read from the characters: most "e" have none before.
    if (BeforeSpaces(text, word) != u')' || !IsLowerCase(text, word)) return false;
    static constexpr std::array<std::u16string_view, 2> kArticles = {u"um", u"uma"};
    if (!RightBeforeOneOf(text, word, kArticles)) return false;
    std::size_t at = word.begin;
    while (text[at - 1] == u' ') --at;
    // Its opening bracket, on the same line.
    std::size_t open = std::u16string_view::npos;
    int depth = 0;
    for (std::size_t i = at; i-- > 0;) {
        const char16_t c = text[i];
        if (IsLineBreak(c)) return false;
        if (c == u')') ++depth;
        if (c == u'(' && --depth == 0) {
            open = i;
            break;
        }
    }
    if (open == std::u16string_view::npos) return false;
    // Before it, from the sentence's start: a name or a noun of six words
    // at most, and no comma; not a clause whose verb has objects to list
    // ("Tem 548 habitantes (censo) e uma area", "Ele tem irmas (...) e um").
    static constexpr std::array<std::u16string_view, 14> kListing = {
        u"tem",    u"possui", u"ha",  u"inclui", u"havia", u"tinha", u"teve",
        u"contem", u"ele",    u"ela", u"eles",   u"elas",  u"eu",    u"abriga"};
    int words = 0;
    for (std::size_t i = open; i > 0;) {
        const char16_t c = text[i - 1];
        if (EndsContext(c)) break;
        if (c == u',' || c == u'(' || c == u')') return false;
        if (!IsWordLetter(c) && !IsDigit(c)) {
            --i;
            continue;
        }
        const std::size_t end = i;
        while (i > 0 && (IsWordLetter(text[i - 1]) || IsDigit(text[i - 1]))) --i;
        if (++words > 6 || Among(kListing, Folded(text.substr(i, end - i)))) return false;
    }
    return words > 0;
}

std::optional<bool> VerbAfterShortSubject(std::u16string_view text, WordSpan word, bool typing)
{
    // "a casa esta semana": this week, not is.
    static constexpr std::array<std::u16string_view, 13> kTimes = {
        u"semana", u"vez",   u"noite",  u"manha",  u"tarde", u"madrugada", u"hora",
        u"epoca",  u"terca", u"quarta", u"quinta", u"sexta", u"temporada"};
    const Nearby noun = WordJustBefore(text, word);
    if (!noun.found || !IsContentKey(KeyOf(text, noun))) return false;
    const Nearby determiner = WordJustBefore(text, noun.span);
    if (!determiner.found || !Among(kSingularDeterminers, KeyOf(text, determiner))
        || NearbyWord(text, determiner.span, false).found)
        return false;
    const Nearby after = NearbyWord(text, word, true);
    if (typing && after.open) return std::nullopt;
    return !Among(kTimes, KeyOf(text, after));
}

bool SecondPersonOfEstar(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 9> kAfterTheVerb = {u"bem", u"mal", u"aqui",   u"ai",    u"la",
                                                                         u"ca",  u"com", u"pronto", u"pronta"};
    if (KeyOf(text, SubjectBefore(text, word)) == u"tu") return true;
    const Nearby after = WordJustAfter(text, word);
    if (!after.found || !IsLowerCase(text, after.span)) return false;
    const std::u16string next = KeyOf(text, after);
    if (Among(kAfterTheVerb, next) || SingularParticipleOrGerund(next)) return true;
    // "estas a ver", "que me estas a ler": Portugal's progressive, opening
    // its clause or after a clitic or an adverb; after a verb "estas" is its
    // subject ("passando estas a ocupar").
    static constexpr std::array<std::u16string_view, 11> kBeforeTheVerb = {
        u"me", u"te", u"nos", u"lhe", u"nao", u"ja", u"ainda", u"tambem", u"que", u"quando", u"porque"};
    if (next != u"a") return false;
    const Nearby before = WordJustBefore(text, word);
    if (before.found ? !Among(kBeforeTheVerb, KeyOf(text, before)) : !StartsSentence(text, word.begin)) return false;
    const Nearby infinitive = WordJustAfter(text, after.span);
    return infinitive.found && IsInfinitive(text, infinitive);
}

bool BeforeGerundOrParticiple(std::u16string_view text, WordSpan word)
{
    const Nearby after = WordJustAfter(text, word);
    if (!after.found) return false;
    const std::u16string next = KeyOf(text, after);
    return next.size() > 4 && (next.ends_with(u"ndo") || next.ends_with(u"ado") || next.ends_with(u"ido"));
}

bool AfterVerbOfGoing(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 49> kGoing = {
        u"vou", u"vais", u"vai", u"vamos", u"vao", u"ir", u"indo", u"irei", u"iremos", u"ireis", u"iria", u"iriam",
        u"ia", u"iam", u"iamos", u"chegou", u"chegaram", u"chegam", u"chegar", u"chegando", u"chega", u"chegamos",
        u"voltaram", u"voltou", u"volta", u"voltar", u"retornou", u"retornaram", u"retornar", u"regressou",
        u"regressaram", u"regressar", u"chegado", u"chegados", u"cheguei", u"voltei", u"voltamos", u"retornei",
        u"regressei", u"irmos", u"irem",
        // Coming: "se voce vier a Coreia"; not "veio" and "vem", after which
        // a subject comes as often ("veio a chuva").
        u"vier", u"vierem", u"venha", u"venham", u"vim", u"viemos", u"venho", u"vir"};
    static constexpr std::array<std::u16string_view, 4> kSubjects = {u"hora", u"vez", u"noticia", u"epoca"};
    // "Bem-vindo a Coreia": one comes there too.
    static constexpr std::array<std::u16string_view, 4> kWelcome = {u"vindo", u"vinda", u"vindos", u"vindas"};
    Nearby verb = WordJustBefore(text, word);
    const Nearby after = WordJustAfter(text, word);
    if (!verb.found || !after.found) return false;
    // "ir pessoalmente a agencia", "vem juntos a praca": an adverb between.
    static constexpr std::array<std::u16string_view, 7> kBetween = {u"pessoalmente", u"juntos", u"juntas",  u"sempre",
                                                                    u"direto",       u"depois", u"primeiro"};
    if (Among(kBetween, KeyOf(text, verb))) {
        const Nearby before = WordJustBefore(text, verb.span);
        if (before.found) verb = before;
    }
    const std::u16string verbKey = KeyOf(text, verb);
    const bool welcome =
        Among(kWelcome, verbKey) && verb.span.begin >= 4 && Folded(text.substr(verb.span.begin - 4, 4)) == u"bem-";
    // A capital inside a sentence is a name's ("o Indo", "o Ir").
    const bool verbAsWord = IsLowerCase(text, verb.span) || StartsSentence(text, verb.span.begin);
    if (!welcome && (!verbAsWord || !Among(kGoing, verbKey))) return false;
    // "voltar a liga-lo": a verb with its pronoun, not a place; while the
    // word after the hyphen is being typed, unsure yet.
    const std::size_t hyphen = HyphenAfter(text, after.span.end);
    if (CliticAfter(text, after.span.end) || (hyphen == 1 && IsJoinedPronoun(text, after.span.end + 1))
        || (hyphen > 0 && after.span.end + hyphen == text.size()))
        return false;
    // Capitals alone are mostly an abbreviation's ("vai a TV").
    const LetterCase placeCase = CaseAt(text, after.span);
    return (placeCase == LetterCase::Lower || placeCase == LetterCase::Capital)
           && !Among(kSubjects, KeyOf(text, after));
}

bool SideAfterNoun(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 2> kSides = {u"direita", u"esquerda"};
    static constexpr std::array<std::u16string_view, 3> kNearer = {u"mais", u"logo", u"bem"};
    // Past and plural verbs and gerunds, whose object the party may be
    // ("apoiou a direita"), and prepositions and conjunctions the "a" could
    // follow ("enquanto a direita").
    static constexpr std::array<std::u16string_view, 8> kVerbEndings = {u"ou", u"eu", u"iu", u"am",
                                                                        u"em", u"ar", u"er", u"ndo"};
    static constexpr std::array<std::u16string_view, 11> kPrepositions = {
        u"entre", u"sobre", u"contra", u"sem", u"ate", u"pra", u"perante", u"enquanto", u"quando", u"embora", u"caso"};
    // A capital is the party's: "mais a Esquerda".
    const Nearby side = WordJustAfter(text, word);
    if (!side.found || !(SpelledAs(text, side.span, kSides[0]) || SpelledAs(text, side.span, kSides[1]))
        || !IsLowerCase(text, side.span))
        return false;
    const Nearby before = WordJustBefore(text, word);
    if (!before.found) return false;
    const std::u16string key = KeyOf(text, before);
    if (Among(kNearer, key) && (IsLowerCase(text, before.span) || StartsSentence(text, before.span.begin))) return true;
    if (!IsLowerCase(text, before.span)) return false;
    // After a subject pronoun the word is its verb: "ela critica a direita".
    if (RightAfterOneOf(text, before.span, kPersonalPronouns)) return false;
    return IsContentKey(key) && !Among(kPrepositions, key) && !EndsWithOneOf(key, kVerbEndings);
}

bool CraseBeforeMasculine(std::u16string_view text, WordSpan word)
{
    // The feminine words in "-o": "a foto", "a subtribo".
    static constexpr std::array<std::u16string_view, 5> kFeminine = {u"foto", u"moto", u"tribo", u"libido", u"radio"};
    const Nearby noun = WordJustAfter(text, word);
    // A compound by its last word: "a agro-pecuaria".
    if (!noun.found || HyphenAfter(text, noun.span.end) > 0 || !IsLowerCase(text, noun.span)
        || LowerLetter(text[noun.span.end - 1]) != u'o')
        return false;
    const std::u16string key = KeyOf(text, noun);
    return !key.ends_with(u"ao") && !EndsWithOneOf(key, kFeminine);
}

bool PlaceOneGoesTo(std::u16string_view key)
{
    // "final" too, the match one reaches ("chegaram a final"), not the end
    // ("ao final").
    static constexpr std::array<std::u16string_view, 38> kPlaces = {
        u"praia",        u"escola",     u"igreja",       u"feira",      u"festa",      u"farmacia",  u"padaria",
        u"academia",     u"faculdade",  u"universidade", u"piscina",    u"biblioteca", u"praca",     u"missa",
        u"aula",         u"reuniao",    u"consulta",     u"cidade",     u"lanchonete", u"livraria",  u"pizzaria",
        u"churrascaria", u"sorveteria", u"delegacia",    u"rodoviaria", u"estacao",    u"montanha",  u"fazenda",
        u"loja",         u"balada",     u"boate",        u"exposicao",  u"palestra",   u"formatura", u"cerimonia",
        u"clinica",      u"final",      u"semifinal"};
    return Among(kPlaces, key);
}

bool TakenToPlace(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 10> kPrepositions = {u"para", u"pra", u"por", u"com",   u"de",
                                                                          u"em",   u"sem", u"ate", u"sobre", u"entre"};
    static constexpr std::array<std::u16string_view, 22> kTaking = {
        u"levar",    u"leva",   u"levo",     u"levou",    u"levei",   u"levamos", u"levam",  u"levaram",
        u"levando",  u"levava", u"levavam",  u"mandar",   u"manda",   u"mando",   u"mandou", u"mandei",
        u"mandamos", u"mandam", u"mandaram", u"mandando", u"mandava", u"levarei"};
    const Nearby place = WordJustAfter(text, word);
    if (!place.found || !IsLowerCase(text, place.span) || !PlaceOneGoesTo(KeyOf(text, place))) return false;
    Nearby before = WordJustBefore(text, word);
    for (int words = 0; before.found && words < 4; ++words) {
        // "manda-lo": the pronoun is the object, its verb before the hyphen.
        if (HyphenBefore(text, before.span.begin))
            return Among(kTaking, KeyOf(text, NearbyWord(text, before.span, false)));
        const std::u16string key = KeyOf(text, before);
        if (Among(kTaking, key)) return words > 0;
        // "leva para a feira", "mandou restaurar a cidade": the article of
        // another word's noun.
        if (Among(kClauseOpeners, key) || Among(kPrepositions, key) || IsInfinitive(text, before)) return false;
        before = WordJustBefore(text, before.span);
    }
    return false;
}

std::optional<WordSpan> ItemAfterItemOfAo(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 2> kJoiners = {u"e", u"ou"};
    static constexpr std::array<std::u16string_view, 4> kItemsOfA = {u"a", u"as", u"ao", u"aos"};
    // Read from the mark or letter before it first: a comma, "e" or "ou".
    const char16_t lastBefore = LowerLetter(BeforeSpaces(text, word));
    if (lastBefore != u',' && lastBefore != u'e' && lastBefore != u'u') return std::nullopt;
    const Nearby joiner = WordJustBefore(text, word);
    const bool afterComma = !joiner.found && BeforeSpaces(text, word) == u',';
    if (!afterComma && (!joiner.found || !Among(kJoiners, KeyOf(text, joiner)))) return std::nullopt;
    // The item before, within four words: "ao trabalho", "ao deserto do Atacama".
    bool itemOfAo = false;
    Nearby before = NearbyWord(text, afterComma ? word : joiner.span, false);
    for (int words = 0; before.found && words < 4; ++words, before = NearbyWord(text, before.span, false)) {
        const std::u16string written = Lowered(text.substr(before.span.begin, before.span.end - before.span.begin));
        if (written == u"ao" || written == u"aos") {
            itemOfAo = true;
            break;
        }
    }
    if (!itemOfAo) return std::nullopt;
    const Nearby noun = WordJustAfter(text, word);
    if (!noun.found || (noun.open && AfterSpaces(text, noun.span) == u'\0')) return std::nullopt;
    // The item ends there: past its names and "de" ("a Patagonia.", "a
    // escola ou ao hospital"). After a comma, "ao" may have opened a phrase
    // of its own ("devido ao seu tamanho, a profundidade e a velocidade
    // tendem", "ao vivo, a musica"): only the sentence's end or the next
    // item's "ao" tells a list.
    Nearby last = noun;
    for (Nearby after = WordJustAfter(text, noun.span); after.found; after = WordJustAfter(text, after.span)) {
        if (Among(kJoiners, KeyOf(text, after))) {
            const Nearby next = WordJustAfter(text, after.span);
            if (!next.found) return std::nullopt;
            const std::u16string nextKey = KeyOf(text, next);
            if (nextKey == u"ao" || nextKey == u"aos" || (!afterComma && Among(kItemsOfA, nextKey))) return noun.span;
            return std::nullopt;
        }
        if (!Among(kDe, KeyOf(text, after)) && CaseAt(text, after.span) != LetterCase::Capital) return std::nullopt;
        last = after;
    }
    if (NearbyWord(text, last.span, true).open) return std::nullopt;
    const char16_t mark = AfterSpaces(text, last.span);
    if (afterComma ? !EndsContext(mark) && mark != u'\0' : !EndsContext(mark) && mark != u'\0' && mark != u',')
        return std::nullopt;
    return noun.span;
}

Manner MannerLocution(std::u16string_view text, WordSpan word)
{
    // Words after which the noun takes its article: "por toda a parte",
    // "sobre a moda", "que a moda".
    static constexpr std::array<std::u16string_view, 22> kArticleAfter = {
        u"para", u"pra", u"por",   u"ate", u"entre", u"sobre", u"sob", u"com", u"sem",   u"contra", u"toda",
        u"de",   u"em",  u"desde", u"que", u"se",    u"e",     u"ou",  u"a",   u"ainda", u"como",   u"segundo"};
    // Ways of making by hand: "feito", "escritas", "pintados", "bordada".
    static constexpr std::array<std::u16string_view, 16> kMakingStems = {
        u"feit",    u"escrit", u"pint", u"bord", u"costur",     u"desenh",  u"lav",  u"model",
        u"trabalh", u"tec",    u"mont", u"colh", u"confeccion", u"preench", u"anot", u"assin"};
    static constexpr std::array<std::u16string_view, 8> kParticipleEndings = {u"o",   u"a",   u"os",   u"as",
                                                                              u"ado", u"ada", u"ados", u"adas"};
    // A people's manner, the "moda" left out: "jardim a francesa", "dourada a
    // portuguesa".
    static constexpr std::array<std::u16string_view, 11> kPeoples = {
        u"portuguesa", u"brasileira", u"francesa", u"inglesa",   u"italiana", u"espanhola",
        u"mineira",    u"baiana",     u"milanesa", u"americana", u"japonesa"};
    // Read from the letter after it first: most words after "a" are none of these.
    const char16_t first = LowerLetter(AfterSpaces(text, word));
    if (word.end - word.begin != 1 || std::u16string_view(u"mpbfieja").find(first) == std::u16string_view::npos)
        return Manner::None;
    const Nearby noun = WordJustAfter(text, word);
    if (!noun.found || !IsLowerCase(text, noun.span)) return Manner::None;
    const std::u16string key = KeyOf(text, noun);
    const bool people = Among(kPeoples, key);
    if (key != u"moda" && key != u"parte" && key != u"mao" && !people) return Manner::None;
    const Nearby before = WordJustBefore(text, word);
    if (!before.found || !IsLowerCase(text, before.span) || IsWrittenE(text, before.span)) return Manner::None;
    const std::u16string beforeKey = KeyOf(text, before);
    if (Among(kArticleAfter, beforeKey) || beforeKey.ends_with(u"mente")) return Manner::None;
    const char16_t mark = AfterSpaces(text, noun.span);
    const bool endsPhrase = std::u16string_view(u",.;:!?)").find(mark) != std::u16string_view::npos;
    if (key == u"moda") {
        // "a moda antiga", "a moda do Porto", "a moda da casa", "a moda
        // inglesa".
        const Nearby manner = WordJustAfter(text, noun.span);
        return manner.found && IsLowerCase(text, manner.span) ? Manner::AfterNoun : Manner::None;
    }
    if (key == u"parte") return endsPhrase ? Manner::AfterNoun : Manner::None;
    if (people) return Manner::AfterNoun;
    const Nearby next = WordJustAfter(text, noun.span);
    if (!endsPhrase && !(next.found && (SpelledAs(text, next.span, u"e") || SpelledAs(text, next.span, u"ou"))))
        return Manner::None;
    for (const std::u16string_view stem : kMakingStems) {
        if (!beforeKey.starts_with(stem)) continue;
        const std::u16string_view ending = std::u16string_view(beforeKey).substr(stem.size());
        // "feito", "escrito" end the stem in "t"; the others take "-ado".
        const bool irregular = stem.back() == u't';
        if (Among(kParticipleEndings, ending) && (ending.size() > 2) != irregular) return Manner::ByHand;
    }
    return Manner::None;
}

bool MetroAsTransport(std::u16string_view text, WordSpan word)
{
    // After these it is the train ("pego o metro", "no metro"), unless a unit's
    // word follows ("o metro quadrado"); "um metro" is mostly the length.
    static constexpr std::array<std::u16string_view, 6> kBefore = {u"o", u"do", u"no", u"ao", u"pelo", u"num"};
    static constexpr std::array<std::u16string_view, 4> kUnits = {u"quadrado", u"quadrados", u"cubico", u"cubicos"};
    // "de metro" after where one takes it or how one goes: "estacao de
    // metro", "vou de metro"; "por metro", "de metro em metro" are lengths.
    static constexpr std::array<std::u16string_view, 35> kBeforeDe = {
        u"estacao", u"estacoes", u"linha",  u"linhas", u"bilhete", u"passagem", u"vou",    u"vai",   u"vamos",
        u"fui",     u"foi",      u"fomos",  u"ir",     u"volto",   u"voltei",   u"venho",  u"vim",   u"veio",
        u"vem",     u"vieram",   u"voltou", u"vier",   u"vierem",  u"venha",    u"venham", u"vindo", u"indo",
        u"vir",     u"voltar",   u"chegar", u"chegou", u"cheguei", u"andar",    u"ando",   u"viajar"};
    if (RightBeforeOneOf(text, word, kUnits)) return false;
    const Nearby before = WordJustBefore(text, word);
    if (!before.found) return false;
    const std::u16string beforeKey = KeyOf(text, before);
    if (Among(kBefore, beforeKey)) return true;
    return beforeKey == u"de" && RightAfterOneOf(text, before.span, kBeforeDe);
}

bool WentWithPersonalSubject(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 2> kFirstPerson = {u"fui", u"fomos"};
    static constexpr std::array<std::u16string_view, 2> kThirdPerson = {u"foi", u"foram"};
    // Told by the last letter first, at little cost: most words before "a"
    // are none of them.
    const char16_t last = LowerLetter(BeforeSpaces(text, word));
    if (last != u'i' && last != u's' && last != u'm') return false;
    const Nearby went = WordJustBefore(text, word);
    if (!went.found || LowerLetter(text[went.span.begin]) != u'f') return false;
    const std::u16string key = KeyOf(text, went);
    if (Among(kFirstPerson, key)) return true;
    return Among(kThirdPerson, key) && Among(kPersonalPronouns, KeyOf(text, SubjectBefore(text, went.span)));
}

bool PlaceOneWentTo(std::u16string_view text, WordSpan word)
{
    const Nearby place = WordJustAfter(text, word);
    if (!place.found || !IsLowerCase(text, place.span)) return false;
    const std::u16string key = KeyOf(text, place);
    // "fui a casa" is home; "fui a casa da Ana", someone's.
    if (key == u"casa") return RightBeforeOneOf(text, place.span, kDe);
    return PlaceOneGoesTo(key);
}

bool AfterLevar(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 14> kLevar = {
        u"leva",    u"levam",    u"levou",  u"levaram", u"levar",   u"levando", u"levara",
        u"levaria", u"levariam", u"levado", u"levada",  u"levados", u"levadas", u"levarao"};
    // Most words before "a" are told by their first letter, at little cost.
    const Nearby verb = WordJustBefore(text, word);
    if (!verb.found || (text[verb.span.begin] != u'l' && text[verb.span.begin] != u'L')
        || !Among(kLevar, KeyOf(text, verb)))
        return false;
    const Nearby after = WordJustAfter(text, word);
    if (!after.found || !IsLowerCase(text, after.span)) return false;
    // "levaram a preocupacao ao secretario": the noun is the object, taken
    // to someone.
    Nearby further = after;
    for (int words = 0; words < 3; ++words) {
        further = NearbyWord(text, further.span, true);
        if (!further.found) break;
        const std::u16string key = KeyOf(text, further);
        if (key == u"ao" || key == u"aos") return false;
    }
    return true;
}

namespace {

// "tanto o mar quanto a praia", "tao alta quanto a torre": "quanto" ends a
// comparison; otherwise it is "as for" ("quanto a finalidade").
bool AfterComparison(std::u16string_view text, WordSpan quanto)
{
    static constexpr std::array<std::u16string_view, 5> kOpeners = {u"tanto", u"tanta", u"tantos", u"tantas", u"tao"};
    for (Nearby before = NearbyWord(text, quanto, false); before.found; before = NearbyWord(text, before.span, false)) {
        if (Among(kOpeners, KeyOf(text, before))) return true;
    }
    return false;
}

}  // namespace

bool AfterWordTakingA(std::u16string_view text, WordSpan word)
{
    // Not words that are also verbs with an object ("apoio", "combate": "eu
    // apoio a ideia"), told below with the others that take "a" only in some
    // uses.
    static constexpr SortedWords kTakingA(
        {u"relacao",       u"devido",       u"junto",        u"proximo",        u"proxima",         u"proximos",
         u"proximas",      u"frente",       u"referente",    u"referentes",     u"destinado",       u"destinada",
         u"destinados",    u"destinadas",   u"gracas",       u"rumo",           u"igual",           u"iguais",
         u"semelhante",    u"semelhantes",  u"anterior",     u"anteriores",     u"posterior",       u"posteriores",
         u"superior",      u"superiores",   u"inferior",     u"inferiores",     u"contrario",       u"contraria",
         u"contrarios",    u"contrarias",   u"favoravel",    u"favoraveis",     u"alusao",          u"homenagem",
         u"direcao",       u"oposicao",     u"resposta",     u"relativo",       u"relativa",        u"relativos",
         u"relativas",     u"associado",    u"associada",    u"associados",     u"associadas",      u"voltado",
         u"voltada",       u"voltados",     u"voltadas",     u"equivalente",    u"equivalentes",    u"inerente",
         u"inerentes",     u"pertinente",   u"pertinentes",  u"correspondente", u"correspondentes", u"paralelamente",
         u"tocante",       u"pertencente",  u"pertencentes", u"ligado",         u"ligada",          u"ligados",
         u"ligadas",       u"vinculado",    u"vinculada",    u"vinculados",     u"vinculadas",      u"face",
         u"acesso",        u"relacionado",  u"relacionada",  u"relacionados",   u"relacionadas",    u"atento",
         u"atenta",        u"atentos",      u"atentas",      u"alheio",         u"alheia",          u"alheios",
         u"alheias",       u"pertence",     u"pertencem",    u"pertencia",      u"pertenciam",      u"pertencer",
         u"corresponde",   u"correspondem", u"dedicado",     u"dedicada",       u"dedicados",       u"dedicadas",
         u"assistencia",   u"resistencia",  u"recorrer",     u"origem",         u"agregado",        u"agregada",
         u"agregados",     u"agregadas",    u"remonta",      u"remontam",       u"restrito",        u"restrita",
         u"restritos",     u"restritas",    u"introducao",   u"adesao",         u"repressao",       u"misturado",
         u"misturada",     u"misturados",   u"misturadas",   u"inclinado",      u"inclinada",       u"inclinados",
         u"inclinadas",    u"exposto",      u"exposta",      u"expostos",       u"expostas",        u"sujeito",
         u"sujeita",       u"sujeitos",     u"sujeitas",     u"comparado",      u"comparada",       u"comparados",
         u"comparadas",    u"oposto",       u"oposta",       u"opostos",        u"opostas",         u"paralelo",
         u"paralela",      u"paralelos",    u"paralelas",    u"incorporado",    u"incorporada",     u"incorporados",
         u"incorporadas",  u"submetido",    u"submetida",    u"submetidos",     u"submetidas",      u"sensivel",
         u"sensiveis",     u"vulneravel",   u"vulneraveis",  u"ligacao",        u"conexao",         u"enfase",
         u"prestado",      u"prestada",     u"prestados",    u"prestadas",      u"prestador",       u"proporcional",
         u"proporcionais", u"mencao",       u"encostado",    u"encostada",      u"relativamente",   u"condenacao",
         u"ascendeu",      u"sobreviveu",   u"sobreviveram", u"chegada",        u"apelo",           u"cerco",
         u"criticas",      u"enviado",      u"enviada",      u"enviados",       u"enviadas",        u"tendencia",
         u"resistiu",      u"resistir",     u"resiste",      u"resistem",       u"resistiram",      u"equivale",
         u"equivalem",     u"equivalia",    u"respondeu",    u"responder",      u"responde",        u"responderam",
         u"aderiu",        u"aderir",       u"adere",        u"aderiram",       u"atencao",         u"nome",
         u"obedece",       u"obedecem",     u"obedecer",     u"obedeceu",       u"obedecia",        u"obedeciam",
         u"assiste",       u"assistem",     u"assistir",     u"assistiu",       u"assistiram",      u"assistia",
         u"assisto",       u"assistimos",   u"assistindo",   u"direito",        u"obrigado",        u"obrigada",
         u"obrigados",     u"obrigadas",    u"assisti",      u"obedeca",        u"obedeco",         u"desculpas",
         u"comparece",     u"comparecem",   u"compareceu",   u"compareceram",   u"comparecer",      u"compareci",
         u"comparecemos",  u"comparecia",   u"compareciam",  u"respondi",       u"respondia",       u"respondiam",
         u"resistente",    u"resistentes"});
    // Verbs that take "a" with "se", "me" or "nos" before or after them ("se
    // dedicou a", "refere-se a", "me refiro a"); alone their object may follow
    // ("dedicou a vida").
    static constexpr std::array<std::u16string_view, 33> kTakingAWithSe = {
        u"refere",    u"referem", u"referiu",   u"referindo", u"referir",  u"referia",   u"dedica",
        u"dedicam",   u"dedicou", u"dedicaram", u"dedicar",   u"dedicava", u"juntou",    u"juntaram",
        u"juntar",    u"deve",    u"devem",     u"assemelha", u"uniu",     u"submeteu",  u"entregou",
        u"adaptar",   u"dirigir", u"dirigiu",   u"dirige",    u"dirigem",  u"dirigiram", u"refiro",
        u"referimos", u"dedico",  u"dedicamos", u"dirijo",    u"dirigimos"};
    // Before a possessive the article, and so the accent, is the writer's
    // choice ("devido a sua"); "frente a frente" has none.
    static constexpr std::array<std::u16string_view, 6> kPossessives = {u"sua",    u"suas",  u"minha",
                                                                        u"minhas", u"nossa", u"nossas"};
    // Words that take "a" only in some uses, told below.
    static constexpr std::array<std::u16string_view, 10> kInSomeUses = {
        u"quanto", u"se", u"me", u"nos", u"apoio", u"combate", u"entrevista", u"respeito", u"referencia", u"visita"};
    const Nearby before = WordJustBefore(text, word);
    if (!before.found) return false;
    // Most words before "a" are none of these: told first, at little cost.
    const std::u16string left = KeyOf(text, before);
    static constexpr std::array<std::u16string_view, 4> kOpen = {u"aberto", u"aberta", u"abertos", u"abertas"};
    if (!kTakingA.Contains(left) && !Among(kTakingAWithSe, left) && !Among(kInSomeUses, left) && !Among(kOpen, left))
        return false;
    const Nearby after = WordJustAfter(text, word);
    if (!after.found) return false;
    const std::u16string right = KeyOf(text, after);
    // A capital is a name's or a title's ("Apoio a Gestao"), but at a
    // sentence's start the word itself, and so are capitals in a line of
    // capitals ("EM RELACAO A QUANTIDADE").
    const LetterCase beforeCase = CaseAt(text, before.span);
    const bool asWord = beforeCase == LetterCase::Lower
                        || (beforeCase == LetterCase::Capital && StartsSentence(text, before.span.begin))
                        || (beforeCase == LetterCase::Upper && CaseAt(text, after.span) == LetterCase::Upper);
    if (!asWord || right == left || Among(kPossessives, right)) return false;
    if (left == u"quanto") return !AfterComparison(text, before.span);
    if (left == u"se" || left == u"me" || left == u"nos") {
        // Joined to the verb before it: "dedicou-se a", "refiro-me a".
        const std::size_t hyphen = before.span.begin;
        if (hyphen < 2 || text[hyphen - 1] != u'-' || !IsWordLetter(text[hyphen - 2])) return false;
        std::size_t start = hyphen - 1;
        while (start > 0 && IsWordLetter(text[start - 1])) --start;
        return Among(kTakingAWithSe, Folded(text.substr(start, hyphen - 1 - start)));
    }
    // Not "a ele se deve a construcao", where the noun is the subject.
    if (Among(kTakingAWithSe, left) && left != u"deve" && left != u"devem") {
        return RightAfterOneOf(text, before.span, kPersonalClitics);
    }
    // "aberta a visitacao"; not a passive's, whose subject may follow ("foi
    // aberta a porta"), nor "em aberto a possibilidade".
    if (Among(kOpen, left)) {
        static constexpr std::array<std::u16string_view, 11> kNotBefore = {
            u"foi", u"foram", u"sera", u"serao", u"era", u"eram", u"seria", u"sido", u"sendo", u"e", u"em"};
        return !RightAfterOneOf(text, before.span, kNotBefore);
    }
    // "apoio" and "combate" are verbs too ("eu apoio a ideia"), not after
    // a determiner or a preposition ("o apoio a", "de combate a").
    if (left == u"apoio" || left == u"combate") {
        static constexpr std::array<std::u16string_view, 15> kBeforeNoun = {u"o",    u"um",  u"seu", u"meu",  u"nosso",
                                                                            u"de",   u"do",  u"no",  u"em",   u"ao",
                                                                            u"pelo", u"com", u"sem", u"este", u"esse"};
        return RightAfterOneOf(text, before.span, kBeforeNoun);
    }
    // "entrevista" is a verb too ("ele entrevista a atriz"), not in "em
    // entrevista a" and "uma entrevista a".
    if (left == u"entrevista") {
        static constexpr std::array<std::u16string_view, 5> kBeforeNoun = {u"em", u"uma", u"numa", u"sua", u"na"};
        return RightAfterOneOf(text, before.span, kBeforeNoun);
    }
    // "referencia" and "visita" are verbs too ("ele referencia a obra", "ele
    // visita a cidade"), not in "faz referencia a", "em referencia a" and
    // "uma visita a".
    if (left == u"referencia" || left == u"visita") {
        static constexpr std::array<std::u16string_view, 12> kBeforeNoun = {
            u"faz", u"fez", u"fazem", u"fazia", u"fazendo", u"fazer", u"feita", u"em", u"uma", u"sua", u"com", u"numa"};
        return RightAfterOneOf(text, before.span, kBeforeNoun);
    }
    // "respeito" is a verb too ("eu respeito a lei"), not in "diz respeito a".
    if (left == u"respeito") {
        static constexpr std::array<std::u16string_view, 6> kSaying = {u"diz",    u"dizem",   u"dizia",
                                                                       u"diziam", u"dizendo", u"dizer"};
        return RightAfterOneOf(text, before.span, kSaying);
    }
    return kTakingA.Contains(left);
}

namespace {

// "ter" and "haver" as they stand before a participle.
constexpr std::array<std::u16string_view, 24> kAuxiliaries = {
    u"tem",      u"tinha", u"tinham",   u"havia",  u"haviam", u"ter",     u"tendo",    u"teria",
    u"teriam",   u"tera",  u"terao",    u"tenho",  u"temos",  u"tivesse", u"tivessem", u"tiver",
    u"tinhamos", u"haver", u"houvesse", u"tivera", u"hei",    u"tenha",   u"tenham",   u"haja"};

}  // namespace

bool ParticipleAfterAuxiliary(std::u16string_view text, WordSpan word)
{
    // "-ado", "-ido" read from the letters, at little cost: most words end
    // otherwise.
    if (word.end - word.begin < 4 || LowerLetter(text[word.end - 1]) != u'o' || LowerLetter(text[word.end - 2]) != u'd')
        return false;
    const char16_t vowel = LowerLetter(text[word.end - 3]);
    return (vowel == u'a' || vowel == u'i') && RightAfterOneOf(text, word, kAuxiliaries);
}

bool ObjectOfCompoundTense(std::u16string_view text, WordSpan word)
{
    // Verbs of going have no object: "tinha chegado a ilha" is "à ilha".
    static constexpr std::array<std::u16string_view, 5> kGone = {u"chegado", u"voltado", u"retornado", u"regressado",
                                                                 u"ido"};
    const Nearby participle = WordJustBefore(text, word);
    // Every participle here ends in "o": most words before "a" are told by it.
    if (!participle.found || (text[participle.span.end - 1] != u'o' && text[participle.span.end - 1] != u'O'))
        return false;
    const std::u16string key = KeyOf(text, participle);
    return (key.ends_with(u"ado") || key.ends_with(u"ido") || key.ends_with(u"osto")) && !Among(kGone, key)
           && RightAfterOneOf(text, participle.span, kAuxiliaries);
}

bool BesideEnglishWord(std::u16string_view text, WordSpan word)
{
    // English: its words take no accents. Spanish ones often take the same
    // as Portuguese ("San José", "del México"), and Brazilian names have "Di"
    // ("Zezé Di Camargo").
    static constexpr std::array<std::u16string_view, 3> kEnglish = {u"of", u"the", u"and"};
    // A word in small letters is the sentence's own: "a turne The Bones Tour",
    // "pela distancia y".
    if (IsLowerCase(text, word)) return false;
    const std::u16string_view rest = text.substr(word.end);
    if ((rest.starts_with(u"'s") || rest.starts_with(u"’s")) && (rest.size() == 2 || !IsWordLetter(rest[2])))
        return true;
    const auto english = [&](const Nearby& nearby) {
        return nearby.found && nearby.span.end - nearby.span.begin <= 3 && Among(kEnglish, KeyOf(text, nearby));
    };
    if (english(WordJustBefore(text, word))) return true;
    const Nearby after = NearbyWord(text, word, true);
    return english(after) && WordJustBefore(text, after.span).found;
}

namespace {

bool Hyphened(std::u16string_view text, std::size_t end, std::size_t next)
{
    const std::size_t hyphen = HyphenAfter(text, end);
    return hyphen > 0 && end + hyphen == next;
}

bool AfterHyphenedCapital(std::u16string_view text, WordSpan word, const Nearby& before)
{
    return IsLowerCase(text, word) && before.found && Hyphened(text, before.span.end, word.begin)
           && !IsLowerCase(text, before.span);
}

}  // namespace

bool ParticleOfHyphenedName(std::u16string_view text, WordSpan word)
{
    const Nearby after = NearbyWord(text, word, true);
    return AfterHyphenedCapital(text, word, NearbyWord(text, word, false)) && after.found
           && Hyphened(text, word.end, after.span.begin) && !IsLowerCase(text, after.span);
}

bool MayBeParticleOfHyphenedName(std::u16string_view text, WordSpan word)
{
    return AfterHyphenedCapital(text, word, NearbyWord(text, word, false)) && NearbyWord(text, word, true).open;
}

bool AfterGreeting(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 19> kGreetings = {
        u"bom dia",      u"boa tarde",      u"boa noite",         u"feliz natal", u"feliz aniversario",
        u"feliz pascoa", u"feliz ano novo", u"boas festas",       u"boa viagem",  u"boa sorte",
        u"bom apetite",  u"boa semana",     u"bom fim de semana", u"feliz dia",   u"ate logo",
        u"ate mais",     u"ate amanha",     u"ate breve",         u"tchau"};
    // Their last words, read first: most "e" follow none.
    static constexpr std::array<std::u16string_view, 17> kLastWords = {
        u"dia",   u"tarde",   u"noite",  u"natal", u"aniversario", u"pascoa", u"novo",  u"festas", u"viagem",
        u"sorte", u"apetite", u"semana", u"logo",  u"mais",        u"amanha", u"breve", u"tchau"};
    // "Ate logo, e obrigado": a comma may stand after it.
    Nearby before = WordJustBefore(text, word);
    if (!before.found && BeforeSpaces(text, word) == u',') before = NearbyWord(text, word, false);
    if (!before.found || !Among(kLastWords, KeyOf(text, before))) return false;
    std::u16string greeting;
    for (int words = 0; before.found && words < 4; ++words) {
        greeting.insert(0, KeyOf(text, before));
        if (const Nearby earlier = WordJustBefore(text, before.span); earlier.found) {
            greeting.insert(0, u" ");
            before = earlier;
            continue;
        }
        const char16_t opening = BeforeSpaces(text, before.span);
        return (StartsSentence(text, before.span.begin) || opening == u',') && Among(kGreetings, greeting);
    }
    return false;
}

std::optional<bool> AndAfterInterjection(std::u16string_view text, WordSpan word, bool typing)
{
    static constexpr std::array<std::u16string_view, 5> kInterjections = {u"ah", u"oh", u"ei", u"opa", u"olha"};
    // What one adds: a determiner, a person, "mais", "tambem"; "Ah, e
    // verdade", "Ah, e so falar" and "Ah, e?" agree with "é".
    static constexpr std::array<std::u16string_view, 19> kAdded = {
        u"o",   u"a",    u"os",   u"as",   u"um",    u"uma", u"mais",   u"tambem", u"eu",   u"ele",
        u"ela", u"eles", u"elas", u"voce", u"voces", u"se",  u"quando", u"nao",    u"outra"};
    if (BeforeSpaces(text, word) != u',') return false;
    const Nearby interjection = NearbyWord(text, word, false);
    if (!interjection.found || !Among(kInterjections, KeyOf(text, interjection))
        || !StartsSentence(text, interjection.span.begin))
        return false;
    const Nearby next = NearbyWord(text, word, true);
    if (typing && (word.end == text.size() || next.open)) return std::nullopt;
    return next.found && WordJustBefore(text, next.span).found && Among(kAdded, KeyOf(text, next));
}

bool JoinsFirstPersonVerbs(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 18> kFirstPerson = {
        u"eu",   u"estou", u"tenho", u"sou",  u"vou",      u"quero",  u"posso", u"estava", u"tinha",
        u"acho", u"sei",   u"gosto", u"moro", u"trabalho", u"estudo", u"fico",  u"faco",   u"durmo"};
    if (LowerLetter(AfterSpaces(text, word)) != u'p') return false;
    const Nearby need = WordJustAfter(text, word);
    if (!need.found || !SpelledAs(text, need.span, u"preciso")) return false;
    // Across commas too: "Sou eu, a Ji-woo, e preciso falar".
    for (Nearby before = NearbyWord(text, word, false); before.found; before = NearbyWord(text, before.span, false)) {
        const std::u16string key = KeyOf(text, before);
        if (Among(kClauseOpeners, key)) return false;
        // "cheguei", "trabalhei": the first person's past.
        if (Among(kFirstPerson, key) || (key.size() >= 5 && key.ends_with(u"ei"))) return true;
    }
    return false;
}

std::optional<bool> AndAfterAnswer(std::u16string_view text, WordSpan word, bool typing)
{
    static constexpr std::array<std::u16string_view, 4> kAnswers = {u"nao", u"sim", u"talvez", u"tambem"};
    // "Nao, e ele que manda": the cleft's.
    static constexpr std::array<std::u16string_view, 3> kCleft = {u"que", u"quem", u"mesmo"};
    if (BeforeSpaces(text, word) != u',') return false;
    const Nearby answer = NearbyWord(text, word, false);
    if (!answer.found || !Among(kAnswers, KeyOf(text, answer))) return false;
    const Nearby pronoun = WordJustAfter(text, word);
    // "Sim, e tambem o endereco": and also.
    if (pronoun.found && SpelledAs(text, pronoun.span, u"tambem")) return true;
    if (!pronoun.found || !Among(kPersonalPronouns, KeyOf(text, pronoun))) return false;
    if (AfterSpaces(text, pronoun.span) == u'?') return true;
    const Nearby next = NearbyWord(text, pronoun.span, true);
    if (typing && (pronoun.span.end == text.size() || next.open)) return std::nullopt;
    return next.found && WordJustBefore(text, next.span).found && IsLowerCase(text, next.span)
           && !Among(kCleft, KeyOf(text, next));
}

bool AndBeforePlaceAfterComma(std::u16string_view text, WordSpan word)
{
    if (BeforeSpaces(text, word) != u',' || !RightBeforeOneOf(text, word, kIn)) return false;
    // "De facto, e em Sufetula que": the cleft's "é ... que".
    Nearby after = WordJustAfter(text, word);
    for (int words = 0; words < 4 && after.found; ++words, after = WordJustAfter(text, after.span)) {
        if (SpelledAs(text, after.span, u"que")) return false;
    }
    return true;
}

bool JoinsObjects(std::u16string_view text, WordSpan word, const ShortWordModel& model)
{
    static constexpr std::array<std::u16string_view, 6> kPlural = {u"os", u"as", u"meus", u"minhas", u"seus", u"suas"};
    // Verbs whose noun after them is their predicate, not an object.
    static constexpr std::array<std::u16string_view, 7> kLinking = {u"ficou",   u"tornou",     u"virou", u"continuou",
                                                                    u"pareceu", u"permaneceu", u"passou"};
    // Past and plural endings that mostly tell a verb, where the corpus's
    // share of subjects before the word is low ("comprou").
    static constexpr std::array<std::u16string_view, 6> kVerbEndings = {u"ei", u"ou", u"eu", u"iu", u"ram", u"mos"};
    // Read from the letters first: "e" before "um" or "uma" only.
    if (LowerLetter(AfterSpaces(text, word)) != u'u' || !RightBeforeOneOf(text, word, kIndefinites)) return false;
    Nearby at = WordJustBefore(text, word);
    const auto determiner = [&](const Nearby& one) {
        const std::u16string key = KeyOf(text, one);
        return Among(kSingularDeterminers, key) || Among(kIndefinites, key) || Among(kPlural, key);
    };
    for (int words = 1; words <= 3 && at.found && IsLowerCase(text, at.span); ++words) {
        Nearby before = WordJustBefore(text, at.span);
        if (words > 1 && determiner(at)) {
            // The article before a possessive: "o meu curriculo".
            if (before.found && determiner(before)) before = WordJustBefore(text, before.span);
            if (!before.found
                || !(IsLowerCase(text, before.span)
                     || (CaseAt(text, before.span) == LetterCase::Capital && StartsSentence(text, before.span.begin))))
                return false;
            // An infinitive and its object may be the subject: "Retirar o ziper
            // e uma coisa facil".
            const std::u16string verb = KeyOf(text, before);
            static constexpr std::array<std::u16string_view, 3> kInfinitive = {u"ar", u"er", u"ir"};
            if (Among(kLinking, verb) || Among(kClauseOpeners, verb) || EndsWithOneOf(verb, kInfinitive)) return false;
            // A letter's "envio", "mando": nouns as often, by the corpus's share.
            static constexpr std::array<std::u16string_view, 3> kSending = {u"envio", u"mando", u"anexo"};
            return model.VerbShareAtLeast(verb, -3) || (verb.size() >= 5 && EndsWithOneOf(verb, kVerbEndings))
                   || Among(kSending, verb);
        }
        at = before;
    }
    return false;
}

bool JoinsPluralSubject(std::u16string_view text, WordSpan word)
{
    static constexpr std::array<std::u16string_view, 6> kDeterminers = {u"o", u"a", u"os", u"as", u"um", u"uma"};
    static constexpr std::array<std::u16string_view, 13> kAdverbs = {
        u"nao", u"ja",     u"tambem", u"ainda",  u"se",   u"sempre", u"nunca",
        u"so",  u"apenas", u"quase",  u"jamais", u"logo", u"entao"};
    static constexpr std::array<std::u16string_view, 19> kOpeners = {
        u"que",   u"onde", u"quando", u"como", u"cujo", u"cuja",   u"cujos", u"cujas",  u"quem",    u"qual",
        u"quais", u"e",    u"ou",     u"mas",  u"nem",  u"porque", u"pois",  u"embora", u"enquanto"};
    // Plural verbs as typed plain, besides those in "-am" ("foram", "cobriram";
    // "gram" is the stain's: "bacterias gram - negativas").
    static constexpr std::array<std::u16string_view, 25> kPluralVerbs = {
        u"sao",     u"estao", u"vao",     u"dao",      u"serao",    u"terao",  u"estarao", u"poderao", u"deverao",
        u"farao",   u"irao",  u"devem",   u"podem",    u"fazem",    u"dizem",  u"querem",  u"sabem",   u"trazem",
        u"existem", u"vivem", u"recebem", u"permitem", u"dependem", u"sofrem", u"seguem"};
    // Only spaces and brackets between two words of the subject; the verb
    // does not open a bracket ("e a doutrina francesa (sao").
    const auto joined = [&](WordSpan left, WordSpan right, bool toVerb) {
        return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(left.end),
                           text.begin() + static_cast<std::ptrdiff_t>(right.begin),
                           [toVerb](char16_t c) { return c == u' ' || c == u')' || (!toVerb && c == u'('); });
    };
    const Nearby determiner = NearbyWord(text, word, true);
    if (!determiner.found || !joined(word, determiner.span, false) || !Among(kDeterminers, KeyOf(text, determiner)))
        return false;
    WordSpan last = determiner.span;
    int words = 0;
    for (Nearby next = NearbyWord(text, last, true); next.found && words < 4; next = NearbyWord(text, last, true)) {
        const std::u16string key = KeyOf(text, next);
        if (Among(kOpeners, key)) return false;
        const bool pluralVerb =
            IsLowerCase(text, next.span)
            && ((key.size() >= 4 && key.ends_with(u"am") && key != u"gram") || Among(kPluralVerbs, key));
        if (words > 0 && pluralVerb) return joined(last, next.span, true);
        if (!joined(last, next.span, false)) return false;
        if (!Among(kAdverbs, key)) ++words;
        last = next.span;
    }
    return false;
}

namespace {

// "Aos fins de semana, a situacao", "Em Coimbra, o aluguel": the sentence
// opens with a short phrase of place or time and a comma before `first`.
bool AfterFrontedPlaceOrTime(std::u16string_view text, WordSpan first)
{
    // "Por outro lado," and "Para mim," too.
    static constexpr std::array<std::u16string_view, 17> kOpeners = {
        u"em",      u"no",   u"na", u"nos",  u"nas",   u"num", u"numa", u"aos",   u"ao",
        u"durante", u"aqui", u"la", u"hoje", u"agora", u"por", u"para", u"depois"};
    if (BeforeSpaces(text, first) != u',') return false;
    Nearby before = NearbyWord(text, first, false);
    for (int words = 0; before.found && words < 5; ++words) {
        const Nearby next = WordJustBefore(text, before.span);
        if (!next.found) { return !NearbyWord(text, before.span, false).found && Among(kOpeners, KeyOf(text, before)); }
        if (SpelledAs(text, next.span, u"que")) return false;
        before = next;
    }
    return false;
}

}  // namespace

bool CopulaOfShortSentence(std::u16string_view text, WordSpan word, const ShortWordModel& classes)
{
    static constexpr std::array<std::u16string_view, 7> kSingularBeforeNoun = {u"meu",   u"minha", u"seu", u"sua",
                                                                               u"nosso", u"nossa", u"um"};
    // Words that open the clause whose subject follows, and the determiners
    // that open that subject, as written: "é seu" and "está" are none.
    static constexpr std::array<std::u16string_view, 7> kSubjectOpeners = {u"que",    u"mas", u"porque", u"pois",
                                                                           u"quando", u"e",   u"onde"};
    static constexpr std::array<std::u16string_view, 17> kPossessivesAndDemonstratives = {
        u"meu",  u"minha", u"seu",  u"sua",    u"nosso",  u"nossa", u"teu",    u"tua",    u"este",
        u"esta", u"esse",  u"essa", u"aquele", u"aquela", u"cada",  u"nenhum", u"nenhuma"};
    const auto key = [&](WordSpan span) { return Folded(text.substr(span.begin, span.end - span.begin)); };
    const auto written = [&](WordSpan span) { return Lowered(text.substr(span.begin, span.end - span.begin)); };

    // The subject, joined by spaces, from the sentence's start or a word
    // that opens a clause ("que", "mas", "e"): a pronoun or a day, or a
    // singular determiner and one to three words.
    std::array<WordSpan, 5> left{};
    std::size_t leftCount = 0;
    bool afterOpener = false;
    bool afterAnd = false;
    bool predicateNoVerb = false;
    for (Nearby before = WordJustBefore(text, word);; before = WordJustBefore(text, before.span)) {
        if (!before.found) {
            if (leftCount == 0) return false;
            if (NearbyWord(text, left[leftCount - 1], false).found
                && !AfterFrontedPlaceOrTime(text, left[leftCount - 1]))
                return false;
            break;
        }
        if (leftCount > 0 && Among(kSubjectOpeners, written(before.span))) {
            afterOpener = true;
            afterAnd = written(before.span) == u"e";
            break;
        }
        if (leftCount == left.size()) return false;
        before.span = WholeCompound(text, before.span);
        left[leftCount++] = before.span;
    }
    std::reverse(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(leftCount));
    // "Aqui a experiencia e diferente", "Hoje o dia e bonito": an adverb of
    // place or time before the subject.
    static constexpr std::array<std::u16string_view, 6> kPlacesAndTimes = {u"aqui", u"ali",   u"la",
                                                                           u"hoje", u"agora", u"ja"};
    if (leftCount >= 3 && !afterOpener && Among(kPlacesAndTimes, key(left[0]))) {
        std::copy(left.begin() + 1, left.begin() + static_cast<std::ptrdiff_t>(leftCount), left.begin());
        --leftCount;
    }
    if (leftCount == 1) {
        static constexpr std::array<std::u16string_view, 3> kDays = {u"hoje", u"amanha", u"ontem"};
        if (!Among(kSubjectPronouns, key(left[0])) && !Among(kDays, key(left[0]))) return false;
    } else {
        if (!Among(kSingularDeterminers, key(left[0])) && !Among(kPossessivesAndDemonstratives, key(left[0])))
            return false;
        // After "que" or "e", "o" and "a" are as often a verb's pronoun ("que
        // o ajude e compreenda"): "seu", "este" and the like open the
        // subject there, and "o" or "a" before a word the corpus seldom
        // writes as a verb, nor the predicate ("mas o predio e antigo"), but
        // not after "e", which may join a list ("o genero e a cultura e
        // educacao").
        // A noun and its complement there too: "disse que o filho do
        // vizinho e medico".
        static constexpr std::array<std::u16string_view, 3> kOf = {u"de", u"do", u"da"};
        const bool withComplement = afterOpener && !afterAnd && leftCount == 4 && Among(kOf, key(left[2]))
                                    && IsContentKey(key(left[1])) && IsContentKey(key(left[3]))
                                    && IsLowerCase(text, left[3]);
        if (afterOpener && leftCount > 2 && !withComplement) return false;
        if (afterOpener && !Among(kPossessivesAndDemonstratives, written(left[0]))) {
            const std::u16string article = written(left[0]);
            if (afterAnd || (article != u"o" && article != u"a") || classes.VerbShareAtLeast(key(left[1]), -6))
                return false;
            predicateNoVerb = true;
        }
        // A longer subject only where a capital opens the sentence: a
        // heading's "a forca economica e social" is a pair of adjectives.
        if (leftCount >= 3 && IsLowerCase(text, left[0]) && !withComplement) return false;
        // Four words only as a noun and its complement: "A historia do
        // Brasil", "Meu irmao mais velho".
        static constexpr std::array<std::u16string_view, 4> kComplement = {u"do", u"da", u"de", u"mais"};
        // Or a possessive after its article, with a complement or none: "A
        // minha professora", "A minha colega de trabalho".
        const bool possessive = (leftCount == 3 || leftCount == 5) && (key(left[0]) == u"o" || key(left[0]) == u"a")
                                && Among(kSingularPossessives, key(left[1]));
        if (leftCount == 5 && !possessive) return false;
        const std::size_t complementAt = leftCount == (possessive ? 5u : 4u) ? leftCount - 2 : leftCount;
        for (std::size_t i = possessive ? 2 : 1; i < leftCount; ++i) {
            if (i == complementAt ? !Among(kComplement, key(left[i])) : !IsContentKey(key(left[i]))) return false;
        }
    }

    // A predicate, then "e" and the next verb: "A professora e brasileira e
    // fala rapido"; none of the three the corpus's verb but the last.
    if (const Nearby first = WordJustAfter(text, word); first.found && IsPredicateWord(text, first.span)
                                                        && !classes.VerbShareAtLeast(key(first.span), -6)
                                                        && !classes.VerbShareAtLeast(key(left[leftCount - 1]), -6)) {
        const Nearby joint = WordJustAfter(text, first.span);
        if (joint.found && key(joint.span) == u"e") {
            const Nearby verb = WordJustAfter(text, joint.span);
            if (verb.found && IsLowerCase(text, verb.span) && classes.VerbShareAtLeast(key(verb.span), -5)) return true;
        }
    }

    // A time of day may be the predicate: "A reuniao e as 10 horas".
    if (const Nearby time = WordJustAfter(text, word);
        time.found && key(time.span) == u"as"
        && (TimeOfDayAfter(text, time.span.end) || HourInWordsEndingSentence(text, time.span)))
        return true;

    // After it, to the sentence's full stop, question or exclamation mark
    // (a heading has none): one word, after "muito" or "minha", "um" if
    // any; or two joined by "e", "com" or "de" ("novo e bonito", "pao com
    // manteiga"); "demais", "hoje" and the like may close it.
    static constexpr std::array<std::u16string_view, 8> kClosing = {u"demais", u"tambem", u"hoje",   u"agora",
                                                                    u"aqui",   u"ali",    u"sempre", u"ainda"};
    static constexpr std::array<std::u16string_view, 12> kClauseOpeners = {
        u"mas",    u"porem",    u"entao", u"pois",   u"porque", u"portanto",
        u"embora", u"enquanto", u"que",   u"quando", u"se",     u"nao"};
    std::array<WordSpan, 6> right{};
    std::size_t rightCount = 0;
    Nearby after = NearbyWord(text, word, true);
    bool toComma = false;
    for (; after.found; after = NearbyWord(text, after.span, true)) {
        if (rightCount == right.size()) return false;
        if (!WordJustBefore(text, after.span).found) {
            // The sentence's first clause, or a short one after "que", may
            // end at a comma, where a new clause opens ("A causa e social,
            // mas", "Acho que a historia e triste, mas"); not a list of
            // adjectives ("uma arvore e semidecidua, heliofita").
            if (leftCount > 2 || rightCount == 0 || AfterSpaces(text, right[rightCount - 1]) != u','
                || !(Among(kClauseOpeners, key(after.span)) || Among(kSubjectPronouns, key(after.span))))
                return false;
            toComma = true;
            break;
        }
        after.span = WholeCompound(text, after.span);
        right[rightCount++] = after.span;
    }
    if (rightCount == 0 || (!toComma && !SentenceMarkAfter(text, right[rightCount - 1].end))) return false;
    if (rightCount > 1 && Among(kClosing, key(right[rightCount - 1]))) --rightCount;
    // A place or a purpose may close it: "Ela e enfermeira num hospital", "e
    // tao importante para a cidade".
    static constexpr std::array<std::u16string_view, 10> kPlaces = {u"em",  u"no",   u"na",   u"nos", u"nas",
                                                                    u"num", u"numa", u"para", u"ao",  u"aos"};
    for (std::size_t i = 1; i + 1 < rightCount && i + 3 >= rightCount; ++i) {
        if (Among(kPlaces, key(right[i])) && IsLowerCase(text, right[rightCount - 1])) {
            rightCount = i;
            break;
        }
    }
    // "o meu preferido", "a minha estacao preferida": a possessive after its
    // article, and a word or two; not after a subject of the same shape,
    // which it may be joined to ("A minha mae e o meu pai.").
    if ((rightCount == 3 || rightCount == 4) && (key(right[0]) == u"o" || key(right[0]) == u"a")
        && Among(kSingularPossessives, key(right[1])))
        return std::none_of(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(leftCount),
                            [&](WordSpan span) { return Among(kSingularPossessives, key(span)); })
               && std::all_of(right.begin() + 2, right.begin() + static_cast<std::ptrdiff_t>(rightCount),
                              [&](WordSpan span) { return IsPredicateWord(text, span); });
    // Where one is from: "A minha colega de trabalho e de Curitiba."; not
    // after a subject of the same shape, which it may be joined to ("O
    // queijo de Minas e de Goias.").
    const auto fromPlace = [&](const WordSpan* words, std::size_t count) {
        return count >= 2 && Among(kDe, key(words[0]))
               && std::none_of(words + 1, words + count, [&](WordSpan span) { return IsLowerCase(text, span); });
    };
    if (rightCount <= 3 && fromPlace(right.data(), rightCount)) {
        for (std::size_t i = 0; i < leftCount; ++i) {
            if (fromPlace(left.data() + i, leftCount - i)) return false;
        }
        return true;
    }
    static constexpr std::array<std::u16string_view, 5> kJoining = {u"e", u"com", u"de", u"da", u"do"};
    if (rightCount == 3)
        return IsPredicateWord(text, right[0]) && Among(kJoining, key(right[1])) && IsPredicateWord(text, right[2]);
    // A noun and its adjective after a subject of one's own: "Meu irmao e
    // medico famoso."; after others a pair may be a list ("O arroz e feijao
    // preto.").
    if (rightCount == 2 && IsPredicateWord(text, right[0]) && IsPredicateWord(text, right[1]))
        return std::any_of(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(leftCount),
                           [&](WordSpan span) { return Among(kSingularPossessives, key(span)); });
    // "e ainda pior", "e especialmente dificil": a degree of its own.
    static constexpr std::array<std::u16string_view, 4> kMoreDegrees = {u"ainda", u"especialmente", u"extremamente",
                                                                        u"realmente"};
    std::size_t at = 0;
    if (at < rightCount && (Among(kDegrees, key(right[at])) || Among(kMoreDegrees, key(right[at])))) ++at;
    if (at < rightCount && Among(kSingularBeforeNoun, key(right[at]))) ++at;
    return at + 1 == rightCount && IsPredicateWord(text, right[at])
           && !(predicateNoVerb && classes.VerbShareAtLeast(key(right[at]), -6));
}

}  // namespace dictionary
