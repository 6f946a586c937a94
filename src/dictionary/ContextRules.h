#pragma once

// What the words around a word tell of it where the counts cannot: a time of
// day, a locution, where "e" is the verb "é", a verb's number, an adverb.

#include <cstddef>
#include <optional>
#include <string_view>

#include "dictionary/AccentRestorer.h"
#include "dictionary/ShortWordModel.h"

namespace dictionary {

// An hour in words and what only a time of day has after it: "oito da
// manha", "oito horas da noite", "duas e meia", "dez em ponto" ("as duas
// horas" is as often a span); after "a", one o'clock ("a uma da tarde").
bool HourInWordsAfter(std::u16string_view text, WordSpan word);

// A time of day right after `end`: " 8h", " 21h30", " 10:15", " 18 horas".
bool TimeOfDayAfter(std::u16string_view text, std::size_t end);

// "as oito horas.", "as duas.", "as quinze horas.": an hour in words that
// "horas" or the sentence's end follows, after "as".
bool HourInWordsEndingSentence(std::u16string_view text, WordSpan word);

// "das nove as seis": "as" between two hours in words after "das".
bool HourRangeInWords(std::u16string_view text, WordSpan word);

// "As sete horas, saimos", "As oito?": an hour in words opening a sentence
// before a comma or a question mark.
bool HourOpeningSentence(std::u16string_view text, WordSpan word);

// "abre as nove.", "sai as seis e volta", "quinta-feira as tres horas",
// "acordei as sete porque": an hour in words ending its clause after a verb
// of what happens at a set time, or the place it leaves or reaches ("saio
// do trabalho as sete,"), of meeting after its clitic ("nos encontramos as
// sete na frente"), or a day, or after an event or its kind
// ("aula", "aula de ingles"), or with "horas" before the sentence's end after
// a noun ("fui ao cinema as oito horas."); not after a verb of a span ("durou
// as tres horas."), a past or a plural verb ("comprou as oito horas.") or a
// preposition that takes no "a".
bool HourOfSetTime(std::u16string_view text, WordSpan word);

// "é", as written, or "sera", "foi", "era" or "seria" right before `word`.
bool AfterFormOfSer(std::u16string_view text, WordSpan word);

// "as" after a preposition that takes no "a" ("entre as 17h", "apos as 12h",
// "as 9h e as 10h"); "é as 10h" has the verb.
bool AfterPlainPreposition(std::u16string_view text, WordSpan word);

// "as vezes" as the locution "às vezes" (sometimes), which text written in a
// hurry often leaves plain. Not where it is a noun phrase: after a quantifier
// ("todas as vezes", "raras as vezes em que"), before "que" or "em que"
// ("as vezes que fui"), or in "fazer as vezes de" (stand in for).
bool SometimesLocution(std::u16string_view text, WordSpan word);

// "o meu amigo pratica", "o jornal publica": right after a masculine singular
// noun and its determiner; there a word in "-ica" is the verb, since its
// feminine twin ("prática", "pública") cannot follow that noun.
bool VerbAfterMasculineSubject(std::u16string_view text, WordSpan word);

// "eu sai", "eu nao cai": after "eu", the past "saí", "caí" (the present
// is "saio", "caio"); so too with no subject before it, where a first
// person's past stands within twelve words in its sentence ("Quando cheguei,
// sai correndo"), but not in a relative clause, whose antecedent is its
// subject ("Vi um que sai de Lisboa").
bool FirstPersonPastInAi(std::u16string_view text, WordSpan word);

// "Ficamos num hotel", "quando chegamos, a sala": where Portugal's spelling
// tells the first plural's past ("ficámos") from its present, the past when
// the nearest tense before it, in its sentence or the one before, is a past
// ("demorou", "tinha", "fomos", "ontem", "na semana passada"), and not a
// present ("é", "vamos", "se", "agora": "a que chamamos Seollal").
bool FirstPluralPast(std::u16string_view text, WordSpan word);

// "nao pode vir ontem", "Ontem ele nao pode vir", "estava no onibus e nao pode
// falar": "pode" in a sentence with a past time ("ontem", "naquele dia", "na
// semana passada"), joined by "e nao" to a past ("estava", "tinha"), or
// after "nao" before a reason in the past ("nao pode ir, porque estava
// trabalhando"), is the past "pôde"; not before "ser" or "ter" ("pode ter
// sido"), nor since that time ("desde ontem nao pode sair").
bool PastOfPoder(std::u16string_view text, WordSpan word);

// "O Joao e a Sofia vem", "Maria e Pedro tem": after two names joined by
// "e", each with or without its article, not governed by a preposition ("com
// o Joao e a Sofia"), the verb is plural.
bool AfterJoinedNames(std::u16string_view text, WordSpan word);

// "nao esta?": asking back, "esta" is the verb "está".
bool EstarAskingBack(std::u16string_view text, WordSpan word);

// "a medida que", "a espera de", "as margens do", "as pressas", "a tona",
// "a noite,", "a meia-noite", "vire a direita", "fico a disposicao", "fique
// a vontade", "a prova d'agua", "As tercas-feiras, abre", "As tercas e
// quintas, vou": the locutions "à medida que", "à espera de", "à frente de",
// "às margens de", "às pressas", "à tona", "à noite", "à meia-noite", "à
// direita", "à disposição", "à vontade", "à prova de" and the like, unless a
// preposition comes first ("para a frente"); the word is "a" or "as".
bool OpensLocutionOfA(std::u16string_view text, WordSpan word);

// "tripas a moda do Porto", "tudo a moda antiga", "um capitulo a parte:",
// "jardim a francesa", "notas escritas a mao.": the locutions "à moda"
// (after a noun, before what names the manner), "à parte" (after a noun,
// ending its phrase) and a people's manner ("à francesa", after a noun),
// whose noun before the caller tells from a verb ("seguir a moda", "concorda
// a parte,"); and "à mão" after the participle of a way of making ("feito",
// "pintadas"), ending its phrase. "por toda a parte", "com a moda de",
// "levantado a mao" and "a mao direita" keep the article.
enum class Manner {
    None,
    AfterNoun,
    ByHand
};
Manner MannerLocution(std::u16string_view text, WordSpan word);

// "para nos.", "contra nos\"", "todos nos,": "nos" ending a clause is the
// stressed pronoun "nós", as before "tambem" ("Nos tambem."), opening a
// sentence before a comma ("Nos, jovens,"), or after a preposition before
// "todo", "dois", a form of "ser" and the like ("para nos todo dia", "para
// nos sao"; "Ate nos foi dito" is "even"); before a verb it is the clitic
// ("para nos ajudar"), after a hyphen the verb's ("deu-nos.").
bool StressedPronounEndingClause(std::u16string_view text, WordSpan word);

// "nos fomos", "nos precisamos de": before a verb of the first person plural
// that never takes "nos" as its object, "nos" is its subject, "nós". Verbs
// that do ("nos vemos amanha", "nos perdemos") keep the clitic; before
// another "nos" it is the subject ("nos nos vemos"), and so it is before a
// number or an adverb and any such verb ("nos duas praticamos", "nos
// finalmente fomos"), where no clitic stands.
bool SubjectOfFirstPlural(std::u16string_view text, WordSpan word);

// "nós nos conhecemos": a second "nos" is the clitic of the subject before.
bool CliticAfterNos(std::u16string_view text, WordSpan word);

// "nos vemos amanha", "entao nos falamos depois", "nos achamos capazes":
// before a verb that people often do to each other or to themselves, "nos"
// is the clitic unless an object follows the verb ("nos vemos o filme", "nos
// achamos que"); before the text goes on, it waits as the clitic.
bool EachOtherAfterNos(std::u16string_view text, WordSpan word);

// "de me um copo", "de lhe uma chance": "de" before "me", "te" or "lhe"
// written apart and "um" or "uma" is the verb "dê" ("dê-me"); the
// preposition's clitic comes before its infinitive ("antes de me ver").
bool DarBeforeLooseClitic(std::u16string_view text, WordSpan word);

// "me de uma resposta", "nao lhe de o troco", "me de mais energia": "de"
// after a clitic written apart, before an article, a possessive, "mais" or
// a noun one gives most, is the verb "dê".
bool DarAfterClitic(std::u16string_view text, WordSpan word);

// "da para ver", "isso da medo", "nao da nem", "espero que tudo de certo.":
// "da" before "para", "nem" or a masculine noun it cannot be the article of
// is the verb "dá"; "de certo" before a mark that ends its clause is "dê
// certo", not "de certo modo".
bool DarInIdiom(std::u16string_view text, WordSpan word);

// "que ele de o livro", "espero que voce nao de a volta": "de" between a
// subjunctive's singular subject pronoun and an article in small letters,
// which the preposition would join ("do", "da"), is the verb "dê"; not "de
// A a Z".
bool DarBeforeArticle(std::u16string_view text, WordSpan word);

// "ele le", "que ainda le", "se le", "le-se", "le uma carta": "le" is "lê"
// after its subject, an adverb or "se", before a clitic or before a
// determiner; elsewhere mostly the French article.
bool VerbOfReading(std::u16string_view text, WordSpan word);

// "por ai", "foi ai que": after a word, "ai" is the adverb "aí", unless it
// laments someone ("ai de quem") or an exclamation mark follows; the
// interjection mostly opens a sentence.
bool AdverbOfPlace(std::u16string_view text, WordSpan word);

// "pode por em risco", "para por fim a", "vou por o livro", "o por do sol":
// "por" is the verb "pôr" where the preposition cannot stand. Before "em"
// (not "por em torno de"), before "do sol", and after a word that takes an
// infinitive, "ter que" too, before "fim", "no" or "na" ("antes de por no
// forno") or a definite article, unless that is a pronoun before its own
// verb ("acabou por o conseguir").
bool VerbPor(std::u16string_view text, WordSpan word);

// "ta bom", "se ta bombando", "voce ta?": "ta" beside a word in small letters
// is the spoken "tá"; not joined to a verb ("deu-ta") nor beside a number or
// a name ("Ta 152", "Euskadi Ta Askatasuna").
bool SpokenEstar(std::u16string_view text, WordSpan word);

// "eu to cansado", "to indo", "to com fome": "to" after "eu" or a word that
// stands between it and its verb, or before a singular participle, a
// gerund or a little word that English "to" never stands before, is the
// spoken "tô".
bool SpokenEstou(std::u16string_view text, WordSpan word);

// "cade voce?", "cade o livro", "cade?": before a pronoun, a determiner or a
// question mark, "cade" asks where, "cadê"; the juniper seldom stands so.
bool AsksWhere(std::u16string_view text, WordSpan word);

// "o", "no", "pelo", "um", "este", "nosso" and the like right before the
// word: a masculine singular noun follows ("no pais" is "no país", where
// "pais", parents, is plural).
bool AfterMasculineSingularDeterminer(std::u16string_view text, WordSpan word);

// "ele ira estudar": before an infinitive, "ira" is "irá", not the noun
// (anger), which an article or a preposition takes ("a ira popular").
bool FutureOfIrBeforeInfinitive(std::u16string_view text, WordSpan word);

// "do", "no", "ao" or "pelo" right before the word.
bool AfterContractedArticle(std::u16string_view text, WordSpan word);

// "9 de marco", "Marco de 1788": the month in a date, never the name.
bool MonthOfDate(std::u16string_view text, WordSpan word);

// "eles tem", "os alunos nao tem", "as empresas que tem": after a plural
// subject the verb is the plural "têm", "contêm", which text written in a
// hurry, and so the counts, often leave plain. The subject is a plural
// pronoun, or a plural determiner or a number and up to three plural words
// ("mais" may stand between them); a relative "que" between looks through
// to its antecedent, and words that may stand between ("nao", "ainda",
// "se") are passed over. Not across a comma, not after a preposition ("para
// eles tem sido", "ha cinco anos tem"), and not after a span of time ("nos
// ultimos anos tem").
bool AfterPluralSubject(std::u16string_view text, WordSpan word);

// "la" standing alone is mostly the adverb "lá" typed plain: the pronoun
// "la" is joined to its verb ("vê-la"). Other languages' article comes before
// a noun ("de la Cruz", "la vie"), the adverb before a pause, a little word
// or a gerund ("vou la e volto", "para la de", "foram mortas la.", "ficou la
// falando"). False leaves the word to the counts ("que la vinha"); none
// waits for the word after it.
std::optional<bool> IsThereAdverb(std::u16string_view text, WordSpan word, bool typing);

// Whether the stress mark of `word` (lower case) lies on the syllable before
// the last but one: "prática", "dúvida", never a verb of the present tense.
bool StressedThirdFromLast(std::u16string_view word);

// "ele pratica", "ela nao critica", "todo mundo bebe": after a singular
// subject pronoun, "a gente" or "todo mundo", the plain letters are the
// verb, not the noun that the counts prefer.
bool AfterSingularPronoun(std::u16string_view text, WordSpan word);

// "o banco nao publica esses valores", "que se pratica com calma": right
// after "nao" or "se", with the sentence going on, the verb too, whatever
// its subject ("uma escola nao publica." stays the adjective).
bool AfterNegationOrSe(std::u16string_view text, WordSpan word, bool typing);

// "de" right after "me", "te", "lhe" or "lhes" standing alone, not joined
// to a verb's hyphen ("da-me de comer" is its own).
bool GivenAfterPronoun(std::u16string_view text, WordSpan word);

// "e continuo indo", "mas continuo com tosse", "continua a crescer": what
// "continuar" goes on with right after the word: a gerund, "com" or "sem",
// or "a" and an infinitive ("de forma continua a partir de" is the
// adjective). While typing, also before the next word is typed: the word is
// looked at again then.
bool BeforeWhatGoesOn(std::u16string_view text, WordSpan word, bool typing);

// "o album ainda contem", "ele mantem": a singular noun after its
// determiner, or a singular pronoun, is the verb's subject.
bool AfterSingularSubject(std::u16string_view text, WordSpan word);

// "Ela e coreana e mora em Seul", "disse que ele e muito alto", "Gosto dela,
// ela e linda": after a subject pronoun that opens a sentence, a clause or
// what follows a comma, "e" before a predicate's word, "de" or a closing
// "demais" is "é"; "ele e seus pais", "ele e eu", "ele e Maria" keep it.
bool CopulaAfterPronoun(std::u16string_view text, WordSpan word);

// "Quando e seu aniversario?", "Quanto e esse chapeu?": "e" after a question
// word that opens the sentence is "é", unless a second question follows
// ("Como e por que", "quando e onde"); a capital "E" there is a letter.
bool CopulaAfterQuestionWord(std::u16string_view text, WordSpan word);

// "o prazo medio e de 12 dias", "e de trinta dias": "e de" before an
// amount is "é de", unless a number came before in the clause, where it
// mostly joins two amounts ("de 20% em agosto e de 30% em outubro"), or the
// number is a year.
bool CopulaBeforeAmount(std::u16string_view text, WordSpan word);

// "a culpa e minha.", "o problema e dele;": "e" before a possessive that
// ends the sentence is "é"; a list joins plurals ("os faxes dele e meus") or
// two possessives ("dele e dela").
bool CopulaBeforePossessive(std::u16string_view text, WordSpan word);

// "O objetivo e dar", "Para ele, a meta do governo e promover": after a noun
// of purpose that opens the sentence or a clause with its determiner, "e"
// before an infinitive is "é".
bool CopulaBeforePurpose(std::u16string_view text, WordSpan word);

// "Se precisar, e so me avisar", "qualquer coisa e so falar": after a comma,
// or with no infinitive before it in its clause, "e so" before an infinitive
// is "é só", all it takes; "abolir as casas e so insinuar" joins two verbs.
bool CopulaOfAllItTakes(std::u16string_view text, WordSpan word);

// "Nao sei se e menino", "Se e assim": after "se", "e" is "é" but in "se e
// somente se", "se e como" and their like; after a verb's "-se" it joins the
// next verb ("sentou-se e saiu").
bool CopulaAfterSe(std::u16string_view text, WordSpan word);

// "O fato e que", "mas a verdade e que", "O problema e que": after a noun of
// what one states, with its article opening the clause, "e que" is "é que";
// "dizendo a verdade e que" joins two objects.
bool CopulaAfterFactNoun(std::u16string_view text, WordSpan word);

// "Meu esporte favorito e o volei", "A minha comida preferida e a pizza":
// after a singular favourite that ends a subject of up to four words with a
// singular possessive, opening the sentence, "e" is "é"; elsewhere one is
// mostly an object joined to the next ("praticar o seu desporto favorito e
// mostrar").
bool CopulaAfterFavourite(std::u16string_view text, WordSpan word);

// "mas a tarde devo estar", "porque a noite eu durmo", "cedo, e a noite,
// uma xicara": "a tarde" or "a noite" opening a clause after "mas",
// "porque", "que", a comma or a comma's "e", before a comma, a person or
// a first person's verb it cannot be the subject of, is the time, "à";
// "mas a noite cai" keeps its subject. So is one after another time of the
// day and "e" ("de manha e a noite", "à tarde e a noite").
bool PartOfDayAsTime(std::u16string_view text, WordSpan word);

// "Dormir bem nao e luxo", "Isso nao e verdade": right after "nao", "e" is
// the verb; the conjunction hardly follows it. Not after an answer's "ou
// nao", "sim" or "que nao" ("Acho que nao e vou embora"), nor in "Nao e
// nao".
bool CopulaAfterNao(std::u16string_view text, WordSpan word);

// "O que mais pesa para mim e a confianca", ", o que para mim e sempre um bom
// sinal": after a clause of "o que" with no noun of its own, and before
// what it is. Not between two such clauses ("o que disse e o que fez").
bool CopulaAfterWhatClause(std::u16string_view text, WordSpan word);

// "azedo, e hora de por na geladeira", "Agora e hora do almoco": before "hora
// de" and an infinitive, or "hora do" or "da", where "e" opens its clause or
// follows "agora" or "ja". "a data e hora de chegada" stays.
bool CopulaBeforeTimeTo(std::u16string_view text, WordSpan word);

// "o ideal e procurar um medico", "Entao o melhor e irmos", "Um dos erros
// mais comuns e levar o celular": after a subject that names what is best
// or needed ("ideal", "melhor", "segredo", "solucao"), opened by its
// determiner at the clause's start, "e" before an infinitive is "é". "Preciso
// de um plano e seguir" joins two verbs. `classes` tells that the
// infinitive is mostly a verb ("o melhor e particular" is an adjective); a
// personal one ("irmos") is always.
bool CopulaBeforeInfinitive(std::u16string_view text, WordSpan word, const ShortWordModel& classes);

// "A primeira vantagem da tecnologia e a comunicacao", "O unico ponto
// negativo e que", "Outro problema grave e a violencia": after a subject
// with a rank that opens the sentence or follows its comma, "e" before a
// determiner, "que" or a day ("O melhor dia e sabado") is "é"; "O melhor
// ator e o melhor diretor" joins two of one rank.
bool CopulaAfterRankedSubject(std::u16string_view text, WordSpan word);

// "O problema e o sistema", "O tema da redacao e a poluicao", "disse que o
// motivo e um so": after a noun that names what the predicate is, with its
// article opening the sentence or a clause, "e" before a determiner is "é";
// as a verb's object it joins two ("estudou o tema e a musica").
bool CopulaAfterIdentityNoun(std::u16string_view text, WordSpan word);

// "a cidade e mais cara do que", "a vida no interior e mais saudavel.",
// "o estadio e ainda mais barulhento que": "e" before a comparison, after a
// subject of up to five words that holds no verb (by `classes`), is "é";
// after a predicate it joins another ("Ela é bonita e mais alta").
bool CopulaBeforeComparison(std::u16string_view text, WordSpan word, const ShortWordModel& classes);

// "Aqui e a Yuna, do 52": "e" after "Aqui" opening the sentence, before an
// article and a name, introduces one, "é"; "Aqui e ali" joins.
bool CopulaOfIntroduction(std::u16string_view text, WordSpan word);

// "quando puder, ta?", "Ta?", "Ta, vou": "ta" before a question mark after a
// comma, or opening the sentence before a question mark or a comma, is
// "tá".
bool TagQuestion(std::u16string_view text, WordSpan word);

// "perto da Se Velha", "Praca da Se", "a Santa Se": "Se" with a capital
// inside the sentence after an article names the see, "Sé".
bool NamesTheSee(std::u16string_view text, WordSpan word);

// "E importante tambem que", ", ou e melhor eu pegar", ", e melhor pegar",
// ", e claro.": "e" before an impersonal adjective and what it says of (a
// clause, an infinitive, a person and an infinitive), opening the sentence
// or after a comma or "ou", is "é", and so is one that ends the sentence
// after a comma; within a clause it joins two adjectives ("bonito e
// importante que").
bool CopulaOfImpersonalAdjective(std::u16string_view text, WordSpan word);

// "a minha pronuncia", "da sua continua", "Minha duvida": a possessive
// right before the word, opening the sentence or after an article, a
// preposition or "e", makes it a noun or an adjective; after a noun the
// possessive may end its phrase ("um amigo meu pratica").
bool AfterPossessiveDeterminer(std::u16string_view text, WordSpan word);

// "Meu nome e Joao", "cujo nome e Terry", "O nome dele e Go-Stop", "O nome
// da minha cidade e Busan", "Meu endereco e Rua das Flores": after a name's
// noun made one's own by a possessive, "cujo" or "dele", "e" before a capital
// is "é", and after a number's noun before a number ("Meu telefone e (11)
// 9876", "O numero do meu pedido e 458921"); "do mesmo nome e D. Maria"
// joins two.
bool CopulaBeforeName(std::u16string_view text, WordSpan word);

// "E longe daqui?", "E serio?", "E mentira.": "e" opening a sentence of
// up to four words before "perto", "longe", "serio" and their like is "é";
// "E agora?", "E depois?" join it to what came before.
bool CopulaOpeningShortSentence(std::u16string_view text, WordSpan word);

// "James Murray (Moffat, 1931) e um matematico": after a name or a noun
// that opens the sentence and what brackets tell of it, "e" before "um" or
// "uma" is "é", the start of a definition.
bool CopulaAfterBracket(std::u16string_view text, WordSpan word);

// "A agua esta fria", "O castelo esta situado": "esta" right after a
// sentence's opening singular determiner and noun is the verb "está"; the
// demonstrative comes before its noun, a time's most often ("esta semana").
// None while the word after it is not typed.
std::optional<bool> VerbAfterShortSubject(std::u16string_view text, WordSpan word, bool typing);

// "Tom esta sendo", "o museu esta fechado": a gerund or a masculine participle
// after "esta" makes it the verb; the demonstrative's feminine noun never
// ends so.
bool BeforeGerundOrParticiple(std::u16string_view text, WordSpan word);

// "tu estas", "estas bem?", "estas cansada": "estas" after "tu", or before
// an adverb, "com", a singular participle or gerund, or "a" and an
// infinitive ("estas a ver"), is the verb "estás"; the demonstrative stands
// before a plural ("estas casas") or as a subject ("estas sao").
bool SecondPersonOfEstar(std::u16string_view text, WordSpan word);

// "vou a praia", "chegou a cidade", "voltou a Franca", "Bem-vindo a Coreia":
// "a" between a form of "ir", "chegar", "voltar", "retornar", "regressar", a
// few of "vir" ("se voce vier a Coreia") or "bem-vindo" and a word or a name,
// which the caller finds feminine, is "à". Not after "foi" and "foram",
// which are "ser" as often ("foi a primeira"), nor before a subject that
// comes after its verb ("chegou a hora de"), nor before a verb and its
// joined pronoun ("voltar a liga-lo").
bool AfterVerbOfGoing(std::u16string_view text, WordSpan word);

// "chegar ao trabalho, a escola ou ao hospital", "ao deserto do Atacama e a
// Patagonia": "a" or "as" after a comma, "e" or "ou" that join it to an item
// of "ao" or "aos" within four words before, and whose noun, with any names
// and "de" after it, ends the list there: a mark, or "e" or "ou" and the
// next item's "a" or "ao"; after a comma only the sentence's end or the next
// item's "ao", since "ao" may open a phrase of its own there ("ao vivo, a
// musica"). "Fui ao mercado e a minha mae ficou" keeps its subject. The
// word after the "a", which the caller finds feminine; none where the list
// does not hold.
std::optional<WordSpan> ItemAfterItemOfAo(std::u16string_view text, WordSpan word);

// "pego o metro", "no metro", "estacao de metro": "metro" as the train, not
// the length ("o metro quadrado", "um metro", "por metro").
bool MetroAsTransport(std::u16string_view text, WordSpan word);

// "a rua a esquerda", "o terceiro a direita", "mais a direita": the side,
// after a noun or an ordinal that is no past or plural verb; the party
// follows verbs and prepositions ("apoiou a direita", "com a direita").
// The caller checks that the word before is seldom a verb.
bool SideAfterNoun(std::u16string_view text, WordSpan word);

// "praia", "escola", "aula", "farmacia": a feminine place or event one goes
// to, by its key.
bool PlaceOneGoesTo(std::u16string_view key);

// "feitas a prazo", "a cavalo": "a" before a masculine noun in "-o" never
// takes the crase.
bool CraseBeforeMasculine(std::u16string_view text, WordSpan word);

// "levar meus filhos a escola", "nao quis manda-lo a escola": after a verb
// of taking or sending and its object, the place it goes to. "levou a
// escola ao titulo" takes the school itself.
bool TakenToPlace(std::u16string_view text, WordSpan word);

// "a" after "fui" or "fomos", or after "foi" or "foram" whose subject is a
// personal pronoun ("ela nunca foi a"): the verb may be "ir". After another
// subject it is "ser" as often ("a melhor parte foi a praia").
bool WentWithPersonalSubject(std::u16string_view text, WordSpan word);

// "fui a praia", "ele foi a festa", "fui a casa da Ana": after such a verb,
// "a" before a place one goes to is "à". Only such places: "fui a
// primeira", "ela foi a primeira" are "ser".
bool PlaceOneWentTo(std::u16string_view text, WordSpan word);

// A form of "levar" right before `word`, and a word in small letters after it.
bool AfterLevar(std::u16string_view text, WordSpan word);

// "em relacao a", "devido a", "junto a", "pertence a", "dedicou-se a": "a"
// right after a word that takes the preposition and no article of its own,
// some verbs only with "se", "me" or "nos". Whether the word after takes a
// feminine article, which makes it "à", the caller finds.
bool AfterWordTakingA(std::u16string_view text, WordSpan word);

// "tenha valido a pena": a participle after "ter" or "haver", whose plain
// letters, a word, are the participle's, not an adjective's ("válido").
bool ParticipleAfterAuxiliary(std::u16string_view text, WordSpan word);

// "tinha ligado a luz", "havia submetido a proposta": after "ter" or "haver"
// and a participle, "a" opens the participle's object, an article's.
bool ObjectOfCompoundTense(std::u16string_view text, WordSpan word);

// "Association of America", "Library of India", "Great Britain and America":
// a capital word beside "of", "the" or "and", or before an English "'s"
// ("America's Cup"), is part of an English name or title, and keeps its
// letters.
bool BesideEnglishWord(std::u16string_view text, WordSpan word);

// "Choisy-le-Roi", "Saint - Gregoire - le - Grand": a word in small letters
// hyphened between two capitals is a particle of a place's name.
bool ParticleOfHyphenedName(std::u16string_view text, WordSpan word);

// A word in small letters hyphened after a capital, the text ending after it
// ("Rennes - le"): while typing, what comes next may make it a particle.
bool MayBeParticleOfHyphenedName(std::u16string_view text, WordSpan word);

// "Acho que nao, e voce?", "Respondi que nao, e ele me disse": after an
// answer and its comma, "e" before "tambem", or a subject pronoun and its
// verb or a question mark, joins the next clause; "Nao, e ele que manda" is
// the cleft's. None while typing, before the word after the pronoun is typed.
std::optional<bool> AndAfterAnswer(std::u16string_view text, WordSpan word, bool typing);

// "Estou cansado e preciso dormir": "e" before "preciso" after a verb or a
// subject of the first person in the same clause, commas between or not
// ("Sou eu, a Ji-woo, e preciso"), joins a second verb of that person, "I
// need"; "é preciso" (one must) opens its own clause ("Eu acho, mas e
// preciso", "Eu diria que e preciso").
bool JoinsFirstPersonVerbs(std::u16string_view text, WordSpan word);

// "geralmente e um so, e em alguns estados", ", e no fim": after a comma,
// "e" before "em" or its contractions mostly joins the next clause; not
// before "que" in the next words, the cleft's ("De facto, e em Roma que").
bool AndBeforePlaceAfterComma(std::u16string_view text, WordSpan word);

// "Comprei o livro e uma caneta", "recebeu uma placa e uma medalha": after a
// verb's object of a determiner and up to two words, "e" before "um" or
// "uma" joins a second object; "é" would give the object a verb of its own.
// Not after a verb whose noun is its predicate ("ficou o mesmo").
bool JoinsObjects(std::u16string_view text, WordSpan word, const ShortWordModel& model);

// "O fluido e o filtrado nao devem", "o crescimento e a expansao urbana
// cobriram": "e" before a determiner, up to four words and a plural verb joins
// the verb's subject; "é" would leave that verb without one. Not across a
// comma, nor past a relative or a clause's opener ("e a forma que treinam").
bool JoinsPluralSubject(std::u16string_view text, WordSpan word);

// "Ah, e mais uma coisa", "Ah, e o Ricardo tambem vai": after an
// interjection that opens the sentence and its comma, "e" before a
// determiner, a person or "mais" joins what one adds; "Ah, e verdade" and
// "Ah, e?" are left to the counts. None while the next word is not typed.
std::optional<bool> AndAfterInterjection(std::u16string_view text, WordSpan word, bool typing);

// "Bom dia e obrigado", "Feliz Natal e um feliz ano novo": a greeting that
// opens the sentence, or follows a comma, has no verb; "e" after it joins
// the next.
bool AfterGreeting(std::u16string_view text, WordSpan word);

// "A comida e boa.", "Ela e minha avo.", "O carro e novo e bonito.",
// "Parece que seu pai e advogado.", "A causa e social, mas": a sentence,
// its last clause, or its first up to a comma and a new clause, of a
// subject, "e" and a predicate, with no other verb, has "é" for its verb.
// The subject is a pronoun or a singular noun phrase of up to four words
// ("A historia do Brasil"), the predicate a word, or two joined by "e",
// "com" or "de" ("novo e bonito", "pao com manteiga"), that are neither
// names, pronouns nor plurals ("O cafe e o leite", "A arteria e seus ramos"
// and "O Joao e Maria" keep their "e"), or a time ("A reuniao e as 10
// horas."); so does a heading, which has no full stop. A compound joined by
// hyphens is one word ("Hoje e sexta-feira."). After a clause's opener,
// `classes` tells a noun from a verb after "o" or "a" ("mas o predio e
// antigo", "que o ajude e compreenda").
bool CopulaOfShortSentence(std::u16string_view text, WordSpan word, const ShortWordModel& classes);

}  // namespace dictionary
