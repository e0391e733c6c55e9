/*
 * Checks what sets each hazard off, whom it reaches and what shields from it. The rooms place
 * victims in pairs or groups that differ in one thing, such as distance, cover or the moment of
 * landing, so that one survivor beside one casualty shows the rule. Pins hold a hazard or a line
 * of sight back until a tap releases it. Where an effect is short, a test plays the room in small
 * steps and looks after each.
 */
#include <map>

#include "engine/animation/rig.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "pinpull/characters/character.h"
#include "pinpull/hazards/arrow.h"
#include "pinpull/room_fixture.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

class HazardTest : public RoomFixture {
protected:
    static bool IsDead(std::string_view name) { return Part<Character>(name).isDead; }
};

TEST_F(HazardTest, AnArrowTrapFiresOneVolleyAtWhatItCanSee) {
    Open(R"(dynamic:
  - {use: arrow_trap, at: [-1.7, -3.05]}
  - {use: pin, from: [0, -3.6], to: [0, -2]}
  - {use: goblin, name: first, at: [0.7, -3.45]}
  - {use: goblin, name: second, at: [1.5, -3.45]})");
    Play("wait 1");
    EXPECT_TRUE(FindComponents<Arrow>().empty());
    Play("tap Pin");
    // Arrows come and go, so the highest number seen at one time is kept over 60 steps of 0.02, or
    // 1.2 seconds. Three means one volley and no second one on top of it.
    int most = 0;
    for (int i = 0; i < 60; ++i) {
        Play("wait 0.02");
        most = std::max(most, FindComponents<Arrow>().Count());
    }
    EXPECT_EQ(most, 3);
    EXPECT_TRUE(IsDead("first"));
    EXPECT_FALSE(IsDead("second"));
}

TEST_F(HazardTest, ABearTrapCatchesOneAndSpikesEveryone) {
    Open(R"(
walls: [[[0, 3], [0, -3.6]]]
dynamic:
  - {use: bear_trap, at: [-1, -3.45]}
  - {use: spikes, from: [0.2, -3.45], to: [1.9, -3.45]}
  - {use: spider, name: caught, at: [-1, -2]}
  - {use: spider, name: late, at: [-1, 2]}
  - {use: goblin, each: [{name: a, at: [0.6, -2]}, {name: b, at: [1.5, 2]}]})");
    Play("wait 2");
    EXPECT_TRUE(IsDead("caught"));
    EXPECT_FALSE(IsDead("late"));
    EXPECT_TRUE(IsDead("a"));
    EXPECT_TRUE(IsDead("b"));
}

TEST_F(HazardTest, OnlyAHardKnockOrAChestsMouthSetsABombOff) {
    Open(R"(dynamic:
  - {use: bomb, name: soft, at: [-1.6, -2.25]}
  - {use: bomb, name: hard, at: [1.6, -1.95]}
  - {use: bomb, name: swallowed, at: [0, 2.5]}
  - {tag: ChestCheckPoint, at: [0, 1.9], BoxCollider: {size: 0.3, trigger: true}}
  - {use: plank, from: [-0.5, 1.5], to: [0.5, 1.5]})");
    Play("wait 1.5");
    EXPECT_TRUE(Thing("soft").IsActive());
    EXPECT_FALSE(Thing("hard").IsActive());
    EXPECT_FALSE(Thing("swallowed").IsActive());
}

TEST_F(HazardTest, ABlastReachesOnlyWhatIsNearAndInPlainSight) {
    Open(R"(dynamic:
  - {use: bomb, at: [0, -3.15]}
  - {use: cracked_wall, from: [0.5, -3.45], to: [0.5, -2]}
  - {use: goblin, each: [{name: near, at: [-0.8, -3.45]}, {name: far, at: [-1.7, -3.45]}, {name: covered, at: [0.95, -3.45]}]}
  - {use: rock, at: [-0.05, -2.2], Rigidbody: {gravityScale: 0}}
  - {use: trigger, at: [0, 1.2], size: [4, 0.2], callback: Bomb.Explode}
  - {use: pin, from: [1, 1.9], to: [2.5, 1.9]}
  - {use: weight, at: [1.5, 2.3]})");
    Play("wait 1\n tap Pin\n wait 1.5");
    EXPECT_FALSE(Thing("CrackedWall").IsActive());
    EXPECT_TRUE(IsDead("near"));
    EXPECT_FALSE(IsDead("far"));
    // The cracked wall is destroyed by the blast and still covers the goblin behind it, who stands
    // nearer than the far one.
    EXPECT_FALSE(IsDead("covered"));
    // Its gravity is off, so only the push of the blast can have lifted it from -2.2.
    EXPECT_GT(Thing("Rock").Position().y, -1.5f);
}

TEST_F(HazardTest, ATriggerAreaOnItsLayersShieldsFromABlast) {
    Open(R"(dynamic:
  - {use: bomb, at: [0, -1.5]}
  - {use: breaker, at: [0.45, -3.1]}
  - {use: goblin, each: [{name: open, at: [-0.8, -3.45]}, {name: shielded, at: [0.8, -3.45]}]})");
    Play("wait 1.5");
    EXPECT_FALSE(Thing("Bomb").IsActive());
    EXPECT_TRUE(IsDead("open"));
    EXPECT_FALSE(IsDead("shielded"));
}

