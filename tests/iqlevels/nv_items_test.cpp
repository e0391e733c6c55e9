// The NV series' items, off the paths that their levels' proofs take.

#include "driver/target.h"
#include "support/teaser_fixture.h"

namespace bw {
namespace {

class NvItems : public TeaserFixture {};

const Attempt kAttempts[] = {
    {"ARingDroppedElsewhereIsNoWin", "IQ:156", "drag Ring -1,-1", ""},
    {"AWatchedPresentCannotBeMoved", "Xmas:19", "drag Present Opening", ""},
    {"AKeeperWithAFreeHandSaves", "IQ:26", "drag Cone LeftHand\nwait 0.5\ndrag Ball 1.7,1.1", ""},
    {"TheScarfMustNotLieAmongTheChina", "IQ:159", "drag Scarf China\ndrag Scarf -0.5,-2", ""},
    {"TheGuardMustReachTheEdge", "IQ:158", "drag Guard@0,1 2.2,-1.5", ""},
    {"AWholeCakeInViewIsNoWin", "IQ:161", "drag Cake 1.8,-1.55", ""},
    {"DraggingTheFieldDoesNotOpenIt", "IQ:160", "drag Answer -0.7,-2.1 over 0.5\ntype 418\ntap OK", "L"},
    {"ATakenBayIsRefused", "IQ:162", "drag Car Bay1\ndrag Car Bay5\nrepeat 2 tap Plus\ntap OK", "L"},
    {"OnlyTheSnowmanWithTheBananaIsRight", "Xmas:9", "drag Banana Middle\ntap Right", "L"},
    {"MagnetsDoNotStickOnEachOther", "IQ:165", "drag Magnet1 0,-4.7\nwait 0.5\ndrag Magnet2 0.2,-4.7", ""},
    {"TheFishMayGoInFirst", "IQ:166", "drag Fish Inside\nwait 0.5\ndrag Bowl@0,0.55 Under@0,0.55", "W"},
    // Once in, the fish counts wherever it is taken after.
    {"AFishTakenOutAgainStillCounts", "IQ:166",
     "drag Fish Inside\nwait 0.5\ndrag Fish Rest\ndrag Bowl@0,0.55 Under@0,0.55", "W"},
    {"AFishHeldOutOfTheBowlStillCounts", "IQ:166",
     "drag Fish Inside\nwait 0.5\nfinger 1 down Fish\nfinger 1 move Rest\ndrag Bowl@0,0.55 Under@0,0.55",
     "W"},
    {"TheCloudAloneDoesNotFillTheMoon", "IQ:15", "drag Cloud -1.6,1.9", ""},
    // A click counts for both buttons under the cursor, so the bin must first be moved away.
    {"AClickOnBothButtonsAlsoLoses", "IQ:168", "drag Yes Bin\ntap Mouse", "LW"},
    {"AClickOnTheTickAloneWins", "IQ:168", "drag Bin 0,1.6\ndrag Yes Cursor\ntap Mouse", "W"},
    {"AClickOnNeitherButtonIsFree", "IQ:168", "drag Bin 0,1.6\ntap Mouse", ""},
    {"TheSleighDoesNotReverse", "Xmas:41", "drag 1.9,-1.6 -2.5,-1.6\nexpect shown Gift3", ""},
    // The door keeps where a swipe began on it, and reads only the first finger on the screen.
    {"ALaterTouchMayEndTheSwipeThatBeganOnTheDoor", "IQ:171", "tap 0.2,0.2\ntap 2.2,0.2", "W"},
    {"ATapBesideTheDoorBeginsNoSwipe", "IQ:171", "tap -2,-3\ntap 2.2,0.2", ""},
    {"TheDoorReadsOnlyTheFirstFinger", "IQ:171",
     "finger 1 down -2,-3\nfinger 2 down 0.2,0.2\nfinger 2 move 2.2,0.2\nfinger 2 up\nfinger 1 up", ""},
    {"ASlantingSwipeDoesNotSlideTheDoor", "IQ:171", "drag 0.2,0.2 1.8,1.2", ""},
    {"TwoTapsDoNotRollTheBlind", "IQ:31", "tap 0,-0.8\ntap 0,1", ""},
    // Once a finger has landed on the blind, a later lone finger from below it pulls it up as well.
    {"TheBlindRemembersWhereItWasTouched", "IQ:31", "tap 0,-0.8\ndrag 0,-3 0,0.5", "W"},
    {"ASwipeFromBelowAloneDoesNotRollTheBlind", "IQ:31", "drag 0,-3 0,0.5", ""},
    {"TheThermometerMustGoDown", "Xmas:8", "drag 1.8,0 1.8,1.5", ""},
    {"ShakingNeedsAFingerOnTheCow", "IQ:172", "shake\nwait 1\nfinger 0 down -2,1\nshake", ""},
    {"LettingGoOfThePigIsOneLoss", "IQ:173",
     "finger 1 down Pig\nfinger 2 down Tub\nfinger 2 move 0.5,-2.4\nwait 0.5\nfinger 1 up", "L"},
    {"ASecondFingerOffTheWaterIsNoSpread", "IQ:174",
     "finger 1 down -1,-0.9\nfinger 2 down 2,2\nfinger 2 move 2.3,2.3\nfinger 1 move -2,-0.9", ""},
    {"WideFingersMustStillSpread", "IQ:174", "pinch 0,-0.9 3 3.5", ""},
    {"TheRoadTiltsWhicheverFingerLandsFirst", "IQ:175",
     "finger 1 down 1.2,-2.2\nfinger 2 down -1.2,-2.2\nfinger 2 move -1.2,-1.4 over 0.3", "W"},
    {"TheRoadDoesNotTiltUphill", "IQ:175",
     "finger 1 down -1.2,-2.2\nfinger 2 down 1.2,-2.2\nfinger 1 move -1.2,-3.1 over 0.3", ""},
    {"APinchDoesNotStretchThePin", "IQ:176", "pinch 0,0.6 1.8 0.6\ntap Ball", "L"},
    // Road and pin take exactly two fingers: a third lets go of them until two are put down afresh.
    {"AThirdFingerLetsGoOfTheRoad", "IQ:175",
     "finger 1 down -1.2,-2.2\nfinger 2 down 1.2,-2.2\nfinger 3 down 0,1.5\nfinger 3 up\n"
     "finger 2 move 1.2,-3.1 over 0.4",
     ""},
    {"ThreeFingersDoNotStretchThePin", "IQ:176",
     "finger 1 down -0.3,0.6\nfinger 2 down 0.3,0.6\nfinger 3 down 0,-1.5\nfinger 2 move 0.9,0.6 over 0.3\n"
     "finger 3 up\nfinger 2 up\nfinger 1 up\ntap Ball",
     "L"},
    {"TinyRubsEraseNothing", "Xmas:20", "repeat 6 drag -0.15,-2 0.15,-2 -0.15,-2", ""},
    {"EveryPatchMustBeRubbedOff", "IQ:177", "repeat 3 drag Brow@-0.4,0 Brow@0.4,0 Brow@-0.4,0", ""},
    {"AShotSomewhatTooSteepStillHits", "IQ:178", "tap 1.8,-1\ntap Ball", "W"},
    {"AShotSomewhatTooFlatStillHits", "IQ:178", "tap 1.8,-1.3\ntap Ball", "W"},
};

using NvItemAttempts = AttemptTable;

TEST_P(NvItemAttempts, EndAsTheyShould) {
    PlayAndCheck("1", "4");
}

INSTANTIATE_TEST_SUITE_P(, NvItemAttempts, ::testing::ValuesIn(kAttempts), AttemptTable::Name);

TEST_F(NvItems, AHintDoesNotChargeTheWetCatAgain) {
    Play(
        "level IQ:170\nwait 1\ndrag Cat 0,-2.7\nwait 1\n"
        "tap GameUI/ShowHint\nuntil MessagePanel/Ok\ntap MessagePanel/Ok\nuntil hidden MessagePanel\nwait 1");
    EXPECT_EQ(Results(), "L");
}

TEST_F(NvItems, ABallDroppedInTheGoalTooEarlyStaysAndCountsWhenDroppedAgain) {
    Play("level IQ:26\nwait 1\ndrag Ball 1.7,1.1\nwait 0.5");
    EXPECT_NEAR(FindObject("Ball")->Position().x, 1.7, 0.01);
    Play("drag Cone LeftHand\ndrag Drink RightHand\nwait 0.5\ndrag Ball 1.5,1.2\nwait 3");
    EXPECT_EQ(Results(), "W");
}

TEST_F(NvItems, TheSignTurnsOnFromWhereItStands) {
    Play("level IQ:180\nwait 1\ndrag 1,0.3 0,1.3\nfinger 0 down -1,0.3\nwait 0.1");
    EXPECT_NEAR(FindObject("Sign")->Angle(), 90, 1);
    Play("finger 0 move -1,1.3\nwait 0.1");
    EXPECT_NEAR(FindObject("Sign")->Angle(), 45, 1);
}

// A drop target is measured as the level begins: moving it later leaves the place where it was as the target.
TEST_F(NvItems, ADropTargetCountsWhereItWasWhenTheLevelBegan) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {use: area, name: Goal, at: [2, 0], size: 1}
  - {name: Ring, at: [0, -2], BoxCollider: {size: 0.8}, NV35_Item: {levelS: Host, rightArea: Goal, dontMoveToDes: true}}
)");
    Play("wait 1");
    FindObject("Goal")->SetPosition({-2, 0});
    Play("drag Ring -2,0\nwait 1");
    EXPECT_EQ(Results(), "");
    Play("drag Ring 2,0\nwait 1");
    EXPECT_EQ(Results(), "W");
}

