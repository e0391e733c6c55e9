/*
 * Plays gold and tower rooms and checks the weighing chest, lost coins, the camera with its scroll
 * bar, and wood blocks. OpenGold() and OpenTower() put a base room in front of a test's YAML and
 * store it as level 1 of their mode, so it loads the way a level does; Again() then sets up that
 * level once more in the same mode. Coins fall under physics, so the tests wait for them to land
 * before reading the chest, the count of lost coins or the results.
 */
#include "pinpull/gold/gold.h"
#include "engine/physics/physics.h"
#include "engine/render/world_text.h"
#include "engine/ui/canvas_extensions.h"
#include "engine/ui/scrollbar.h"
#include "frame/screens/game_ui.h"
#include "frame/view/camera_shake.h"
#include "pinpull/characters/character.h"
#include "pinpull/gold/gold_map.h"
#include "pinpull/gold/raw_gold.h"
#include "pinpull/gold/weight_chest.h"
#include "pinpull/pools/rock_spawner.h"
#include "pinpull/room_fixture.h"

namespace bw {
namespace {

class GoldTest : public RoomFixture {
protected:
    void OpenGold(const std::string& body) { OpenAs(GameMode::Gold, "use: pinpull/gold_room\n" + body); }
    void OpenTower(const std::string& body) {
        OpenAs(GameMode::Halloween, "use: pinpull/tower_room\n" + body);
    }
    // The file has to be added before the level is opened, since the level is found through its
    // path. The mode decides which rules apply, so the same body can behave differently under
    // another one.
    void OpenAs(GameMode mode, const std::string& file) {
        content.AddFile(LevelPath(mode, 1), file);
        playtest.OpenLevel({mode, 1});
    }
    // Sets the level up anew without adding the file again.
    static void Again() { Flow().SetUp(1, Flow().currentMode); }
    static float CameraHeight() { return CameraShake::Instance->Position().y; }
};

// Two walls 1.4 apart that lead whatever falls between them down to the chest. The line break at
// the end is needed, because the tests append the next YAML key directly.
constexpr char kShaft[] = "walls: [[[-0.7, 3], [-0.7, -1.7]], [[0.7, 3], [0.7, -1.7]]]\n";

TEST_F(GoldTest, TheChestNeedsEveryCoinAndEveryLumpOfOre) {
    OpenGold(std::string(kShaft) + R"(dynamic:
  - {use: hero, at: [-1.7, -3.45]}
  - {use: gold_chest}
  - {use: coins, at: [0, -0.5], amount: 12}
  - {use: raw_gold, at: [0, 2], amount: 6}
  - {use: pin, from: [-0.7, 1], to: [2.5, 1]})");
    const WeightChest& chest = Part<WeightChest>("GoldChest");
    Play("wait 2.5");
    // The 12 loose coins and 6 lumps make 18, and 12 of 18 is 66.7 percent: the text is cut down,
    // not rounded. The chest has sunk by the same share, two thirds of its way.
    EXPECT_EQ(chest.percentText->text, "66%");
    EXPECT_NEAR(chest.Position().y, Lerp(-3.15f, chest.toPos, 2 / 3.f), 0.01f);
    EXPECT_EQ(Results(), "");

    Play("tap Pin\nwait 3.5");
    EXPECT_EQ(Results(), "W");
    EXPECT_EQ(FindComponents<Gold>().Count(), 18) << "each lump is worth one coin";
    EXPECT_TRUE(FindComponents<RawGold>().empty());
    // The hero has walked from -1.7 up to the chest.
    EXPECT_NEAR(Thing("Hero").Position().x, -1.1f, 0.05f);

    // Coins that still arrive count, but a full chest neither reads above 100% nor sinks further.
    for (int extra = 0; extra < 9; ++extra) Part<WeightChest>("GoldChest").Collect();
    Play("wait 1.5");
    EXPECT_EQ(chest.percentText->text, "100%");
    EXPECT_NEAR(chest.Position().y, chest.toPos, 0.01f);
}

TEST_F(GoldTest, ABombThatFallsIntoTheChestBreaksIt) {
    // A gentle drop: the chest's mouth sets it off, and the blast starts inside the counter.
    OpenGold(std::string(kShaft) + R"(dynamic:
  - {use: hero, at: [-1.7, -3.45]}
  - {use: gold_chest}
  - {use: coins, at: [0, 2], amount: 12}
  - {use: pin, from: [-0.7, 1], to: [2.5, 1]}
  - {use: bomb, at: [0, -1.3]})");
    Play("wait 2.5");
    EXPECT_FALSE(Thing("Bomb").IsActive());
    EXPECT_TRUE(Part<WeightChest>("GoldChest").isDead);
    EXPECT_EQ(Results(), "L");
}

TEST_F(GoldTest, OnlyTheFourthBrokenCoinOfOneAttemptLoses) {
    OpenGold(std::string(kShaft) + R"(dynamic:
  - {use: gold_chest}
  - {use: breaker, at: [0, 0], scale: 1.5}
  - {use: coins, at: [0, 1], amount: 3}
  - {use: coins, at: [0, 2.4], amount: 1}
  - {use: pin, from: [-0.7, 2], to: [2.5, 2]})");
    Play("wait 2");
    // The second attempt breaks three more coins. The count of 3 below, not 6, shows that it
    // starts again with the attempt; the coin above the pin is then the fourth.
    Again();
    Play("wait 2");
    EXPECT_EQ(CurrentMap()->totalDestroyedCoin, 3);
    EXPECT_EQ(Results(), "");
    Play("tap Pin\nwait 2.5");
    EXPECT_EQ(Results(), "L");
}

TEST_F(GoldTest, ACoinLostTwiceInOneStepCountsOnce) {
    // Two drops of lava, or a drop and a blade, can reach the same coin before it is gone.
    OpenGold(std::string(kShaft) + "dynamic: [{use: gold_chest}, {use: coins, at: [0, 1], amount: 2}]");
    Play("wait 0.1");
    Gold& coin = *FindComponents<Gold>().front();
    // Both calls come in the same step, before the coin can be taken away between them.
    coin.Destroy();
    coin.Destroy();
    EXPECT_EQ(CurrentMap()->totalDestroyedCoin, 1);
}

TEST_F(GoldTest, AGoldLevelWithoutGoldIsRefused) {
    Play("boot");
    // The room has a chest but neither coins nor ore, so there would be nothing to fill it with.
    content.AddFile("empty.yaml", "use: pinpull/gold_room\ndynamic: [{use: gold_chest}]");
    EXPECT_THROW(InstantiateHidden("empty.yaml"), ContentError);
}

TEST_F(GoldTest, AHeapsWeightDoesNotOutliveItsLevel) {
    Open("dynamic: [{use: stones, amount: 1, weight: 9}]");
    Play("wait 0.1");
    const Ref<Rigidbody> stone =
        RockSpawner::Instance->GetAt(0, RockSpawner::kStone)->GetComponent<Rigidbody>();
    EXPECT_EQ(stone->Mass(), 9);
    RockSpawner::Instance->ClearAll();
    // The pool must hand out the very same stone, or the check of its mass would say nothing about
    // what the last level left on it.
    EXPECT_EQ(RockSpawner::Instance->Get(RockSpawner::kStone).Get(), &stone->Owner());
    EXPECT_NE(stone->Mass(), 9);
}

TEST_F(GoldTest, TheCameraPansUpOnceFollowsTheGoldAndYieldsToTheScrollBar) {
    OpenGold(R"(
view: 5
outline: [[-2.1, 8], [-2.1, -3.6], [1.5, -3.6], [1.5, 8]]
dynamic:
  - {use: gold_chest}
  - {use: coins, at: [0, 6.5], amount: 4}
  - {use: pin, name: upper, from: [1.5, 6], to: [-2.5, 6]}
  - {use: pin, from: [1.5, 2], to: [-2.5, 2]})");
    const Scrollbar& bar = *GameUI::Instance->scrollBar;
    EXPECT_LT(CameraHeight(), 1);
    // After the pan up to the top of the scroll range the camera follows the gold, also higher up.
    Play("wait 4");
    EXPECT_NEAR(CameraHeight(), 6.2f, 0.1f);
    // The bar runs from 0 at the top to 1 at the bottom.
    EXPECT_EQ(bar.Value(), 0);
    Again();
    // No wait comes before this: on a second set-up the camera is at the top at once, without the
    // pan.
    EXPECT_EQ(CameraHeight(), 5);
    const Canvas& hud = *Canvas::Of(GameUI::Instance->Owner());
    // With the camera at height 5, the world point (1, 7) lies 1 to the right and 2 above the
    // middle, which is the offset expected on the canvas.
    EXPECT_LT(Distance(CanvasExtensions::WorldToCanvas(hud, {1, 7}), Vec2(1, 2) * Canvas::kUnitsPerWorld),
              0.1f);

    // Drags the handle from top to bottom, and the camera goes down with it although the gold is
    // still above.
    Play("wait 0.5\nfinger 1 down 2.55,7.2\nfinger 1 move 2.55,0.5 over 0.05\nwait 1\nfinger 1 up\nwait 1.5");
    EXPECT_NEAR(CameraHeight(), 0, 0.05f);
    Play("wait 1.5\ntap upper\nwait 2.5");
    // The gold now rests on the lower pin at 2, and the camera settles 0.2 above that, as it did
    // at 6.2 for the pin at 6.
    EXPECT_NEAR(CameraHeight(), 2.2f, 0.1f);
    // The scroll range is 5 high, so a camera at 2.2 puts the bar at 1 - 0.44 = 0.56.
    EXPECT_NEAR(bar.Value(), 1 - 2.2f / 5, 0.02f);
    // Following moved the handle but not the player's scroll: holding the handle still takes the camera back
    // to where the player left it.
    Play("finger 1 down Handle\nwait 1.5");
    EXPECT_NEAR(CameraHeight(), 0, 0.05f);
    Play("finger 1 up");

    Play("level Block:1");
    playtest.Tick();
    // GameUI outlives the gold level, so a handler left on it would go on answering for a level
    // that has gone.
    EXPECT_FALSE(GameUI::Instance->onScroll.HasHandlers());
}

TEST_F(GoldTest, ATowerTakesTapsOnlyAfterThePanAndItsChestNeverCrushesTheHero) {
    OpenTower(R"(
outline: [[-2.1, 8], [-2.1, -3.6], [2.1, -3.6], [2.1, 8]]
walls: [[[-2.1, 2.5], [-0.7, 2.5]], [[2.1, 2.5], [0.7, 2.5]]]
dynamic:
  - {use: hero, at: [0, -3.45]}
  - {use: wood_block, name: post, at: [0, 3.65], size: [2, 2]}
  - {use: wood_block, name: spare, at: [1.5, -3.15]}
  - {use: landing, at: [0, -2.6]}
  - {use: chest, at: [0, 4.65]})");
    // The pan is still running at 1.1 seconds, so this tap must do nothing; the same tap works
    // after the longer wait.
    Play("wait 1.1\ntap post");
    EXPECT_TRUE(Thing("post").IsActive());
    Play("wait 2");
    EXPECT_TRUE(Part<Rigidbody>("spare").IsKinematic());
    Play("tap post\nwait 2");
    EXPECT_FALSE(Thing("spare").IsActive());
    // The chest comes down over the hero when the post goes. In a plain room such a fall kills
    // him, but here he lives and wins.
    EXPECT_FALSE(Part<Character>("Hero").isDead);
    EXPECT_EQ(Results(), "W");
    // The backdrop must go away again when a level of another mode is opened.
    Play("expect shown TowerBackdrop\n level Block:1\n expect hidden TowerBackdrop");
}

TEST_F(GoldTest, OutsideATowerWoodIgnoresTapsButBurns) {
    Open(R"(dynamic:
  - {use: wood_block, at: [0, -3.15]}
  - {use: lava, at: [0, 1], DropCount: 20}
  - {use: pin, from: [-2.1, 0], to: [2.5, 0]})");
    // Opened as a plain room, so the tap has no effect. The pin holds the lava back until that has
    // been checked.
    Play("wait 1.5\ntap Wood\nwait 0.1");
    EXPECT_TRUE(Thing("Wood").IsActive());
    Play("tap Pin\nwait 2");
    EXPECT_FALSE(Thing("Wood").IsActive());
}

}  // namespace
}  // namespace bw
