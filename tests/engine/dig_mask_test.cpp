/*
 * Cuts stamps out of a polygon and checks what is left by area, by outline and by physics queries.
 * Remains gives the same shape twice, as solid pieces and as closed loops. In the loops a hole
 * counts as negative area, so both sums have to agree.
 */
#include "engine/physics/dig_mask.h"

#include "engine/core/polygon.h"
#include "engine/physics/physics.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

using DigMaskTest = WorldFixture;

// A rectangle of 4 by 2, area 8. It has no outer braces, so it can be built alone or set among
// other fields.
constexpr const char* kSlab = "DigMask: {points: [[-2, -1], [2, -1], [2, 1], [-2, 1]]}";

float AreaLeft(const DigMask& mask) {
    float area = 0;
    for (const List<Vec2>& piece : mask.Remains().pieces) area += SignedArea(piece);
    return area;
}

TEST_F(DigMaskTest, AStampTakesItsOwnShapeWhereverTheMaskLies) {
    // Doubled braces come out of the format as single ones. Turned by 90 degrees, the slab covers
    // x from 4 to 6 and y from 1 to 5.
    const Ref<Object> slab = Build(fmt::format("{{at: [5, 3], angle: 90, {}}}", kSlab));
    DigMask& mask = *slab->GetComponent<DigMask>();
    EXPECT_NEAR(AreaLeft(mask), 8, 0.02f);
    EXPECT_LT(mask.Remains().pieces.Count(), 40) << "cells in a row are joined";

    // The slab is not on layer 7, so this must leave it whole.
    EXPECT_FALSE(DigMask::StampAll({5, 4}, {1, 1}, 0, StampShape::Round, LayerMask::Only(7)));
    EXPECT_TRUE(DigMask::StampAll({5, 4}, {1, 1}, 0, StampShape::Round));
    EXPECT_FALSE(DigMask::StampAll({5, 4}, {1, 1}, 0, StampShape::Round)) << "nothing is left to cut";
    // The size is the full width, so the hole has a radius of 0.5 and an area of pi / 4.
    EXPECT_NEAR(AreaLeft(mask), 8 - kPi / 4, 0.03f);
    // The outer edge and the hole.
    EXPECT_EQ(mask.Remains().loops.Count(), 2);
    for (float angle = 0; angle < 360; angle += 17)
        EXPECT_NEAR(Physics::Raycast({5, 4}, Rotated({1, 0}, angle)).distance, 0.5f, 0.01f) << angle;

    // Turned by 90 degrees, the box is 1.2 wide and 0.4 high: x from 4.4 to 5.6 and y from 1.8 to
    // 2.2. The first point below is inside the cut, the second just above it.
    mask.Stamp({5, 2}, {0.4f, 1.2f}, 90, StampShape::Box);
    EXPECT_FALSE(Physics::OverlapPoint({5.5f, 2.1f}));
    EXPECT_TRUE(Physics::OverlapPoint({5, 2.3f}));
    // A copy starts from the full polygon, without the cuts made so far.
    EXPECT_NEAR(AreaLeft(*Copy(*slab)->GetComponent<DigMask>()), 8, 0.02f);
}

TEST_F(DigMaskTest, RoundingAlongAnUprightSideLeavesNoCracks) {
    const Ref<Object> bank = Build("DigMask: {points: [[0.4, 3], [0.4, -3.5], [-0.6, -3.5], [-0.6, 3]]}");
    EXPECT_NEAR(AreaLeft(*bank->GetComponent<DigMask>()), 6.5f, 0.02f);
}

TEST_F(DigMaskTest, WhatSleepsOnItFallsThroughATunnel) {
    const Ref<DigMask> mask = Build(kSlab)->GetComponent<DigMask>();
    const Ref<Object> ball = Build("{at: [0, 1.2], Rigidbody: {}, CircleCollider: {radius: 0.2}}");
    RunFor(2);
    // The slab's top is at 1 and the ball's radius is 0.2.
    EXPECT_NEAR(ball->Position().y, 1.2f, 0.02f);
    // The tunnel is 3 high through a slab of 2, and 0.5 wide for a ball of 0.4. The cut has to
    // wake the ball, or it would stay hanging over the gap.
    mask->Stamp({0, 0}, {0.5f, 3}, 0, StampShape::Round);
    RunFor(1);
    EXPECT_LT(ball->Position().y, -2);
}

TEST_F(DigMaskTest, RandomDiggingLeavesPiecesThatFillItsLoops) {
    const Ref<DigMask> mask = Build(kSlab)->GetComponent<DigMask>();
    for (int i = 0; i < 60; ++i) {
        mask->Stamp(Random().InsideUnitCircle() * 2.f,
                    {Random().Range(0.05f, 0.3f), Random().Range(0.05f, 2.f)}, Random().Range(0.f, 360.f),
                    i % 2 ? StampShape::Round : StampShape::Box);
        Tick(2);
        float enclosed = 0;
        for (const List<Vec2>& loop : mask->Remains().loops) enclosed += SignedArea(loop);
        ASSERT_NEAR(AreaLeft(*mask), enclosed, 0.02f) << i;
    }
    // Far larger than the slab, so nothing may be left, not even a sliver.
    mask->Stamp({}, {9, 9}, 0, StampShape::Box);
    Tick(2);
    EXPECT_TRUE(mask->WorldPieces().empty());
}

}  // namespace
}  // namespace bw
