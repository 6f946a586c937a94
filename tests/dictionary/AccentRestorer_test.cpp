#include "dictionary/AccentRestorer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dictionary/AccentLetters.h"
#include "dictionary/ContextRules.h"
#include "dictionary/RestoreCommand.h"
#include "dictionary/TypingRestorer.h"
#include "dictionary/WordListSpeller.h"
#include "util/TextCodec.h"

namespace {

using dictionary::AccentModel;
using dictionary::AccentRestorer;
using dictionary::TypingRestorer;
using dictionary::WordSpan;

// Counts shaped like the real ones: sure words with one accented form,
// ambiguous ones whose plain twin is a word too, and neighbours that tell
// "está" (is) from "esta" (this).
constexpr const char* kWords =
    "informação\t5000\n"
    "você\t90000\n"
    "vocês\t9000\n"
    "página\t3000\n"
    "não\t120000\n"
    "está\t40000\n"
    "esta\t30000\n"
    "e\t100000\n"
    "é\t100000\n"
    "nos\t50000\n"
    "nós\t20000\n"
    "número\t4000\n"
    "contínuo\t20000\n"
    "continuo\t200\n"
    "numero\t10\n"
    "de\t200000\n"
    "semana\t2000\n"
    "ele\t50000\n"
    "casa\t9000\n"
    "cão\t800\n"
    // The gallows and the verb: "forca-os" is "força-os".
    "forca\t900\n"
    "força\t9000\n"
    // A rare short form whose plain letters are a symbol: "cos x".
    "cós\t150\n"
    // A short word whose letters with "ar" make a verb: "pá", not "pá-lo".
    "pá\t5000\n"
    "justiça\t800\n"
    "sábia\t250\n"
    "sabia\t100\n"
    "polícia\t3600\n"
    "policia\t300\n"
    "josé\t2000\n"
    "jose\t90\n"
    "secretária\t4400\n"
    "secretaria\t950\n"
    "andré\t1500\n"
    "andre\t1400\n"
    "luís\t3000\n"
    "luis\t100\n"
    "nélson\t20\n"
    "há\t50000\n"
    "cá\t9000\n"
    "manhã\t45000\n"
    "manha\t550\n"
    "a\t300000\n"
    "à\t20000\n"
    "representar\t100\n"
    "fazer\t5000\n"
    "traz\t800\n"
    "pôr\t900\n"
    "por\t90000\n"
    // Other languages' article makes "la" nearly as common as "lá".
    "la\t5000\n"
    "lá\t9000\n"
    "sofrer\t300\n"
    "sofrerá\t472\n"
    "sofrera\t257\n"
    "liberar\t300\n"
    "libera\t900\n"
    "liberá\t30\n"
    "válido\t30000\n"
    "valido\t300\n"
    "forçado\t20000\n"
    "forcado\t100\n"
    "ações\t23000\n"
    "acoes\t57\n"
    "pastéis\t458\n"
    "pasteis\t192\n"
    "réis\t415\n"
    "reis\t3571\n"
    "vésperas\t500\n"
    "início\t5000\n"
    "inicio\t50\n"
    // The noun far outnumbers the verb it spells plain.
    "prática\t9000\n"
    "pratica\t300\n"
    "bebê\t3000\n"
    "bebe\t500\n"
    // The singular leads: only the subject tells the plural.
    "tem\t90000\n"
    "têm\t20000\n"
    "vem\t30000\n"
    "vêm\t6000\n"
    "contém\t5000\n"
    "contêm\t1000\n"
    "contem\t100\n"
    // As common as each other: only a subject tells them.
    "mantém\t3000\n"
    "mantêm\t2000\n"
    "mantem\t10\n"
    // The adjective and the verb as common: only the sentence tells them.
    "específica\t3000\n"
    "especifica\t2000\n"
    // The verb ahead of its noun; the slip far behind the verb.
    "pronúncia\t500\n"
    "pronuncia\t700\n"
    "espera\t30000\n"
    "éspera\t100\n"
    // Its plain letters are French, and unknown in Portuguese.
    "lê\t5000\n"
    "lês\t900\n"
    // The interjection is common in speech: the counts alone keep it.
    "ai\t9000\n"
    "aí\t5000\n";

constexpr const char* kContext =
    "N\t1000\n"
    "L\tele\testá\t40\n"
    "R\testá\tem\t30\n"
    "R\testa\tsemana\t25\n"
    "L\tde\testa\t40\n"
    "L\tela\tsábia\t1\n"
    "C\tjustiça\t1\n"
    "C\tandré\t40\n"
    "C\tandre\t3\n"
    "C\tluís\t5\n"
    "C\tluis\t20\n"
    "C\tnelson\t50\n"
    // Text typed without accents in the corpus: "da manha" for "da manhã".
    "L\tda\tmanhã\t8\n"
    "L\tpela\tmanhã\t40\n"
    "L\tda\tmanha\t4\n"
    // As often as "no início" itself, but a hundred times rarer in general.
    "L\tno\tinício\t6\n"
    "L\tno\tinicio\t5\n"
    // The short words' model: "é" after "objetivo" before an infinitive,
    // "à" between a word that takes "a" and a feminine noun; "isso e" counts
    // for "é", which the model doubts before "sim". "<s>": no word before.
    "L\tisso\té\t40\n"
    "M\te\té\n"
    "M\ta\tà\n"
    "K\tdevido\t0\tu\tu\tu\tu\tu\tu\tu\n"
    "K\tpraia\tu\t-1\tu\tu\tu\tu\tu\t-8\n"
    "K\thora\tu\t-1\tu\tu\tu\tu\tu\t-8\n"
    "K\tliga\tu\t-1\tu\tu\tu\tu\tu\tu\n"
    "K\tpronuncia\tu\tu\tu\tu\tu\tu\tu\t-5\n"
    "K\tespera\tu\tu\tu\tu\tu\tu\tu\t-4\n"
    // Names: "a Bahia" one time in two, "a Roma" one time in eight.
    "K\tbahia\tu\t-1\tu\tu\tu\tu\tu\tu\n"
    "K\troma\tu\t-3\tu\tu\tu\tu\tu\tu\n"
    "K\tpraias\tu\tu\t-1\tu\tu\tu\tu\tu\n"
    "K\tsua\tu\t-2\tu\tu\tu\tu\tu\tu\n"
    "K\tfrente\tu\t-2\tu\tu\tu\tu\tu\tu\n"
    "K\tquantidade\tu\t-4\tu\tu\tu\tu\tu\tu\n"
    "K\tseguir\tu\t-8\tu\tu\tu\tu\tu\tu\n"
    "K\tajude\tu\tu\tu\tu\tu\tu\tu\t-4\n"
    "K\tcorre\tu\tu\tu\tu\tu\tu\tu\t-3\n"
    "K\tprocurar\tu\tu\tu\tu\tu\tu\tu\t-2\n"
    "K\tter\tu\tu\tu\tu\tu\tu\tu\t-1\n"
    "W\te|L1=<s>\t1.2\n"
    "W\te|L1=la\t2.5\n"
    "W\te|L1=objetivo\t1.5\n"
    // "não é" is common enough to pull "não, e você" its way.
    "W\te|L1=nao\t3\n"
    // "o livro é uma obra": a definition, as the encyclopaedia mostly has it.
    "W\te|L1=livro\t3\n"
    "W\te|R1s1=r\t1\n"
    "W\te|R1=sim\t-0.5\n"
    // "é quem manda", but "e quem vai": the second word after it tells.
    "W\te|R1=quem\t3\n"
    "W\te|R1R2=quem_vai\t-6\n"
    // "Ah, é verdade": the counts see no comma after "ah".
    "W\te|L1=ah\t3\n"
    // "ele e obrigado a": the verb, unless a greeting comes first.
    "W\te|R1=obrigado\t3\n"
    // "e preciso": "é preciso" (one must) as the corpus mostly writes it.
    "W\te|R1=preciso\t3\n"
    "W\ta|gf=0_-1\t2.5\n"
    // "nós vemos" as the corpus mostly writes it, the clitic's each other
    // told by what follows the verb.
    "M\tnos\tnós\n"
    "W\tnos|R1=vemos\t3\n"
    "W\tnos|R1=vejamos\t3\n"
    // "é" after a noun phrase that opens the sentence, not after a verb's
    // object or in a clause.
    "K\tcomprou\tu\tu\tu\tu\tu\tu\tu\t-1\n"
    "W\te|npR1=sd2_gravitacional\t3\n";

struct Restoring : ::testing::Test {
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(model.Parse(kWords, kContext, error)) << error;
    }

    std::u16string Restored(const std::string& utf8, dictionary::SpellingDictionary* speller = nullptr)
    {
        std::u16string text = codec::DecodeUtf8Lenient(utf8);
        AccentRestorer(model, speller).Restore(text);
        return text;
    }

    // One line typed word by word: each word is seen as it ends, with the
    // line up to the key after it; Enter ends the last, which the editor
    // passes on as the line's end.
    std::u16string Typed(const std::string& utf8)
    {
        std::u16string text = codec::DecodeUtf8Lenient(utf8);
        const AccentRestorer restorer(model, nullptr);
        TypingRestorer typing;
        for (const WordSpan& word : dictionary::FindWords(text)) {
            const std::u16string ended = word.end == text.size() ? text + u'\n' : std::u16string();
            const std::u16string_view line =
                ended.empty() ? std::u16string_view(text.data(), std::min(text.size(), word.end + 1)) : ended;
            for (const TypingRestorer::Change& change : typing.WordEnded(restorer, line, 0, word))
                std::copy(change.text.begin(), change.text.end(),
                          text.begin() + static_cast<std::ptrdiff_t>(change.word.begin));
        }
        // Enter after a mark or a space.
        if (!text.empty() && !dictionary::IsWordLetter(text.back())) {
            const std::u16string ended = text + u'\n';
            for (const TypingRestorer::Change& change : typing.LineEnded(restorer, ended, 0))
                std::copy(change.text.begin(), change.text.end(),
                          text.begin() + static_cast<std::ptrdiff_t>(change.word.begin));
        }
        return text;
    }

    AccentModel model;
};

struct Case {
    const char* name;
    const char* typed;
    const char* expected;
};

