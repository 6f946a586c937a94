#pragma once

// Decides the commonest short words whose plain and accented forms are both
// frequent ("e"/"é", "a"/"à", "as"/"às"), where the counts of single
// neighbours seldom can: "o objetivo e dar" against "comprar e vender". A
// logistic model, trained on the corpus by scripts/dictionary-data.py, reads
// two words on each side, whole and by their endings, and classes of the
// words beside it: whether the word before takes the preposition "a"
// ("devido ao"), whether a feminine article comes before the word after ("da
// praia"), whether a verb came before in the sentence, and the like; and the
// words back to a verb or a clause's opener, whether a determiner opens them
// ("a separacao e gravitacional" against "comprou a casa e saiu").

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/FlatCounts.h"

namespace dictionary {

// The words around a short word within its sentence, lower case without
// accents.
struct ShortWordContext {
    // How far back a verb is looked for.
    static constexpr std::size_t kReach = 10;
    // The words before, nearest first: `beforeCount` of them.
    std::array<std::u16string, kReach> before;
    std::size_t beforeCount = 0;
    // Empty at the sentence's end.
    std::u16string right;
    std::u16string right2;
    // False while the text ends before the word after the next is typed.
    bool right2Known = true;
};

class ShortWordModel {
public:
    // The fields of one M, K or W line of the neighbour counts; false when
    // they are not of that form.
    bool ParseLine(const std::vector<std::string_view>& fields);
    // After the last line: gives back the room kept for more.
    void ShrinkToFit();
    void Clear();

    // The accented form the model weighs `key` against; empty when it does
    // not model `key`.
    std::u16string_view AccentedOf(std::u16string_view key) const;
    // Log-odds of the accented form against the plain one.
    double Score(std::u16string_view key, const ShortWordContext& context) const;
    // Whether the corpus wrote a feminine article ("da", "na", "pela"), or
    // with `plural` "das", "nas", "pelas", before `word` (lower case without
    // accents) at least one time in 2 to the power of `-share`: a feminine
    // noun, which other words seldom follow so.
    bool FeminineShareAtLeast(std::u16string_view word, bool plural, int share) const;
    // Whether "não", "se" or a subject pronoun stood before `word` at least
    // one time in 2 to the power of `-share`: a verb's form.
    bool VerbShareAtLeast(std::u16string_view word, int share) const;

private:
    static constexpr int kClasses = 8;
    std::uint32_t ClassesOf(std::u16string_view word) const;

    std::vector<std::pair<std::u16string, std::u16string>> words_;  // plain, accented
    // Per word, its classes, four bits each: 0 unknown, else the share's
    // power of two plus 9.
    FlatCounts classes_;
    // Per feature, the bits of its float weight.
    FlatCounts weights_;
};

}  // namespace dictionary
