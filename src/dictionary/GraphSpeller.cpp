#include "dictionary/GraphSpeller.h"

#include <algorithm>
#include <tuple>

#include "dictionary/AccentLetters.h"

namespace dictionary {

namespace {

// A short word is near too many others for two slips.
constexpr std::size_t kTwoSlipsFrom = 4;
// Enough to rank; a search stops there.
constexpr std::size_t kMostCandidates = 4000;
constexpr std::size_t kMostSuggestions = 10;
// Longer than any Portuguese word: a run of letters pasted from elsewhere,
// whose search would cost its length squared.
constexpr std::size_t kLongestWord = 64;

char16_t Base(char16_t letter)
{
    return PlainLetter(LowerLetter(letter));
}

// Edits (a letter added, dropped, changed, or two neighbours swapped) from
// `from` to `to`.
int Distance(std::u16string_view from, std::u16string_view to)
{
    std::vector<std::vector<int>> rows(from.size() + 1, std::vector<int>(to.size() + 1));
    for (std::size_t i = 0; i <= from.size(); ++i) {
        for (std::size_t j = 0; j <= to.size(); ++j) {
            if (i == 0 || j == 0) {
                rows[i][j] = static_cast<int>(i + j);
                continue;
            }
            const int change = from[i - 1] == to[j - 1] ? 0 : 1;
            rows[i][j] = std::min({rows[i - 1][j] + 1, rows[i][j - 1] + 1, rows[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1])
                rows[i][j] = std::min(rows[i][j], rows[i - 2][j - 2] + 1);
        }
    }
    return rows[from.size()][to.size()];
}

// Every word of the graph within `most` edits of `typed` (in base letters),
// one row of the edit table a letter deep, given up where a row's best is
// already too far.
class NearWords {
public:
    NearWords(const WordGraph& graph, std::u16string_view typed, int most)
        : graph_(graph)
        , most_(most)
        , rows_(typed.size() + static_cast<std::size_t>(most) + 2)
    {
        for (char16_t letter : typed) typed_.push_back(Base(letter));
        for (std::vector<int>& row : rows_) row.resize(typed_.size() + 1);
        for (std::size_t j = 0; j <= typed_.size(); ++j) rows_[0][j] = static_cast<int>(j);
        Walk(graph_.Root());
    }

    std::vector<std::pair<std::u16string, int>> found;

private:
    void Walk(WordGraph::State state)
    {
        const std::size_t depth = written_.size() + 1;
        if (depth >= rows_.size()) return;
        graph_.ForEachEdge(state, [this, depth](const WordGraph::Edge& edge) {
            if (found.size() >= kMostCandidates) return;
            const char16_t letter = Base(edge.letter);
            const std::vector<int>& above = rows_[depth - 1];
            std::vector<int>& row = rows_[depth];
            row[0] = static_cast<int>(depth);
            int best = row[0];
            for (std::size_t j = 1; j <= typed_.size(); ++j) {
                const int change = typed_[j - 1] == letter ? 0 : 1;
                row[j] = std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + change});
                if (depth > 1 && j > 1 && letter == typed_[j - 2] && Base(written_.back()) == typed_[j - 1])
                    row[j] = std::min(row[j], rows_[depth - 2][j - 2] + 1);
                best = std::min(best, row[j]);
            }
            if (best > most_) return;
            written_.push_back(edge.letter);
            if (edge.endsWord && row[typed_.size()] <= most_) found.emplace_back(written_, row[typed_.size()]);
            Walk(edge.next);
            written_.pop_back();
        });
    }

    const WordGraph& graph_;
    const int most_;
    std::u16string typed_;
    std::u16string written_;
    std::vector<std::vector<int>> rows_;  // one a depth, made once
};

}  // namespace

GraphSpeller::GraphSpeller(WordForms forms, Frequency frequency)
    : forms_(std::move(forms))
    , frequency_(std::move(frequency))
{}

bool GraphSpeller::Listed(std::u16string_view word) const
{
    return forms_.known.Contains(word) || ownWords_.find(word) != ownWords_.end();
}

bool GraphSpeller::KnowsInItsCase(std::u16string_view word) const
{
    if (Listed(word)) return true;
    switch (CaseOf(word)) {
    case LetterCase::Capital:
        return Listed(Lowered(word));
    case LetterCase::Upper: {
        const std::u16string lower = Lowered(word);
        return Listed(lower) || Listed(InCase(lower, LetterCase::Capital));
    }
    case LetterCase::Lower:
    case LetterCase::Mixed:
        break;
    }
    return false;
}

