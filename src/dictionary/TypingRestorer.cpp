#include "dictionary/TypingRestorer.h"

#include <algorithm>
#include <utility>

namespace dictionary {

std::vector<TypingRestorer::Change> TypingRestorer::WordEnded(const AccentRestorer& restorer, std::u16string_view line,
                                                              std::size_t lineStart, WordSpan word)
{
    std::vector<Change> changes;
    std::u16string revised;
    std::u16string_view text = line;
    const std::vector<LeftAsTyped> left = std::exchange(left_, {});
    // Where each word left as typed lies, the newest first: each right before
    // the next, the newest right before the word that ended.
    std::vector<WordSpan> spans;
    WordSpan next = word;
    for (auto one = left.rbegin(); one != left.rend(); ++one) {
        const std::optional<WordSpan> before = StillBefore(*one, line, lineStart, next);
        if (!before) break;
        spans.push_back(*before);
        next = *before;
    }
    // The oldest first, so that each reads the words before it as they now are.
    for (std::size_t i = spans.size(); i-- > 0;) {
        const WordSpan before = spans[i];
        if (std::optional<std::u16string> restored = restorer.RestoredWord(text, before)) {
            // Later words are read after it as it now is: the line, copied once.
            if (revised.empty()) revised.assign(line);
            std::copy(restored->begin(), restored->end(), revised.begin() + static_cast<std::ptrdiff_t>(before.begin));
            text = revised;
            changes.push_back({before, *std::move(restored)});
        } else if (i == 0) {
            // Looked at once more: it gets its second and last look when the
            // word after the one that ended ends.
            left_.push_back(left.back());
        }
    }
    if (std::optional<std::u16string> restored = restorer.RestoredWord(text, word))
        changes.push_back({word, *std::move(restored)});
    else left_.push_back({lineStart + word.begin, std::u16string(line.substr(word.begin, word.end - word.begin))});
    return changes;
}

// Where the word left as typed lies in `line`, when it is the word just
// before `word` and unchanged.
std::optional<WordSpan> TypingRestorer::StillBefore(const LeftAsTyped& left, std::u16string_view line,
                                                    std::size_t lineStart, WordSpan word) const
{
    if (left.begin < lineStart) return std::nullopt;
    const WordSpan before{left.begin - lineStart, left.begin - lineStart + left.typed.size()};
    if (before.end > word.begin || line.substr(before.begin, left.typed.size()) != left.typed) return std::nullopt;
    if (before.begin > 0 && IsWordLetter(line[before.begin - 1])) return std::nullopt;
    const bool nextToIt = std::none_of(line.begin() + static_cast<std::ptrdiff_t>(before.end),
                                       line.begin() + static_cast<std::ptrdiff_t>(word.begin), IsWordLetter);
    if (!nextToIt) return std::nullopt;
    return before;
}

}  // namespace dictionary
