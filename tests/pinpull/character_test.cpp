/*
 * Plays small rooms built from inline YAML and checks how the figures in them die, fight, walk and
 * open chests. A test opens a room, lets time pass with script lines such as waits and taps, then
 * reads the parts and the string of results, where W is a win and L a loss. That string keeps
 * growing across Retry(), so a later expectation also spells out the earlier attempts. Some tests
 * step in with Kill(), Die2() or Burn() to hit an exact moment.
 */
#include "engine/animation/rig.h"
#include "engine/physics/physics.h"
#include "pinpull/characters/torvik.h"
#include "pinpull/characters/treasure_chest.h"
#include "pinpull/hazards/arrow.h"
#include "pinpull/room_fixture.h"

namespace bw {
namespace {

class CharacterTest : public RoomFixture {
protected:
    // An object placed without a name goes by its prefab's name in camel case: gold_goblin is
    // found as GoldGoblin.
    static Character& Who(std::string_view name) { return Part<Character>(name); }
    static Torvik& Hero() { return Part<Torvik>("Hero"); }

    void Until(const std::function<bool()>& condition) { playtest.WaitUntil(condition, "the condition", 10); }
    // The figure is looked up again on each check, so no reference is held while the room runs.
    void UntilPlaying(std::string_view name, std::string_view clip) {
        Until([&] { return Who(name).anim->CurrentClip() == clip; });
    }

