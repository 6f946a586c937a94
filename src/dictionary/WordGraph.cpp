/*
 * Builds the automaton from a word list, writes it as bytes, reads it back and looks words up in
 * it. Serialize turns letters into labels, their places in a sorted alphabet, and feeds the words
 * in order to Builder; Parse checks the bytes and fills a graph that Contains walks through Step.
 * A state has no record of its own: it is a run of edges in one array, ended by `kLastEdge`. Step
 * relies on the label order within a run, which comes from adding the words sorted.
 */
#include "dictionary/WordGraph.h"

#include <algorithm>
#include <unordered_map>

#include "dictionary/LittleEndian.h"

namespace dictionary {

namespace {

constexpr std::size_t kMaxLetters = WordGraph::kLabelMask + 1;
// The target has the 23 bits left above the shift, so indexes must stay below 8388608.
constexpr std::uint64_t kMaxEdges = std::uint64_t{1} << (32 - WordGraph::kTargetShift);

// Incremental construction from sorted words (Daciuk, Mihov, Watson and
// Watson, 2000): the states of the previous word past what the next one
// shares can no longer change, so each is merged with an equal one already
// built or written out as a new one, children before their parents.
class Builder {
public:
    // Takes index 0, so that no real state gets the value of kNoState. It is flagged as last so
    // that a graph without words also passes Parse's check of the final edge.
    Builder() { edges_.push_back(WordGraph::kLastEdge); }

    // Words must come in rising label order. After "casa", "caso" shares three letters: the state
    // after the final "a" is frozen, then "o" joins "a" in the still open `path_[3]`.
    void Add(const std::vector<std::uint8_t>& labels)
    {
        std::size_t shared = 0;
        while (shared < labels.size() && shared < previous_.size() && labels[shared] == previous_[shared]) ++shared;
        FreezeDownTo(shared);
        for (std::size_t i = shared; i < labels.size(); ++i) {
            path_[i].push_back(Pending{labels[i], false, WordGraph::kNoState});
            path_.emplace_back();
        }
        // The mark sits on the last letter's edge, so an empty word leaves no trace.
        if (!labels.empty()) path_[labels.size() - 1].back().endsWord = true;
        previous_ = labels;
    }

    // The root, once every word is in.
    WordGraph::State Finish()
    {
        FreezeDownTo(0);
        return Freeze(path_[0]);
    }

    const std::vector<std::uint32_t>& Edges() const { return edges_; }
    bool Overflowed() const { return edges_.size() >= kMaxEdges; }

private:
    struct Pending {
        std::uint8_t label;
        bool endsWord;
        WordGraph::State next;
    };

    void FreezeDownTo(std::size_t depth)
    {
        // `path_[depth]` stays open for more edges. The last edge of the list below is the one
        // that led to the popped state, and its target is known only now.
        while (path_.size() > depth + 1) {
            const WordGraph::State state = Freeze(path_.back());
            path_.pop_back();
            path_.back().back().next = state;
        }
    }

    WordGraph::State Freeze(const std::vector<Pending>& edges)
    {
        // A state with nothing after it needs no edges, since the end of a word is marked on the
        // edge into it.
        if (edges.empty()) return WordGraph::kNoState;
        // Equal states pack into equal edges: their bytes are the key.
        std::vector<std::uint32_t> packed;
        std::string key;
        for (std::size_t i = 0; i < edges.size(); ++i) {
            // Label 5, ending a word, last in its run and leading to state 3, packs to 5 + 128 +
            // 256 + 1536 = 1925.
            packed.push_back(edges[i].label | (edges[i].endsWord ? WordGraph::kEndsWord : 0)
                             | (i + 1 == edges.size() ? WordGraph::kLastEdge : 0)
                             | (edges[i].next << WordGraph::kTargetShift));
            PutU32(key, packed.back());
        }
        // The index offered is where the new edges would go. If an equal state exists, its own
        // index comes back and nothing is appended.
        const auto [found, added] = states_.try_emplace(std::move(key), static_cast<WordGraph::State>(edges_.size()));
        if (added) edges_.insert(edges_.end(), packed.begin(), packed.end());
        return found->second;
    }

