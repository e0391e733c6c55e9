#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace bw {
namespace {

TEST(Math, MovesNeverOvershootAndAnglesWrap) {
    EXPECT_EQ(Lerp(2.f, 4.f, 1.5f), 4);
    EXPECT_EQ(Lerp(2.f, 4.f, -1.f), 2);
    EXPECT_EQ(MoveTowards(Vec2{0, 0}, Vec2{3, 4}, 9), Vec2(3, 4));
    EXPECT_EQ(WrapAngle(-90), 270);
    EXPECT_EQ(WrapAngle(-1e-7f), 0);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Random, WholeNumbersExcludeTheUpperBound) {
    RandomStream random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace bw
