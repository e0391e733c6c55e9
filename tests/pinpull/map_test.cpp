/*
 * Checks how an attempt at a level is won or lost and how the tutorial hand leads through its
 * moves. Tests call Check, Lose or Finish on the current map, let time pass and read Results,
 * which gains a W or an L for each result and keeps growing over retries. DummyHero takes the
 * hero's place: tests set its isDead and read its counters. The hand is judged by its position,
 * which matches the outer end of the pin to be tapped.
 */
#include "pinpull/maps/hand_tut.h"
#include "pinpull/maps/water_level_map.h"
#include "pinpull/room_fixture.h"

namespace bw {

BW_COMPONENT(DummyHero);

namespace {

constexpr const char* kHeroAndPins = R"(
dynamic:
  - {name: Hero, DummyHero: {}}
  - {use: pin, name: a, from: [0, 2], to: [2, 2]}
  - {use: pin, name: b, from: [0, 1], to: [-2, 1]}
  - {use: pin, name: spare.1, from: [0, 0], to: [2, 0]}
)";

class MapTest : public RoomFixture {
protected:
    static DummyHero& Hero() { return Part<DummyHero>("Hero"); }
    // Empty while the hand is hidden, so one comparison checks both whether it shows and where.
    static std::optional<Vec2> HandPlace() {
        return HandTut::Instance->Owner().IsShown() ? std::optional(HandTut::Instance->Position())
                                                    : std::nullopt;
    }
};

TEST_F(MapTest, TheLastEnemyOfEachAttemptWinsAnEnemyLevel) {
    Open(R"(dynamic: [{name: Hero, DummyHero: {}}, {tag: Goblin}, {tag: Spider}, {tag: Niffle},
                      {tag: Goblin, active: false}, {children: [{tag: Goblin}]}])");
    // This report belongs to the first attempt. If it outlived the retry, the second of the next
    // two would finish the level, since three are needed.
    CurrentMap()->Check();
    Retry();
    CurrentMap()->Check();
    CurrentMap()->Check();
    EXPECT_FALSE(CurrentMap()->isFinished);
    CurrentMap()->Check();
    // The win is held back: nothing is reported after 0.9, and W stands after 2.2 in all.
    Play("wait 0.9");
    EXPECT_EQ(Results(), "");
    Play("wait 1.3");
    EXPECT_EQ(Results(), "W");
    EXPECT_EQ(Hero().joys, 1);
}

TEST_F(MapTest, AnyOtherGoalKeepsDeadEnemiesFromWinning) {
    const char* const goals[] = {"tag: Princess", "tag: Chest", "tag: Lavawall", "name: GoldSpawner"};
    for (int i = 0; i < 4; ++i) {
        // The doubled braces come out as single ones, so the innermost pair is filled with the
        // goal. One goblin and one Check would win the room if the goal were not there.
        content.AddFile(LevelPath(GameMode::Block, i + 1),
                        fmt::format("{{use: pinpull/room, dynamic: [{{tag: Goblin}}, {{{}}}]}}", goals[i]));
        Play(fmt::format("level Block:{}", i + 1));
        CurrentMap()->Check();
        EXPECT_FALSE(CurrentMap()->isFinished) << goals[i];
    }
}

TEST_F(MapTest, TheFirstReportDecidesUnlessTheHeroDiesWithinTheSecond) {
    Open(kHeroAndPins);
    CurrentMap()->Lose();
    // Comes second and is ignored: only the loss is reported.
    CurrentMap()->Finish();
    Play("wait 1.2");
    EXPECT_EQ(Results(), "L");

    Retry();
    CurrentMap()->Finish();
    Play("wait 0.5");
    // Dies while the win is still pending, before the second is up, which turns it into a loss.
    Hero().isDead = true;
    Play("wait 0.7");
    EXPECT_EQ(Results(), "LL");

    Retry();
    CurrentMap()->Lose();
    Retry();  // The pending loss goes with its attempt.
    Play("wait 1.2");
    Flow().isInstantWin = true;
    CurrentMap()->Finish();
    // There is no wait before this check: the flag makes Finish report at once, and using it
    // clears it.
    EXPECT_EQ(Results(), "LLW");
    EXPECT_FALSE(Flow().isInstantWin);
}

TEST_F(MapTest, ASkipThatArrivesAfterTheResultDoesNotWinTheNextAttempt) {
    Open(kHeroAndPins);
    CurrentMap()->Finish();
    Play("wait 1.2");
    // The video's reward comes in when the level is already won, so no finish takes the flag.
    Flow().isInstantWin = true;
    CurrentMap()->Finish();

    Retry();
    // If the flag had survived the retry, this would win at once, before the hero dies half a
    // second later.
    CurrentMap()->Finish();
    Play("wait 0.5");
    Hero().isDead = true;
    Play("wait 0.7");
    EXPECT_EQ(Results(), "WL");
}