// The earth's dig area takes presses and so is cover too: kept to the earth, it leaves the room below in the
// open.
TEST_F(HazardTest, ABlastStopsAtLiquidButNotBelowTheEarth) {
    Open(R"(walls: [[[0, 3], [0, -3.6]]]
dynamic:
  - {use: cracked_wall, name: wet, from: [-2, -2.2], to: [0, -2.2]}
  - {use: water, at: [-1, -1.5], DropCount: 30}
  - {use: cracked_wall, name: dry, from: [0, -2.2], to: [2, -2.2]}
  - {use: earth, points: [[0.1, -0.3], [1.95, -0.3], [1.95, 0.3], [0.1, 0.3]], pressSize: [1.9, 0.6], pressAt: [1, 0]}
  - {use: hollow, at: [1, 0], radius: 0.55}
  - {use: bomb, each: [{name: drowned, at: [-1, 1]}, {name: dug, at: [1, 1]}]}
  - {use: pin, from: [-2.1, 0.62], to: [2.5, 0.62]})");
    // One pin holds both bombs, so they fall together: one into the water above its wall, the
    // other through the hollow in the earth.
    Play("wait 1.5\n tap Pin\n wait 2");
    EXPECT_FALSE(Thing("drowned").IsActive());
    EXPECT_FALSE(Thing("dug").IsActive());
    EXPECT_TRUE(Thing("wet").IsActive());
    EXPECT_FALSE(Thing("dry").IsActive());
}

TEST_F(HazardTest, LavaRuinsTheSwordAndLosesTheLevel) {
    // There is no hero in the room, so the loss comes from the sword alone.
    Open("dynamic: [{use: sword, at: [0, -3.3]}, {use: lava, DropCount: 12}]");
    Play("wait 3");
    EXPECT_EQ(Results(), "L");
}

TEST_F(HazardTest, ADragonBreathesInRhythmAndBurnsOnlyWhatNoPinShields) {
    Open(R"(dynamic:
  - {use: dragon, at: [1.5, -3.45], Dragon: {waitTime: 2}}
  - {use: pin, from: [0.4, -3.6], to: [0.4, -1.5]}
  - {use: goblin, at: [-0.2, -3.45]})");
    const Rig& dragon = Part<Rig>("Dragon");
    EXPECT_EQ(dragon.CurrentClip(), "idle");
    // With a wait of 2, the dragon is idle at the start, breathing at 3 seconds and idle again at
    // 5.8. The goblin has then sat out a whole breath behind the pin.
    Play("wait 3");
    EXPECT_EQ(dragon.CurrentClip(), "fire");
    Play("wait 2.8");
    EXPECT_EQ(dragon.CurrentClip(), "idle");
    EXPECT_FALSE(IsDead("Goblin"));
    Play("tap Pin\n wait 3");
    EXPECT_TRUE(IsDead("Goblin"));
}

TEST_F(HazardTest, FrostIsSpentOnOneVictimAndComesBackWhole) {
    Open(R"(dynamic: [{use: frost_cloud, at: [0, 2], amount: 8}, {use: goblin, at: [0, -3.45]}])");
    const List<Ref<Object>> puffs = FindAllTagged(Tags::kFrostCloud);
    ASSERT_EQ(puffs.Count(), 8);
    const Color look = puffs[0]->GetComponent<SpriteRenderer>()->color;
    std::map<const Object*, bool> flakes;  // Each pooled puff keeps its snowflake, or its lack of one.
    for (const Ref<Object>& puff : puffs) flakes[puff.Get()] = puff->Find("Flake")->IsActive();
    // Small steps, for at most 8 seconds, stop soon after the death, so that the puffs are caught
    // while they fade.
    for (int i = 0; i < 400 && !IsDead("Goblin"); ++i) Play("wait 0.02");
    Play("wait 0.1");
    for (const Ref<Object>& puff : puffs) EXPECT_FALSE(puff->GetComponent<Collider>()->IsEnabled());

    // In the middle of the fade.
    Retry();
    Play("wait 0.1");
    for (const Ref<Object>& puff : FindAllTagged(Tags::kFrostCloud)) {
        // The puffs go back to the pool in the middle of their fade, so colour and collider must
        // be restored when they are used again.
        EXPECT_TRUE(puff->GetComponent<Collider>()->IsEnabled());
        EXPECT_EQ(puff->GetComponent<SpriteRenderer>()->color, look);
        // The pool may hand out a puff that was not seen before, and indexing the map with it
        // would add a false entry to compare against.
        if (flakes.contains(puff.Get())) {
            EXPECT_EQ(puff->Find("Flake")->IsActive(), flakes[puff.Get()]);
        }
    }
    Play("wait 6");
    EXPECT_TRUE(IsDead("Goblin"));
    EXPECT_TRUE(FindAllTagged(Tags::kFrostCloud).empty());
}

TEST_F(HazardTest, GasRisesAndLingersAfterItHasKilled) {
    Open(R"(
walls: [[[-0.5, 3], [-0.5, -3.6]], [[0.5, 3], [0.5, -3.6]]]
dynamic: [{use: toxic_cloud, at: [0, -3], amount: 8}, {use: goblin, at: [0, 1]}])");
    Play("wait 8");
    EXPECT_TRUE(IsDead("Goblin"));
    const List<Ref<Object>> puffs = FindAllTagged(Tags::kToxicCloud);
    // Unlike the frost, which is gone after its victim, the gas keeps all 8 puffs, gathered near
    // the top of the shaft.
    EXPECT_EQ(puffs.Count(), 8);
    for (const Ref<Object>& puff : puffs) EXPECT_GT(puff->Position().y, 2);
}

}  // namespace
}  // namespace bw
