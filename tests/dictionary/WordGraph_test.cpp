/*
 * Checks the word graph from both ends: word lists are serialized to bytes, parsed back and then
 * queried by Contains or walked edge by edge. Most of this goes through Built, which also proves
 * that the parser consumes exactly what the serializer wrote. The remaining cases give damaged
 * bytes straight to Parse, which has to refuse them before anything can walk them.
 */
#include "dictionary/WordGraph.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using dictionary::WordGraph;

// Parse takes the view by reference and moves it past the graph, so an empty rest means no byte
// was left over. On failure an empty graph comes back, which lets the calling test continue with
// failed expectations instead of reading an empty optional.
WordGraph Built(std::vector<std::u16string> words)
{
    std::string error;
    const std::optional<std::string> bytes = WordGraph::Serialize(std::move(words), error);
    EXPECT_TRUE(bytes) << error;
    std::string_view rest = bytes ? std::string_view(*bytes) : std::string_view();
    std::optional<WordGraph> graph = WordGraph::Parse(rest, error);
    EXPECT_TRUE(graph) << error;
    EXPECT_TRUE(rest.empty());
    return graph ? std::move(*graph) : WordGraph();
}

// One prefix string is shared by the whole recursion: a letter is pushed before descending and
// popped afterwards, so the prefix is unchanged when the call returns. A word is recorded before
// its continuations, which is how both a word and a longer one starting with it are found.
void CollectWords(const WordGraph& graph, WordGraph::State state, std::u16string& prefix, std::set<std::u16string>& out)
{
    graph.ForEachEdge(state, [&](const WordGraph::Edge& edge) {
        prefix.push_back(edge.letter);
        if (edge.endsWord) out.insert(prefix);
        CollectWords(graph, edge.next, prefix, out);
        prefix.pop_back();
    });
}

TEST(WordGraph, KnowsExactlyItsWords)
{
    // The list is unsorted and holds amar twice, so Serialize has to cope with both.
    const WordGraph graph = Built({u"amar", u"amava", u"falar", u"falava", u"amá-lo", u"amar", u"São", u"a"});
    struct Case {
        std::u16string word;
        bool known;
    };
    // The refused words include beginnings of stored words (am, ama), one letter too many (amarr),
    // another case (são against São) and a mix of stored parts (falam).
    const Case cases[] = {
        {u"amar", true},    {u"amava", true}, {u"falava", true}, {u"amá-lo", true}, {u"São", true},
        {u"a", true},       {u"am", false},   {u"ama", false},   {u"amarr", false}, {u"são", false},
        {u"amava ", false}, {u"", false},     {u"ﬁm", false},    {u"falam", false},
    };
    for (const Case& c : cases) EXPECT_EQ(graph.Contains(c.word), c.known) << std::string(c.word.begin(), c.word.end());
}

TEST(WordGraph, WalkingItGivesBackEveryWordAndNoOther)
{
    // Random words over a few letters share many beginnings and endings,
    // which is where merging states goes wrong if it does.
    std::mt19937 random(7);
    std::set<std::u16string> words;
    const std::u16string letters = u"abcãé-";
    for (int i = 0; i < 3000; ++i) {
        std::u16string word;
        const int length = 1 + static_cast<int>(random() % 7);
        for (int j = 0; j < length; ++j) word.push_back(letters[random() % letters.size()]);
        words.insert(word);
    }
    const WordGraph graph = Built({words.begin(), words.end()});
    std::set<std::u16string> walked;
    std::u16string prefix;
    CollectWords(graph, graph.Root(), prefix, walked);
    // Comparing whole sets catches lost words as well as invented ones.
    EXPECT_EQ(walked, words);
}

TEST(WordGraph, RefusesBytesCutShortOrPointingAhead)
{
    std::string error;
    const std::optional<std::string> bytes = WordGraph::Serialize({u"casa", u"caso", u"coisa"}, error);
    ASSERT_TRUE(bytes);
    // Tries each proper prefix of the bytes, from length 0 up to one byte short.
    for (std::size_t length = 0; length < bytes->size(); ++length) {
        std::string_view cut(bytes->data(), length);
        EXPECT_FALSE(WordGraph::Parse(cut, error)) << length;
    }
    // The last edge made to lead far ahead, where a walk would leave the
    // array or come back round.
    std::string ahead = *bytes;
    ahead[ahead.size() - 1] = static_cast<char>(0x7f);
    std::string_view view(ahead);
    EXPECT_FALSE(WordGraph::Parse(view, error));
    // The message is checked too, so that a refusal for some other reason does not pass for this
    // one.
    EXPECT_NE(error.find("out of place"), std::string::npos) << error;
}

TEST(WordGraph, AnEmptyListKnowsNothing)
{
    const WordGraph graph = Built({});
    EXPECT_TRUE(graph.Empty());
    EXPECT_FALSE(graph.Contains(u"a"));
}

}  // namespace
