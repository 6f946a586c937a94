/*
 * Checks that composing only the surroundings of a change gives the same line as composing all of
 * it. The random test settles a line with ComposeUntilStable, edits it, and compares the result of
 * ComposeChangedLine, put in by Apply, with the fully composed line. Further tests cover how
 * little is read, how DifferingSpan trims an edit and where CaretAfter moves the caret.
 */
#include "portuguese/LineComposition.h"

#include <gtest/gtest.h>

#include <random>

#include "portuguese/AccentRules.h"

namespace {

// Text rich in the rules' marks and word stems.
std::u16string RandomPiece(std::mt19937& rng, std::size_t length)
{
    static const std::u16string pieces[] = {
        u"a", u"e", u"o",   u"c",   u"s",   u"h",  u"n",      u"A",    u"E",    u"'", u"~", u"^", u",", u"\"",
        u" ", u" ", u"nao", u"eh ", u"oes", u"ca", u"proxim", u"voce", u"apos", u"x", u"u", u"i", u"C", u"O"};
    // Whole pieces are added until the length is reached, so the text can overshoot; length 0
    // gives an empty text.
    std::u16string text;
    while (text.size() < length) text += pieces[rng() % std::size(pieces)];
    return text;
}

std::u16string Apply(std::u16string line, const portuguese::LineEdit& edit)
{
    return line.replace(edit.begin, edit.removed, edit.inserted);
}

TEST(LineComposition, EqualsComposingTheWholeLineAfterARandomEdit)
{
    std::mt19937 rng(20240611);
    for (int round = 0; round < 4000; ++round) {
        std::u16string line = RandomPiece(rng, rng() % 3 == 0 ? 400 : rng() % 60);
        // The line must be stable before the edit, or expected would also hold compositions far
        // from the change.
        portuguese::ComposeUntilStable(line);
        const std::size_t at = rng() % (line.size() + 1);
        const std::size_t removed = std::min<std::size_t>(rng() % 4, line.size() - at);
        const std::u16string inserted = RandomPiece(rng, rng() % 5);
        line.replace(at, removed, inserted);

        std::u16string expected = line;
        portuguese::ComposeUntilStable(expected);
        std::size_t widest = 0;
        const auto read = [&](std::size_t from, std::size_t to) {
            widest = std::max(widest, to - from);
            return line.substr(from, to - from);
        };
        const std::size_t margin = rng() % 24;
        // The range is in the edited line and spans the inserted text; a plain deletion is the
        // empty range at..at.
        const auto edit = portuguese::ComposeChangedLine(line.size(), at, at + inserted.size(), read, margin);
        const std::u16string actual = edit ? Apply(line, *edit) : line;
        ASSERT_EQ(actual, expected) << "round " << round << " margin " << margin;
        EXPECT_EQ(edit.has_value(), expected != line);
    }
}

TEST(LineComposition, ALongLineIsReadOnlyAroundTheChange)
{
    std::u16string line(100000, u'x');
    // The apostrophe lands at 50002, so the range passed below holds the mark alone and the a
    // before it must be found by reading outside the range.
    line.replace(50000, 0, u"na'o");
    std::size_t read = 0;
    const auto edit = portuguese::ComposeChangedLine(line.size(), 50002, 50003, [&](std::size_t from, std::size_t to) {
        read += to - from;
        return line.substr(from, to - from);
    });
    ASSERT_TRUE(edit);
    EXPECT_EQ(Apply(line, *edit).substr(49999, 5), u"xnáox");
    EXPECT_LT(read, 1000u);
}

TEST(LineComposition, DifferingSpanIsTheSmallestReplacement)
{
    EXPECT_FALSE(portuguese::DifferingSpan(u"abc", u"abc"));
    // x and z match, leaving a' against á; the third argument shifts begin to 10 + 1 = 11.
    const auto edit = portuguese::DifferingSpan(u"xa'z", u"xáz", 10);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->begin, 11u);
    EXPECT_EQ(edit->removed, 2u);
    EXPECT_EQ(edit->inserted, u"á");
    // The common start is matched first, so the extra a counts as inserted at 2, not at 0.
    const auto grown = portuguese::DifferingSpan(u"aa", u"aaa");
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->begin, 2u);
    EXPECT_EQ(grown->removed, 0u);
    EXPECT_EQ(grown->inserted, u"a");
}

}  // namespace

namespace {

TEST(LineComposition, TheCaretStaysBehindTheTextItFollowed)
{
    // "xa'z" composed to "xáz": the edit takes "a'" at 1 and puts "á".
    const portuguese::LineEdit edit{1, 2, u"á"};
    struct Case {
        std::size_t caret;
        std::size_t after;
    } const cases[] = {
        {0, 0},  // before the edit
        {1, 1},  // at its start: the composed text lies behind the caret
        {2, 2},  // inside it: right after the composed letter
        {3, 2},  // at its end: the two characters became one
        {4, 3},  // behind it, moved by as much as the line shrank
    };
    // Behind the edit the caret moves by inserted minus removed: 4 - 2 + 1 = 3.
    for (const Case& c : cases) EXPECT_EQ(portuguese::CaretAfter(edit, c.caret), c.after) << "caret " << c.caret;
}

}  // namespace
