/*
 * Plays rooms with doors, levers, portals, ropes, pads, belts and diggable earth, and checks where
 * things end up after a given time or gesture. A room is written so that its outcome shows up as a
 * position: what passed a portal, what still holds a weight, which point is solid. Things are
 * dropped in from above or moved by a scripted finger, and then looked up by name, since opening a
 * room or retrying sets the scene anew. The last test goes the other way and expects rooms to be
 * refused while loading.
 */
#include "engine/physics/dig_mask.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "pinpull/digging/drag_to_stamp.h"
#include "pinpull/digging/touch_zone.h"
#include "pinpull/mechanisms/door.h"
#include "pinpull/mechanisms/rope.h"
#include "pinpull/pools/rock_spawner.h"
#include "pinpull/room_fixture.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

using MechanismTest = RoomFixture;

// Triggers are left out, so a door that things can pass counts as open even if a trigger remains
// in its place.
bool IsSolid(Vec2 point) {
    return Physics::OverlapPoint(point, QueryFilter().WithoutTriggers()) != nullptr;
}

TEST_F(MechanismTest, ALeverOpensOneDoorShutsAnotherAndSinksSpikesOnce) {
    // The rocks fall on either side of the lever's middle, so it can be touched more than once. It
    // must work just once, or the doors would not end up switched over.
    Open(R"(dynamic:
  - {use: door, name: shutDoor, from: [-2, 1], to: [0, 1], shut: true}
  - {use: door, name: open, from: [-2, 0], to: [0, 0]}
  - {use: spikes, from: [-2, -2], to: [0, -2]}
  - {use: lever, at: [1.3, -3.45], works: [open, shutDoor, Spikes]}
  - {use: rock, each: [{at: [0.9, 2.5]}, {at: [1.62, 2.5]}]})");
    // The setting shut: true says what the lever does to this door, not how it starts: it is open
    // now and solid after the wait.
    EXPECT_FALSE(IsSolid({-1, 1}));
    EXPECT_TRUE(IsSolid({-1, 0}));
    // The first door by name decides the handle, whatever comes before it.
    EXPECT_EQ(Thing("Lever/Handle").GetComponent<SpriteRenderer>()->sprite.Name(),
              "pinpull/mechanisms/lever_red");
    Play("wait 2.5");
    EXPECT_TRUE(IsSolid({-1.95f, 1}));
    EXPECT_FALSE(IsSolid({-1, 0}));
    EXPECT_TRUE(Part<Door>("open/Leaf").IsPassed());
    EXPECT_FALSE(Thing("shutDoor/Ghost").IsActive());
    // Sunk by 0.31 from -2; a second sinking would show as a lower place.
    EXPECT_NEAR(Thing("Spikes/Points").Position().y, -2.31f, 1e-3f);
}

TEST_F(MechanismTest, LiquidsPassLeversAndPlatesAndOnlyLavaBurnsWood) {
    // The wall at x 0 keeps the water on the left and the lava on the right. The water runs over a
    // plank and a lever, the lava over a wooden door and then a plate. Had either the lever or the
    // plate answered, the door below would be passed.
    Open(R"(
walls: [[[0, 3], [0, -3.6]]]
dynamic:
  - {use: plank, name: wet, from: [-2, 0], to: [-0.1, 0]}
  - {use: wooden_door, name: hot, from: [0.1, 0], to: [2, 0]}
  - {use: door, from: [-2, -2], to: [0, -2]}
  - {use: lever, at: [-1, 0.1], works: [Door]}
  - {use: plate, at: [1, -3.45], callback: Leaf.OnActive}
  - {use: water, at: [-1, 1], DropCount: 9}
  - {use: lava, at: [1, 1], DropCount: 9})");
    Play("wait 3");
    EXPECT_TRUE(Thing("wet").IsActive());
    EXPECT_FALSE(Thing("hot").IsActive());
    EXPECT_FALSE(Part<Door>("Door/Leaf").IsPassed());
}