    std::vector<std::uint8_t> previous_;
    std::vector<std::vector<Pending>> path_{1};
    std::unordered_map<std::string, WordGraph::State> states_;
    std::vector<std::uint32_t> edges_;
};

}  // namespace

std::optional<std::string> WordGraph::Serialize(std::vector<std::u16string> words, std::string& error)
{
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    std::u16string alphabet;
    for (const std::u16string& word : words) alphabet += word;
    std::sort(alphabet.begin(), alphabet.end());
    alphabet.erase(std::unique(alphabet.begin(), alphabet.end()), alphabet.end());
    if (alphabet.size() > kMaxLetters) {
        error = "the words use " + std::to_string(alphabet.size()) + " different letters; a graph holds "
                + std::to_string(kMaxLetters);
        return std::nullopt;
    }
    // Sorted words have sorted labels, since the alphabet is in code unit order.
    Builder builder;
    std::vector<std::uint8_t> labels;
    for (const std::u16string& word : words) {
        labels.clear();
        for (char16_t letter : word)
            labels.push_back(static_cast<std::uint8_t>(std::lower_bound(alphabet.begin(), alphabet.end(), letter)
                                                       - alphabet.begin()));
        builder.Add(labels);
        // Stops early, but Finish can still add edges, hence the second test after it.
        if (builder.Overflowed()) break;
    }
    const State root = builder.Finish();
    if (builder.Overflowed()) {
        error = "the words need more than " + std::to_string(kMaxEdges) + " edges";
        return std::nullopt;
    }
    std::string out;
    PutU32(out, static_cast<std::uint32_t>(alphabet.size()));
    for (char16_t letter : alphabet) {
        out.push_back(static_cast<char>(letter & 0xff));
        out.push_back(static_cast<char>(letter >> 8));
    }
    PutU32(out, static_cast<std::uint32_t>(builder.Edges().size()));
    PutU32(out, root);
    for (std::uint32_t edge : builder.Edges()) PutU32(out, edge);
    return out;
}

std::optional<WordGraph> WordGraph::Parse(std::string_view& bytes, std::string& error)
{
    WordGraph graph;
    std::uint32_t letters = 0;
    if (!TakeU32(bytes, letters) || letters > kMaxLetters || bytes.size() < 2 * std::size_t{letters}) {
        error = "the word graph's alphabet is cut short or too long";
        return std::nullopt;
    }
    for (std::uint32_t i = 0; i < letters; ++i) {
        const auto letter =
            static_cast<char16_t>(static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8));
        // Strictly rising, because LabelOf searches it by halves and a repeated letter would have
        // two labels.
        if (!graph.alphabet_.empty() && letter <= graph.alphabet_.back()) {
            error = "the word graph's alphabet is out of order";
            return std::nullopt;
        }
        graph.alphabet_.push_back(letter);
        bytes.remove_prefix(2);
    }
    std::uint32_t count = 0;
    std::uint32_t root = 0;
    // Dividing the size avoids a product that could overflow, and the count is settled before the
    // array is sized by it.
    if (!TakeU32(bytes, count) || !TakeU32(bytes, root) || count == 0 || count >= kMaxEdges || bytes.size() / 4 < count
        || root >= count) {
        error = "the word graph's edges are cut short";
        return std::nullopt;
    }
    graph.edges_.resize(count);
    for (std::uint32_t& edge : graph.edges_) TakeU32(bytes, edge);
    // Every edge leads back towards the front and every run of edges ends,
    // so no walk can loop or leave the array.
    for (std::size_t at = 0; at < count; ++at) {
        const std::uint32_t edge = graph.edges_[at];
        // With no letters, label 0 is still allowed for the filler edge at index 0. That edge may
        // only lead to 0; the one at index 10 may lead to 9 at most.
        if ((edge & kLabelMask) >= std::max<std::uint32_t>(letters, 1)
            || (edge >> kTargetShift) >= std::max<std::size_t>(at, 1)) {
            error = "the word graph has an edge out of place at " + std::to_string(at);
            return std::nullopt;
        }
    }
    // Step and ForEachEdge stop at this flag alone and do not compare with the array's size.
    if (!(graph.edges_.back() & kLastEdge)) {
        error = "the word graph's last state does not end";
        return std::nullopt;
    }
    graph.root_ = root;
    // Zero is a real label, so letters outside the alphabet need the explicit mark.
    graph.latinLabels_.fill(kNoLabel);
    for (std::size_t label = 0; label < graph.alphabet_.size(); ++label) {
        if (graph.alphabet_[label] < graph.latinLabels_.size())
            graph.latinLabels_[graph.alphabet_[label]] = static_cast<std::uint8_t>(label);
    }
    return graph;
}

std::uint32_t WordGraph::LabelOf(char16_t letter) const
{
    // "é" (U+00E9) is read straight from the table; "œ" (U+0153) has to be searched for.
    if (letter < latinLabels_.size()) return latinLabels_[letter];
    const auto place = std::lower_bound(alphabet_.begin(), alphabet_.end(), letter);
    if (place == alphabet_.end() || *place != letter) return kNoLabel;
    return static_cast<std::uint32_t>(place - alphabet_.begin());
}

std::optional<WordGraph::State> WordGraph::Step(State state, char16_t letter, bool& endsWord) const
{
    const std::uint32_t label = LabelOf(letter);
    // kNoState must stop here: index 0 holds the filler edge, whose label 0 would match the
    // alphabet's first letter.
    if (label == kNoLabel || state == kNoState) return std::nullopt;
    for (std::size_t at = state;; ++at) {
        const std::uint32_t packed = edges_[at];
        if ((packed & kLabelMask) == label) {
            endsWord = (packed & kEndsWord) != 0;
            // This may be kNoState, which is still a match: the word can end here, and a further
            // letter fails on the next call.
            return packed >> kTargetShift;
        }
        // Edges are in label order.
        if ((packed & kLabelMask) > label || (packed & kLastEdge)) return std::nullopt;
    }
}

// `endsWord` keeps the flag of the last letter stepped over. With only "casa" in the graph, "cas"
// walks through but its "s" is unmarked, so the answer is false.
bool WordGraph::Contains(std::u16string_view word) const
{
    if (word.empty()) return false;
    State state = root_;
    bool endsWord = false;
    for (char16_t letter : word) {
        const std::optional<State> next = Step(state, letter, endsWord);
        if (!next) return false;
        state = *next;
    }
    return endsWord;
}

}  // namespace dictionary
