/*
 * Plays small rooms where emitters and fillers pour water and lava, and checks how many drops
 * live, where they lie and how much rubble they leave. A test opens a room from its text, lets
 * time pass through Play or single ticks, and then counts. Drops reads the particle list shared by
 * the whole room, while AreAllWithin reads one emitter's own list, so the two together show both
 * the total and who owns what. Several tests retry or change level midway, because drops and rocks
 * come from pools and must return unspoilt.
 */
#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "pinpull/liquid/collider_filler.h"
#include "pinpull/liquid/multi_color_manager.h"
#include "pinpull/pools/rock_spawner.h"
#include "pinpull/room_fixture.h"

namespace bw {
namespace {

// The pin at height 1 spans the shaft from x -1 to 1 and holds the water above the lava. The two
// meet only once a test taps it.
constexpr const char* kWaterOverLava = R"(
outline: [[-1, 3], [-1, -1], [1, -1], [1, 3]]
dynamic:
  - {use: water, at: [0, 1.6], DropCount: 40}
  - {use: lava, at: [0, -0.3], DropCount: 40}
  - {use: pin, name: pin, from: [-1, 1], to: [1.5, 1]}
)";

class LiquidTest : public RoomFixture {
protected:
    static int Drops(bool lava) {
        return static_cast<int>(std::ranges::count_if(
            MultiColorManager::GetAllParticles(), [&](const auto& drop) { return drop->isMagma == lava; }));
    }
    static int Rocks() { return FindAllTagged("Rock").Count(); }
    // An emitter without drops passes, so a count beside this check is what shows that something
    // was poured.
    static bool AreAllWithin(std::string_view emitter, Rect vessel) {
        return std::ranges::all_of(Part<Runnel_Spawner>(emitter).Drops(),
                                   [&](const auto& drop) { return vessel.Contains(drop->Position()); });
    }
};

TEST_F(LiquidTest, TwoPoolsOfAKindKeepTheirOwnDropsThroughEveryRetry) {
    Open(R"(
walls: [[[0, 3], [0, -3.6]]]
dynamic:
  - {use: water, name: left, at: [-1, 0.4], DropCount: 70}
  - {use: water, name: right, at: [0.5, 0.4], DropCount: 70}
  - {use: pin, from: [-2.1, 0], to: [2.5, 0]})");
    // Retry runs after each pass, so passes two to five start from reused drops. The wall at x 0
    // parts the room, and a drop handed to the wrong emitter would lie outside that emitter's
    // rectangle.
    for (int attempt = 0; attempt < 5; ++attempt, Retry()) {
        Play("wait 1");
        EXPECT_EQ(Drops(false), 140);
        EXPECT_TRUE(AreAllWithin("left", {{-2, 0}, {0, 3}}));
        EXPECT_TRUE(AreAllWithin("right", {{0, 0}, {2, 3}}));
    }
}

TEST_F(LiquidTest, WaterAndLavaLeaveRubbleAndARetryBringsThemBack) {
    Open(kWaterOverLava);
    Play("wait 1\n tap pin\n wait 2.5");
    EXPECT_EQ(Drops(false) + Drops(true), 0);
    // The 80 drops do not turn into rocks one for one: 32 to 64 rocks are accepted.
    EXPECT_NEAR(Rocks(), 48, 16);

    Retry();
    // The wait is 0.8 here instead of 2.5, to stop while the lava is still hardening; the
    // assertion below makes sure of that moment.
    Play("wait 1\n tap pin\n wait 0.8");
    ASSERT_TRUE(Part<Runnel_Spawner>("Magma").isRock);
    Retry();  // In the middle of hardening.
    // Long enough for the hardening cut short above to finish if it had outlived the retry. Full
    // counts and no rocks show that it did not.
    Play("wait 2");
    EXPECT_EQ(Drops(false), 40);
    EXPECT_EQ(Drops(true), 40);
    EXPECT_EQ(Rocks(), 0);
}

TEST_F(LiquidTest, SeparatedRockHardensOnlyTheDropsThatMeet) {
    Open(R"(dynamic: [{use: water, at: [-1.9, -3], DropCount: 1, Runnel_Spawner: {separatedRock: true}},
                      {use: lava, at: [0, -3], DropCount: 25, Runnel_Spawner: {separatedRock: true}}])");
    // Waits until the one water drop and the 25 lava drops are all out, for at most 300 ticks.
    for (int tick = 0; tick < 300 && Drops(false) + Drops(true) != 26; ++tick) playtest.Tick();
    playtest.WaitUntil([] { return Drops(false) == 0; }, "the water to harden");
    playtest.Tick();
    // The single water drop may take between one and nine lava drops with it, and the emitter as a
    // whole must not count as rock.
    EXPECT_LT(Drops(true), 25);
    EXPECT_GT(Drops(true), 15);
    EXPECT_FALSE(Part<Runnel_Spawner>("Magma").isRock);
}

