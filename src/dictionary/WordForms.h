#pragma once

// A language's spelling dictionary as the program reads it: every form the
// dictionary accepts, expanded once when the data is made
// (scripts/dictionary-forms.py), those of them never offered as suggestions,
// and the misspellings its authors found common.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/WordGraph.h"

namespace dictionary {

// Letters typed for others ("ss" for "ç"). "^" and "$" tie `typed` to the
// word's start or end; a space in `meant` makes two words ("porisso").
struct Replacement {
    std::u16string typed;
    std::u16string meant;
    bool operator==(const Replacement&) const = default;
};

struct WordForms {
    WordGraph known;
    WordGraph unsuggested;  // a part of `known`
    std::vector<Replacement> replacements;
};

// The bytes of a .forms file. Null, with a reason, when the words do not fit.
std::optional<std::string> SerializeWordForms(std::vector<std::u16string> known,
                                              std::vector<std::u16string> unsuggested,
                                              const std::vector<Replacement>& replacements, std::string& error);
// Null, with a reason, for bytes that are not a whole .forms file.
std::optional<WordForms> ParseWordForms(std::string_view bytes, std::string& error);

}  // namespace dictionary
