#pragma once

// How common each accented form is and which words stand around it: the data
// behind accent restoration, read from two small text files (see
// scripts/dictionary-data.py for how they are made).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/FlatCounts.h"
#include "dictionary/ShortWordModel.h"

namespace dictionary {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view s) const { return std::hash<std::u16string_view>{}(s); }
};

template <typename Value>
using StringMap = std::unordered_map<std::u16string, Value, StringHash, std::equal_to<>>;

struct Form {
    std::u16string word;  // lower case, with its accents
    std::uint64_t count = 0;
    std::uint32_t id = 0xFFFFFFFF;  // for the neighbour counts; none when unlisted
    // Times seen after / before another word in the corpus of neighbours.
    std::uint64_t withLeft = 0;
    std::uint64_t withRight = 0;
    // Times written with a capital inside a sentence, as a name.
    std::uint64_t asName = 0;
};

// The known forms sharing one key (lower case, accents removed).
struct FormGroup {
    std::vector<Form> forms;
    // The key itself is a word: the speller knows it even when the counts lack it.
    bool plainKnown = false;
    // Times the key itself was written with a capital inside a sentence.
    std::uint64_t plainAsName = 0;
};

class AccentModel {
public:
    // `words`: "form<TAB>count" lines; `context`: L, R, C and N lines (the
    // counts of neighbours' endings are summed from L and R), and the short
    // words' model in M, K and W lines. False, with
    // the line at fault in `error`, when either is not of that form.
    bool Parse(std::string_view words, std::string_view context, std::string& error);

    const FormGroup* Group(std::u16string_view key) const;
    // A listed word with no accented form: no group, nothing to restore.
    bool IsPlainWord(std::u16string_view key) const;
    // How often a word (lower case, with its accents) is written; 0 unlisted.
    std::uint64_t Frequency(std::u16string_view word) const;
    // Every group, to mark the keys the spelling dictionary knows; a group
    // added here would not be found.
    StringMap<FormGroup>& Groups() { return groups_; }

    // A neighbour (lower case, without accents) or a neighbour's ending as
    // a number, looked up once per word; kUnseen when the corpus never had it.
    static constexpr std::uint32_t kUnseen = 0xFFFFFFFF;
    std::uint32_t NeighbourId(std::u16string_view key) const;

    // Times `form` came after (`left`) or before the neighbour, or after or
    // before any neighbour with that ending (three letters or fewer).
    std::uint64_t PairCount(std::uint32_t neighbour, const Form& form, bool left) const;
    std::uint64_t EndingCount(std::uint32_t ending, const Form& form, bool left) const;
    // Starts reading both counts, for PairCount and EndingCount soon after.
    void PrefetchCounts(std::uint32_t neighbour, std::uint32_t ending, const Form& form, bool left) const;

    std::size_t WordCount() const { return wordCount_; }
    const ShortWordModel& ShortWords() const { return shortWords_; }

private:
    bool ParseWords(std::string_view words, std::string& error);
    bool ParseContext(std::string_view context, std::string& error);
    Form* FindForm(std::u16string_view form);

    // Makes the flat index of the groups, once they are all in.
    void IndexGroups();
    std::uint32_t Intern(std::u16string_view key);

    StringMap<FormGroup> groups_;
    // Each group's entry, plus one, under the hash of its key.
    FlatCounts groupIndex_;
    std::vector<const StringMap<FormGroup>::value_type*> groupEntries_;
    // Count plus one of each key with no accented form, under its hash.
    FlatCounts plainWords_;

    // A neighbour's number, plus one, under the hash of its letters; two
    // neighbours sharing a 64-bit hash would only share their counts.
    FlatCounts neighbourIds_;
    // Keyed by neighbour, form and side: integer keys keep look-ups cheap.
    FlatCounts pairs_;
    FlatCounts endings_;
    ShortWordModel shortWords_;
    std::uint32_t formCount_ = 0;
    std::size_t wordCount_ = 0;
};

}  // namespace dictionary