const Case kCases[] = {
    {"sure word", "informacao", "informação"},
    {"sure short word", "voce sabe", "você sabe"},
    {"capital kept", "Pagina", "Página"},
    {"all capitals kept", "INFORMACAO", "INFORMAÇÃO"},
    {"mixed case left alone", "iNformacao", "iNformacao"},
    {"already accented left alone", "informação", "informação"},
    {"half accented left alone", "informaçao", "informaçao"},
    {"unknown word left alone", "xyzzy", "xyzzy"},
    {"punctuation kept byte for byte", "(voce?) \"nao\"!\t--pagina...", "(você?) \"não\"!\t--página..."},
    {"line breaks kept", "voce\r\nnao\n\npagina\n", "você\r\nnão\n\npágina\n"},
    {"hyphen splits words", "disse-voce", "disse-você"},
    {"word at the end of a line", "informacao\nvoce", "informação\nvocê"},
    {"word cut at the end of a line", "informa-\ncao", "informa-\ncao"},
    {"word cut across CR LF", "nao-\r\ncao", "nao-\r\ncao"},
    {"ambiguous alone is left", "esta", "esta"},
    {"e and é alone is left", "e", "e"},
    {"context picks está", "ele esta em casa", "ele está em casa"},
    {"context alone, before the word", "ele esta", "ele está"},
    {"context stops at a full stop", "ele. esta", "ele. esta"},
    {"common form wins without context", "o numero", "o número"},
    {"a rare short form is not given for plain letters that are no word", "2 cos x; o cao", "2 cos x; o cão"},
    {"a plain word needs a wider lead", "ela sabia", "ela sabia"},
    {"neighbours of plain letters mostly typed for the accented word do not count", "da manha", "da manhã"},
    {"no wider lead where the plain word is mostly unaccented", "a policia", "a polícia"},
    {"plain letters far rarer in general are slips, whatever the corpus says", "no inicio", "no início"},
    {"a capital's only form, once a name", "a Justica", "a Justiça"},
    {"a name as it is mostly written", "disse Jose", "disse José"},
    {"a name whose plain form is common too", "a Secretaria", "a Secretaria"},
    {"a name as the corpus writes names", "disse Andre", "disse André"},
    {"a name the corpus writes plain stays", "disse Luis", "disse Luis"},
    {"a name the corpus writes plain stays at a sentence's start too", "Nelson veio. Jose veio",
     "Nelson veio. José veio"},
    {"a short capital inside a sentence is a name's syllable", "falei com Kim Ha Na", "falei com Kim Ha Na"},
    {"a short word starting a sentence is a word", "Ha muito. Ha pouco", "Há muito. Há pouco"},
    {"a quotation starts a sentence", "ele disse \"Ha muito\"", "ele disse \"Há muito\""},
    {"a short word in capitals is an abbreviation, unless a line in capitals holds it",
     "ELE NAO; RECURSO QUE NAO APRESENTA; NAO CONHECIDO; BELEM - NAO; CONHECIDO/NAO",
     "ELE NAO; RECURSO QUE NÃO APRESENTA; NÃO CONHECIDO; BELEM - NAO; CONHECIDO/NAO"},
    {"non-Latin words untouched", "한글 voce", "한글 você"},
    {"digits are not letters", "voce2", "você2"},
    {"a word hyphened between capitals is a particle of a name", "Jose-voce-Paulo; Jose - voce - Paulo; disse-voce",
     "José-voce-Paulo; José - voce - Paulo; disse-você"},
    {"between numbers, and as a letter named or marking an item",
     "o objetivo 2000 e 2001 dar; o objetivo 871/2000 e 901 dar; devido 10 a 20 praia; o objetivo e) dar; o objetivo "
     "\"e\" dar",
     "o objetivo 2000 e 2001 dar; o objetivo 871/2000 e 901 dar; devido 10 a 20 praia; o objetivo e) dar; o objetivo "
     "\"e\" dar"},
    {"a short word against a digit is no word", "o objetivo 2e dar; devido 1a praia; o objetivo e3 dar",
     "o objetivo 2e dar; devido 1a praia; o objetivo e3 dar"},
    {"web addresses kept as written", "voce: http://informacao.pt/voce, www.voce.pt/nao",
     "você: http://informacao.pt/voce, www.voce.pt/nao"},
    {"mail addresses and handles kept as written", "nao voce@informacao.pt @voce", "não voce@informacao.pt @voce"},
    {"a host name before a path, or ending in a common domain", "em g1.voce.com/informacao, voce.gov.br.",
     "em g1.voce.com/informacao, voce.gov.br."},
    {"a slash alone is no address", "nao/voce; 1.5/voce; a.C./voce", "não/você; 1.5/você; a.C./você"},
    {"the short words' model gives é", "o objetivo e dar", "o objetivo é dar"},
    {"the short words' model keeps e", "comprar e vender", "comprar e vender"},
    {"word classes give à", "devido a praia", "devido à praia"},
    {"after a word that takes a, a feminine noun's article joins it",
     "em relacao a praia, frente as praias, devido a quantidade; devido a ele, anterior a seguir, em relacao a sua "
     "praia, frente a frente, tanto o mar quanto a praia",
     "em relacao à praia, frente às praias, devido à quantidade; devido a ele, anterior a seguir, em relacao a sua "
     "praia, frente a frente, tanto o mar quanto a praia"},
    {"such a word opening a sentence, and the words that take a only in some uses",
     "Junto a praia, sim. Ele viu Junto a praia. Quanto a praia, sim. No tocante a praia; diz respeito a praia; eu "
     "respeito a praia; o acesso a praia; tao alta quanto a praia; o apoio a praia; eu apoio a praia",
     "Junto à praia, sim. Ele viu Junto a praia. Quanto à praia, sim. No tocante à praia; diz respeito à praia; eu "
     "respeito a praia; o acesso à praia; tao alta quanto a praia; o apoio à praia; eu apoio a praia"},
    {"a noun's ending tells it feminine where the corpus seldom wrote its article",
     "em relacao a indicacao, devido as indicacoes, devido a beleza, devido a decisao; devido a coracao, devido a "
     "acao",
     "em relacao à indicacao, devido às indicacoes, devido à beleza, devido à decisao; devido a coracao, devido a "
     "acao"},
    {"adjectives, verbs and nouns that take a",
     "relacionado a praia, atentos as praias, alheia a praia, resistente a praia; pertence a praia, corresponde a "
     "praia, recorrer a "
     "praia; resistencia a praia, deu origem a praia; em entrevista a praia, ele entrevista a praia; exposto a "
     "praia, paralelas as praias, sensivel a praia; tinha ligado a praia, tinha chegado a praia; resistiu a praia, "
     "aderir a praia; faz referencia a praia, ele referencia a praia; uma visita a praia, ele visita a praia; atencao "
     "a praia, nome a praia; assistiu a praia, obedece as praias, direito a praia, obrigado a praia; assisti a praia, "
     "pediu desculpas a praia; agradeco a praia; compareceu a praia",
     "relacionado à praia, atentos às praias, alheia à praia, resistente à praia; pertence à praia, corresponde à "
     "praia, recorrer à "
     "praia; resistencia à praia, deu origem à praia; em entrevista à praia, ele entrevista a praia; exposto à "
     "praia, paralelas às praias, sensivel à praia; tinha ligado a praia, tinha chegado à praia; resistiu à praia, "
     "aderir à praia; faz referencia à praia, ele referencia a praia; uma visita à praia, ele visita a praia; atencao "
     "à praia, nome à praia; assistiu à praia, obedece às praias, direito à praia, obrigado à praia; assisti à praia, "
     "pediu desculpas à praia; agradeco a praia; compareceu à praia"},
    {"in a line of capitals too, not before a title", "EM RELACAO A PRAIA; de nome A Praia",
     "EM RELACAO À PRAIA; de nome A Praia"},
    {"verbs that take a with se, before or after them",
     "dedicou-se a praia, se refere a praia, deve-se a praia, se dirigir a praia, me refiro a praia, refiro-me a "
     "praia; dedicou a praia, a ele se deve a praia, dirigir a praia",
     "dedicou-se à praia, se refere à praia, deve-se à praia, se dirigir à praia, me refiro à praia, refiro-me à "
     "praia; dedicou a praia, a ele se deve a praia, dirigir a praia"},
    {"marco in a date is the month", "em 9 de Marco de 1788, Marco de 2010, 1º de marco; o Marco Polo; marco de 5 m",
     "em 9 de Março de 1788, Março de 2010, 1º de março; o Marco Polo; marco de 5 m"},
    {"Para after do, no, ao or pelo is the state", "no Para e ao PARA, do Para-Sempre; para o Para",
     "no Pará e ao PARÁ, do Para-Sempre; para o Para"},
    {"ira before an infinitive is the verb, after an article the noun",
     "ele ira estudar; a ira popular; a empresa ira ajudar; a ira dos deuses; o Ira atacar",
     "ele irá estudar; a ira popular; a empresa irá ajudar; a ira dos deuses; o Ira atacar"},
    {"da before um or a clitic is the verb", "o juiz da um penalti; Da uns passos; da-se conta; a partir da uma hora",
     "o juiz dá um penalti; Dá uns passos; dá-se conta; a partir da uma hora"},
    {"da before para or a masculine noun, de certo ending its clause, is the verb",
     "Se quiser, da para dar; isso da medo; nao da nem; a casa da praia; que tudo de certo. De certo modo; de certo e "
     "casa; da "
     "para-casa",
     "Se quiser, dá para dar; isso dá medo; não dá nem; a casa da praia; que tudo dê certo. De certo modo; de certo e "
     "casa; da "
     "para-casa"},
    {"hectares after a number or a slash, circa before one",
     "cerca de 12.000 ha de soja, 5 kg/ha; em 1988 ha casas; ha casas; de 69 ha duas casas; ca. 300 a.C.; vem ca. Ele "
     "vem ca.",
     "cerca de 12.000 ha de soja, 5 kg/ha; em 1988 há casas; há casas; de 69 há duas casas; ca. 300 a.C.; vem cá. Ele "
     "vem cá."},
    {"locutions of à, told from the noun after the article",
     "a medida que o fluido; para a medida que deu; a espera de tudo; a espera acabou; a beira do mar; estava a "
     "espera, dar; fiquei a espera.",
     "à medida que o fluido; para a medida que deu; à espera de tudo; a espera acabou; à beira do mar; estava à "
     "espera, dar; fiquei à espera."},
    {"more locutions, not after a preposition or a determiner nor before a name",
     "fica a frente de todos; para a frente do carro; a Frente de Libertacao; saiu as pressas; ambas as margens do "
     "rio; casas as margens do rio; a direita do palco; foi para, a frente de todos",
     "fica à frente de todos; para a frente do carro; a Frente de Libertacao; saiu às pressas; ambas as margens do "
     "rio; casas às margens do rio; à direita do palco; foi para, à frente de todos"},
    {"nouns found only in their locution, vista before a mark, and proof against",
     "veio a tona; trazer a baila; julgado a revelia; pagou a vista. Viu toda a vista, a vista da janela; para a tona. "
     "Foi a casa a primeira vista. A primeira vista, dar. A primeira vista da casa; A primeira vista dar. casa a "
     "prova d'agua, casa a prova de balas, fez a prova de casa",
     "veio à tona; trazer à baila; julgado à revelia; pagou à vista. Viu toda a vista, a vista da janela; para a tona. "
     "Foi a casa à primeira vista. À primeira vista, dar. A primeira vista da casa; A primeira vista dar. casa à "
     "prova d'agua, casa à prova de balas, fez a prova de casa"},
    {"the side after a verb of turning", "vire a direita; dobrou a esquerda, uma curva a direita; a direita venceu",
     "vire à direita; dobrou à esquerda, uma curva à direita; a direita venceu"},
    {"the side after a noun, an ordinal or mais, not after a verb, a conjunction, nor before the party's capital",
     "a casa a esquerda; o terceiro a direita. Mais a direita; mais a Esquerda; apoiou a direita, vendo a direita, "
     "enquanto a direita, com a direita; ela apoia a direita",
     "a casa à esquerda; o terceiro à direita. Mais à direita; mais a Esquerda; apoiou a direita, vendo a direita, "
     "enquanto a direita, com a direita; ela apoia a direita"},
    {"what is put at hand after estar, ficar, colocar, por or deixar, or the joined pronoun of one",
     "fico a disposicao; esta a venda; coloco-me a disposicao; deixou a mostra; a venda de casas; falou da disposicao",
     "fico à disposicao; esta à venda; coloco-me à disposicao; deixou à mostra; a venda de casas; falou da disposicao"},
    {"a vontade after a verb of being or feeling, a degree between, is at ease; not the will",
     "fique a vontade; sinta-se a vontade, sentiram muito a vontade; fique a vontade de dar; seja a vontade; "
     "expressa bem a vontade",
     "fique à vontade; sinta-se à vontade, sentiram muito à vontade; fique a vontade de dar; seja a vontade; "
     "expressa bem a vontade"},
    {"weekdays opening a sentence before a comma, not in a list of days",
     "As tercas, dar. As tercas-feiras, dar. As segundas, quartas e sextas casas. As tercas casas. As tercas e "
     "quintas, dar. As tercas e quintas, sao casas.",
     "Às tercas, dar. Às tercas-feiras, dar. As segundas, quartas e sextas casas. As tercas casas. Às tercas e "
     "quintas, dar. As tercas e quintas, sao casas."},
    {"a time of day or an epoch before a mark, not as a verb's object, a liking's, nor one of two",
     "voltou a noite, o presidente a epoca. A tarde, saiu; passar a noite. O dia e a noite, durante a noite. Ontem "
     "a noite saiu, sabado a tarde voltou. Eu amo a noite.",
     "voltou à noite, o presidente à epoca. À tarde, saiu; passar a noite. O dia e a noite, durante a noite. Ontem "
     "à noite saiu, sabado à tarde voltou. Eu amo a noite."},
    {"a time of day before a subject or a verb of the first plural, not as the subject nor after durante",
     "A noite eu estudo; a tarde ela sai. e a noite fomos; A noite estava fria. Durante a noite eu acordei; Toda a "
     "noite ela chorou. A noite nos fomos; a noite nos trouxe",
     "À noite eu estudo; à tarde ela sai. e à noite fomos; A noite estava fria. Durante a noite eu acordei; Toda a "
     "noite ela chorou. À noite nós fomos; a noite nos trouxe"},
    {"nos between a preposition and a clause's end is the stressed pronoun",
     "falou para nos. Contra nos\", disse; veio para nos ajudar; para nos, ele; para nos todo dia, de nos mesmos; "
     "para nos sao caros; Ate nos foi dito",
     "falou para nós. Contra nós\", disse; veio para nos ajudar; para nós, ele; para nós todo dia, de nós mesmos; "
     "para nós sao caros; Ate nos foi dito"},
    {"nos ending a clause after any word, not after a hyphen nor before a quotation or a number",
     "todos nos, e vieram nos. disse-nos, contido nos \"extras\", base nos .222 e pelas formas no, na, nos, nas",
     "todos nós, e vieram nós. disse-nos, contido nos \"extras\", base nos .222 e pelas formas no, na, nos, nas"},
    {"nos before tambem is the stressed pronoun, not after a hyphen", "Nos tambem. e nos tambem dar; deu-nos tambem",
     "Nós tambem. e nós tambem dar; deu-nos tambem"},
    {"nos opening a sentence before a comma is the stressed pronoun", "Nos, os alunos, dar. Deu nos, dar",
     "Nós, os alunos, dar. Deu nós, dar"},
    {"nos before a verb of the first person plural that takes no nos is its subject",
     "Nos fomos ao cinema; e nos precisamos de ajuda. Nos vemos logo; nao nos devemos queixar; nos termos do acordo. "
     "Nos visitamos os avos; nos mudamos para Lisboa. Nos tres estudamos; nos dois lados. Nos caminhamos. Nos duas "
     "praticamos; e nos finalmente chegamos; nos dois ultimos anos",
     "Nós fomos ao cinema; e nós precisamos de ajuda. Nos vemos logo; não nos devemos queixar; nos termos do acordo. "
     "Nós visitamos os avos; nos mudamos para Lisboa. Nós tres estudamos; nos dois lados. Nós caminhamos. Nós duas "
     "praticamos; e nós finalmente chegamos; nos dois ultimos anos"},
    {"nos before a verb people do to each other is the clitic, unless an object follows the verb",
     "Nos vemos o filme; entao nos vemos amanha; nos vemos as oito; nos vemos as casas; nos vemos; que nos vejamos.",
     "Nós vemos o filme; entao nos vemos amanha; nos vemos às oito; nós vemos as casas; nos vemos; que nos vejamos."},
    {"nos before a verb of the first plural that people also do to themselves is the subject only before an object",
     "Nos comecamos a dar. Nos achamos que sim; nos achamos casa.",
     "Nós comecamos a dar. Nós achamos que sim; nos achamos casa."},
    {"nos before another nos is the subject, the second its clitic", "Nos nos vemos; e nos nos mudamos. Ele nos viu",
     "Nós nos vemos; e nós nos mudamos. Ele nos viu"},
    {"pais after a singular determiner is the country, capital or not", "no Pais, pelo pais; os pais, Pais e filhos",
     "no País, pelo país; os pais, Pais e filhos"},
    {"a capital short word at a sentence's start", "Devido a praia. E dar", "Devido à praia. É dar"},
    {"the words back to a verb or a clause's opener, as the model reads them",
     "a separacao e gravitacional por vezes; comprou a separacao e gravitacional por vezes; disse que a separacao e "
     "gravitacional por vezes",
     "a separacao é gravitacional por vezes; comprou a separacao e gravitacional por vezes; disse que a separacao e "
     "gravitacional por vezes"},
    {"e de before an amount, unless a number came before or the number is a year",
     "o prazo medio e de 12 dias; a taxa e de 2,5% ao ano. De 20% em agosto e de 30% em outubro; morou em Roma e "
     "de 1887 a 1890; E de 10 em 10. O prazo e de trinta dias. De vinte e de trinta dias; morou em Roma e de dez em "
     "dez. Passa a ser de duas horas por dia e de 40 por mes",
     "o prazo medio é de 12 dias; a taxa é de 2,5% ao ano. De 20% em agosto e de 30% em outubro; morou em Roma e "
     "de 1887 a 1890; E de 10 em 10. O prazo é de trinta dias. De vinte e de trinta dias; morou em Roma e de dez em "
     "dez. Passa a ser de duas horas por dia e de 40 por mes"},
    {"e before a possessive ending the sentence, not before a comma nor joining plurals or possessives",
     "a culpa e minha. O troféu e deles! o filho e seu, ate agora, aluno; os faxes dele e meus. o pai dele e dela.",
     "a culpa é minha. O troféu é deles! o filho e seu, ate agora, aluno; os faxes dele e meus. o pai dele e dela."},
    {"e before um or uma after a name or a noun that opens the sentence and its brackets",
     "Jose Murray (Moffat, 1931) e um homem. Tem 548 casas (censo) e uma praia. A casa, grande (SP) e uma casa. Ele "
     "tem casas (duas) e um cao. Uma casa (praia) e outra.",
     "José Murray (Moffat, 1931) é um homem. Tem 548 casas (censo) e uma praia. A casa, grande (SP) e uma casa. Ele "
     "tem casas (duas) e um cão. Uma casa (praia) e outra."},
    {"e between a noun of purpose that opens a clause and an infinitive",
     "O objetivo e dar. Para ele, a meta do governo e fazer; o meu sonho e ser. Quer fazer a ideia e dar; o objetivo "
     "de fazer e dar",
     "O objetivo é dar. Para ele, a meta do governo é fazer; o meu sonho é ser. Quer fazer a ideia e dar; o objetivo "
     "de fazer e dar"},
    {"e so before an infinitive after a comma or in a clause of none is all it takes, not joining two verbs",
     "Se quiser, e so me dar; para entrar, e so fazer. Ele deu, e so depois fez; fazer as casas e so dar. Qualquer "
     "casa e so dar. Ele deu e so quer dar",
     "Se quiser, é so me dar; para entrar, é so fazer. Ele deu, e so depois fez; fazer as casas e so dar. Qualquer "
     "casa é so dar. Ele deu e so quer dar"},
    {"e after se is é, not in se e somente se, se e como, after a verb's -se or the see's capital",
     "Nao sei se e casa ou praia. Se e assim, dar. se e somente se; se e como dar; deu-se e saiu, deu - se e saiu; "
     "da Se e casa",
     "Não sei se é casa ou praia. Se é assim, dar. se e somente se; se e como dar; deu-se e saiu, deu - se e saiu; "
     "da Sé e casa"},
    {"e before preciso after the first person in its clause joins its verbs, else one must",
     "Estou cansado e preciso dar. Cheguei e preciso ser. Eu disse que e preciso dar; e preciso dar. Sou eu, a "
     "Ana, e preciso dar. Eu disse que, na casa, e preciso dar.",
     "Estou cansado e preciso dar. Cheguei e preciso ser. Eu disse que é preciso dar; é preciso dar. Sou eu, a "
     "Ana, e preciso dar. Eu disse que, na casa, é preciso dar."},
    {"e after a singular favourite that ends a sentence's opening subject with a possessive",
     "Meu cao favorito e grande. A minha casa preferida e a praia. Fez o seu cao favorito e dar; O favorito e o cao. "
     "Meus caes favoritos e os seus",
     "Meu cão favorito é grande. A minha casa preferida é a praia. Fez o seu cão favorito e dar; O favorito e o cão. "
     "Meus caes favoritos e os seus"},
    {"e before um or uma after a verb's object joins a second object, not after an infinitive or a linking verb",
     "Comprei o livro e uma casa; ele comprou o livro e um cao; envio o meu livro e uma casa. Comprar o livro e uma "
     "casa; ficou o livro e uma casa",
     "Comprei o livro e uma casa; ele comprou o livro e um cão; envio o meu livro e uma casa. Comprar o livro é uma "
     "casa; ficou o livro é uma casa"},
    {"e after a comma before em or its contractions joins the next clause, not the cleft's before que",
     "Nao, e em casa. Nao, e na casa. Nao, e em casa que", "Não, e em casa. Não, e na casa. Não, é em casa que"},
    {"e after an answer and its comma joins a pronoun's clause", "Acho que nao, e voce? Sim, e ele sabe. Nao, e tambem",
     "Acho que não, e você? Sim, e ele sabe. Não, e tambem"},
    {"e opening a short sentence before perto, longe and their like",
     "E longe da casa? E perto. E serio! E agora? Vi a casa e perto. E longe da casa, dar",
     "É longe da casa? É perto. É serio! E agora? Vi a casa e perto. E longe da casa, dar"},
    {"e que after a noun of what one states, its article opening the clause",
     "O fato e que sim. Mas a verdade e que dar; dizendo a verdade e que dar; O problema e que; a casa e que",
     "O fato é que sim. Mas a verdade é que dar; dizendo a verdade e que dar; O problema é que; a casa e que"},
    {"the counts give é", "isso e bom", "isso é bom"},
    {"the model's doubt keeps e", "isso e sim", "isso e sim"},
    {"a short word ending the text is decided there", "isso e", "isso é"},
    {"a verb before a joined pronoun", "representa-la, faze-lo, po-los, tra-las",
     "representá-la, fazê-lo, pô-los, trá-las"},
    {"a joined pronoun as tokenised text writes it", "Representa - la", "Representá - la"},
    {"only a verb's form takes the accent", "descobri-los, amamo-lo, casa-lo", "descobri-los, amamo-lo, casa-lo"},
    {"the pronoun is not the adverb", "faze-la e ir la", "fazê-la e ir lá"},
    {"before -se a plain word is the verb, unless a cedilla tells it",
     "pratica-se, pratica - se, pratica-o; a pratica, a pratica - a mais; forca-os",
     "pratica-se, pratica - se, pratica-o; a prática, a prática - a mais; força-os"},
    {"nor for the short words' model", "faze-la e ir la e", "fazê-la e ir lá é"},
    {"after a feminine noun and before a mark or a preposition, the adjective of a verb's letters",
     "a legislacao especifica, a legislacao especifica para ele; a legislacao especifica que; a Legislacao "
     "especifica; ele especifica.",
     "a legislacao específica, a legislacao específica para ele; a legislacao especifica que; a Legislacao "
     "especifica; ele especifica."},
    {"le is French unless a subject, an adverb, a clitic or a determiner stands beside it",
     "ele le o livro; que ainda le; le-se bem; le uma carta; pour le merite; disse: \"Le Monde\"; sur les epidemies",
     "ele lê o livro; que ainda lê; lê-se bem; lê uma carta; pour le merite; disse: \"Le Monde\"; sur les epidemies"},
    {"ai after a word is the adverb, unless it laments someone",
     "por ai, foi ai que saiu; e ai de quem fala; Ai, que dor; oh ai!",
     "por aí, foi aí que saiu; e ai de quem fala; Ai, que dor; oh ai!"},
    {"por is the verb where the preposition cannot stand",
     "pode por em risco; falado por em torno de; para por fim a; mas por fim a; quero por o livro; acabou por o "
     "conseguir; vai por um caminho; o por do sol, o por-do-sol, o Por-do-Sol",
     "pode pôr em risco; falado por em torno de; para pôr fim a; mas por fim a; quero pôr o livro; acabou por o "
     "conseguir; vai por um caminho; o pôr do sol, o pôr-do-sol, o Pôr-do-Sol"},
    {"por after ter que is the verb too", "tive que por a casa; o cao que por a casa passou",
     "tive que pôr a casa; o cão que por a casa passou"},
    {"por before no or na after a word that takes an infinitive is the verb",
     "antes de por no forno; para por na casa; passou por no casa",
     "antes de pôr no forno; para pôr na casa; passou "
     "por no casa"},
    {"de before a clitic is the verb, written apart before um or uma too",
     "De-me um, de-lhe dois; cana-de-acucar. de me um dia, de lhe uma casa; antes de me ver, de me o dar",
     "Dê-me um, dê-lhe dois; cana-de-acucar. dê me um dia, dê lhe uma casa; antes de me ver, de me o dar"},
    {"de after a clitic written apart and before an article is the verb, not the clitic before it",
     "me de uma casa; nao lhe de o cao; antes de me ver; deu-me de uma vez; me de mais casas; lembra-me de mais",
     "me dê uma casa; não lhe dê o cão; antes de me ver; deu-me de uma vez; me dê mais casas; lembra-me de mais"},
    {"de between a subjunctive's singular subject and an article is the verb",
     "que ele de o livro; caso voce nao de as chaves; com ele de a a; disse que ele de A a Z; que eles de o",
     "que ele dê o livro; caso você não dê as chaves; com ele de a a; disse que ele de A a Z; que eles de o"},
    {"ta beside a word in small letters is the spoken verb; not joined to a verb, by a number or among names",
     "Ta bom, ele ta em casa; voce ta? deu-ta; o Ta 152; Euskadi Ta Askatasuna",
     "Tá bom, ele tá em casa; você tá? deu-ta; o Ta 152; Euskadi Ta Askatasuna"},
    {"cade before a pronoun, a determiner or a question mark asks where",
     "cade voce? Cade o livro; cade? o Cade aprovou; o cade verde",
     "cadê você? Cadê o livro; cadê? o Cade aprovou; o cade verde"},
    {"to after eu, or before a participle, a gerund or a little word English never has after it, is the spoken verb",
     "eu to aqui; eu nao to. To indo, to com fome, to cansada; how to be; Road to Rio; deu-to",
     "eu tô aqui; eu não tô. Tô indo, tô com fome, tô cansada; how to be; Road to Rio; deu-to"},
    {"the future over the pluperfect it spells", "ele sofrera", "ele sofrerá"},
    {"sai and cai after eu are the past", "Eu sai; eu nao cai; ele sai; eu sai-me",
     "Eu saí; eu não caí; ele sai; eu sai-me"},
    {"sai with no subject before it is the past where a first person's past shares its sentence, not in a relative "
     "clause of its own",
     "Quando cheguei, sai correndo. Sai da casa e entrei. Cheguei e ele sai. Quando cheguei, a casa sai. Ele sai. "
     "Cheguei e vi que sai. Cheguei e vi um que sai. Cheguei e vi o carro que sai.",
     "Quando cheguei, saí correndo. Saí da casa e entrei. Cheguei e ele sai. Quando cheguei, a casa sai. Ele sai. "
     "Cheguei e vi que saí. Cheguei e vi um que sai. Cheguei e vi o carro que sai."},
    {"not where the plain form is the commoner", "ele libera", "ele libera"},
    {"a participle after ter or haver keeps its letters, unless a cedilla is its own",
     "tenha valido a pena, teria forcado; o documento e valido",
     "tenha valido a pena, teria forçado; o documento e válido"},
    {"plain letters in -eis, a verb's second person plural, are the plural in -éis once the counts put it ahead",
     "os pasteis; os reis", "os pastéis; os reis"},
    {"a time of day", "chega as 10h; sai as 21h30, as 18 horas. As 9:15 abre",
     "chega às 10h; sai às 21h30, às 18 horas. Às 9:15 abre"},
    {"a time of day as a short sentence's predicate, a hyphened compound for its subject",
     "A festa e as 10 horas. A festa é as 9h. Das 8h e as 9h. A festa e as oito horas. O pe-direito e as duas. Comprou "
     "as oito horas. A festa sera as quinze horas. Viu as quinze horas.",
     "A festa é às 10 horas. A festa é às 9h. Das 8h e as 9h. A festa é às oito horas. O pe-direito é às duas. Comprou "
     "as oito horas. A festa sera às quinze horas. Viu as quinze horas."},
    {"estas after tu, or before an adverb, com or a singular participle, is the verb",
     "Estas bem? tu estas; estas cansada; estas casas; estas sao. Estas cansadissima. Estas a dar, que me estas a "
     "dar; deu estas a dar",
     "Estás bem? tu estás; estás cansada; estas casas; estas sao. Estás cansadissima. Estás a dar, que me estás a "
     "dar; deu estas a dar"},
    {"an hour in words or midnight, with what only a time of day has after it",
     "chega as oito da manha; sai as duas e meia, as dez em ponto; as duas horas de viagem; parte as oito horas da "
     "noite; viu as duas horas e meia de filme; sai a meia-noite, chega a meia noite; abre ate a meia-noite. A "
     "meia-noite chegou; das nove as seis, entre as nove as dez. A meia-noite, dormi",
     "chega às oito da manhã; sai às duas e meia, às dez em ponto; as duas horas de viagem; parte às oito horas da "
     "noite; viu as duas horas e meia de filme; sai à meia-noite, chega à meia noite; abre ate a meia-noite. A "
     "meia-noite chegou; das nove às seis, entre as nove as dez. À meia-noite, dormi"},
    {"a after a verb of taking and its object, before a place one goes to; not the verb's own object, nor after a "
     "preposition or an infinitive",
     "levar meus filhos a escola; nao quis manda-lo a escola; levou a escola ao titulo; leva para a escola; mandou "
     "fechar a escola",
     "levar meus filhos à escola; não quis manda-lo à escola; levou a escola ao titulo; leva para a escola; mandou "
     "fechar a escola"},
    {"a before a feminine possessive and frente is before someone; not a front of something, nor opening a sentence",
     "doze horas a nossa frente. Sentou a minha frente; viu a sua frente de batalha. A nossa frente venceu",
     "doze horas à nossa frente. Sentou à minha frente; viu a sua frente de batalha. A nossa frente venceu"},
    {"an hour in words ending its clause, or with horas, after a verb of a set time, a day or an event, not after a "
     "span or an object",
     "abre as nove e fecha as seis. Sai as dez, volto as onze. Quinta-feira as quatro horas. Temos aula as oito; uma "
     "aula de piano as nove. A viagem durou as quatro horas. Viu as duas. A festa reuniu as duas. Abre as duas portas. "
     "Marcada para as quatro. Fui ao cinema as oito horas. Ontem ele dormiu as oito horas. Aula as oito horas na "
     "sala; abre as duas portas na sala. Podemos sair as oito? Acordava as seis todo dia.",
     "abre às nove e fecha às seis. Sai às dez, volto às onze. Quinta-feira às quatro horas. Temos aula às oito; uma "
     "aula de piano às nove. A viagem durou as quatro horas. Viu as duas. A festa reuniu as duas. Abre as duas portas. "
     "Marcada para as quatro. Fui ao cinema às oito horas. Ontem ele dormiu as oito horas. Aula às oito horas na "
     "sala; abre as duas portas na sala. Podemos sair às oito? Acordava às seis todo dia."},
    {"an hour in words set off by commas, or with horas after a comma or before one",
     "Ao chegar, as seis, dormi. Sera na segunda, as nove horas. Fui ao cinema as oito horas, e dormi. Ontem ele "
     "dormiu as oito horas, e. Viu as duas, as tres e as quatro.",
     "Ao chegar, às seis, dormi. Sera na segunda, às nove horas. Fui ao cinema às oito horas, e dormi. Ontem ele "
     "dormiu as oito horas, e. Viu as duas, as tres e as quatro."},
    {"an hour in words opening a sentence before a comma", "As dez horas, dar. As oito, dar. As duas horas de casa",
     "Às dez horas, dar. Às oito, dar. As duas horas de casa"},
    {"spans of time, and prepositions that take no a", "as 24 horas, entre as 17h e as 20h, apos as 12h",
     "as 24 horas, entre as 17h e as 20h, apos as 12h"},
    {"as before a weekday's plural is on those days, unless it opens the sentence or another noun is meant",
     "As aulas sao as tercas e quintas. Abre as sextas-feiras; vem as tercas de manha, ate maio, as sextas. As tercas "
     "sao; todas as tercas; "
     "chegou as quartas de final, chegou as quartas-de-final; vendeu as quintas do Douro",
     "As aulas sao às tercas e quintas. Abre às sextas-feiras; vem às tercas de manhã, ate maio, às sextas. As tercas "
     "sao; todas as tercas; "
     "chegou as quartas de final, chegou as quartas-de-final; vendeu as quintas do Douro"},
    {"a after aberto takes the crase before a feminine noun, unless a passive's subject follows or in em aberto",
     "aberta a visitacao, aberto a inovacao; foi aberta a exposicao; deixou em aberto a possibilidade",
     "aberta à visitacao, aberto à inovacao; foi aberta a exposicao; deixou em aberto a possibilidade"},
    {"the locution for sometimes", "As vezes vem, e as vezes em casa. Vem as vezes.",
     "Às vezes vem, e às vezes em casa. Vem às vezes."},
    {"the times as a noun phrase",
     "todas as vezes, ambas as vezes, raras as vezes; as vezes que fui, as vezes em que; faz as vezes de",
     "todas as vezes, ambas as vezes, raras as vezes; as vezes que fui, as vezes em que; faz as vezes de"},
    {"la standing alone or before a verb, an article or a time is the adverb",
     "vou la com ele; para la de; jogo la, nao; foram la. La vem; de la sao. La o inverno, mora la a vida toda. La "
     "ha; vou la amanha; fica la mais; estudo la quase todos; ficou la falando",
     "vou lá com ele; para lá de; jogo lá, não; foram lá. Lá vem; de lá sao. Lá o inverno, mora lá a vida toda. Lá "
     "há; vou lá amanha; fica lá mais; estudo lá quase todos; ficou lá falando"},
    {"another language's article, or an item of a list, is left to the counts", "de la Cruz; la vie; couro, la, peles",
     "de la Cruz; la vie; couro, la, peles"},
    {"the verb after a singular subject pronoun, the noun elsewhere",
     "ele pratica; ela nao pratica; a pratica; a gente pratica; todo mundo pratica; ele bebe; o bebe",
     "ele pratica; ela não pratica; a prática; a gente pratica; todo mundo pratica; ele bebe; o bebê"},
    {"de right after an object pronoun standing alone is the verb",
     "Que ele te de saude. Me de um copo. Lembrou-me de ir. "
     "Gosto de me de",
     "Que ele te dê saude. Me dê um copo. Lembrou-me de ir. Gosto de me de"},
    {"continuo before a gerund, com, sem or a and an infinitive is the verb",
     "e continuo indo; mas continuo com tosse; continuo a correr; um fluxo continuo de agua; continuo a partir de",
     "e continuo indo; mas continuo com tosse; continuo a correr; um fluxo contínuo de agua; contínuo a partir de"},
    {"the verb right after nao or se while its sentence goes on; not at its end or after a joined se",
     "a escola nao pratica esportes; que se pratica com calma; a escola nao pratica. Tornou-se pratica de todos",
     "a escola não pratica esportes; que se pratica com calma; a escola não prática. Tornou-se prática de todos"},
    {"the verb after a masculine noun and its determiner, not after a contraction's",
     "o meu cao pratica; um cao pratica; no cao pratica", "o meu cão pratica; um cão pratica; no cão prática"},
    {"the adjective after a word of degree, not after bem",
     "muito especifica; tao especifica; bem especifica; ele especifica muito",
     "muito específica; tao específica; bem especifica; ele especifica muito"},
    {"a between a verb of going and a feminine noun, not before the verb's subject",
     "vou a praia. Vamos a praia; vai a pe; o Indo a praia; chegou a praia, voltaram a praia; chegou a hora; cheguei "
     "a praia, voltamos a praia; bem-vindo a praia, vindo a praia; vai a aula, chegaram a final; ia a praia; irmos a "
     "praia; se vier a praia; veio a praia",
     "vou à praia. Vamos à praia; vai a pe; o Indo a praia; chegou à praia, voltaram à praia; chegou a hora; cheguei "
     "à praia, voltamos à praia; bem-vindo à praia, vindo a praia; vai à aula, chegaram à final; ia à praia; irmos à "
     "praia; se vier à praia; veio a praia"},
    {"a after a verb of going and an adverb, or after vir; vir a and an infinitive stays",
     "vou sempre a praia; podem vir a praia; vai vir a ser; vou logo a praia",
     "vou sempre à praia; podem vir à praia; vai vir a ser; vou logo a praia"},
    {"a between fui or fomos, or foi after a personal pronoun, and a place one goes to, or someone's house",
     "fui a praia, fomos a festa; fui a casa da Ana, fui a casa; fui a primeira, fomos a maioria. Ela nunca foi a "
     "praia; ela foi a primeira; a parte foi a praia",
     "fui à praia, fomos à festa; fui à casa da Ana, fui a casa; fui a primeira, fomos a maioria. Ela nunca foi à "
     "praia; ela foi a primeira; a parte foi a praia"},
    {"a between such a verb and a name the corpus writes after a feminine article often enough",
     "fui a Bahia, ela foi a Bahia; fui a Roma; a parte foi a Bahia",
     "fui à Bahia, ela foi à Bahia; fui a Roma; a parte foi a Bahia"},
    {"after levar, before a noun whose ending makes it feminine, unless it is the object taken to someone",
     "levou a informacao; levaram a informacao ao chefe; levou a casa, levou a mensagem",
     "levou à informação; levaram a informação ao chefe; levou a casa, levou a mensagem"},
    {"before a name, only where the corpus mostly gives it a feminine article",
     "vou a Bahia, voltou a Roma, chegou a BAHIA", "vou à Bahia, voltou a Roma, chegou a BAHIA"},
    {"or before a noun whose ending makes it feminine", "chegou a decisao", "chegou à decisao"},
    {"e after a subject pronoun that opens a clause, before a predicate",
     "Ela e grande e dorme. Disse que ele e muito alto, e ela e de casa. Ele e seus pais; ele e eu; ele e Jose; isso "
     "e sim. Vi a casa, ela e grande. Ela e demais! ele e demais casas",
     "Ela é grande e dorme. Disse que ele é muito alto, e ela é de casa. Ele e seus pais; ele e eu; ele e José; isso "
     "e sim. Vi a casa, ela é grande. Ela é demais! ele e demais casas"},
    {"e as the only verb of a short sentence", "A casa e grande. Ela e minha casa! Meu cao e muito novo?",
     "A casa é grande. Ela é minha casa! Meu cão é muito novo?"},
    {"a predicate of a possessive after its article and a word or two, not of a possessive alone nor after one",
     "O suco e o meu preferido. A primavera e a minha casa preferida. O pai e o meu. O pai e o meu tio Jose. A minha "
     "mae e o meu pai.",
     "O suco é o meu preferido. A primavera é a minha casa preferida. O pai e o meu. O pai e o meu tio José. A minha "
     "mae e o meu pai."},
    {"a predicate, then e and a verb; a subject of an article, a possessive and a noun",
     "O cao e grande e corre muito. O cao e grande e praia muito. A minha casa e grande.",
     "O cão é grande e corre muito. O cão e grande e praia muito. A minha casa é grande."},
    {"a predicate of a noun and its adjective only after a subject of one's own",
     "Meu cao e cao bravo. A minha casa e casa velha. O cao e cao bravo.",
     "Meu cão é cão bravo. A minha casa é casa velha. O cão e cão bravo."},
    {"a predicate of a noun and its complement",
     "A casa e casa de praia. O cao e cao com coleira. A casa e casa ou cao.",
     "A casa é casa de praia. O cão é cão com coleira. A casa e casa ou cão."},
    {"a subject of four words only as a noun and its complement",
     "A casa da praia e grande. Meu cao mais velho e novo. A casa velha grande e nova. a casa da praia e grande.",
     "A casa da praia é grande. Meu cão mais velho é novo. A casa velha grande e nova. a casa da praia e grande."},
    {"a subject of five words only as a possessive after its article, a noun and its complement",
     "A minha casa de praia e grande. A casa velha de praia e grande. A minha casa velha grande e nova.",
     "A minha casa de praia é grande. A casa velha de praia e grande. A minha casa velha grande e nova."},
    {"where one is from: de and a name, not after a subject of that shape",
     "A minha casa e de Lisboa. O cao e do Rio Grande. O cao de Lisboa e de Paris. A casa e de casa nova.",
     "A minha casa é de Lisboa. O cão é do Rio Grande. O cão de Lisboa e de Paris. A casa e de casa nova."},
    {"or its first clause, or one after que, up to a comma and a new clause; not a list",
     "A casa e grande, mas velha. Ela e nova, ele sabe. A casa e grande, nova. A casa velha e grande, mas. Sei que "
     "seu cao e grande, mas",
     "A casa é grande, mas velha. Ela é nova, ele sabe. A casa e grande, nova. A casa velha e grande, mas. Sei que "
     "seu cão é grande, mas"},
    {"after an adverb or a short phrase of place or time with its comma, not after a verb's clause",
     "Aqui a casa e grande. Em Lisboa, a casa e grande. Na praia, meu cao e novo. Vi Lisboa, a casa e grande. Na casa "
     "que vi, o cao e novo. Por outro lado, a casa e grande. A casa e grande ao lado.",
     "Aqui a casa é grande. Em Lisboa, a casa é grande. Na praia, meu cão é novo. Vi Lisboa, a casa e grande. Na casa "
     "que vi, o cão e novo. Por outro lado, a casa é grande. A casa é grande ao lado."},
    {"a subject of cada or nenhum, or after ja", "Cada casa e grande. Sei que nenhum cao e bravo. Ja o cao e bravo.",
     "Cada casa é grande. Sei que nenhum cão é bravo. Ja o cão é bravo."},
    {"a predicate after a degree such as ainda, or closed by a purpose",
     "A casa e ainda pior. O cao e especialmente bravo, mas. A casa e grande para a familia. A casa e ainda o cao.",
     "A casa é ainda pior. O cão é especialmente bravo, mas. A casa é grande para a familia. A casa e ainda o cão."},
    {"a day for the subject, an adverb or a place to close",
     "Hoje e domingo. A casa e grande demais. Hoje e amanha. A casa e grande na casa. A casa e grande em Casa.",
     "Hoje é domingo. A casa é grande demais. Hoje e amanha. A casa é grande na casa. A casa e grande em Casa."},
    {"a compound joined by hyphens is one word of the subject or the predicate",
     "Hoje e sexta-feira. O guarda-chuva e novo. A casa e bem-feita!",
     "Hoje é sexta-feira. O guarda-chuva é novo. A casa é bem-feita!"},
    {"esta right after a sentence's opening noun is the verb", "A casa esta limpa. Ele comprou esta casa",
     "A casa está limpa. Ele comprou esta casa"},
    {"the short last clause of a longer sentence, its subject a noun and its complement too, not after e",
     "Parece que seu cao e grande. Ele sabe e sua casa e nova! Sei que a casa da praia e grande. Ele sabe e a casa "
     "da praia e grande.",
     "Parece que seu cão é grande. Ele sabe e sua casa é nova! Sei que a casa da praia é grande. Ele sabe e a casa "
     "da praia e grande."},
    {"but o and a after que may be a verb's pronoun: only before a word seldom a verb's",
     "Alguem que o ajude e compreenda. Disse que a casa e grande. Mas o cao e novo. O sol e a casa e praia.",
     "Alguem que o ajude e compreenda. Disse que a casa é grande. Mas o cão é novo. O sol e a casa e praia."},
    {"e after a greeting that opens the sentence or follows a comma joins the next",
     "Bom dia e obrigado. Ola, boa noite e obrigado. Bom fim de semana e obrigado. Ele e obrigado a ir. Ate logo, "
     "e obrigado! Tchau e obrigado. Ele chegou logo, e obrigado a sair.",
     "Bom dia e obrigado. Ola, boa noite e obrigado. Bom fim de semana e obrigado. Ele é obrigado a ir. Ate logo, "
     "e obrigado! Tchau e obrigado. Ele chegou logo, é obrigado a sair."},
    {"e before a subject that a plural verb follows joins it",
     "isso e o cao foram; isso e a casa grande nao sao; isso e o cao (L) foram; isso e o cao que foram; isso e o cao, "
     "foram",
     "isso e o cão foram; isso e a casa grande não sao; isso e o cão (L) foram; isso é o cão que foram; isso é o cão, "
     "foram"},
    {"a capital beside of, the or and, or before 's, is English, small letters are the sentence's",
     "a Justica of Jose; The Justica; disse Jose and; a Justica e Jose; the policia; o Jose's Bar; o Jose'sa",
     "a Justica of Jose; The Justica; disse Jose and; a Justiça e José; the polícia; o Jose's Bar; o José'sa"},
    {"e after a question word opening the sentence", "Quando e a festa? Qual e a casa? Como e por que? Quando e onde?",
     "Quando é a festa? Qual é a casa? Como e por que? Quando e onde?"},
    {"esta before a gerund or a masculine participle is the verb",
     "Ele disse que Jose esta sendo; que o museu esta fechado; comprei esta casa",
     "Ele disse que José está sendo; que o museu está fechado; comprei esta casa"},
    {"a pair of nouns, a name, a plural or a heading keeps it",
     "O cao e o gato. O Jose e Maria. A casa e seus donos. A casa e jardim",
     "O cão e o gato. O José e Maria. A casa e seus donos. A casa e jardim"},
    {"the plural after a plural subject",
     "eles tem, elas nao contem, voces ainda tem; os alunos tem; estas casas grandes contem; os que tem um; as casas "
     "que contem o; nas casas que tem um",
     "eles têm, elas não contêm, vocês ainda têm; os alunos têm; estas casas grandes contêm; os que têm um; as casas "
     "que contêm o; nas casas que têm um"},
    {"the plural in a relative clause after a plural with no determiner, after a preposition or another plural; not "
     "after a verb's person or in an impersonal clause",
     "com casas que tem um; casas grandes que tem um; sabemos que tem; tu achas que tem; com casas que se tem",
     "com casas que têm um; casas grandes que têm um; sabemos que tem; tu achas que tem; com casas que se tem"},
    {"the plural after a word of amount standing alone, and vem in a relative clause before its preposition",
     "muitos tem casa; todos tem; de todos tem; os alunos que vem de Lisboa; os alunos que tem de casa",
     "muitos têm casa; todos têm; de todos tem; os alunos que vêm de Lisboa; os alunos que tem de casa"},
    {"the plural after a number or a degree among the plurals, not after a preposition's number",
     "104 casas tem; as casas mais altas tem; para 10 casas tem; em 2010 casas tem",
     "104 casas têm; as casas mais altas têm; para 10 casas tem; em 2010 casas tem"},
    {"the plural after a plural head and its complement, plural too unless it is a name",
     "as folhas da planta tem; os alunos de Lisboa nao contem; muitos tipos de peixes tem, os filhos dos vizinhos "
     "tem; o pai dos meninos tem; os Cozidos de Vegetais tem",
     "as folhas da planta têm; os alunos de Lisboa não contêm; muitos tipos de peixes têm, os filhos dos vizinhos "
     "têm; o pai dos meninos tem; os Cozidos de Vegetais tem"},
    {"the plural after two names joined by e, not after a preposition nor inside a longer name",
     "O Jose e a Maria tem; Maria e Pedro ainda tem; com o Jose e a Maria tem; a Arte Turca e Islamica tem",
     "O José e a Maria têm; Maria e Pedro ainda têm; com o José e a Maria tem; a Arte Turca e Islamica tem"},
    {"a feminine item after an item of ao in a list that ends there is à; not a subject after it, nor after a "
     "phrase of ao that a comma sets off",
     "chegar ao trabalho, a cidade ou ao hospital. ao deserto e a cidade. Foi ao mercado e a cidade cresceu. devido "
     "ao tamanho, a cidade e a vila crescem. ao vivo, a cidade nova.",
     "chegar ao trabalho, à cidade ou ao hospital. ao deserto e à cidade. Foi ao mercado e a cidade cresceu. devido "
     "ao tamanho, a cidade e a vila crescem. ao vivo, a cidade nova."},
    {"a moda, a parte and a people's manner after a noun and a mao after a way of making are the locutions; not after "
     "a verb, a "
     "preposition or another participle, nor before what makes the hand someone's",
     "tripas a moda do Porto. tudo a moda antiga. um capitulo a parte: dar. notas escritas a mao. feita a mao e "
     "dar. corre a moda antiga. sobre a moda antiga. por toda a parte. tinha levantado a mao. feito a mao direita. "
     "casa a francesa. corre a francesa.",
     "tripas à moda do Porto. tudo à moda antiga. um capitulo à parte: dar. notas escritas à mao. feita à mao e "
     "dar. corre a moda antiga. sobre a moda antiga. por toda a parte. tinha levantado a mao. feito a mao direita. "
     "casa à francesa. corre a francesa."},
    {"e after a subject naming what is best or needed, opened by its determiner, before an infinitive",
     "Se dar, o ideal e procurar. minha sugestao e ter a casa. o ideal e ter a casa. entao o melhor e irmos. Um dos "
     "erros mais comuns e procurar. "
     "Preciso "
     "de um plano e "
     "procurar.",
     "Se dar, o ideal é procurar. minha sugestao é ter a casa. o ideal é ter a casa. entao o melhor é irmos. Um dos "
     "erros mais comuns é procurar. "
     "Preciso "
     "de um plano e "
     "procurar."},
    {"e right after nao is the verb where the words after it doubt", "Ele nao e quem vai.", "Ele não é quem vai."},
    {"e before hora de and an infinitive, or hora do, where it opens its clause or follows agora",
     "Ficou azedo, e hora de comer. Agora e hora do jantar. E hora de ir. A data e hora de chegada; o dia, e hora de "
     "chegada",
     "Ficou azedo, é hora de comer. Agora é hora do jantar. É hora de ir. A data e hora de chegada; o dia, e hora de "
     "chegada"},
    {"e after a clause of o que with no noun of its own, before what it is",
     "O que mais pesa para mim e a casa. Voltou, o que para mim e sempre bom. Tudo o que houve e muito triste. O que "
     "comi e bebi. O que disse e o que fez. O que provocou a guerra e a fome. De que e feito e o que pesa",
     "O que mais pesa para mim é a casa. Voltou, o que para mim é sempre bom. Tudo o que houve é muito triste. O que "
     "comi e bebi. O que disse e o que fez. O que provocou a guerra e a fome. De que e feito e o que pesa"},
    {"or of do que before what one likes or misses, of", "Do que mais gosto e da casa. Do que disse e do que fez.",
     "Do que mais gosto é da casa. Do que disse e do que fez."},
    {"pode with a past time in its clause, joined by e nao to a past, before a reason in the past or a past after "
     "mas, is the past; not before ser or ter, nor since that time",
     "nao pode vir ontem. Ontem ele nao pode dar. Ele estava em casa e nao pode dar. pode dar o que fez ontem? Desde "
     "ontem nao pode dar. Ele pode ter ido ontem. Ele trabalha e nao pode dar. Ele nao pode ir, porque estava em "
     "casa. Ele nao pode ir porque tem aula. No ano passado nao pode dar. O passado nao pode dar. Ele nao pode "
     "dar, mas mandou um abraco. Ele nao pode dar, mas manda um abraco. Ele nao pode dar porque o cao chorou.",
     "não pôde vir ontem. Ontem ele não pôde dar. Ele estava em casa e não pôde dar. pode dar o que fez ontem? Desde "
     "ontem não pode dar. Ele pode ter ido ontem. Ele trabalha e não pode dar. Ele não pôde ir, porque estava em "
     "casa. Ele não pode ir porque tem aula. No ano passado não pôde dar. O passado não pode dar. Ele não pôde "
     "dar, mas mandou um abraco. Ele não pode dar, mas manda um abraco. Ele não pôde dar porque o cão chorou."},
    {"after a possessive that opens its phrase the noun, not the verb nor a rare slip",
     "a minha pronuncia. da sua pronuncia. Minha pronuncia. um amigo meu pronuncia. Nossa pronuncia. ele pronuncia. "
     "a sua espera.",
     "a minha pronúncia. da sua pronúncia. Minha pronúncia. um amigo meu pronuncia. Nossa pronuncia. ele pronuncia. "
     "a sua espera."},
    {"e before an impersonal adjective, maybe after a degree, and what it says of, opening a sentence or after a "
     "comma, ou or a clause's opener",
     "E importante tambem que. Devo, ou e melhor eu ir? Vou, e melhor ir. Sei, e claro. um bonito e importante "
     "que. Ele e bom, e melhor que. Vou, e claro, e. Sei, e bom. Vou entao e melhor ir. Sei que e melhor ir. E "
     "quase impossivel ir. um bonito e muito importante que.",
     "É importante tambem que. Devo, ou é melhor eu ir? Vou, é melhor ir. Sei, é claro. um bonito e importante "
     "que. Ele é bom, e melhor que. Vou, e claro, e. Sei, é bom. Vou entao é melhor ir. Sei que é melhor ir. É "
     "quase impossivel ir. um bonito e muito importante que."},
    {"one o'clock after a, also where e and a comma open its clause; an hour after a set time's verb, or the "
     "place it leaves or reaches, before the next clause, or after its imperfect",
     "saiu a uma da tarde. chegou a uma e meia. deu a uma e outra. ate a uma da tarde. acordei as sete porque. "
     "abria as quatro. fecha as duas portas. das oito as vinte e duas horas. As oito? vou dormir as onze horas, dar. "
     "nos encontramos as sete na casa. encontramos as duas na casa. vem as oito? pronto e, a uma da tarde, dar. E a "
     "uma da tarde dar. acordamos as sete e dar. saiu da casa as sete, dar. chegou ao cinema as duas casas.",
     "saiu à uma da tarde. chegou à uma e meia. deu a uma e outra. ate a uma da tarde. acordei às sete porque. "
     "abria às quatro. fecha as duas portas. das oito às vinte e duas horas. Às oito? vou dormir às onze horas, dar. "
     "nos encontramos às sete na casa. encontramos as duas na casa. vem às oito? pronto e, à uma da tarde, dar. E à "
     "uma da tarde dar. acordamos às sete e dar. saiu da casa às sete, dar. chegou ao cinema as duas casas."},
    {"the stressed prefix before its hyphen, the past of por after a person, the tag question, and the see's name",
     "Pos-Graduacao; pos-guerra; pos-se a ler; alguem pos a casa; Quem pos a casa? ficou, ta? Ta? Ta, vou. Perto da Se "
     "Velha. Se ele; a Santa Se. Alias, "
     "ele; ele, alias, foi; um alias.",
     "Pós-Graduacao; pós-guerra; pos-se a ler; alguem pôs a casa; Quem pôs a casa? ficou, tá? Tá? Tá, vou. Perto da Sé "
     "Velha. Se ele; a Santa Sé. Aliás, "
     "ele; ele, aliás, foi; um alias."},
    {"e after a ranked or superlative subject opening the sentence or following its comma, before a determiner, que "
     "or a day",
     "A primeira casa da praia e a casa. O unico cao e que dar. Outro cao grande e o cao. O melhor cao e o melhor "
     "gato. O cao e a casa. disse que a primeira casa e a casa. Para ele, o melhor dia e sabado. O cao mais grande e "
     "o gato. cao mais grande e o gato.",
     "A primeira casa da praia é a casa. O unico cão é que dar. Outro cão grande é o cão. O melhor cão e o melhor "
     "gato. O cão e a casa. disse que a primeira casa e a casa. Para ele, o melhor dia é sabado. O cão mais grande é "
     "o gato. cão mais grande e o gato."},
    {"e after a noun that names what the predicate is, its article opening a sentence or a clause",
     "O problema e o cao. Disse que o tema da casa e a praia. Ele viu o tema e a casa.",
     "O problema é o cão. Disse que o tema da casa é a praia. Ele viu o tema e a casa."},
    {"e before a comparison after a subject with no verb, not after a predicate nor a second comparison",
     "Disse que a casa na praia e mais grande do que dar. A casa e ainda mais cara. Ela é grande e mais cara que "
     "dar. Comprou casas e mais cara. Mais grande que a casa e mais cara que dar.",
     "Disse que a casa na praia é mais grande do que dar. A casa é ainda mais cara. Ela é grande e mais cara que "
     "dar. Comprou casas e mais cara. Mais grande que a casa e mais cara que dar."},
    {"e after Aqui opening the sentence before an article and a name introduces one",
     "Aqui e a Ana, do 52. Aqui e ali. Aqui e a casa.", "Aqui é a Ana, do 52. Aqui e ali. Aqui e a casa."},
    {"a tarde or a noite opening a clause before a comma, a person or a first person's verb, or after another time "
     "of the day, is the time",
     "cedo, e a noite, dar. mas a tarde devo dar. porque a noite eu durmo. que a noite vamos. mas a noite cai. o "
     "dia e a noite, dar. de manha e a noite. passamos a tarde e a noite juntos. de manha, a tarde e a noite.",
     "cedo, e à noite, dar. mas à tarde devo dar. porque à noite eu durmo. que à noite vamos. mas a noite cai. o "
     "dia e a noite, dar. de manhã e à noite. passamos a tarde e a noite juntos. de manhã, à tarde e à noite."},
    {"a tarde or a noite opening a sentence before another subject, or joined by ou to another time of the day",
     "A noite a casa dorme. A tarde vamos. A noite cai. de manha ou a tarde.",
     "À noite a casa dorme. À tarde vamos. A noite cai. de manhã ou à tarde."},
    {"e after a name's noun made one's own before a capital, or a number's noun before a number",
     "Meu nome e Jose. O nome dele e Jose. O nome da casa e Jose. cujo nome e Jose; do mesmo nome e Jose; o nome e "
     "Jose. Meu telefone e (11) 9876. O numero da casa e 42. o numero e 42. meu nome e casa",
     "Meu nome é José. O nome dele é José. O nome da casa é José. cujo nome é José; do mesmo nome e José; o nome e "
     "José. Meu telefone é (11) 9876. O número da casa é 42. o número e 42. meu nome e casa"},
    {"e after an interjection and its comma joins what one adds, not what one agrees to",
     "Ah, e o cao. Oh, e mais. Ah, e verdade. Ah, e?", "Ah, e o cão. Oh, e mais. Ah, é verdade. Ah, é?"},
    {"a short sentence may close with ainda", "A casa e melhor ainda.", "A casa é melhor ainda."},
    {"a after a verb of going before a verb and its joined pronoun", "vai voltar a liga-lo. Vamos a liga.",
     "vai voltar a liga-lo. Vamos à liga."},
    {"esta asking back is the verb", "Esta casa, nao esta? Que casa e esta?", "Esta casa, não está? Que casa e esta?"},
    {"the singular elsewhere",
     "ele tem; ela contem; a casa contem; o valor das casas tem; alunos tem; a folha da planta tem; alunos da casa tem",
     "ele tem; ela contém; a casa contém; o valor das casas tem; alunos tem; a folha da planta tem; alunos da casa "
     "tem"},
    {"the singular after a singular subject where the counts doubt it",
     "a casa ainda mantem; ele mantem; mantem; casas mantem; a Casa mantem",
     "a casa ainda mantém; ele mantém; mantem; casas mantem; a Casa mantem"},
    {"no plural subject after a preposition, across a comma, after a span of time, or before the object's verb",
     "para eles tem sido; deu a elas, contem; ha dois anos tem; as casas que ainda contem na; os casos que tem "
     "publicados",
     "para eles tem sido; deu a elas, contém; há dois anos tem; as casas que ainda contém na; os casos que tem "
     "publicados"},
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

class RestoreCases : public Restoring, public ::testing::WithParamInterface<Case> {};

TEST_P(RestoreCases, GivesAccentsBackOnlyWhenSure)
{
    EXPECT_EQ(Restored(GetParam().typed), codec::DecodeUtf8Lenient(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Table, RestoreCases, ::testing::ValuesIn(kCases), CaseName);

const Case kTypingCases[] = {
    {"sure word as it ends", "voce sabe", "você sabe"},
    {"the word before decides at once", "ele esta em casa", "ele está em casa"},
    {"the word after decides when it ends", "a casa esta em ordem", "a casa está em ordem"},
    {"the word after can keep it plain", "a casa esta semana", "a casa esta semana"},
    {"a full stop between ends the wait", "a casa esta. Em", "a casa está. Em"},
    {"ca. ending a sentence is cá at once", "vem ca.", "vem cá."},
    {"a word waits for the words after it", "fica a frente de todos; saiu as pressas; e a medida que",
     "fica à frente de todos; saiu às pressas; e à medida que"},
    {"as far as the third word after it", "fecha as nove da noite", "fecha às nove da noite"},
    {"as far as the fourth word after it", "dia doze, as dez horas da manha", "dia doze, às dez horas da manhã"},
    {"a mail address as its @ is typed", "voce@informacao.pt", "voce@informacao.pt"},
    {"a short word waits for the word after", "o objetivo e dar", "o objetivo é dar"},
    {"a verb waits for its joined pronoun", "vou representa-la", "vou representá-la"},
    {"a word before a hyphen waits for what it joins", "pratica-se; Jose-voce-Paulo; disse-voce",
     "pratica-se; José-voce-Paulo; disse-você"},
    {"a word hyphened after a capital waits for what follows", "Jose - voce - Paulo; Jose-voce. Jose - voce e",
     "José - voce - Paulo; José-você. José - você e"},
    {"a time of day once its hour is typed", "chega as 10h e", "chega às 10h e"},
    {"e after an answer waits for the pronoun's verb", "Acho que nao, e ele sabe. Nao, e voce?",
     "Acho que não, e ele sabe. Não, e você?"},
    {"e after an interjection waits for the word after", "Ah, e o cao. Ah, e verdade", "Ah, e o cão. Ah, é verdade"},
    {"a before a hyphen waits for the pronoun", "vai voltar a liga-lo. Vamos a praia-mar",
     "vai voltar a liga-lo. Vamos à praia-mar"},
    {"the locution once its noun is typed", "vem as vezes e", "vem às vezes e"},
    {"the plural at once after its subject", "os alunos nao tem", "os alunos não têm"},
    {"a relative's verb waits for the word after", "os que tem um", "os que têm um"},
    {"la waits for the word after", "vou la com", "vou lá com"},
    {"a word after nao waits for the word after", "a escola nao pratica esportes", "a escola não pratica esportes"},
    {"continuo waits for a gerund", "e continuo indo; um fluxo continuo de", "e continuo indo; um fluxo contínuo de"},
    {"e after its pronoun once the predicate is typed", "Ela e grande", "Ela é grande"},
    {"a after a form of ir once its noun is typed", "vamos a praia", "vamos à praia"},
    {"a short sentence's verb once its full stop is typed", "A casa e grande.", "A casa é grande."},
    {"and stays before another language's noun", "de la Cruz", "de la Cruz"},
    {"the counts' short word waits too", "isso e sim", "isso e sim"},
    {"a short word's change waits for the second word after it", "nada e quem vai; nada e quem manda",
     "nada e quem vai; nada é quem manda"},
    {"and Enter after a mark or a space ends the wait", "nada e quem :", "nada é quem :"},
    {"and looks again past a word restored after it", "as vesperas de", "às vésperas de"},
    {"nos waits for what follows its verb", "nos vemos as oito; nos vemos o filme",
     "nos vemos às oito; nós vemos o filme"},
};

class TypingCases : public Restoring, public ::testing::WithParamInterface<Case> {};

TEST_P(TypingCases, RestoreAsTheWholeTextWould)
{
    EXPECT_EQ(Typed(GetParam().typed), codec::DecodeUtf8Lenient(GetParam().expected));
    EXPECT_EQ(Typed(GetParam().typed), Restored(GetParam().typed));
}

INSTANTIATE_TEST_SUITE_P(Table, TypingCases, ::testing::ValuesIn(kTypingCases), CaseName);

// Whatever the counts say, "a" before a masculine noun takes no crase.
TEST(CraseBeforeMasculine, OnlyBeforeAMasculineNounInO)
{
    const struct {
        std::u16string_view text;
        bool masculine;
    } cases[] = {
        {u"feitas a prazo, em", true}, {u"a cavalo", true}, {u"a praia", false},
        {u"a televisao", false},       {u"a foto", false},  {u"a subtribo", false},
        {u"a agro-pecuaria", false},   {u"a Porto", false}, {u"a", false},
    };
    for (const auto& c : cases) {
        const std::size_t at = c.text.starts_with(u"a ") || c.text == u"a" ? 0 : c.text.find(u" a") + 1;
        EXPECT_EQ(dictionary::CraseBeforeMasculine(c.text, WordSpan{at, at + 1}), c.masculine)
            << codec::EncodeUtf8(c.text);
    }
}

TEST_F(Restoring, TypingLooksAgainOnlyAtTheUnchangedWordJustBefore)
{
    const AccentRestorer restorer(model, nullptr);
    const auto ended = [&](TypingRestorer& typing, std::u16string_view line, std::size_t lineStart, WordSpan word) {
        return typing.WordEnded(restorer, line, lineStart, word);
    };
    {
        TypingRestorer typing;
        ASSERT_TRUE(ended(typing, u"a casa esta ", 0, {7, 11}).empty());
        const auto changes = ended(typing, u"a casa esta em ", 0, {12, 14});
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].word.begin, 7u);
        EXPECT_EQ(changes[0].text, u"está");
        // That change undone and the key typed again: the word stays as it is.
        EXPECT_TRUE(ended(typing, u"a casa esta em ", 0, {12, 14}).empty());
    }
    {
        TypingRestorer typing;
        ended(typing, u"a casa esta ", 0, {7, 11});
        EXPECT_TRUE(ended(typing, u"a casa este em ", 0, {12, 14}).empty()) << "changed since";
    }
    {
        TypingRestorer typing;
        ended(typing, u"a casa esta ", 0, {7, 11});
        EXPECT_TRUE(ended(typing, u"em ", 12, {0, 2}).empty()) << "the next word begins a line";
    }
    {
        TypingRestorer typing;
        ended(typing, u"a casa esta ", 0, {7, 11});
        EXPECT_TRUE(ended(typing, u"a casa esta o em ", 0, {14, 16}).empty()) << "a word lies between";
    }
}

TEST_F(Restoring, TypingLooksAgainAtAWordLeftAsTyped)
{
    const AccentRestorer restorer(model, nullptr);
    TypingRestorer typing;
    EXPECT_TRUE(typing.WordEnded(restorer, u"fica a ", 0, {5, 6}).empty());
    EXPECT_TRUE(typing.WordEnded(restorer, u"fica a frente ", 0, {7, 13}).empty());
    const auto changes = typing.WordEnded(restorer, u"fica a frente de ", 0, {14, 16});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].word.begin, 5u);
    EXPECT_EQ(changes[0].text, u"à");
    // The same word reported again as it now stands, as the editor does
    // after its change, costs the word before it nothing.
    TypingRestorer repeated;
    repeated.WordEnded(restorer, u"fica a ", 0, {5, 6});
    repeated.WordEnded(restorer, u"fica a frente ", 0, {7, 13});
    repeated.WordEnded(restorer, u"fica a frente ", 0, {7, 13});
    const auto afterRepeat = repeated.WordEnded(restorer, u"fica a frente de ", 0, {14, 16});
    ASSERT_EQ(afterRepeat.size(), 1u);
    EXPECT_EQ(afterRepeat[0].text, u"à");
    // Not past a word changed since.
    TypingRestorer edited;
    edited.WordEnded(restorer, u"fica a ", 0, {5, 6});
    edited.WordEnded(restorer, u"fica a frente ", 0, {7, 13});
    EXPECT_TRUE(edited.WordEnded(restorer, u"fica a frentes de ", 0, {15, 17}).empty());
}

