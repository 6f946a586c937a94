#include "dictionary/FlatCounts.h"

#include <gtest/gtest.h>

namespace {

using dictionary::FlatCounts;

TEST(FlatCounts, AddsUpEachKeyAndKeepsThemAllAcrossGrowth)
{
    FlatCounts counts;
    EXPECT_EQ(counts.Find(7), 0u);
    // Keys that differ only in their high or their low bits, as pair keys do,
    // well past the first table's size.
    constexpr std::uint64_t kKeys = 5000;
    for (std::uint64_t i = 0; i < kKeys; ++i) {
        counts.Add(i << 32, i + 1);
        counts.Add(i << 1 | 1, 2);
    }
    counts.Add(3ull << 32, 10);
    EXPECT_EQ(counts.Size(), 2 * kKeys);
    for (std::uint64_t i = 0; i < kKeys; ++i) {
        ASSERT_EQ(counts.Find(i << 32), i + 1 + (i == 3 ? 10 : 0)) << i;
        ASSERT_EQ(counts.Find(i << 1 | 1), 2u) << i;
    }
    EXPECT_EQ(counts.Find(FlatCounts::kNoKey), 0u);
    EXPECT_EQ(counts.Find(12345678901ull), 0u);

    // Shrunk to what its keys need, then grown again: nothing is lost.
    counts.ShrinkToFit();
    counts.Add(kKeys << 32, 4);
    EXPECT_EQ(counts.Size(), 2 * kKeys + 1);
    for (std::uint64_t i = 0; i <= kKeys; ++i)
        ASSERT_EQ(counts.Find(i << 32), i == kKeys ? 4u : i + 1 + (i == 3 ? 10 : 0)) << i;
    counts.Clear();
    EXPECT_EQ(counts.Find(1ull << 32), 0u);
    EXPECT_EQ(counts.Size(), 0u);
}

TEST(FlatCounts, CountsStopAtTheirLargestValue)
{
    FlatCounts counts;
    counts.Add(1, FlatCounts::kMaxCount - 1);
    counts.Add(1, 5);
    counts.Add(2, std::uint64_t{1} << 40);
    EXPECT_EQ(counts.Find(1), FlatCounts::kMaxCount);
    EXPECT_EQ(counts.Find(2), FlatCounts::kMaxCount);
}

}  // namespace