TEST_F(MapTest, TheHandWalksTheTutorialAfreshAfterARetry) {
    Open(std::string(kHeroAndPins) + "hand: [b, a]\ntips: {use: tip, text: Tut/Level1}");
    // The hand goes to b first although a is declared first. The second pass shows that the retry
    // has put both the walk and the tip back to their start.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Play("wait 0.5\n expect shown Tip");
        EXPECT_EQ(HandPlace(), Vec2(-2, 1));
        Play("tap b\n wait 1\n expect hidden Tip");
        EXPECT_EQ(HandPlace(), Vec2(2, 2));
        Retry();
        EXPECT_EQ(HandPlace(), std::nullopt);
    }
    Play("wait 0.5");
    Flow().Close();
    Play("wait 1");
    EXPECT_EQ(HandPlace(), std::nullopt);
}

TEST_F(MapTest, TheTutorialPassesOverAMoveAlreadyMadeWithoutShowingTheHand) {
    Open(std::string(kHeroAndPins) + "hand: [b, a]");
    Play("wait 0.5\n tap a\n wait 0.5");
    ASSERT_EQ(HandPlace(), Vec2(-2, 1));
    int ticksOnA = 0;
    // Looks at the hand on every tick, because a short flash on pin a would be gone by the time
    // the script ends.
    playtest.afterTick = [&] { ticksOnA += HandPlace() == Vec2(2, 2); };
    Play("tap b\n wait 1.5");
    // The callback holds a reference to the local counter, so it must not outlive this test.
    playtest.afterTick = nullptr;
    EXPECT_EQ(ticksOnA, 0);
    EXPECT_EQ(HandPlace(), std::nullopt);
}

TEST_F(MapTest, TheSwipingHandGrowsGlidesShrinksAndStartsOver) {
    Open("dynamic: [{use: swipe_hand, from: [-1, 0], to: [1, 0]}]");
    const Object& hand = Thing("Swipe/Finger");
    for (int lap = 0; lap < 2; ++lap) {
        // The upper bound of 0 also forces the second lap to start over from the left, as the
        // first one ended at x 1.
        playtest.WaitUntil([&] { return hand.Position().x > -0.95f && hand.Position().x < 0; }, "the glide",
                           3);
        EXPECT_GT(hand.LocalScale().x, 0.97f);
        playtest.WaitUntil([&] { return hand.LocalScale().x < 0.5f; }, "the fade", 2);
        EXPECT_NEAR(hand.Position().x, 1, 0.02f);
    }
}

TEST_F(MapTest, HintsAndTheManualCheckEndAtTheStopMark) {
    Open(std::string(kHeroAndPins) + "WaterLevelMap: {isCheckWinManual: true}");
    Retry();
    CurrentMap()->ShowHint();
    EXPECT_EQ(HandPlace(), Vec2(2, 2));
    Play("wait 0.2\n tap a\n wait 1");
    EXPECT_EQ(HandPlace(), Vec2(-2, 1));
    EXPECT_EQ(Hero().walks, 0);
    Play("tap b\n wait 1.5");
    // The hints stop here although spare.1 has not been tapped, and the hero sets out without
    // waiting for it.
    EXPECT_EQ(HandPlace(), std::nullopt);
    EXPECT_EQ(Hero().walks, 1);
}

TEST_F(MapTest, AManualCheckWithNothingToWaitForWaitsForTheHero) {
    Open("WaterLevelMap: {isCheckWinManual: true}\ndynamic: [{name: Hero, DummyHero: {}}]");
    Play("wait 0.1");
    EXPECT_EQ(Hero().walks, 1);
}

TEST_F(MapTest, WallsThatCannotBeBuiltAreRefusedAtLoad) {
    Play("boot");
    // A room and a part of the message it must be refused with. The three block points lie on one
    // line and so enclose nothing; 3e38 still fits in a float but is far out of range.
    const std::pair<std::string, const char*> cases[] = {
        {"walls: [[[0, 0]]]", "two points"},
        {"walls: [[[0, 0], [0.01, 0]]]", "too close"},
        {"blocks: [[[0, 0], [1, 1], [2, 2]]]", "enclose some area"},
        {"walls: [[[99999999999, -2.6], [0.9, -1.8]]]", "units away"},
        {"outline: [[-2, 3], [-2, -3], [3e38, -3], [2, 3]]", "units away"}};
    ExpectRefusedAtLoad(cases);
}

}  // namespace
}  // namespace bw