TEST_F(MechanismTest, ATriggerCountsEnemiesOnceUnlessItMayRetrigger) {
    // The text goes through fmt::format, so its own braces are doubled and the last single pair
    // takes the flag. The format is not a constant, hence fmt::runtime.
    const char* room = R"(dynamic:
  - {{use: goblin, each: [{{at: [-1, 2]}}, {{at: [1, 2]}}]}}
  - {{use: trigger, size: [4, 0.2], callback: CheckWin, TriggerCheckPoint: {{canRetrigger: {}}}}})";
    Open(fmt::format(fmt::runtime(room), false));
    Play("wait 3");
    // Two goblins cross but the trigger reports once, and one report is not enough for two
    // enemies. With retriggering allowed, below, both count and the level is won.
    EXPECT_EQ(Results(), "");
    content.AddFile(LevelPath(GameMode::Block, 2),
                    "use: pinpull/room\n" + fmt::format(fmt::runtime(room), true));
    Play("level Block:2\n wait 3");
    EXPECT_EQ(Results(), "W");
}

TEST_F(MechanismTest, PortalsPassAThingOnceAndKeepNothingThatCannotComeOut) {
    // The ball goes from `a` to `b` and falls into `c`, whose partner `b` has had it already. The pin's bar
    // and the body's loose child collider cross `c` too.
    Open(R"(dynamic:
  - {use: portal, name: a, at: [-1, 0], other: b}
  - {use: portal, name: b, at: [1, 1], other: a}
  - {use: portal, name: c, at: [1, -1], other: b}
  - {use: rock, at: [-1, 2], scale: [-0.8, 0.8]}
  - {name: Kite, at: [-1.7, 2], Rigidbody: {}, children: [{at: [0.7, 0], CircleCollider: {radius: 0.1, trigger: true}}]}
  - {use: pin, from: [-2, 0], to: [-0.2, 0], set: {Bar: {BoxCollider: {trigger: true}}}})");
    Play("wait 3");
    EXPECT_LT(Distance(Thing("Rock").Position(), {1, -3.16f}), 0.1f);
    // The negative x shows that shrinking and growing keep a mirrored thing mirrored.
    EXPECT_EQ(Thing("Rock").LocalScale(), Vec2(-0.8f, 0.8f));
    // The child collider hangs at x -1.7 + 0.7 = -1, in line with portal a, yet the body must stay
    // in its own column.
    EXPECT_NEAR(Thing("Kite").Position().x, -1.7f, 0.01f);
    EXPECT_NEAR(Thing("Pin/Bar").Position().x, -0.2f, 0.01f);
}

TEST_F(MechanismTest, AThingGrowsOutOfAPortalAsAFallingBodyEvenWhenThatPortalIsHidden) {
    const char* const room = R"(dynamic:
  - {use: portal, name: a, at: [-1, 0], other: b}
  - {use: portal, name: b, at: [1, 1], other: a}
  - {use: rock, at: [-1, 2]})";
    Open(room);
    const Object& rock = Thing("Rock");
    // Catches the rock halfway: x above 0.9 means that it has come out at b, and the assertion
    // after this makes sure that it has not finished growing.
    playtest.WaitUntil([&] { return rock.Position().x > 0.9f && rock.LocalScale().x > 0.3f; }, "the way out",
                       3);
    ASSERT_LT(rock.LocalScale().x, 0.9f);
    EXPECT_FALSE(rock.GetComponent<Rigidbody>()->IsKinematic());

    // Nothing plays the growth on a hidden pad, so the rock comes out there whole.
    Open(room);
    Thing("b").SetActive(false);
    Play("wait 3");
    // Looked up again by name, because the reference above belongs to the room opened before.
    EXPECT_LT(Distance(Thing("Rock").Position(), {1, -3.16f}), 0.1f);
    EXPECT_EQ(Thing("Rock").LocalScale(), Vec2(1, 1));
}

