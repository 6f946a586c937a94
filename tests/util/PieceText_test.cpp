#include "util/PieceText.h"

#include <gtest/gtest.h>

#include <random>

#include "util/Text.h"

namespace {

TEST(PieceText, EditsAnywhereKeepTheTextAndLeaveEarlierCopiesAsTheyWere)
{
    std::mt19937 random(19);
    for (const std::size_t startLength : {0u, 10u, 5000u, 40000u}) {
        std::u16string model;
        for (std::size_t i = 0; i < startLength; ++i) model += static_cast<char16_t>(i % 7 == 0 ? u' ' : u'a' + i % 26);
        PieceText text;
        text.Assign(model);
        std::vector<std::pair<PieceText::Copy, std::u16string>> copies;
        for (int step = 0; step < 400; ++step) {
            const std::size_t position = random() % (model.size() + 1);
            const std::size_t removed = random() % 4 == 0
                                            ? random() % (model.size() - position + 1)
                                            : std::min<std::size_t>(random() % 3, model.size() - position);
            std::u16string inserted(random() % 3 == 0 ? random() % 10000 : random() % 3, u'x');
            if (!inserted.empty() && random() % 2) inserted[0] = u'\n';
            model.replace(position, removed, inserted);
            text.Replace(position, removed, inserted);
            ASSERT_EQ(text.size(), model.size()) << "step " << step;
            ASSERT_EQ(text.IsBlank(), text::IsBlank(model)) << "step " << step;
            if (step % 20 == 0) copies.emplace_back(text.Share(), model);
        }
        EXPECT_EQ(text.Text(), model);
        for (const auto& [copy, then] : copies) EXPECT_EQ(PieceText::Render(copy), then);
    }
}

TEST(PieceText, BlankIsNothingAboveASpace)
{
    PieceText text;
    EXPECT_TRUE(text.IsBlank());
    text.Assign(u" \n\t ");
    EXPECT_TRUE(text.IsBlank());
    text.Replace(2, 0, u"é");
    EXPECT_FALSE(text.IsBlank());
    text.Replace(1, 3, u"");
    EXPECT_TRUE(text.IsBlank());
    EXPECT_EQ(text.Text(), u"  ");
}

}  // namespace