TEST_F(Restoring, MetroIsTheTrainWhereTheDictionaryKnowsMetro)
{
    const std::string typed =
        "pego o metro, vou de metro, veio de metro, se vier de metro; o metro quadrado, um metro, de metro em metro";
    WordListSpeller brazilian({u"metrô", u"metro"});
    EXPECT_EQ(Restored(typed, &brazilian),
              u"pego o metrô, vou de metrô, veio de metrô, se vier de metrô; o metro quadrado, um metro, de metro em "
              u"metro");
    // While typing it waits for the word after.
    const AccentRestorer restorer(model, &brazilian);
    EXPECT_FALSE(restorer.RestoredWord(u"o metro ", {2, 7}));
    EXPECT_EQ(restorer.RestoredWord(u"o metro e ", {2, 7}), u"metrô");
    EXPECT_FALSE(restorer.RestoredWord(u"o metro quadrado ", {2, 7}));
    // Portugal's train is "metro".
    WordListSpeller european({u"metro"});
    EXPECT_EQ(Restored(typed, &european), codec::DecodeUtf8Lenient(typed));
}

TEST_F(Restoring, OlderSpellingKeepsItsSilentConsonant)
{
    WordListSpeller speller({u"ações", u"direção", u"espetáculo", u"ótimo", u"eletrônico", u"ator", u"facão"});
    // The reformed word gives the accents, the typed consonant stays.
    EXPECT_EQ(Restored("Accoes, accoes, direccao, espectaculo, optimo; acoes", &speller),
              u"Acções, acções, direcção, espectáculo, óptimo; ações");
    // Not with Brazil's circumflex where Portugal writes an acute, nor for a
    // word without accents.
    EXPECT_EQ(Restored("electronico, actor", &speller), u"electronico, actor");
    // The counts decide as for the plain letters: "acoes" is mostly "ações"
    // typed so.
    EXPECT_EQ(Restored("accoes"), u"acções");
    // A "c" is silent before "ç" alone: "faccao" is no "facão".
    EXPECT_EQ(Restored("faccao", &speller), u"faccao");
    WordListSpeller european({u"eletrónico"});
    EXPECT_EQ(Restored("electronico", &european), u"electrónico");
}