TEST_F(MechanismTest, AQuickPortalPassesEveryDropAndTheySpreadOut) {
    // The walls form a funnel closed at the bottom, with the portal inside it, so the way to the
    // floor leads through the portal.
    Open(R"(
walls: [[[-2.1, 1.5], [-1.2, 0.3], [-0.3, 1.5], [-0.3, 3]]]
dynamic:
  - {use: portal, name: a, at: [-1.2, 0.8], other: b, quick: true}
  - {use: portal, name: b, at: [1, -1], other: a, quick: true}
  - {use: water, at: [-1.2, 2.3], DropCount: 25})");
    Play("wait 5");
    // Below -3 means a thin layer on the floor. Drops left in the funnel or heaped up under the
    // exit would lie higher.
    for (const Ref<Object>& drop : FindAllTagged(Tags::kLiquid)) EXPECT_LT(drop->Position().y, -3);
}

TEST_F(MechanismTest, APooledThingCaughtInAPortalIsWholeWhenTheLevelEnds) {
    Open(R"(dynamic:
  - {use: rail, from: [0, 0], to: [0, 2]}
  - {use: portal, name: a, other: b, TeleportPad: {waypoint: Rail}}
  - {use: portal, name: b, at: [1, -2], other: a})");
    Play("wait 1");
    // The pad rides its rail, so the rubble is put at the place it has reached by now and not at
    // its start.
    EXPECT_GT(Thing("a").Position().y, 0.5f);
    const Ref<Object> rubble = RockSpawner::Instance->Get(RockSpawner::kRock);
    rubble->SetPosition(Thing("a").Position());
    rubble->SetActive(true);
    Play("wait 0.1");
    // Makes sure that the rubble is caught while shrinking. The retry then has to undo both the
    // size and the kinematic state, or the pool would hand out a small, frozen rock.
    ASSERT_LT(rubble->LocalScale().x, 0.7f);
    Retry();
    EXPECT_EQ(rubble->LocalScale(), Vec2(1, 1));
    EXPECT_FALSE(rubble->GetComponent<Rigidbody>()->IsKinematic());
}

TEST_F(MechanismTest, ARopeHoldsItsLoadUntilASwipeCrossesIt) {
    Open(R"(dynamic:
  - {use: weight, at: [-1, 0]}
  - {use: rope, name: tied, from: [-1, 2.8], to: [-1, 0.4], load: Weight}
  - {use: rope, name: loose, from: [1, 2.8], to: [1, 0.85]}
  - {use: slicer})");
    // This stroke stays at x -1.3 or further left, beside the rope at -1, and must leave the
    // weight hanging.
    Play("wait 2\n drag -2,2 -1.3,2 -1.3,1\n wait 0.5");
    EXPECT_NEAR(Thing("Weight").Position().y, 0, 0.15f);
    // Four units in 0.02 leave hardly a tick on the way, so the cut has to be found along the
    // stroke and not just where the finger is seen.
    Play("drag -2,2.5 2,2.5 over 0.02\n wait 1.5");
    EXPECT_LT(Thing("Weight").Position().y, -3);
    const auto left = [](const Rope& rope) {
        return std::ranges::count_if(rope.segmentRBs, [](auto& link) { return link->Owner().IsActive(); });
    };
    EXPECT_EQ(left(Part<Rope>("tied")), 0);
    // The rope without a load keeps part of its links, while the loaded one loses them all.
    EXPECT_EQ(left(Part<Rope>("loose")), 5) << "cut at the second of ten";
}