// An arrow at the foot of the level, below the hint button.
TEST_F(NvItems, TheArrowAimsAtAFingerOnTheLevelButNotOnTheHintButton) {
    const char* level = R"(
  - {name: Host, N12: {}}
  - {name: Arrow, at: [0, -4.9], NV44_Arrow: {ball: Ball}}
  - {name: Ball, at: [2, 2], Rigidbody: {gravityScale: 0}, CircleCollider: {radius: 0.4}, NV44_Ball: {body: self, speed: 7}}
)";
    Open("IQ", level);
    Play("wait 1\nfinger 0 down -2,-3\nwait 0.1");
    EXPECT_GT(DeltaAngle(0, FindObject("Arrow")->Angle()), 30);
    Play("finger 0 up");
    Open("IQ", level);
    Play("wait 1\nfinger 0 down GameUI/ShowHint\nwait 0.3");
    EXPECT_EQ(DeltaAngle(0, FindObject("Arrow")->Angle()), 0);
}

TEST_F(NvItems, PaintsOnTopOfEachOtherWinOnlyOnceParted) {
    Play("level IQ:164\nwait 1\ndrag Blue2 Yellow2@-0.65,0\ndrag Blue1 Yellow1\nwait 2");
    EXPECT_EQ(Results(), "");
    Play("drag Blue2 -1,-2.3\nwait 2");
    EXPECT_EQ(Results(), "W");
}