TEST_F(LiquidTest, LavaStaysLavaHoweverItIsPouredAndOnlyUsedDropsHarden) {
    Open(R"(
dynamic:
  - {use: water, name: Magma jet, at: [-1, 0], DropCount: 5, Runnel_Spawner: {DelayBetweenParticles: 0}}
  - {use: filled_lava, name: vat, at: [1, -3], size: [0.72, 0.36]})");
    Play("wait 0.2");
    // The jet is built from the water prefab but has Magma in its name, and its 5 drops are
    // expected as lava. The vat adds 8, which fits drops 0.18 apart: 0.72 / 0.18 = 4 columns by
    // 0.36 / 0.18 = 2 rows.
    EXPECT_EQ(Drops(true), 5 + 8);
    EXPECT_EQ(Drops(false), 0);
    Part<Runnel_Spawner>("vat").MakeRock();
    Play("wait 1.1");
    EXPECT_EQ(Drops(true), 5);
    // At most one rock for each of the vat's 8 drops; the jet's 5 stay liquid.
    EXPECT_LE(Rocks(), 8);
}

TEST_F(LiquidTest, AFillerPlacesNoMoreDropsThanThereAre) {
    Open("dynamic: [{use: filled_water, name: vat, size: 1.8, DropCount: 30}]");
    Play("wait 0.1\n expect log \"You should increment to 100 drops\"");
    EXPECT_EQ(Drops(false), 30);
    EXPECT_EQ(Part<Runnel_Spawner>("vat").DropsUsed, 100) << "the shape's places, not the drops placed";
    ColliderFiller& filler = Part<ColliderFiller>("vat");
    filler.Clear();
    EXPECT_EQ(Drops(false), 0);
    EXPECT_EQ(Part<Runnel_Spawner>("vat").DropsUsed, 0);
    // With Masked set, the same 100 places change sides: none inside, all outside.
    filler.Masked = true;
    filler.Refresh();
    EXPECT_EQ(filler.PointsInside().Count(), 0);
    EXPECT_EQ(filler.PointsOutside().Count(), 100);
}

TEST_F(LiquidTest, AFilledPoolLiesStillFromItsFirstFrames) {
    // Its drops are woken where they lie, before the emitter's settings reach them: fresh from the pool they
    // must already be of the pool's size, or they shove each other out of the vat.
    Open(R"(
outline: [[-1, 1.5], [-1, -1], [1, -1], [1, 1.5]]
dynamic: [{use: filled_water, name: vat, at: [0, -0.55], size: [1.8, 0.72]}])");
    Play("wait 0.1");
    EXPECT_GT(Drops(false), 30);
    // The rectangle runs from x -1 to 1 and from the floor at -1 up to 0. The vat's top is at
    // -0.55 + 0.36 = -0.19, so the drops have little room to jump.
    EXPECT_TRUE(AreAllWithin("vat", Rect::Around({0, -0.5}, {2, 1})));
    Play("wait 1");
    EXPECT_TRUE(AreAllWithin("vat", Rect::Around({0, -0.5}, {2, 1})));
}

TEST_F(LiquidTest, AFillerKeepsToTheOutlineOfEachKindOfShape) {
    Open(R"(dynamic:
  - {name: round, at: [1, 1], CircleCollider: {radius: 1}, ColliderFiller: {collider: self, radius: 0.25}}
  - {name: wedge, PolygonCollider: {points: [[0, 0], [2.1, 0], [0, 2.1]]}, ColliderFiller: {collider: self, radius: 0.25}}
  - {name: pill, CapsuleCollider: {size: [1, 2]}, ColliderFiller: {collider: self, radius: 0.25}})");
    playtest.Tick(2);
    // Radius 0.25 puts the places 0.5 apart, 4 by 4 in the round and the wedge. The circle loses
    // its four corners, at (0.75, 0.75) from the centre, 1.06 away. The wedge keeps the places
    // whose column and row, counted from 0, add up to at most 3, which is 10. A capsule gets no
    // places at all.
    for (const auto& [name, inside, outside] :
         {std::tuple("round", 12, 4), {"wedge", 10, 6}, {"pill", 0, 0}}) {
        EXPECT_EQ(Part<ColliderFiller>(name).InsidePointsCount(), inside) << name;
        EXPECT_EQ(Part<ColliderFiller>(name).OutsidePointsCount(), outside) << name;
    }
}

TEST_F(LiquidTest, AnEmitterPoursACountOrDropByDropAndItsEventsCarryItsObject) {
    Open(R"(
name: Room
dynamic:
  - {use: water, at: [1, 0], DropCount: 6,
     Runnel_Spawner: {SimulateOnAwake: false, Loop: false, DelayBetweenParticles: 0.2, OnSpawnerAboutEnd: Room.GenRock}})");
    Runnel_Spawner& tap = Part<Runnel_Spawner>("Water");
    tap.SpawnAllParticles({}, 2);
    EXPECT_EQ(Drops(false), 2);
    // Takes back the two drops poured at once, so that the counts below belong to the second way
    // of pouring.
    tap.Restore();
    tap.Spawn(6, {-1, 0}, 0, true);
    Play("wait 0.5");
    // With 0.2 between drops, they come at 0, 0.2 and 0.4.
    EXPECT_EQ(Drops(false), 3);
    playtest.WaitUntil([] { return Rocks() == 1; }, "the end of the pouring", 2);
    // The rock lies at the emitter's x, which shows that the event handed over the emitter's
    // object as the place for it.
    EXPECT_NEAR(FindAllTagged("Rock")[0]->Position().x, 1, 0.01f);
    EXPECT_EQ(Drops(false), 6);
}

