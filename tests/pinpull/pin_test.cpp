/*
 * Plays small rooms, written inline, and checks how pins answer taps, swipes, blockers, popups and
 * locks. All tests but the last open a room, drive it with a script of touches and waits, then
 * look things up by name in the current attempt. The waits belong to the checks: a pin that was
 * touched needs time to move before its state or the things resting on it mean anything. The last
 * test plays no room but expects broken ones to be refused while they load.
 */
#include "driver/verify.h"
#include "engine/content/prefab.h"
#include "engine/physics/physics.h"
#include "frame/economy/heart_panel.h"
#include "frame/popups/message_panel.h"
#include "pinpull/pins/touch_pin.h"
#include "pinpull/pins/touch_side_pin.h"
#include "pinpull/room_fixture.h"

namespace bw {
namespace {

using PinTest = RoomFixture;

TEST_F(PinTest, OnlyATapOrASwipeTowardsTheRingPullsIt) {
    Open(R"(dynamic: [{use: pin, name: pin, from: [-2, 1], to: [2, 1]}, {use: rock, at: [0, 1.5]}])");
    // The ring is at the right end. A drag of 0.05 to the left still counts as a tap, a whole unit
    // to the left does not. Rising 0.9 over 1 is about 42 degrees off the shaft and pulls, 1.1
    // over 1 is about 48 degrees and does not, so the limit lies between.
    const std::pair<const char*, bool> moves[] = {{"tap pin", true},          {"tap -1,1.2", true},
                                                  {"drag 0,1 -0.05,1", true}, {"drag 0,1 1,1.9", true},
                                                  {"drag 0,1 1,2.1", false},  {"drag 1,1 0,1", false}};
    for (const auto& [move, pulls] : moves) {
        Retry();
        Play(fmt::format("wait 0.7\n {}\n wait 1.5", move));
        EXPECT_EQ(Part<TouchPin>("pin").IsPassed(), pulls) << move;
        EXPECT_NEAR(Thing("Rock").Position().y, pulls ? -3.08f : 1.45f, 0.05f) << move;
    }
}

TEST_F(PinTest, APinJamsOnAnotherUntilThatIsOutButARingLiesInFrontOfAShaft) {
    Open(R"(dynamic: [{use: pin, name: gate, from: [0, -3.5], to: [0, 0.6]},
                      {use: pin, name: bar, from: [-2, 1], to: [2, 1]}])");
    Play("tap 0,0.85\n wait 0.1");
    EXPECT_TRUE(Part<TouchPin>("gate").IsMoving());
    Play("wait 1.5");
    EXPECT_FALSE(Part<TouchPin>("gate").IsPassed());
    // A jammed pin does not stay where it struck the bar: its box has to be back at its starting
    // end.
    EXPECT_LT(Distance(Part<TouchPin>("gate").box->Position(), {0, 0.6f}), 1e-4f);
    Play("tap bar\n wait 0.6\n tap gate\n wait 0.6");
    EXPECT_TRUE(Part<TouchPin>("gate").IsPassed());
}

TEST_F(PinTest, WhateverHasFallenAsleepOnAPinFallsWhenThatGoes) {
    Open(R"(
walls: [[[-1, 3], [-1, 0]], [[0, 3], [0, 0]], [[1, 3], [1, 0]]]
dynamic:
  - {use: pin, name: pin, from: [-2.1, 0], to: [2.5, 0]}
  - {use: water, at: [-1.5, 0.5], DropCount: 8}
  - {use: coins, at: [-0.5, 0.5], amount: 6}
  - {use: princess, at: [0.5, 0.1]}
  - {use: weight, at: [1.55, 0.4]})");
    const auto loose = [] {
        List<Ref<Rigidbody>> bodies = FindComponents<Rigidbody>();
        std::erase_if(bodies, [](const auto& body) { return body->GetBodyType() != BodyType::Dynamic; });
        return bodies;
    };
    Play("wait 1");
    // The fixed second comes first because all_of holds for an empty list and would end this wait
    // at once if nothing loose were there yet.
    playtest.WaitUntil(
        [&] { return std::ranges::all_of(loose(), [](auto& body) { return body->IsSleeping(); }); },
        "all to sleep");
    Play("tap pin\n wait 3");
    // 8 drops, 6 coins, the princess and the weight make 16, so nothing was lost on the way down.
    ASSERT_EQ(loose().Count(), 16);
    for (const Ref<Rigidbody>& body : loose()) EXPECT_LT(body->Position().y, -2) << body->Owner().name;
    EXPECT_NO_THROW(RequireNothingHangs(playtest));
}

TEST_F(PinTest, VerifyNoticesASleeperInTheAir) {
    Open("dynamic: [{use: rock, at: [0, 1], Rigidbody: {gravityScale: 0}}]");
    Play("wait 1");
    ASSERT_TRUE(Part<Rigidbody>("Rock").IsSleeping());
    // The rock could fall asleep in mid-air only because gravity did not pull it. The hook gives
    // it weight while the check runs, so a body that ought to fall is asleep.
    playtest.afterTick = [] { Part<Rigidbody>("Rock").SetGravityScale(1); };
    EXPECT_THROW(RequireNothingHangs(playtest), CheckFailure);
}

TEST_F(PinTest, ADetectorReachesASidePinThroughWhatLiesInFront) {
    Open(R"(dynamic:
  - {use: side_pin, name: bar, from: [-1, 0], to: [1, 0]}
  - {z: -5, BoxCollider: {size: 6, trigger: true}}
  - {name: Detector, active: false, MouseDectector: {layerMask: [Touch]}})");
    Play("tap -1,0.3\n wait 0.2");
    EXPECT_FALSE(Part<TouchSidePin>("bar").IsPassed());
    Thing("Detector").SetActive(true);
    // A tap on a popup that covers the bar is the popup's alone.
    HeartPanel::Instance->SetUp();
    Play("wait 0.5\n tap -1,0.3\n wait 0.2");
    // Rules out locked pins as the reason why the bar stayed.
    ASSERT_TRUE(Flow().canDrawPin);
    EXPECT_FALSE(Part<TouchSidePin>("bar").IsPassed());
    HeartPanel::Instance->Close();
    Play("wait 1\n tap -1,0.3\n wait 0.2");
    EXPECT_TRUE(Part<TouchSidePin>("bar").IsPassed());
}

TEST_F(PinTest, AReleaseUnderAMessageDoesNothing) {
    Open("dynamic: [{use: pin, name: pin, from: [-2, 3], to: [2, 3]}]");
    Play("finger 1 down pin\n wait 0.1");
    MessagePanel::Instance->SetUp("Wait");
    Play("finger 1 up\n wait 1");
    EXPECT_FALSE(Part<TouchPin>("pin").IsMoving());
}

TEST_F(PinTest, APressRefusedWhilePinsAreLockedIsNotJudgedWhenItEnds) {
    // The ring is to the right. A swipe to the left is refused and leaves its starting point behind.
    Open("dynamic: [{use: pin, name: pin, from: [-2, 3], to: [2, 3]}]");
    Play("drag -1.5,3 -1.9,3\n wait 1");
    ASSERT_FALSE(Part<TouchPin>("pin").IsMoving());
    // Another swipe to the left, begun while pins were locked: judged from the old point, it would pull.
    Flow().canDrawPin = false;
    Play("finger 1 down 1.5,3\n wait 0.1");
    Flow().canDrawPin = true;
    // From its own start this swipe goes 0.5 to the left. From the stale point at -1.5 it would
    // end 2.5 to the right, towards the ring, and pull.
    Play("finger 1 move 1,3 over 0.1\n finger 1 up\n wait 1");
    EXPECT_FALSE(Part<TouchPin>("pin").IsMoving());
}

TEST_F(PinTest, ASidePinShuttlesOnceItsBlockerIsGone) {
    Open(
        "dynamic: [{use: side_pin, name: bar, from: [-1, 0], to: [1, 0], blockers: [Wedge]}, {name: Wedge}]");
    Play("tap bar\n wait 0.5");
    EXPECT_FALSE(Part<TouchSidePin>("bar").IsPassed());
    Thing("Wedge").SetActive(false);
    Play("tap bar\n wait 0.5");
    EXPECT_EQ(Thing("bar").Position(), Vec2(1, 0));
    Play("tap bar@0.5,0.3\n wait 0.5");
    EXPECT_EQ(Thing("bar").Position(), Vec2(-1, 0));
}

TEST_F(PinTest, ImpossibleRoomsAreRefused) {
    Play("boot");
    int files = 0;
    // The outline's edge from (1, 0) to (0, 2) cuts its first edge at (2/3, 2/3).
    for (const char* mistake : {"dynamic: [{use: pin, from: [0, 0], to: [0, 0]}]", "walls: [[[0, 0]]]",
                                "walls: [[[0, 0], [0, 0]]]", "outline: [[0, 0], [1, 1], [1, 0], [0, 2]]",
                                "dynamic: [{use: water, DropCount: 601}]", "hand: [nobody]"}) {
        const std::string path = fmt::format("mistake{}.yaml", ++files);
        content.AddFile(path, fmt::format("use: pinpull/room\n{}", mistake));
        EXPECT_THROW(InstantiateHidden(path), ContentError) << mistake;
    }
}

}  // namespace
}  // namespace bw
