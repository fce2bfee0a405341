/*
 * Checks that a seed makes the shared generator and newly made ones repeatable, and that ranges
 * exclude their upper bound.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/errors.h"

namespace Engine {
namespace {

TEST(Random, OneSeedFixesEveryGenerator) {
    const auto draw = [](uint64_t seed) {
        Random::SeedAll(seed);
        return std::pair(Random::Shared().NextBits(), Random().NextBits());
    };
    const auto first = draw(1);
    EXPECT_EQ(first, draw(1));
    EXPECT_NE(first, draw(2));
    EXPECT_NE(first.first, first.second);
}

TEST(Random, LeavesOutTheUpperBound) {
    Random random(3);
    std::set<int> seen;
    // With 200 draws from three values and a fixed seed, a missing value points to the range, not
    // to luck.
    for (int i = 0; i < 200; ++i) seen.insert(random.Next(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Next(4, 4), 4);
    EXPECT_THROW(random.Next(-1), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Engine
