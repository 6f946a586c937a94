#pragma once

#include <set>
#include <string>

#include "dictionary/SpellingDictionary.h"

// A speller over a fixed list of words, as written: stands in for the graph.
class WordListSpeller : public dictionary::SpellingDictionary {
public:
    explicit WordListSpeller(std::set<std::u16string> words) : words_(std::move(words)) {}

    bool Knows(std::u16string_view word) const override { return words_.count(std::u16string(word)) > 0; }
    std::vector<std::u16string> Suggestions(std::u16string_view) const override { return suggestions; }
    void Add(std::u16string_view word) override { words_.emplace(word); }

    std::vector<std::u16string> suggestions;

private:
    std::set<std::u16string> words_;
};