    /// Shows a small ball that flies straight.
    static void Throw(std::string_view tag, float mass, Vec2 from, Vec2 velocity, bool trigger = false) {
        // The ball stays hidden until its tag, shape and mass are set, so nothing can meet it half
        // built. The velocity is given last, once the body is active.
        const Ref<Object> ball = CreateHiddenObject("Ball", CurrentMap()->dynamicContent);
        ball->tag = tag;
        ball->SetPosition(from);
        const Ref<CircleCollider> shape = ball->AddComponent<CircleCollider>();
        shape->SetRadius(0.08f);
        shape->SetTrigger(trigger);
        const Ref<Rigidbody> body = ball->AddComponent<Rigidbody>();
        body->SetMass(mass);
        // Without gravity the ball keeps the speed it was given, so mass times speed is the
        // impulse it strikes with.
        body->SetGravityScale(0);
        ball->SetActive(true);
        body->SetVelocity(velocity);
    }
};

TEST_F(CharacterTest, EachKindDiesOfItsOwnHazards) {
    // They stand in cells of their own, in the order of the letters below.
    Open(R"(
outline: [[-6, 3], [-6, -3.6], [6, -3.6], [6, 3]]
walls: [[[-4, 3], [-4, -3.6]], [[-2, 3], [-2, -3.6]], [[0, 3], [0, -3.6]], [[2, 3], [2, -3.6]], [[4, 3], [4, -3.6]]]
dynamic:
  - {use: hero, name: H, at: [-5, -3.45]}
  - {use: princess, name: P, at: [-3, -3.45]}
  - {use: chest, name: C, at: [-1, -3.45]}
  - {use: goblin, name: G, at: [1, -3.45]}
  - {use: spider, name: S, at: [3, -3.45]}
  - {use: gold_goblin, name: N, at: [5, -3.45]})");
    // Above drops the ball on the head, Beside drives it in from the left, and Trigger also drops
    // it from above but with a collider that does not push.
    enum class Way { Above, Beside, Trigger };
    // The letters in dead name the victims and must keep the order H, P, C, G, S, N, because the
    // string they are compared with is gathered in that order.
    const struct {
        const char* tag;
        float impulse;
        Way way;
        std::string dead;
    } cases[] = {
        {"Saw", 0.1f, Way::Beside, "HPGSN"},      {"Saw", 1, Way::Trigger, "HPGSN"},
        {"ToxicCloud", 0.1f, Way::Above, "HPGN"}, {"FrostCloud", 0.1f, Way::Above, "HPGSN"},
        {"Magma", 1, Way::Trigger, "HCN"},        {"Rock", 1.5f, Way::Above, ""},
        {"Weight", 3, Way::Above, "G"},           {"Rock", 4.3f, Way::Above, "PGS"},
        {"Rock", 6, Way::Above, "HPGSN"},         {"Rock", 12, Way::Beside, ""},
    };
    for (const auto& [tag, impulse, way, dead] : cases) {
        // A fresh room for each case, or the dead of one hazard would be counted for the next.
        Retry();
        Play("wait 0.1");
        const std::string all = "HPCGSN";
        for (const char letter : all) {
            const Character& victim = Who({&letter, 1});
            const Rect body = victim.GetComponent<Collider>()->Bounds();
            const bool beside = way == Way::Beside;
            // The ball starts 0.15 outside the body. Its radius is 0.08, which leaves a gap of
            // 0.07: at speed 2 that is crossed in about 0.035 seconds, well within the wait below.
            const Vec2 from =
                beside ? body.min + Vec2{-0.15f, 0.2f} : Vec2{body.Centre().x, body.max.y + 0.15f};
            // The speed is 2 either way, so half the impulse is the mass: 4.3 needs a mass of
            // 2.15.
            Throw(tag, impulse / 2, from, beside ? Vec2{2, 0} : Vec2{0, -2}, way == Way::Trigger);
        }
        Play("wait 0.3");
        std::string died;
        for (const char letter : all) {
            if (Who({&letter, 1}).isDead) died += letter;
        }
        EXPECT_EQ(died, dead) << tag << " with an impulse of " << impulse;
    }
}

TEST_F(CharacterTest, ABlastFellsGoblinsAtOnceAndOthersAfterAMoment) {
    Open(R"(dynamic:
  - {use: spider, at: [-1.5, -3.45]}
  - {use: gold_goblin, at: [0, -3.45]}
  - {use: goblin, at: [1.5, -3.45]})");
    // The three are struck directly, with no bomb in the room. The next checks run before any time
    // passes, which is what tells a death at once from one that comes later.
    for (const char* name : {"Spider", "GoldGoblin", "Goblin"}) Who(name).Kill(kExplosionMarker);
    EXPECT_TRUE(Who("Goblin").isDead && Who("GoldGoblin").isDead);
    EXPECT_FALSE(Who("Spider").isDead);
    Play("wait 2");
    EXPECT_EQ(Results(), "W") << "all three count as enemies";
}

TEST_F(CharacterTest, TheHeroWaitsBehindAPinThenHopsAStepToTheChest) {
    Open(R"(
blocks: [[[0.5, -3.25], [2.1, -3.25], [2.1, -3.6], [0.5, -3.6]]]
dynamic:
  - {use: hero, at: [-1.5, -3.45]}
  - {use: pin, from: [-0.7, -3.6], to: [-0.7, -1.5]}
  - {use: chest, at: [1.5, -3.1]})");
    // The pin stands between the two, so the hero must not have moved by now. Once it is pulled he
    // has to climb the block, whose top is 0.35 above its foot, to reach the chest.
    Play("wait 2");
    EXPECT_NEAR(Hero().Position().x, -1.5f, 0.01f);
    Play("tap Pin\nwait 6");
    EXPECT_TRUE(Part<TreasureChest>("Chest").isOpened);
    EXPECT_EQ(Results(), "W");
}

TEST_F(CharacterTest, AFallingChestKillsTheHeroUnopened) {
    Open("dynamic: [{use: hero, at: [0, -3.45]}, {use: chest, at: [0, -1]}]");
    Play("wait 2");
    EXPECT_FALSE(Part<TreasureChest>("Chest").isOpened);
    EXPECT_EQ(Results(), "L");
}

TEST_F(CharacterTest, ABurntBombChestLosesNothingButARealOneDoes) {
    // The wall keeps the hero away from both chests, so that he neither opens one nor sets the
    // other off.
    Open(R"(
walls: [[[-1, 3], [-1, -3.6]]]
dynamic: [{use: hero, at: [-1.5, -3.45]}, {use: bomb_chest, at: [0, -3.45]}, {use: chest, at: [1.5, -3.45]}])");
    Who("BombChest").Burn();
    Play("wait 1.5");
    EXPECT_EQ(Results(), "");
    Who("Chest").Burn();
    Play("wait 1.5");
    EXPECT_EQ(Results(), "L");
    EXPECT_FALSE(Hero().isActive);
}

TEST_F(CharacterTest, AnyChestThatSinksInMagmaLosesTheLevel) {
    for (const char* prefab : {"chest", "bomb_chest"}) {
        // The doubled braces are how fmt writes a single one; only the empty pair takes the
        // prefab.
        Open(fmt::format("dynamic: [{{use: {}, name: C, at: [0, -3.45]}}]", prefab));
        Play("wait 0.1");
        Throw("Magma", 1, {0, -2.5f}, {0, -2}, true);
        Play("wait 0.5");
        EXPECT_FALSE(Thing("C").IsActive()) << prefab;
        EXPECT_EQ(Results(), "") << prefab << ": the result comes a second later";
        Play("wait 1.5");
        EXPECT_EQ(Results(), "L") << prefab;
        // Cleared by hand so that the second prefab starts from an empty string, as the check
        // above expects.
        Flow().results.clear();
    }
}

TEST_F(CharacterTest, AChestTippedOverTenDegreesTurnsUprightWhileItOpens) {
    // Held in place, so that only the opening turns it.
    Open("dynamic: [{use: chest, at: [0, -2.5], Rigidbody: {type: Kinematic}}]");
    // 348 and 352 are tilts of 12 and 8 degrees to the other side, so both sides are tried just
    // above and just below the limit of ten.
    const struct {
        float angle;
        bool rights;
    } cases[] = {{90, true}, {12, true}, {8, false}, {348, true}, {352, false}};
    for (const auto [angle, rights] : cases) {
        Retry();
        TreasureChest& chest = Part<TreasureChest>("Chest");
        chest.Owner().SetAngle(angle);
        // Opens the chest directly, since there is no hero in the room to do it.
        chest.Ferrow();
        Play("wait 1");
        if (rights) {
            // Angles read from 0 to 360, as the 352 case below shows, so a chest left at 348 would
            // fail here as surely as one left at 12.
            EXPECT_LE(chest.Owner().LocalAngle(), 5) << angle;
        } else {
            EXPECT_NEAR(chest.Owner().LocalAngle(), angle, 0.01f) << angle;
        }
        EXPECT_TRUE(chest.isOpened);
    }
}

TEST_F(CharacterTest, TheDeadTurnToABlowButTheHeroDoesNot) {
    Open(R"(
walls: [[[-1, 3], [-1, -3.6]], [[1, 3], [1, -3.6]]]
dynamic: [{use: hero, at: [-1.5, -3.45]}, {use: princess, at: [0, -3.45]}, {use: spider, at: [1.5, -3.45]}])");
    for (const char* name : {"Hero", "Princess", "Spider"}) {
        Character& victim = Who(name);
        victim.Die2();
        ASSERT_TRUE(victim.isDead) << name;
        const float facing = victim.Facing();
        // The second blow lands on a body that is already dead and comes from a point behind its
        // back. Turning to the blow therefore means that the facing changes sign.
        victim.Kill(victim.Centre() + Vec2{-facing, 0});
        EXPECT_EQ(victim.Facing(), std::string_view(name) == "Hero" ? facing : -facing) << name;
    }
}

TEST_F(CharacterTest, AClosedBombChestKillsTheHeroAndAnOpenOneStopsHimForGood) {
    Open(
        "dynamic: [{use: hero, at: [-1, -3.45]}, {use: bomb_chest, at: [0, -3.45]}, {use: chest, at: [1.5, "
        "-3.45]}]");
    Play("wait 4");
    EXPECT_TRUE(Hero().isDead);
    EXPECT_FALSE(Thing("BombChest").IsActive());

    Retry();
    // Opened before the hero arrives, then put 0.58 to his right, so that this time he meets it
    // open.
    Part<TreasureChest>("BombChest").Ferrow();
    Thing("BombChest").SetPosition({-0.42f, -3.45f});
    Play("wait 4");
    EXPECT_FALSE(Hero().isDead);
    EXPECT_FALSE(Hero().isActive);
    // This one L stands for both attempts together, as Retry() does not empty the string.
    EXPECT_EQ(Results(), "L");
}

TEST_F(CharacterTest, AGoblinKillsUnlessItDiesInMidSwingOrMeetsTheSword) {
    Open("dynamic: [{use: hero, at: [-0.5, -3.45]}, {use: goblin, at: [0.5, -3.45]}]");
    Until([] { return Results() == "L"; });

    Retry();
    // Waits for the swing to begin, so that the goblin dies after it has started its blow but
    // before the blow has killed.
    UntilPlaying("Goblin", "sword");
    Who("Goblin").Die2();
    Play("wait 1.5");
    EXPECT_EQ(Results(), "LW");

    Retry();
    Hero().isCarryingSword = true;
    Play("wait 4");
    EXPECT_EQ(Results(), "LWW");
}

TEST_F(CharacterTest, AGoblinPatrolsAndKeepsItsFeetOnTheGroundInAChase) {
    Open(R"(dynamic:
  - {use: goblin, at: [1, -3.45], patrol: [[1.7, -3.45], [0.8, -3.45]], Goblin: {delayTime: 0.2}}
  - {use: spider, at: [-1.6, -3.45], active: false})");
    // Right, left and right again: the goblin must turn round at both ends. The marks of 1.45 and
    // 1.05 lie inside the patrol from 1.7 to 0.8, so it need not reach the very ends.
    for (const bool right : {true, false, true}) {
        Until(
            [&] { return right ? Who("Goblin").Position().x > 1.45f : Who("Goblin").Position().x < 1.05f; });
    }
    // Woken only now, so that the patrol above runs without anyone to chase.
    Thing("Spider").SetActive(true);
    // Starts below the ground, so the first reading replaces it. The goblin stands at -3.45, and
    // the limit of -3.4 lets it rise by less than 0.05.
    float highest = -4;
    // The condition also takes the measurement: the height is read each time it is checked, up to
    // the spider's death.
    Until([&] {
        highest = std::max(highest, Who("Goblin").Position().y);
        return Who("Spider").isDead;
    });
    EXPECT_LT(highest, -3.4f);
}

TEST_F(CharacterTest, AGoblinStruckDownInItsStrideFallsWithItsWayOn) {
    Open("dynamic: [{use: goblin, at: [1, -3.45], patrol: [[2.5, -3.45], [0.5, -3.45]]}]");
    Until([] { return std::abs(Who("Goblin").rb->Velocity().x) > 0.5f; });
    Who("Goblin").Die2();
    // No time passes between the death and this reading, so it shows that dying itself does not
    // stop the body.
    EXPECT_GT(std::abs(Who("Goblin").rb->Velocity().x), 0.5f);
}

TEST_F(CharacterTest, ASpiderBitesOnlyOnce) {
    // The spider stands between the two, with the princess nearer: 1.2 away against 1.5 for the
    // hero.
    Open(R"(dynamic:
  - {use: hero, at: [-1.5, -3.45]}
  - {use: spider, at: [0, -3.45]}
  - {use: princess, at: [1.2, -3.45]})");
    Play("wait 5");
    EXPECT_TRUE(Who("Princess").isDead);
    EXPECT_FALSE(Hero().isDead);
    EXPECT_EQ(CurrentMap()->zoomInCharacter.Get(), &Who("Princess"));
    EXPECT_EQ(Results(), "L");
}

TEST_F(CharacterTest, ASpiderOnAThreadSetsOffAfterItsDelay) {
    Open("dynamic: [{name: Thread, SpiderMove: {move: [0, -2], delay: 0.5}}]");
    Play("wait 1.5");
    EXPECT_NEAR(Thing("Thread").Position().y, -2, 0.2f);
}

TEST_F(CharacterTest, AnArcherShootsTheHeroEvenIfItDiesWhileDrawing) {
    Open("dynamic: [{use: hero, at: [-1.5, -3.45]}, {use: archer, at: [1.5, -3.45]}]");
    Play("wait 3.5");
    EXPECT_EQ(Results(), "L");

    // Its death wins the level, but the arrow on the string still flies, and kills within the second.
    Retry();
    UntilPlaying("Archer", "shoot");
    Who("Archer").Die2();
    Play("wait 0.6");
    EXPECT_FALSE(FindComponents<Arrow>().empty());
    Play("wait 1");
    EXPECT_TRUE(Hero().isDead);
    // The second attempt adds an L and no W: the hero's death is what gets reported, although the
    // archer died first.
    EXPECT_EQ(Results(), "LL");
}

TEST_F(CharacterTest, ASwordThatKillsTheHeroIsNotPickedUp) {
    Open("dynamic: [{use: hero, at: [0, -3.45]}, {use: sword, at: [0, 1]}]");
    Play("wait 1.5");
    EXPECT_TRUE(Hero().isDead);
    EXPECT_FALSE(Hero().isCarryingSword);
    // The sword is still in the room, as one that had not been taken.
    EXPECT_TRUE(Thing("Sword").IsActive());
}

TEST_F(CharacterTest, AHeroKilledInADuelStillLandsHisBlow) {
    Open("dynamic: [{use: hero, at: [-0.5, -3.45], sword: true}, {use: goblin, at: [0.5, -3.45]}]");
    // The hero is burnt once his own blow is under way, so the goblin's death can only come from a
    // blow that outlives him.
    UntilPlaying("Hero", "kill_sword2");
    Hero().Burn();
    Play("wait 1.5");
    EXPECT_TRUE(Who("Goblin").isDead);
    // The end of the duel leaves the corpse as it fell.
    EXPECT_FALSE(Hero().isActive);
    EXPECT_EQ(Hero().anim->CurrentClip(), "gethit_sword2");
    // A change of mood must not replace the clip of a dead hero.
    Hero().SadFace();
    EXPECT_EQ(Hero().anim->CurrentClip(), "gethit_sword2");
}

TEST_F(CharacterTest, TheHeroSentToTheGoldChestStopsWithinReachOfItsMiddle) {
    Open("dynamic: [{use: hero, at: [0, -3.45]}]");
    const float startX = Hero().Owner().LocalPosition().x;
    // He starts sqrt(1.05² + 0.55²), about 1.19, from the target. At a distance of 1.1 the
    // sideways part is sqrt(1.21 - 0.3025), about 0.95, so he walks roughly 0.1, between the two
    // limits below.
    Hero().GoToChest(Hero().Owner().LocalPosition() + Vec2{1.05f, 0.55f});
    Play("wait 2");
    EXPECT_EQ(Hero().anim->CurrentClip(), "win");
    // 1.05 to the side is near enough only on the level; 0.55 higher he walks on until 1.1 from it.
    EXPECT_GT(Hero().Owner().LocalPosition().x - startX, 0.05f);
    EXPECT_LT(Hero().Owner().LocalPosition().x - startX, 0.2f);
}

TEST_F(CharacterTest, TheGoldGoblinLosesTheLevelByOpeningTheChest) {
    Open(R"(
walls: [[[-1, 3], [-1, -3.6]]]
dynamic: [{use: hero, at: [-1.5, -3.45]}, {use: gold_goblin, at: [0, -3.45]}, {use: chest, at: [1.5, -3.45]}])");
    Play("wait 3.5");
    EXPECT_TRUE(Part<TreasureChest>("Chest").isOpened);
    EXPECT_EQ(Hero().anim->CurrentClip(), "lose");
    EXPECT_EQ(Results(), "L");
}

TEST_F(CharacterTest, TheHeroTurnsBackForCoinsAndTheSixteenthWins) {
    // Pits keep the two heaps from rolling together.
    Open(R"(
outline: [[-2.1, 3], [-2.1, -3.7], [0, -3.5], [2.1, -3.7], [2.1, 3]]
dynamic:
  - {use: hero, at: [0, -3.3]}
  - {use: coins, at: [1.5, -3], amount: 8}
  - {use: coins, at: [-1.5, -3], amount: 12})");
    // Neither heap is enough alone, with 8 and 12 coins, so he must turn round for the second. The
    // walk both ways gets a longer limit than Until() allows.
    playtest.WaitUntil([] { return Results() == "W"; }, "the win", 15);
    EXPECT_EQ(Hero().totalCoin, 16);
}

}  // namespace
}  // namespace bw
