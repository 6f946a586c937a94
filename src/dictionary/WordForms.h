#pragma once

// A language's spelling dictionary as the program reads it: every form the
// dictionary accepts, expanded once when the data is made
// (scripts/dictionary-forms.py), and those of them never offered as
// suggestions.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/WordGraph.h"

namespace dictionary {

struct WordForms {
    WordGraph known;
    WordGraph unsuggested;  // a part of `known`
};

// The bytes of a .forms file. Null, with a reason, when the words do not fit.
std::optional<std::string> SerializeWordForms(std::vector<std::u16string> known,
                                              std::vector<std::u16string> unsuggested, std::string& error);
// Null, with a reason, for bytes that are not a whole .forms file.
std::optional<WordForms> ParseWordForms(std::string_view bytes, std::string& error);

}  // namespace dictionary