TEST_F(MechanismTest, ARopeEndThatIsNotHungHoldsNothing) {
    // The first rope is free at its upper end and the second at the end by its load; either way
    // the weight must fall.
    Open(R"(dynamic:
  - {use: weight, each: [{name: a, at: [-1, 0]}, {name: b, at: [1, 0]}]}
  - {use: rope, from: [-1, 2], to: [-1, 0.4], load: a, Rope: {HangFirstSegment: false}}
  - {use: rope, from: [1, 2], to: [1, 0.4], load: b, Rope: {HangLastSegment: false}})");
    Play("wait 2");
    for (const char* load : {"a", "b"}) EXPECT_LT(Thing(load).Position().y, -2.5f) << load;
}

TEST_F(MechanismTest, APadFollowsTheFingerButStaysOnItsTrack) {
    Open(
        R"(dynamic: [{use: pad, name: slant, from: [-1, 0], to: [1, 1]}, {use: pad, name: lift, from: [0, -1], to: [0, -3]}])");
    Play("drag -1.3,0 -0.3,2 -0.3,2 over 0.6\n drag 0,-1 2,-3.8 over 0.6\n wait 0.2");
    // The finger takes hold 0.3 left of the platform and moves 1 to the right, so the platform
    // goes from x -1 to 0. That is half of the track, where the height is 0.5; the finger's own
    // height of 2 does not count.
    EXPECT_LT(Distance(Thing("slant/Platform").Position(), {0, 0.5f}), 0.1f);
    // On the upright track the sideways move is ignored, and the pull down to -3.8 stops at the
    // end, -3.
    EXPECT_LT(Distance(Thing("lift/Platform").Position(), {0, -3}), 0.02f);
}

TEST_F(MechanismTest, AConveyorCarriesEitherWayAndLetsGoAtItsEnd) {
    Open(R"(dynamic:
  - {use: conveyor, from: [-1.8, 1], to: [0.5, 1]}
  - {use: conveyor, from: [-0.5, -1], to: [1.8, -1], speed: -2}
  - {use: weight, at: [-1.5, 1.45]})");
    const float start = Thing("Weight").Position().x;
    Play("wait 1");
    EXPECT_NEAR(Thing("Weight").Position().x - start, 1, 0.1f);
    Play("wait 5");
    // Carried right to 0.5, the weight drops onto the lower belt, whose speed of -2 takes it left
    // past -0.5. It leaves with that motion and so lands further out, near -1.
    EXPECT_LT(Distance(Thing("Weight").Position(), {-1, -3.17f}), 0.2f);
}

TEST_F(MechanismTest, ADragDigsAnUnbrokenTunnelAndMarksDigAtTheStart) {
    Open(R"(dynamic:
  - {use: earth, points: [[-2, 2], [-2, -3], [2, -3], [2, 2]]}
  - {use: hollow, at: [1, 1], radius: 0.5}
  - {at: [1, -2], layer: Touch, BoxCollider: {size: [0.2, 0.4]}, StampMark: {}})");
    const DigMask& earth = Part<DigMask>("Earth");
    // The hollow reaches x 1 + 0.5 = 1.5, so 1.45 is dug and 1.55 is not. The mark digs somewhat
    // beyond its box, which ends at x 1.1 and y -2.2.
    for (Vec2 inside : {Vec2(1.45f, 1), Vec2(1.15f, -2.3f)}) EXPECT_FALSE(earth.OverlapPoint(inside));
    for (Vec2 beside : {Vec2(1.55f, 1), Vec2(1.25f, -2)}) EXPECT_TRUE(earth.OverlapPoint(beside));

    Play("drag -1,1.5 -1,-2.5 over 0.6\n wait 0.1");
    // The tunnel runs along x -1, and its half width must lie between 0.38 and 0.48 all the way
    // down. Steps of 0.1 would find earth left standing between two stamps.
    for (float y = -2.47f; y < 1.5f; y += 0.1f) {
        EXPECT_FALSE(earth.OverlapPoint({-0.62f, y})) << y;
        EXPECT_TRUE(earth.OverlapPoint({-0.52f, y})) << y;
    }
    // At this hardness the hole is smaller: its edge lies between 0.1 and 0.3 from the finger.
    DragToStamp::Instance->Hardness = 0.5f;
    Play("finger 0 down 0,0\n wait 0.1");
    EXPECT_FALSE(earth.OverlapPoint({0.1f, 0}));
    EXPECT_TRUE(earth.OverlapPoint({0.3f, 0}));
    // The finger is still down here. The retry has to forget the touch as well as fill in the
    // earth.
    Retry();
    Play("wait 0.5");
    EXPECT_FALSE(TouchZone::GetTouch());
    EXPECT_TRUE(Part<DigMask>("Earth").OverlapPoint({0, 0}));
}

