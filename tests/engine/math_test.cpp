#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(Math, InterpolationNeverOvershoots) {
    EXPECT_EQ(Lerp(2.f, 4.f, 1.5f), 4);
    EXPECT_EQ(Lerp(2.f, 4.f, -1.f), 2);
}

}  // namespace
}  // namespace bw
