#pragma once

// A language's written forms as a minimal acyclic automaton: the millions of
// forms a dictionary's affix rules make share their endings (every verb's
// conjugations and pronouns), so the graph holds them in a few megabytes and
// still answers membership letter by letter.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dictionary {

class WordGraph {
public:
    // A state is the index of its first edge; kNoState has no edges.
    using State = std::uint32_t;
    static constexpr State kNoState = 0;

    struct Edge {
        char16_t letter;
        bool endsWord;  // the letters up to and including this one are a word
        State next;
    };

    // Reads one graph from the front of `bytes` and moves `bytes` past it.
    // Null, with a reason, for bytes that are not a whole, consistent graph.
    static std::optional<WordGraph> Parse(std::string_view& bytes, std::string& error);
    // The bytes Parse reads, for `words` in any order (repeats are ignored).
    // Null, with a reason, when they need more letters or edges than a graph
    // can hold.
    static std::optional<std::string> Serialize(std::vector<std::u16string> words, std::string& error);

    bool Contains(std::u16string_view word) const;
    bool Empty() const { return root_ == kNoState; }
    State Root() const { return root_; }

    template <typename Visit>  // Visit(const Edge&)
    void ForEachEdge(State state, Visit&& visit) const
    {
        if (state == kNoState) return;
        for (std::size_t at = state;; ++at) {
            const std::uint32_t packed = edges_[at];
            visit(Edge{alphabet_[packed & kLabelMask], (packed & kEndsWord) != 0, packed >> kTargetShift});
            if (packed & kLastEdge) return;
        }
    }

    // An edge packs its letter's place in the alphabet, two flags and the
    // state it leads to.
    static constexpr std::uint32_t kLabelMask = 0x7f;
    static constexpr std::uint32_t kEndsWord = 0x80;
    static constexpr std::uint32_t kLastEdge = 0x100;
    static constexpr int kTargetShift = 9;

    // The letter's place in the alphabet; kNoLabel for a letter no word has.
    static constexpr std::uint32_t kNoLabel = 0xff;
    std::uint32_t LabelOf(char16_t letter) const;

private:
    std::optional<State> Step(State state, char16_t letter, bool& endsWord) const;

    std::u16string alphabet_;                      // in code unit order
    std::array<std::uint8_t, 256> latinLabels_{};  // the common letters' places, at once
    std::vector<std::uint32_t> edges_;
    State root_ = kNoState;
};

}  // namespace dictionary