TEST_F(MechanismTest, ACutADragOrADigGoesOnWhenPlayClosesUnderIt) {
    Open(R"(dynamic:
  - {use: rope, from: [1, 2.8], to: [1, 1]}
  - {use: slicer}
  - {use: pad, from: [-1, 0], to: [1, 0]}
  - {use: earth, points: [[-2, -1], [-2, -3], [2, -3], [2, -1]]})");
    // A popup opens in the middle of each gesture.
    for (const char* gesture : {"0,2 2,2", "-1,0 1,0", "0,-0.5 0,-2"}) {
        // A gesture is written as its start and its end with a space between; the finger goes down
        // at the first part and moves on to the second after play has closed.
        const std::string_view points = gesture;
        // Opens play again, as the round before left it closed.
        Flow().AllowPlay(true);
        Play(fmt::format("finger 0 down {}\n wait 0.1", points.substr(0, points.find(' '))));
        Flow().AllowPlay(false);
        Play(fmt::format("finger 0 move {} over 0.3\n finger 0 up\n wait 0.1",
                         points.substr(points.find(' '))));
    }
    // Only pins heed the closed play; these gestures answer the finger alone.
    EXPECT_TRUE(Part<Rope>("Rope").IsPassed());
    EXPECT_GT(Thing("Pad/Platform").Position().x, 0.5f);
    EXPECT_FALSE(Part<DigMask>("Earth").OverlapPoint({0, -1.8f}));
}

TEST_F(MechanismTest, APlaceholderBecomesItsOrnament) {
    Open("dynamic: [{name: Deco_Candle_Skull, at: [1, 1], Deco: {}}, {name: Other, Deco: {}}]");
    EXPECT_FALSE(Thing("Deco_Candle_Skull").IsActive());
    // The ornament is chosen by the placeholder's name and set 0.04 below it. A name without an
    // ornament, like Other, stays as it was.
    EXPECT_NEAR(Thing("OldSkull").Position().y, 0.96f, 1e-4f);
    EXPECT_TRUE(Thing("Other").IsActive());
}

TEST_F(MechanismTest, ImpossibleMechanismsAreRefusedAtLoad) {
    Play("boot");
    // Each beside a plain object with one child, which some of them point at.
    const auto room = [](std::string_view thing) {
        return fmt::format("dynamic: [{{name: Stop, children: [{{name: A}}]}}, {}]", thing);
    };
    // Stop has a single child and so cannot serve as a waypoint, which needs two. The other cases
    // are refused for their own measures: a track of 0.5, a door whose ends coincide, a rope
    // almost 100000 long.
    const std::pair<std::string, const char*> cases[] = {
        {room("{use: lever, works: [Stop]}"), "cannot be switched"},
        {room("{use: arrow_trap, ArrowTrap: {waypoint: Stop}}"), "two children"},
        {room("{use: portal, other: self, TeleportPad: {waypoint: Stop}}"), "two children"},
        {room("{use: portal, other: self}"), "partner"},
        {room("{use: pad, from: [0, 0], to: [0.5, 0]}"), "level track"},
        {room("{use: door, from: [0, 0], to: [0, 0]}"), "apart"},
        {room("{use: rope, from: [0, 1], to: [0, 100000]}"), "at most"}};
    ExpectRefusedAtLoad(cases);
}

}  // namespace
}  // namespace bw
