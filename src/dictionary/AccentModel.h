#pragma once

// How common each accented form is and which words stand around it: the data
// behind accent restoration, read from two small text files (see
// scripts/dictionary-data.py for how they are made).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    // Times seen after / before another word in the corpus of neighbours.
    std::uint64_t withLeft = 0;
    std::uint64_t withRight = 0;
    // Times written with a capital inside a sentence, as a name is.
    std::uint64_t asName = 0;
};

// The known forms sharing one key (lower case, accents removed).
struct FormGroup {
    std::vector<Form> forms;
    // The key itself is a word: hunspell knows it even when the counts lack it.
    bool plainKnown = false;
    // Times the key itself was written with a capital inside a sentence.
    std::uint64_t plainAsName = 0;
};

class AccentModel {
public:
    // `words`: "form<TAB>count" lines; `context`: L, R, C and N lines. False, with
    // the line at fault in `error`, when either is not of that form.
    bool Parse(std::string_view words, std::string_view context, std::string& error);

    const FormGroup* Group(std::u16string_view key) const;
    // Every group, to mark the keys the spelling dictionary knows.
    StringMap<FormGroup>& Groups() { return groups_; }

    // Times `form` followed the word `previousKey` / preceded `nextKey`.
    std::uint64_t LeftCount(std::u16string_view previousKey, std::u16string_view form) const;
    std::uint64_t RightCount(std::u16string_view form, std::u16string_view nextKey) const;

    std::size_t WordCount() const { return wordCount_; }

private:
    bool ParseWords(std::string_view words, std::string& error);
    bool ParseContext(std::string_view context, std::string& error);
    Form* FindForm(std::u16string_view form);

    StringMap<FormGroup> groups_;
    StringMap<std::uint64_t> pairs_;  // "L\tprev\tform" / "R\tform\tnext"
    std::size_t wordCount_ = 0;
    mutable std::u16string keyBuffer_;
};

}  // namespace dictionary
