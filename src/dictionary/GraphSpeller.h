#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dictionary/AccentModel.h"
#include "dictionary/SpellingDictionary.h"
#include "dictionary/WordForms.h"

namespace dictionary {

// The program's speller: a language's expanded forms in a word graph, with
// the case a dictionary allows (a word in small letters may be written with
// a capital or in capitals; a name keeps its capital), words joined by
// hyphens, and the user's own words.
class GraphSpeller : public SpellingDictionary {
public:
    // How often a word (lower case, with its accents) is written; 0 unknown.
    using Frequency = std::function<std::uint64_t(std::u16string_view)>;

    explicit GraphSpeller(WordForms forms, Frequency frequency = {});

    bool Knows(std::u16string_view word) const override;
    // The word with its accents alone changed first; then the dictionary's
    // common misspellings undone ("excessão" -> "exceção"); then words at
    // most two letters away, an accent not counting: those closest when
    // accents do count first, then the more common.
    std::vector<std::u16string> Suggestions(std::u16string_view word) const override;
    void Add(std::u16string_view word) override;

private:
    bool Listed(std::u16string_view word) const;
    bool KnowsInItsCase(std::u16string_view word) const;
    // Every known spelling that one of the replacements makes of `lower`.
    std::vector<std::u16string> Replaced(const std::u16string& lower) const;

    WordForms forms_;
    Frequency frequency_;
    std::unordered_set<std::u16string, StringHash, std::equal_to<>> ownWords_;  // looked up without a copy
};

}  // namespace dictionary
