#pragma once

// Restores words while they are typed. Each word is restored as it ends, from
// the words before it. One then left as typed lacks the words after it, which
// often decide ("esta semana" against "esta em casa", "a frente de"): it is
// looked at again when each of the next four words ends, if those words were
// typed right after it and it and they are still as they were typed or
// restored. A word already restored is not looked at again, nor is one whose
// change was undone; a word reported again as it stands changes nothing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/AccentRestorer.h"

namespace dictionary {

class TypingRestorer {
public:
    struct Change {
        WordSpan word;        // in the line
        std::u16string text;  // as long as the word
    };

    // `word` has just ended in `line`, which begins at `lineStart` of the
    // whole text. Returns the words to change, the earlier one first.
    // `restorer` may differ from one call to the next (another language).
    std::vector<Change> WordEnded(const AccentRestorer& restorer, std::u16string_view line, std::size_t lineStart,
                                  WordSpan word);

    // Enter ended `line` (its end included) after marks or spaces, not a
    // word: the words still waiting for the words after them are read once
    // more with none to come. Returns the words to change, as above.
    std::vector<Change> LineEnded(const AccentRestorer& restorer, std::u16string_view line, std::size_t lineStart);

private:
    struct Recent {
        std::size_t begin = 0;  // in the whole text
        std::u16string text;    // as it now stands
        bool leftAsTyped = false;
    };
    std::optional<WordSpan> StillBefore(const Recent& left, std::u16string_view line, std::size_t lineStart,
                                        WordSpan word) const;

    // The last four words that ended, the older first, each still looked at
    // again if left as typed.
    std::vector<Recent> recent_;
};

}  // namespace dictionary