TEST_F(LiquidTest, AMagmaEmitterGoesByItsFlagAndNotByItsName) {
    // The names are crossed on purpose: the one called Magma lacks the flag and gives water, while
    // Vent has it and gives lava.
    Open(R"(dynamic:
  - {name: Magma, at: [-1, 0], Magma2D_Spawner: {DropCount: 2, size: 0.06}}
  - {name: Vent, at: [1, 0], Magma2D_Spawner: {DropCount: 3, size: 0.06, isMagma: true}})");
    Play("wait 0.2");
    EXPECT_EQ(Drops(false), 2);
    EXPECT_EQ(Drops(true), 3);
}

TEST_F(LiquidTest, APulseTurnsRoundAtBothEnds) {
    Open("dynamic: [{use: water, DropCount: 1, AlphaChannelPicker: {WSpawner: self}}]");
    // A reference, so that the waits below watch the live value; a copy would stand still.
    const float& alpha = Part<Runnel_Spawner>("Water").FillColor.a;
    playtest.WaitUntil([&] { return alpha <= 0; }, "clear", 2);
    playtest.WaitUntil([&] { return alpha >= 1; }, "opaque", 2);
}

TEST_F(LiquidTest, DropsKeepNothingOfAnEarlierEmitter) {
    Open("dynamic: [{use: water, DropCount: 12, Runnel_Spawner: {GravityScale: -1}}]");
    Play("wait 0.2");
    content.AddFile(LevelPath(GameMode::Block, 2), R"({use: pinpull/room,
        dynamic: [{use: water, DropCount: 12, Runnel_Spawner: {DynamicChanges: false, size: 0.2}}]})");
    Play("level Block:2\n wait 2");
    // Drops that kept the first level's gravity of -1 would rise instead of settling in this strip
    // above the floor.
    EXPECT_TRUE(AreAllWithin("Water", {{-2, -3.5f}, {2, -2}}));
}

TEST_F(LiquidTest, BothFillChecksFireWhenTheVesselIsFull) {
    Open(R"(
outline: [[-1, 3], [-1, -1], [1, -1], [1, 3]]
dynamic:
  - {use: water, at: [0, 1.6], DropCount: 30,
     Runnel_Spawner: {ShapeFillCollider2D: gauge, ShapeFillAccuracy: 0.5, OnSpawnerAboutEnd: StartCheckingFillShape,
                      OnValidateShapeFill: Half.SetActive(true)}}
  - {use: pin, name: pin, from: [-1, 1], to: [1.5, 1]}
  - {use: gauge, name: gauge, at: [0, -0.5], size: [1.7, 0.7], onFull: Full.SetActive(true), onLow: Full.SetActive(false)}
  - {name: Half, active: false}
  - {name: Full})");
    // Full starts shown, so finding it hidden after the first wait means that the gauge has
    // reported the empty vessel as low. The pin keeps the water out of the gauge until the tap.
    Play(
        "wait 1\n expect hidden Half\n expect hidden Full\n tap pin\n wait 2\n expect shown Half\n expect "
        "shown Full");
    Part<Runnel_Spawner>("Water").Restore();
    Play("expect hidden Full");
}

TEST_F(LiquidTest, APooledThingComesBackAsNew) {
    Open("");
    Spawner& pool = *RockSpawner::Instance;
    ASSERT_TRUE(pool.Get(RockSpawner::kRawGold)) << "before the pool has been filled that far";
    const Ref<Object> rock = pool.Get(RockSpawner::kRock);
    Rigidbody& body = *rock->GetComponent<Rigidbody>();
    const float mass = body.Mass();
    rock->SetActive(true);
    EXPECT_NE(pool.Get(RockSpawner::kRock).Get(), rock.Get());
    // From here the rock is spoilt in the ways play can spoil it: mass, motion, size, layer,
    // collider and colour.
    body.SetMass(9);
    body.SetKinematic(true);
    body.SetVelocity({3, 0});
    rock->SetLocalScale(0);
    rock->SetLayer(20);
    rock->GetComponent<Collider>()->SetEnabled(false);
    rock->GetComponent<SpriteRenderer>()->color = kClear;

    Retry();
    // The same rock must come back, or the checks below would look at one that was never spoilt.
    ASSERT_EQ(pool.Get(RockSpawner::kRock).Get(), rock.Get());
    rock->SetActive(true);
    Play("wait 1.5");
    EXPECT_EQ(body.Mass(), mass);
    EXPECT_EQ(rock->GetComponent<SpriteRenderer>()->color, kWhite);
    // Resting at this spot covers several things at once: a kinematic rock would hang, one without
    // its collider would fall through the floor, and one with its old velocity would drift aside.
    EXPECT_LT(Distance(rock->Position(), {0, -3.35f}), 0.03f);
}

}  // namespace
}  // namespace bw