TEST_F(Restoring, PortugalsFirstPluralPastFollowsTheNarrativesTense)
{
    WordListSpeller european({u"ficamos", u"ficámos", u"chegamos", u"chegámos", u"paramos", u"parámos", u"tentamos",
                              u"tentámos", u"demoramos", u"demorámos", u"tomamos", u"tomámos"});
    const struct {
        const char* typed;
        const char16_t* restored;
    } cases[] = {
        // The past in the sentence or the one before, the narrator's or its setting's.
        {"Ontem ficamos em casa.", u"Ontem ficámos em casa."},
        {"A viagem demorou, porque havia transito. Ficamos num hotel.",
         u"A viagem demorou, porque havia transito. Ficámos num hotel."},
        {"Tinhamos mesa para as oito e, quando chegamos, a sala estava cheia.",
         u"Tinhamos mesa para as oito e, quando chegámos, a sala estava cheia."},
        {"Eles foram embora e ficamos sozinhos.", u"Eles foram embora e ficámos sozinhos."},
        // Each restored past tells the next sentence's.
        {"Ontem fomos a Sagres. Na volta paramos num cafe. Chegamos tarde.",
         u"Ontem fomos a Sagres. Na volta parámos num cafe. Chegámos tarde."},
        // Not after a present, a conditional, or another's past in the
        // sentence before, as news quotes; nor in a clause of "que".
        {"Agora ficamos em casa.", u"Agora ficamos em casa."},
        {"Ontem reservei o hotel. Se ficar perto, demoramos pouco.",
         u"Ontem reservei o hotel. Se ficar perto, demoramos pouco."},
        {"Foi uma crianca privilegiada. Tentamos manter a dignidade.",
         u"Foi uma crianca privilegiada. Tentamos manter a dignidade."},
        {"Ontem estive doente. A sopa que tomamos cura tudo.", u"Ontem estive doente. A sopa que tomamos cura tudo."},
        // Nor with no tense before it.
        {"Ficamos aqui.", u"Ficamos aqui."},
    };
    for (const auto& c : cases) EXPECT_EQ(Restored(c.typed, &european), c.restored) << c.typed;
    // Brazil writes both tenses "-amos".
    WordListSpeller brazilian({u"ficamos"});
    EXPECT_EQ(Restored("Ontem ficamos em casa.", &brazilian), u"Ontem ficamos em casa.");
}

