/*
 * Checks the clamping and wrapping of the maths helpers, the bounds of whole-number draws, and the
 * cover that CoverWithCells lays over a set of rectangles. The random tests use fixed seeds, so a
 * failure repeats with the same numbers.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/render/geometry.h"

namespace bw {
namespace {

TEST(Math, MovesNeverOvershootAndAnglesWrap) {
    EXPECT_EQ(Lerp(2.f, 4.f, 1.5f), 4);
    EXPECT_EQ(Lerp(2.f, 4.f, -1.f), 2);
    // The target is 5 away and the step is 9, so the move lands on it and does not pass it.
    EXPECT_EQ(MoveTowards(Vec2{0, 0}, Vec2{3, 4}, 9), Vec2(3, 4));
    EXPECT_EQ(WrapAngle(-90), 270);
    // In float, -1e-7 + 360 rounds to 360 itself, which must still come out as 0.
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

TEST(CoverWithCells, CoversEveryRectangleOnceAndLittleElse) {
    const Rect view{{-3, -5}, {3, 5}};
    RandomStream random(3);
    for (const int count : {1, 7, 60}) {
        std::vector<Rect> rects;
        for (int i = 0; i < count; ++i) {
            const Vec2 centre(random.Range(-4.f, 4.f), random.Range(-6.f, 6.f));  // Some reach past the view.
            rects.push_back(Rect::Around(centre, {random.Range(0.1f, 1.f), random.Range(0.1f, 1.f)}));
        }
        const std::vector<Rect> cover = CoverWithCells(rects, view, 0.25f);
        float area = 0;
        for (const Rect& part : cover) area += part.Size().x * part.Size().y;
        // The view covers 60 square units, so the small sets may use less than 18 of them.
        EXPECT_LT(area, view.Size().x * view.Size().y * (count < 60 ? 0.3f : 1.f)) << count;
        for (int i = 0; i < 4000; ++i) {
            const Vec2 point(random.Range(-3.f, 3.f), random.Range(-5.f, 5.f));
            const auto inside = [&](const Rect& rect) {
                // The comparisons are strict, so a point on an edge shared by two cells counts for
                // neither.
                return point.x > rect.min.x && point.x < rect.max.x && point.y > rect.min.y &&
                       point.y < rect.max.y;
            };
            const auto covering = std::ranges::count_if(cover, inside);
            EXPECT_LE(covering, 1) << count;
            if (std::ranges::any_of(rects, inside)) {
                EXPECT_EQ(covering, 1) << count;
            }
        }
    }
    EXPECT_TRUE(CoverWithCells({}, view, 0.25f).empty());
}

}  // namespace
}  // namespace bw