// A swap exchanges places and parents, but each keeps its own home: a later miss sends it back there.
TEST_F(NvItems, SwappedItemsExchangePlacesAndParentsAndKeepTheirHomes) {
    Open("IQ", R"(
  - {N12: {}}
  - {name: West, at: [-2, 0], children: [{name: A, BoxCollider: {}, NV101_ChangeWithOtherPos: {other: B, DP: West, changeParent: true}}]}
  - {name: East, at: [2, 0], children: [{name: B, BoxCollider: {}, NV101_ChangeWithOtherPos: {other: A, DP: East, changeParent: true}}]})");
    Play("drag A B\nwait 0.5\nexpect shown East/A\nexpect shown West/B");
    EXPECT_NEAR(FindObject("A")->Position().x, 2, 0.01);
    EXPECT_NEAR(FindObject("B")->Position().x, -2, 0.01);
    Play("drag A 0,2\nwait 0.2\nexpect shown East/A");
    EXPECT_NEAR(FindObject("A")->Position().x, -2, 0.01);
}

TEST_F(NvItems, SwipesAndChecksThatDoNotCountAreLogged) {
    Play("level Xmas:8\nwait 1\ndrag 1.8,0 1.8,1.5\nwait 1");
    EXPECT_TRUE(playtest.LogContains("ERRR"));
    Play("level IQ:157\nwait 1\ndrag Girl@0,0.7 -1.5,1");
    EXPECT_TRUE(playtest.LogContains("Halo. Check now"));
}

// Counts below one and a switch without a child are the level's to choose: they load and play.
TEST_F(NvItems, ASwitchWithoutAChildAndABreakOfNoTapsStillPlay) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {name: Switch, at: [-1.5, 2], BoxCollider: {size: 1}, NV143_ButtonActiveChild: {}}
  - {name: Clock, at: [1.5, 2], BoxCollider: {size: 1}, SpriteRenderer: {}, NV100_BreakItem: {tapNeed: 0, im: props/bomb, objectNeedDeactive: Hands}}
  - {name: Hands, at: [1.5, 0]})");
    EXPECT_TRUE(playtest.LogContains("errr"));
    Play("tap Switch\ntap Clock\nexpect hidden Hands");
}

TEST_F(NvItems, ABowlThatNeedsNothingWinsOnceTheGateOpens) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {name: Bowl, NV118_RequestCheckItem: {levelS: Host, childRequire: 0}})");
    Play("wait 1");
    EXPECT_EQ(Results(), "W");
}

TEST_F(NvItems, OneFingerDragsAHalfAndTwoPushThemShut) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {name: A, at: [-1, 0], BoxCollider: {size: 1.8}, NV111_ItemClose: {levelS: Host, other: B, MoveObject: A}}
  - {name: B, at: [1, 0], BoxCollider: {size: 1.8}, NV111_ItemClose: {levelS: Host, other: A}})");
    // Neither a short push nor a pull wins, and a push is measured from where its own fingers landed.
    Play("drag A -1,0.5\npinch 0,0 3.4 3.2\npinch 0,0 2 1.7\npinch 0,0 2 3\nwait 1");
    EXPECT_NEAR(FindObject("A")->Position().y, 0.5, 0.02);
    EXPECT_EQ(Results(), "");
    Play("pinch 0,0 2 1.5\nwait 1");
    EXPECT_EQ(Results(), "W");
}

}  // namespace
}  // namespace bw