TEST_F(Restoring, PortugalJoinsAteToTheArticle)
{
    WordListSpeller european({u"ficámos"});
    EXPECT_EQ(Restored("ate a casa, ate as 18h, ate as tres. Ate a Lisboa, ate a mim, ate ao fim", &european),
              u"ate à casa, ate às 18h, ate às tres. Ate a Lisboa, ate a mim, ate ao fim");
    // Brazil writes "até a" as often.
    WordListSpeller brazilian({u"ficamos"});
    EXPECT_EQ(Restored("ate a casa", &brazilian), u"ate a casa");
}

TEST_F(Restoring, DictionaryRestoresWordsTheCountsLack)
{
    WordListSpeller speller({u"atenção", u"ótimo", u"Brasília", u"Cláudia"});
    EXPECT_EQ(Restored("Atencao, otimo", &speller), u"Atenção, ótimo");
    // Names are spelt both ways: a capital word the speller knows only as a
    // name is left as typed.
    EXPECT_EQ(Restored("Brasilia, Claudia", &speller), u"Brasilia, Claudia");
    // Unless the name's mark is a tilde or a cedilla, which no name drops.
    WordListSpeller names({u"Sebastião", u"Mendonça", u"Cláudia", u"Hanã", u"Teerã"});
    EXPECT_EQ(Restored("com Sebastiao, Mendonca e Claudia", &names), u"com Sebastião, Mendonça e Claudia");
    // But not a short one whose tilde ends it: "Hana" is mostly another
    // language's name.
    EXPECT_EQ(Restored("com Hana em Teera", &names), u"com Hana em Teerã");
    // A short word the counts never saw is mostly foreign: "go-go", not
    // "gó-gó".
    WordListSpeller shortWords({u"gó", u"bás", u"ótimo"});
    EXPECT_EQ(Restored("go-go, bas, otimo", &shortWords), u"go-go, bas, ótimo");
}

