#pragma once

// The accent composition rules: 60 ordered replacements that turn typed marks
// ("a'", "c,", "o~es") and a few plain spellings ("nao") into accented letters.
// No pattern and no replacement holds a line break, so lines compose apart.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace portuguese {

struct Rule {
    std::u16string_view pattern;
    std::u16string_view replacement;
};

constexpr std::size_t kRuleCount = 60;

const std::array<Rule, kRuleCount>& Rules();

// The longest pattern: no occurrence spans more characters.
std::size_t LongestPattern();

// One pass: each rule in turn replaces every occurrence, case-sensitively,
// left to right without overlap; later rules see earlier replacements.
// Returns whether the text changed.
bool ComposeOnce(std::u16string& text);

// Passes until one changes nothing. Returns whether the text changed.
bool ComposeUntilStable(std::u16string& text);

// Characters at either end of a text that no match may touch.
struct EdgeGuard {
    std::size_t left = 0;
    std::size_t right = 0;
};

// ComposeUntilStable on a piece cut out of a longer line. Gives up, returning
// false, as soon as a match starts within `guard.left` characters of the
// start or ends within `guard.right` of the end: only then could the piece's
// surroundings have taken part. `changed` tells whether the text changed.
bool ComposeUntilStableAwayFromEdges(std::u16string& text, EdgeGuard guard, bool& changed);

}  // namespace portuguese
