#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dictionary {

// Membership and suggestions of a language's words, as written (case counts:
// a name is known only with its capital). A word graph in the program, a plain
// word list in tests. Not safe to share between threads.
class SpellingDictionary {
public:
    virtual ~SpellingDictionary() = default;
    virtual bool Knows(std::u16string_view word) const = 0;
    virtual std::vector<std::u16string> Suggestions(std::u16string_view word) const = 0;
    // A word of the user's own, known from now on this run.
    virtual void Add(std::u16string_view word) = 0;
};

}  // namespace dictionary