bool GraphSpeller::Knows(std::u16string_view word) const
{
    if (KnowsInItsCase(word)) return true;
    // Words joined by hyphens, each known ("casa-grande", "sul-americano").
    if (word.find(u'-') == std::u16string_view::npos) return false;
    bool anyPart = false;
    for (std::size_t begin = 0; begin <= word.size();) {
        std::size_t end = word.find(u'-', begin);
        if (end == std::u16string_view::npos) end = word.size();
        if (end > begin) {
            if (!KnowsInItsCase(word.substr(begin, end - begin))) return false;
            anyPart = true;
        }
        begin = end + 1;
    }
    return anyPart;
}

std::vector<std::u16string> GraphSpeller::Replaced(const std::u16string& lower) const
{
    std::vector<std::u16string> found;
    for (const Replacement& replacement : forms_.replacements) {
        std::u16string_view typed = replacement.typed;
        const bool atStart = !typed.empty() && typed.front() == u'^';
        if (atStart) typed.remove_prefix(1);
        const bool atEnd = !typed.empty() && typed.back() == u'$';
        if (atEnd) typed.remove_suffix(1);
        if (typed.empty()) continue;
        for (std::size_t at = lower.find(typed); at != std::u16string::npos; at = lower.find(typed, at + 1)) {
            if ((atStart && at != 0) || (atEnd && at + typed.size() != lower.size())) continue;
            std::u16string meant = replacement.meant;
            std::replace(meant.begin(), meant.end(), u'_', u' ');
            const std::u16string candidate = lower.substr(0, at) + meant + lower.substr(at + typed.size());
            // Each of the words it makes must be known as it stands: a hyphen
            // the replacement put in does not split it into known parts.
            bool known = !candidate.empty();
            for (std::size_t begin = 0; known && begin <= candidate.size();) {
                std::size_t end = candidate.find(u' ', begin);
                if (end == std::u16string::npos) end = candidate.size();
                known = end > begin && KnowsInItsCase(std::u16string_view(candidate).substr(begin, end - begin));
                begin = end + 1;
            }
            if (known) found.push_back(candidate);
        }
    }
    return found;
}

std::vector<std::u16string> GraphSpeller::Suggestions(std::u16string_view word) const
{
    if (word.empty() || word.size() > kLongestWord) return {};
    const int most = word.size() < kTwoSlipsFrom ? 1 : 2;
    const NearWords near(forms_.known, word, most);
    const LetterCase typedCase = CaseOf(word);
    const std::u16string typedLower = Lowered(word);
    struct Ranked {
        int kind;        // 0 accents alone, 1 a common misspelling, 2 the same
                         // making two words, 3 others
        int slips;       // accents not counting
        int exactSlips;  // accents counting
        std::uint64_t frequency;
        std::u16string word;
    };
    std::vector<Ranked> ranked;
    const auto add = [&](int kind, int slips, const std::u16string& candidate) {
        // Forms ending in a hyphen are halves of longer ones ("amá-").
        if (candidate.front() == u'-' || candidate.back() == u'-' || forms_.unsuggested.Contains(candidate)) return;
        const std::u16string lower = Lowered(candidate);
        // Written as typed: a capital or capitals stay; a name keeps its own.
        std::u16string written =
            typedCase == LetterCase::Capital || typedCase == LetterCase::Upper ? InCase(lower, typedCase) : candidate;
        if (written == word) return;
        ranked.push_back(
            {kind, slips, Distance(typedLower, lower), frequency_ ? frequency_(lower) : 0, std::move(written)});
    };
    for (const std::u16string& candidate : Replaced(typedLower))
        add(candidate.find(u' ') == std::u16string::npos ? 1 : 2, 0, candidate);
    for (const auto& [candidate, slips] : near.found) add(slips == 0 ? 0 : 3, slips, candidate);
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return std::tie(a.kind, a.slips, a.exactSlips, b.frequency, a.word)
               < std::tie(b.kind, b.slips, b.exactSlips, a.frequency, b.word);
    });
    std::vector<std::u16string> suggestions;
    for (Ranked& candidate : ranked) {
        if (std::find(suggestions.begin(), suggestions.end(), candidate.word) != suggestions.end()) continue;
        suggestions.push_back(std::move(candidate.word));
        if (suggestions.size() == kMostSuggestions) break;
    }
    return suggestions;
}

void GraphSpeller::Add(std::u16string_view word)
{
    ownWords_.emplace(word);
}

}  // namespace dictionary
