#pragma once

// The words around a word within its sentence, as restoration reads them:
// what stands before and after it, and where a sentence starts.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/AccentLetters.h"
#include "dictionary/AccentRestorer.h"
#include "dictionary/WordLists.h"

namespace dictionary {

bool IsLineBreak(char16_t c);

constexpr bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Neighbours count only within a sentence and a line.
bool EndsContext(char16_t c);

// Only spaces, quotes, dashes and brackets stand between `at` and the start
// of the text, a line or a sentence; or a quotation opens right before it.
bool StartsSentence(std::u16string_view text, std::size_t at);

// A word cut by a hyphen at the end of a line: its halves are not words.
bool HyphenatedAtLineEnd(std::u16string_view text, WordSpan word);

// The start of the pronoun that a verb ending at `end` takes after a hyphen
// ("fazê-lo"), or " - " as some text writes it; none if there is none.
std::optional<std::size_t> PronounAfter(std::u16string_view text, std::size_t end);

// The nearest characters before and after the word past spaces; none ('\0')
// at the text's ends.
char16_t BeforeSpaces(std::u16string_view text, WordSpan word);
char16_t AfterSpaces(std::u16string_view text, WordSpan word);

// The length of the hyphen right after `end`: 1 for "-", 3 for " - " as
// tokenised text writes it, 0 for none.
std::size_t HyphenAfter(std::u16string_view text, std::size_t end);

// A hyphen right before `begin`: the word there is joined to the one before
// ("deu-ta", "coloco-me").
bool HyphenBefore(std::u16string_view text, std::size_t begin);

// The word at `span` is "é" as written, typed so or restored: the verb,
// which its key "e" no longer tells from the conjunction.
bool IsWrittenE(std::u16string_view text, WordSpan span);

// "-se", "-me", "-lhe", "-o" and the like right after `end` (or " - se"): the
// word ending there is a verb.
bool CliticAfter(std::u16string_view text, std::size_t end);

// The word at `begin` is "lo", "la", "los" or "las" after its verb's hyphen.
bool IsJoinedPronoun(std::u16string_view text, std::size_t begin);

// The nearest word before or after `word` within its sentence.
struct Nearby {
    WordSpan span;
    bool found = false;
    // After the word, the text ends before a word or a sentence's end: the
    // next word is not typed yet.
    bool open = false;
};

Nearby NearbyWord(std::u16string_view text, WordSpan word, bool after);

// Lower case without accents; empty for no word.
std::u16string KeyOf(std::u16string_view text, const Nearby& nearby);

// How the word at `span` is written: small letters, a capital, capitals.
LetterCase CaseAt(std::u16string_view text, WordSpan span);

// The word at `span` is written in small letters.
bool IsLowerCase(std::u16string_view text, WordSpan span);

std::u16string NeighbourKey(std::u16string_view text, WordSpan word, bool after);

// The word before `right` when only spaces stand between them; none across
// a comma or any other mark.
Nearby WordJustBefore(std::u16string_view text, WordSpan right);

// The word after `left` when only spaces stand between them.
Nearby WordJustAfter(std::u16string_view text, WordSpan left);

// Whether that word is one of `list` ("do Para", "diz respeito").
template <std::size_t N>
bool RightAfterOneOf(std::u16string_view text, WordSpan word, const std::array<std::u16string_view, N>& list)
{
    const Nearby before = WordJustBefore(text, word);
    return before.found && Among(list, KeyOf(text, before));
}

// Whether the word just after `word` is one of `list` ("le uma", "ai de").
template <std::size_t N>
bool RightBeforeOneOf(std::u16string_view text, WordSpan word, const std::array<std::u16string_view, N>& list)
{
    const Nearby after = WordJustAfter(text, word);
    return after.found && Among(list, KeyOf(text, after));
}

// Where a verb's subject ends: the word before it, past the words that may
// stand between the two ("ele nao", "eles ainda se").
Nearby SubjectBefore(std::u16string_view text, WordSpan verb);

}  // namespace dictionary
