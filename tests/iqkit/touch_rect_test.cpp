// The upright rectangle that touches and drops are tested against.

#include "iqkit/input/touch_rect.h"
#include "support/teaser_fixture.h"

namespace bw {
namespace {

struct RectCase {
    const char* name;
    const char* thing;  ///< A child of "Holder", which has a scale of 2.
    RectForm form;
    Rect rect;
};

class TouchRects : public TeaserFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(TouchRects, FollowTheirForm) {
    Open("IQ",
         fmt::format("\n  - {{name: Holder, at: [1, 0], scale: [2, 2], children: [{}]}}", GetParam().thing));
    const Rect rect = TouchRect(*FindObject("Thing"), GetParam().form);
    EXPECT_EQ(rect.min, GetParam().rect.min);
    EXPECT_EQ(rect.max, GetParam().rect.max);
    // Its edges belong to it.
    EXPECT_TRUE(rect.Contains(rect.min));
    EXPECT_TRUE(rect.Contains({rect.max.x, rect.min.y}));
}

constexpr const char* kThing = "{name: Thing, BoxCollider: {size: [1, 0.5], offset: [0.5, 0]}}";
// Measured with its negative width, a mirrored thing's area would hold no point at all.
constexpr const char* kMirrored =
    "{name: Thing, scale: [-1, 1], BoxCollider: {size: [1, 0.5], offset: [0.5, 0]}}";

INSTANTIATE_TEST_SUITE_P(
    Teasers, TouchRects,
    ::testing::Values(RectCase{"Full", kThing, RectForm::Full, {{1, -0.5f}, {3, 0.5f}}},
                      RectCase{"Centred", kThing, RectForm::Centred, {{0, -0.5f}, {2, 0.5f}}},
                      RectCase{"Unscaled", kThing, RectForm::Unscaled, {{1, -0.25f}, {2, 0.25f}}},
                      RectCase{"Mirrored", kMirrored, RectForm::Full, {{-1, -0.5f}, {1, 0.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw
