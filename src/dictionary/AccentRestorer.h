#pragma once

// Gives accents back to words typed without them: "informacao" -> "informação",
// "Voce" -> "Você". A word is changed only when the dictionary is sure of it,
// or when how common each form is and the words beside it put one form well
// ahead of the others; otherwise it is left as typed. A restored word has as
// many characters as the typed one, so positions in the text hold.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/AccentLetters.h"
#include "dictionary/AccentModel.h"

namespace dictionary {

class SpellingDictionary;

struct RestoreTuning {
    // How far, in natural log, the best form must lead the next one.
    double margin = 1.5;
    // Weight of the form's own commonness against one neighbour seen with it.
    double priorWeight = 2.0;
    // Likewise for the neighbours ending in the same three letters.
    double endingWeight = 4.0;
    // How many corpus words the general word counts weigh as, in a form's
    // commonness.
    double countsWeight = 20.0;
    // How much further a form must lead the plain letters when those are a
    // word themselves, unless the general counts alone put the form ahead of
    // them by the margin.
    double keepPlain = 1.0;
    // How far, in natural log, the general counts alone must put an accented
    // form ahead of the plain letters for the corpus's plain letters to be
    // taken for slips of that form.
    double slipsLead = 4.0;
    // How many times a group's forms must have been written as names inside
    // a sentence before those times, not the general counts, decide a
    // capitalised word there.
    std::uint64_t enoughNames = 5;
    // The short words' model's log-odds from which it gives the accented
    // form ("é", "à"), and below which it keeps the plain one where the
    // counts would accent it.
    double shortWordSure = 2.0;
    double shortWordDoubt = 0.0;
    // Below this general count, the only accented form of a word of three
    // letters or fewer is not given for plain letters that are no word.
    std::uint64_t rareShortForm = 400;
};

struct WordSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The words of `text`: runs of letters. Hyphens and apostrophes split words.
std::vector<WordSpan> FindWords(std::u16string_view text);

// Whether the word lies in a web or mail address or a handle
// ("http://…/financas", "www.gestao.pt", "joao@…", "@joao"): its letters are
// the address's, kept as written.
bool InAddress(std::u16string_view text, WordSpan word);
// The words of `text` outside such addresses, each stretch between spaces
// read once.
std::vector<WordSpan> FindWordsOutsideAddresses(std::u16string_view text);

class AccentRestorer {
public:
    // `speller` may be null: then only words the counts know are restored.
    AccentRestorer(const AccentModel& model, SpellingDictionary* speller, RestoreTuning tuning = {});

    // The word at `word` in `text`, restored in its own case, or nullopt to
    // leave it, as one types: the words before and after it in `text` are
    // its context, and `text` may end where typing has got to. A word that
    // mostly the next one decides ("e", "a") waits for it.
    std::optional<std::u16string> RestoredWord(std::u16string_view text, WordSpan word) const;

    // Every word of `text` restored in place; the number of words changed.
    std::size_t Restore(std::u16string& text) const;
    // Only the words lying wholly within [from, to).
    std::size_t Restore(std::u16string& text, std::size_t from, std::size_t to) const;

private:
    // A word known to lie outside any address; `typing`: the text may go on
    // after its end.
    std::optional<std::u16string> Restored(std::u16string_view text, WordSpan word, bool typing) const;
    // What the word's letters, the counts and the sentence's rules give,
    // before the checks for another language's names.
    std::optional<std::u16string> Proposed(std::u16string_view text, WordSpan word, bool typing) const;
    std::optional<std::u16string> FromGroup(const FormGroup& group, std::u16string_view key,
                                            std::u16string_view previousKey, std::u16string_view nextKey) const;
    // A noun whose ending makes it feminine, or that the corpus writes after a
    // feminine article at least one time in 2 to the power of `-share`.
    bool FeminineNoun(std::u16string_view key, bool plural, int share) const;
    // The adjective of a verb's letters after a feminine noun ("especifica").
    const Form* AdjectiveAfterFeminineNoun(std::u16string_view text, WordSpan word, const FormGroup& group,
                                           std::u16string_view key) const;
    std::optional<std::u16string> FromShortWord(std::u16string_view text, WordSpan word, const FormGroup& group,
                                                std::u16string_view key, std::u16string_view accented,
                                                LetterCase letterCase, bool typing) const;
    std::optional<std::u16string> FutureTense(const FormGroup& group, std::u16string_view key) const;
    std::optional<std::u16string> BeforePronoun(std::u16string_view word, LetterCase letterCase) const;
    std::optional<std::u16string> AsName(std::u16string_view word) const;
    // Whether the corpus writes `key`'s plain letters as a name far more
    // often than any of its accented forms.
    bool PlainMostlyAName(std::u16string_view key) const;
    std::optional<std::u16string> FromSpeller(std::u16string_view word) const;
    // "accoes", "direccao": the spelling before the 1990 reform, whose silent
    // "c" or "p" before "c", "ç" or "t" the dictionaries no longer hold. The
    // word without it takes its accents ("ações"), the consonant stays
    // ("acções").
    std::optional<std::u16string> FromOlderSpelling(std::u16string_view key) const;
    // A verb's form the dictionary knows only joined to a pronoun.
    bool OnlyBeforePronoun(std::u16string_view form) const;
    // A capital word the counts lack, which the dictionary knows only as a
    // name with a tilde or a cedilla.
    std::optional<std::u16string> NameFromSpeller(std::u16string_view word) const;

    const AccentModel& model_;
    SpellingDictionary* speller_;
    // Portugal's dictionary, which alone has the past in "-ámos".
    bool portugal_;
    RestoreTuning tuning_;
    // The margins as ratios of likelihoods: e to their power.
    double marginRatio_;
    double keepPlainRatio_;
    double slipsRatio_;
    mutable std::unordered_map<std::u16string, std::optional<std::u16string>> unknownWords_;
    mutable std::unordered_map<std::u16string, std::optional<std::u16string>> unknownNames_;
};

}  // namespace dictionary