TEST_F(Restoring, ANameTheDictionaryKnowsAsWrittenStays)
{
    // Written plain, "Jose" is a name of its own ("Roma", "Paes" in the real
    // dictionary), though "José" is far more common.
    WordListSpeller named({u"Jose"});
    EXPECT_EQ(Restored("disse Jose", &named), u"disse Jose");
    // Known in small letters too, it is a word, not only a name.
    WordListSpeller word({u"Jose", u"jose"});
    EXPECT_EQ(Restored("disse Jose", &word), u"disse José");
}

TEST_F(Restoring, DictionaryWithTwoAccentedCandidatesLeavesTheWord)
{
    WordListSpeller speller({u"pôde", u"póde"});
    EXPECT_EQ(Restored("pode", &speller), u"pode");
}

TEST_F(Restoring, AVerbsFormKnownOnlyBeforeItsPronounIsNoWordAlone)
{
    // "ideá-lo": the dictionary holds "ideá" for it. Alone, "idea" is no
    // Portuguese; "sofá" is a word, and "pá", short and in the counts, is one
    // too.
    WordListSpeller speller({u"ideá", u"idear", u"sofá", u"pá", u"par", u"gálea", u"galeá", u"galear"});
    EXPECT_EQ(Restored("a idea, o sofa, a pa, IDEA", &speller), u"a idea, o sofá, a pá, IDEA");
    // It still counts against the other form its letters may be.
    EXPECT_EQ(Restored("a galea", &speller), u"a galea");
}

