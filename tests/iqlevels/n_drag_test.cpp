// The N series' drag levels, off the paths that their proofs take.

#include "driver/target.h"
#include "support/teaser_fixture.h"

namespace bw {
namespace {

class NDrag : public TeaserFixture {
protected:
    // Keeps the hint open for the given time and returns only when the panel has gone, so a wait
    // that the caller plays next is counted with the level in view again. The seconds are text
    // because they are joined into the script. Both callers set their level's hint pref before the
    // level opens.
    void ReadHint(const std::string& seconds) {
        Play("tap GameUI/ShowHint\nuntil MessagePanel/Ok\nwait " + seconds +
             "\ntap MessagePanel/Ok\nuntil hidden MessagePanel");
    }
};

// Each row holds a test name, a level, the moves and the results expected of them, with an empty
// string where nothing may be reported. Rows of one level are best read against each other: in
// IQ:92 the same three keys and call win once the receiver has been at the ear, and lose when it
// was only dropped beside it.
const Attempt kAttempts[] = {
    {"APackedPresentCountsOnce", "Xmas:29",
     "drag Gift1 Mouth\nrepeat 4 tap Mouth\ndrag Gift2 Mouth\ndrag Gift3 Mouth\ndrag Painted Mouth", ""},
    {"APlacedSnowballCountsOnce", "Xmas:27",
     "drag Body -2,-3 0,-3 over 2.6\ndrag Body Belly\nwait 0.5\ndrag Body 1.3,-0.8", ""},
    {"ASnowballGrowsOnlyInTheDrift", "Xmas:27",
     "drag Body -2,-3 0,-3 over 2.6\ndrag Body Belly\ndrag Head Neck Neck Neck Neck Neck over 4", ""},
    {"TheMammothNeedsABiggerBox", "Xmas:37", "pinch Box@0,0.4 1.6 0.5\ndrag Mammoth Inside", ""},
    {"AHouseVisitedTwiceSpoilsTheRoute", "Xmas:42",
     "drag Sleigh 0,-1.6 One 0,-1.6 One 0,-1.6 Two Three 0,-1.6 Four over 4", "L"},
    {"ADropOnATakenSlotIsNoMove", "Xmas:48", "drag E2 C3\ndrag E2 A2\ndrag B1 D1\ndrag B4 D4", "W"},
    {"OnlyOneBulbCanBeThrown", "Xmas:36", "tap Red\ndrag Left 2.75,1\ndrag Right 2.75,1", ""},
    {"ASwitchCanWinAfterTheThrow", "Xmas:36", "drag Left -2.75,1\ntap Blue", "W"},
    {"TheRoadMustStayLevelWithTheRooster", "IQ:16", "drag -0.65,-0.6 2.3,0.5", ""},
    {"OnlyThePairCombines", "IQ:32", "drag Wand Mouse\ndrag Cactus Duck", ""},
    {"EitherPlusTakesTheStroke", "IQ:28", "drag Chalk SecondPlus", "W"},
    // Once the receiver has been at the ear, the call goes through wherever it is taken after.
    {"AReceiverTakenAwayAgainStillCounts", "IQ:92",
     "drag Receiver Ear\nwait 0.5\ndrag Receiver 1,0.5\ntap Key4\ntap Key2\ntap Key7\ntap Call", "W"},
    {"AReceiverHeldAwayStillCounts", "IQ:92",
     "drag Receiver Ear\nwait 0.5\nfinger 1 down Receiver\nfinger 1 move 1,0.5\ntap Key4\ntap Key2\ntap "
     "Key7\ntap Call",
     "W"},
    {"AReceiverDroppedBesideTheEarIsNotPlaced", "IQ:92",
     "drag Receiver 1,0.5\ntap Key4\ntap Key2\ntap Key7\ntap Call", "L"},
    {"TheReceiverAloneIsNotEnough", "IQ:92", "drag Receiver Ear\ntap Key4\ntap Call", "L"},
    {"EitherEyeTakesThePatch", "IQ:93", "drag Patch 1,0\ndrag Patch RightEye", "W"},
    {"AHeldLeafIsNotInTheBasket", "IQ:95",
     "drag Leaf1 Heap\ndrag Leaf2 Heap\ndrag Leaf3 Heap\nfinger 0 down FlagLeaf\nfinger 0 move Heap", ""},
    {"TheSignMarksOnlyItsOwnDoor", "IQ:96", "drag Sign East/Hook\ndrag Key West/Lock", "L"},
    {"AThrowMustReachTheEdge", "IQ:97", "drag Television 2.2,-1", ""},
    {"PulledChocolateSlipsBack", "IQ:98", "drag Chocolate -2,2 over 2", ""},
    {"ShakingAddsUpOverDrags", "IQ:98", "hold 1.7,-1.8 0.7\nwait 1\nhold 1.7,-1.8 0.7", "W"},
    {"AWrongEggCostsOnce", "IQ:99", "hold Potato 2\nhold Potato 1", "L"},
    {"TheBiggerFishEatsWhicheverIsDragged", "IQ:100",
     "drag Shark Sprat\nexpect hidden Sprat\ndrag Puffer Shark\nexpect hidden Puffer\ntap Shark", "L"},
    {"OnlyAPinchFoldsTheParasol", "IQ:103", "pinch Parasol 0.6 2\nwait 0.5\ntap 1.3,-1.2", ""},
    {"ARubMustBeginOnTheWriting", "IQ:105", "repeat 3 drag -2,0 2,0 -2,0 over 1", ""},
};

using NDragAttempt = AttemptTable;

TEST_P(NDragAttempt, Ends) {
    PlayAndCheck("1.5", "2");
}

// The empty prefix leaves the suite's name bare in the test names. GoogleTest needs the generated
// names to be unique and free of spaces and punctuation, so a new row needs a name of its own in
// that form.
INSTANTIATE_TEST_SUITE_P(, NDragAttempt, ::testing::ValuesIn(kAttempts), AttemptTable::Name);

// With two energy, the first wrong tap is affordable and begins a new attempt, in which the owl
// can be tapped again. The second uses up the last one and brings up the rewind panel, and the
// count of attempts must then stand still.
TEST_F(NDrag, AWrongAnimalRestartsTheLevelUnlessTheLossWasFinal) {
    Play("pref int Energy 2\nlevel IQ:104\nwait 1");
    const int attempts = Attempts();
    Play("tap Owl\nwait 1");
    EXPECT_EQ(Attempts(), attempts + 1);
    Play("tap Owl\nuntil LevelRewindPanel");
    EXPECT_EQ(Attempts(), attempts + 1);
}

// A restart beneath the lose screen would not show on it, so the count of attempts is compared
// instead.
TEST_F(NDrag, RunningOutOfMovesDoesNotRestartUnderTheLoseScreen) {
    Play("level Xmas:48\nwait 1");
    const int attempts = Attempts();
    Play("play lose\nuntil ResultPanelFail/Retry");
    EXPECT_EQ(Attempts(), attempts);
}

// By the first check about nine seconds have been played besides the 15 under the hint, and by the
// second about 15. A count that ran on under the hint would have stood at over 20 before the first
// check and won too early; one that was stopped for good would never win.
TEST_F(NDrag, TheSurvivalCountWaitsForAHintAndGoesOn) {
    Play("pref int Hint101_IQ 1\nlevel IQ:101\nwait 1\ndrag Sign Cover\nwait 5");
    Play("expect text Writing Protected");
    ReadHint("15");
    Play("wait 3");
    EXPECT_EQ(Results(), "");
    Play("wait 6");
    EXPECT_EQ(Results(), "W");
}

// The mouse is left unprotected here. Results add up, so a burn that was started again when the
// hint closed would have 15 seconds in which to turn "L" into "LL".
TEST_F(NDrag, ABurntMouseCostsOnceAlsoAfterAHint) {
    Play("pref int Hint101_IQ 1\nlevel IQ:101\nwait 7");
    ReadHint("1");
    Play("wait 15");
    EXPECT_EQ(Results(), "L");
}

TEST_F(NDrag, TheLittleFishStaysInItsTank) {
    Play("level IQ:91\nwait 1\ndrag Fish -1.3,2.4");
    const float height = FindShown("Fish")->Position().y;
    // The check is for a band, not a point: the fish must be above 0, yet below the High marker
    // however far up the finger was taken.
    EXPECT_GT(height, 0);
    EXPECT_LT(height, FindShown("High")->Position().y);
}

TEST_F(NDrag, TheFirstPancakesOfAStackSettleOnOneSpot) {
    // The finger is not lifted, so the cakes are measured while the first is still being held.
    Play("level IQ:94\nwait 1\nfinger 1 down Cake1\nfinger 1 move 0,-1.7 over 0.5\nwait 0.1");
    const Vec2 fanned{0.2f, -0.2f};
    // Local positions are relative to the parent, so the result does not depend on where the
    // parent has been carried.
    EXPECT_NEAR(Distance(FindObject("Cake1")->LocalPosition(), fanned), 0, 1e-4);
    EXPECT_NEAR(Distance(FindObject("Cake2")->LocalPosition(), fanned), 0, 1e-4);
}

// Items whose host was left out of the level: the drop and tap items say so in the log, and nothing ends.
TEST_F(NDrag, ItemsWithoutTheirHostEndNothing) {
    // The host is in the scene, but the items do not name it: their `levelS` is left unset. One
    // and Two do name Pairs, and there it is Pairs that has no `levelS`, so the link is missing
    // one step further up.
    Open("IQ", R"(
  - {name: Host, N13: {}}
  - {name: Target, at: [2, 2]}
  - {name: Mouth, at: [2, -2]}
  - {name: Home, at: [-2, 0]}
  - {name: Area, at: [0, 3], BoxCollider: {size: 1}}
  - {name: Letter, at: [-2, 2], BoxCollider: {size: 1}, N13_item: {DesP: Target}}
  - {name: Gift, at: [-2, -2], BoxCollider: {size: 1}, N16_Item: {desP: Mouth}}
  - {name: Ball, at: [0, -2], scale: 1.6, BoxCollider: {size: 0.6}, N72_Item: {desP: Target, defaultP: Home}}
  - {name: Bell, at: [0, 0], BoxCollider: {size: 1}, N37_Button: {}}
  - {name: Piece, at: [-1, 3], BoxCollider: {size: 0.5}, NV79_Item: {rightArea: Area}}
  - {name: Submit, at: [1, 0], BoxCollider: {size: 0.8}, N79_SumitButton: {item: Piece}}
  - {name: Edge, at: [2.8, -3.5]}
  - {name: Crate, at: [0, -3.5], BoxCollider: {size: 0.5}, MoveToBorderToWin: {offset: 0.7}}
  - {name: Tilt, NV_CheckDirectionOfDevice: {orientWin: FaceDown}}
  - {name: Pairs, CheckLevelIQHinhVuong: {listMatch: [{num1: 1, num2: 2}]}}
  - {name: Loose, at: [-2, -3.5], BoxCollider: {size: 0.5}, ItemContainId: {id: 1}}
  - {name: One, at: [2, 3.5], BoxCollider: {size: 0.5}, ItemContainId: {levelS: Pairs, id: 1}}
  - {name: Two, at: [1, 3.5], BoxCollider: {size: 0.5}, ItemContainId: {levelS: Pairs, id: 2}})");
    Play("drag Letter Target\nwait 0.5\nexpect log \"N13_item: levelS null\"");
    EXPECT_NEAR(Distance(FindObject("Letter")->Position(), {2, 2}), 0, 1e-3);
    Play("drag Gift Mouth\nwait 0.5\nexpect shown Gift");
    EXPECT_NEAR(Distance(FindObject("Gift")->Position(), {2, -2}), 0, 1e-3);
    // Without a host the ball is not kept at the target: it goes to its `defaultP`, which is
    // neither where it was dropped nor where it began.
    Play("drag Ball Target\nwait 0.5");
    EXPECT_NEAR(Distance(FindObject("Ball")->Position(), {-2, 0}), 0, 1e-3);
    // The logged names are not those of the components in the scene: the N37_Button reports as
    // N1_fish, and the N79_SumitButton below as N34_okBtn. The expected texts must match them as
    // they stand.
    Play("tap Bell\nexpect log \"N1_fish: level script null\"");
    Play("tap Submit\nexpect log \"N34_okBtn: levelS null\"");
    Play("drag Crate Edge\nwait 2");
    EXPECT_NEAR(Distance(FindObject("Crate")->Position(), {2.8f, -3.5f}), 0, 1e-3);
    // Gives the last three their winning input together: a lone numbered item, the complete pair 1
    // and 2, and the posture that Tilt waits for. One wait then covers them all, and none may
    // report a result.
    Play("tap Loose\nexpect hidden Loose\ntap One\ntap Two\norient FaceDown\nwait 2");
    EXPECT_EQ(Results(), "");
}

// A patch whose host is missing still settles on the eye it was dropped on, and the level goes on.
TEST_F(NDrag, APatchWithoutItsHostSettlesAndSaysSo) {
    Open("IQ", R"(
  - {name: Host, N13: {}}
  - {name: LeftEye, at: [-1, 1]}
  - {name: RightEye, at: [1, 1]}
  - {name: Patch, at: [0, -2], BoxCollider: {size: 0.5}, N27_Item: {DesP: LeftEye, DesP1: RightEye}})");
    // The drop is on the second of the patch's two places, so settling at the first would be
    // caught as well.
    Play("wait 1\ndrag Patch RightEye\nwait 0.5\nexpect log \"N13_item: levelS null\"\nwait 2");
    EXPECT_NEAR(Distance(FindObject("Patch")->Position(), {1, 1}), 0, 1e-3);
    EXPECT_EQ(Results(), "");
}

TEST_F(NDrag, ASnowballGrowsAlikeOnEachAxisAndStopsAtFullSize) {
    // The ball starts with unequal axes so that adding can be told from multiplying: when x grows
    // from 1 to 1.2, y must go from 0.5 to 0.7, where a common factor would give 0.6. The drift
    // reaches from -3 to 3 across and from -3 to -1 in height, so all the strokes below stay
    // within it.
    Open("IQ", R"(
  - {name: Host, N72: {countAns: 1}}
  - {name: Drift, at: [0, -2], BoxCollider: {size: [6, 2]}}
  - {name: Belly, at: [0, 2]}
  - {name: Ball, at: [-2, -2], scale: [1, 0.5], BoxCollider: {size: 1}, N72_Item: {levelS: Host, desP: Belly, boxCol: Drift, maxScale: 1.6}})");
    // These moves are kept short so that the ball is measured before either axis reaches
    // `maxScale`, while the two still grow by the same amount.
    Play("finger 0 down Ball\nfinger 0 move -1.5,-2\nfinger 0 move -1,-2\nfinger 0 move -0.5,-2");
    const Vec2 partly = FindObject("Ball")->LocalScale();
    EXPECT_GT(partly.x, 1);
    EXPECT_NEAR(partly.y - 0.5f, partly.x - 1, 1e-4);
    Play("finger 0 up\ndrag Ball 2,-2 -2,-2 2,-2 over 2");
    const Vec2 full = FindObject("Ball")->LocalScale();
    // The axes reach the limit at different times: when x is at 1.6, y has only come to 1.1. Both
    // ending at 1.6 shows that each is stopped by itself and that y goes on growing after x is
    // full.
    EXPECT_FLOAT_EQ(full.x, 1.6f);
    EXPECT_FLOAT_EQ(full.y, 1.6f);
}

}  // namespace
}  // namespace bw
