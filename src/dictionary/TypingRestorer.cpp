#include "dictionary/TypingRestorer.h"

#include <algorithm>
#include <utility>

namespace dictionary {

std::vector<TypingRestorer::Change> TypingRestorer::WordEnded(const AccentRestorer& restorer, std::u16string_view line,
                                                              std::size_t lineStart, WordSpan word)
{
    // The same word again, as it now stands: the editor reports the word
    // once more after making the change. Nothing new to look at, and the
    // words before it keep their looks.
    if (!recent_.empty() && recent_.back().begin == lineStart + word.begin
        && line.substr(word.begin, word.end - word.begin) == recent_.back().text)
        return {};
    std::vector<Change> changes;
    std::u16string revised;
    std::u16string_view text = line;
    const std::vector<Recent> recent = std::exchange(recent_, {});
    // Where each recent word lies, the newest first: each right before the
    // next, the newest right before the word that ended.
    std::vector<WordSpan> spans;
    WordSpan next = word;
    for (auto one = recent.rbegin(); one != recent.rend(); ++one) {
        const std::optional<WordSpan> before = StillBefore(*one, line, lineStart, next);
        if (!before) break;
        spans.push_back(*before);
        next = *before;
    }
    // The oldest first, so that each reads the words before it as they now are.
    for (std::size_t i = spans.size(); i-- > 0;) {
        const WordSpan before = spans[i];
        Recent one = recent[recent.size() - 1 - i];
        if (one.leftAsTyped) {
            if (std::optional<std::u16string> restored = restorer.RestoredWord(text, before)) {
                // Later words are read after it as it now is: the line, copied once.
                if (revised.empty()) revised.assign(line);
                std::copy(restored->begin(), restored->end(),
                          revised.begin() + static_cast<std::ptrdiff_t>(before.begin));
                text = revised;
                one = {one.begin, *restored, false};
                changes.push_back({before, *std::move(restored)});
            }
        }
        // The three words just before the one that ended are looked at once
        // more, when the next word ends ("as dez horas da manha" tells its
        // "as" at the fourth); restored, each still links the words before
        // it to the words after.
        if (i <= 2) recent_.push_back(std::move(one));
    }
    if (std::optional<std::u16string> restored = restorer.RestoredWord(text, word)) {
        recent_.push_back({lineStart + word.begin, *restored, false});
        changes.push_back({word, *std::move(restored)});
    } else {
        recent_.push_back(
            {lineStart + word.begin, std::u16string(line.substr(word.begin, word.end - word.begin)), true});
    }
    return changes;
}

std::vector<TypingRestorer::Change> TypingRestorer::LineEnded(const AccentRestorer& restorer, std::u16string_view line,
                                                              std::size_t lineStart)
{
    if (recent_.empty()) return {};
    // The newest word, still as it stands and the line's last.
    const Recent last = recent_.back();
    std::vector<Change> changes;
    if (last.begin >= lineStart && last.begin - lineStart + last.text.size() <= line.size()) {
        const WordSpan word{last.begin - lineStart, last.begin - lineStart + last.text.size()};
        const bool lastWord =
            std::none_of(line.begin() + static_cast<std::ptrdiff_t>(word.end), line.end(), IsWordLetter);
        if (lastWord && line.substr(word.begin, last.text.size()) == last.text) {
            // Read as if it had just ended, the words before it with it.
            recent_.pop_back();
            changes = WordEnded(restorer, line, lineStart, word);
        }
    }
    recent_.clear();
    return changes;
}

// Where a recent word lies in `line`, when it is the word just before `word`
// and unchanged since.
std::optional<WordSpan> TypingRestorer::StillBefore(const Recent& left, std::u16string_view line, std::size_t lineStart,
                                                    WordSpan word) const
{
    if (left.begin < lineStart) return std::nullopt;
    const WordSpan before{left.begin - lineStart, left.begin - lineStart + left.text.size()};
    if (before.end > word.begin || line.substr(before.begin, left.text.size()) != left.text) return std::nullopt;
    if (before.begin > 0 && IsWordLetter(line[before.begin - 1])) return std::nullopt;
    const bool nextToIt = std::none_of(line.begin() + static_cast<std::ptrdiff_t>(before.end),
                                       line.begin() + static_cast<std::ptrdiff_t>(word.begin), IsWordLetter);
    if (!nextToIt) return std::nullopt;
    return before;
}

}  // namespace dictionary