TEST_F(Restoring, WordTheDictionaryKnowsPlainIsLeft)
{
    WordListSpeller speller({u"sabia", u"sábia"});
    EXPECT_EQ(Restored("sabia", &speller), u"sabia");
}

TEST_F(Restoring, RarePlainWordTheCountsLackYieldsToACommonForm)
{
    // "informacao" as a plain word the speller knows but nobody writes.
    AccentModel withSpeller;
    std::string error;
    ASSERT_TRUE(withSpeller.Parse(kWords, kContext, error));
    withSpeller.Groups().at(u"informacao").plainKnown = true;
    withSpeller.Groups().at(u"voce").plainKnown = true;
    std::u16string text = u"informacao";
    AccentRestorer(withSpeller, nullptr).Restore(text);
    EXPECT_EQ(text, u"informação");
}

TEST_F(Restoring, OnlyWordsWithinTheRangeChange)
{
    std::u16string text = u"voce voce voce";
    AccentRestorer(model, nullptr).Restore(text, 5, 9);
    EXPECT_EQ(text, u"voce você voce");
}

TEST(AccentModelParsing, NamesTheLineAtFault)
{
    struct BadInput {
        const char* words;
        const char* context;
        const char* where;
    };
    const BadInput inputs[] = {
        {"você\tmany\n", "", "word counts, line 1"},
        {"você 12\n", "", "word counts, line 1"},
        {"você\t1\nnão\t2\tx\n", "", "word counts, line 2"},
        {"você\t1\n", "L\tde\n", "neighbour counts, line 1"},
        {"você\t1\n", "N\t3\nX\ta\tb\t1\n", "neighbour counts, line 2"},
        {"você\t1\n", "W\te|b\tmuch\n", "neighbour counts, line 1"},
        {"você\t1\n", "W\te|b\t1\nW\te|L1=a\tnan\n", "neighbour counts, line 2"},
        {"você\t1\n", "M\te\té\nK\tde\t1\tu\tu\tu\tu\tu\tu\tu\n", "neighbour counts, line 2"},
        {"você\t1\n", "K\tde\tu\tu\n", "neighbour counts, line 1"},
        {"\xff\t1\n", "", "word counts, line 1"},
    };
    for (const BadInput& input : inputs) {
        AccentModel model;
        std::string error;
        EXPECT_FALSE(model.Parse(input.words, input.context, error)) << input.words;
        EXPECT_NE(error.find(input.where), std::string::npos) << error;
    }
}

TEST(AccentLetters, CaseAndFolding)
{
    EXPECT_EQ(dictionary::Folded(u"InformAÇÃO"), u"informacao");
    EXPECT_EQ(dictionary::InCase(u"ção", dictionary::LetterCase::Upper), u"ÇÃO");
    EXPECT_EQ(dictionary::CaseOf(u"E"), dictionary::LetterCase::Capital);
    EXPECT_EQ(dictionary::CaseOf(u"ÉS"), dictionary::LetterCase::Upper);
    EXPECT_EQ(dictionary::CaseOf(u"McDonald"), dictionary::LetterCase::Mixed);
    EXPECT_EQ(dictionary::UpperLetter(u'ÿ'), u'ÿ');
}

TEST_F(Restoring, CommandKeepsEveryLine)
{
    const AccentRestorer restorer(model, nullptr);
    std::u16string out;
    EXPECT_EQ(dictionary::RunRestoreWith(restorer, u"voce\n\nnao sei\n", out), 0);
    EXPECT_EQ(out, u"você\n\nnão sei\n");
}

}  // namespace
