// Teasers wired together from checkers and triggers, without a controller of their own.

#include "support/teaser_fixture.h"

namespace bw {

namespace {

// One row of a table: the things to place, the script to play and the outcome. The rows of both
// tables run through the same test body.
struct Wiring {
    // Becomes part of the test's name, so it may hold no spaces or punctuation and must differ
    // within its table.
    const char* name;
    const char* things;  ///< Besides a host that may lose.
    bool asks;           ///< A button at (0, -3) calls `Check` of `Ask`.
    const char* script;
    // "W" stands for a win, "L" for a loss, and an empty string for a level that is still
    // undecided when the script ends.
    const char* results;
};

class Checkers : public TeaserFixture, public ::testing::WithParamInterface<Wiring> {};

TEST_P(Checkers, DecideAsTheirConditionSays) {
    const Wiring& wiring = GetParam();
    // The host may lose in every row, so an expected "" or "W" cannot come from a host that
    // ignores losses.
    std::string things = "\n  - {name: Host, N12: {canLose: true}}";
    if (wiring.asks)
        things += "\n  - {name: Button, at: [0, -3], BoxCollider: {size: 1}, TapDoSth: {myEvent: Ask.Check}}";
    // The row's things follow the host and the button in one YAML list, which is why each of them
    // begins with a line break and the same indent.
    Open("IQ", things + wiring.things);
    Play(wiring.script);
    EXPECT_EQ(Results(), wiring.results);
}

// A and B are shown and C is hidden, which makes the 2 that are required. Counting C as well would
// give 3.
constexpr const char* kShownTree = R"(
  - name: Tree
    NV_CheckChildCountToWin: {levelS: Host, childRequire: 2}
    children: [{name: A}, {name: B}, {name: C, active: false, children: [{name: D}]}])";
// The same tree, asked for 3. D is active itself but sits below the hidden C, so only A and B
// count and the level stays undecided.
constexpr const char* kBigTree = R"(
  - name: Tree
    NV_CheckChildCountToWin: {levelS: Host, childRequire: 3}
    children: [{name: A}, {name: B}, {name: C, active: false, children: [{name: D}]}])";
// With nothing in the list there is nothing that could be down, so the check passes and wins.
constexpr const char* kNoFlags = "\n  - {NV_CheckItemIsOK: {levelS: Host, listItems: []}}";
// The box holds exactly the one child required, but the wiring does not say that a match wins.
// With willLoseWhenFalse set, the tap therefore loses.
constexpr const char* kRightCountNotToWin = R"(
  - name: Box
    BoxCollider: {size: 1}
    NV_TapWinWhenHaveChildCountRequire: {levelS: Host, childRequire: 1, willLoseWhenFalse: true}
    children: [{name: Ball}])";
// Each is near the next, but the first and the last are 2.4 apart.
constexpr const char* kChain = R"(
  - {name: Ask, CheckDistanceToWin: {listTransformToCheck: [A, B, C], distanceThreshold: 1.5, checkSmaller: true, isCallEvent: true, myEvent: Host.Win}}
  - {name: A, at: [-1.2, 0]}
  - {name: B}
  - {name: C, at: [1.2, 0]})";
// A single thing has no neighbour to be measured against, so no distance can pass and the tap
// decides nothing.
constexpr const char* kOneLink = R"(
  - {name: Ask, CheckDistanceToWin: {listTransformToCheck: [A], isCallEvent: true, myEvent: Host.Win}}
  - {name: A})";
constexpr const char* kUnfairShares = R"(
  - {name: Ask, NL_CheckChildCountOfListTransformToWin: {listCheck: [P, Q], childRequireForAll: 2, myEvent: Host.Win}}
  - {name: P, children: [{name: P1}, {name: P2}]}
  - {name: Q, children: [{name: Q1}]})";
// On is active, so by checkState alone, Deactive, it would fail. With check2List the first list
// has to be active and the second inactive, which is true here and wins.
constexpr const char* kSecondListDecides = R"(
  - {name: Ask, CheckListObjectState: {checkState: Deactive, check2List: true, listCheck1: [On], listCheck2: [Off], isCallEvent: true, WinEvent: Host.Win, LoseEvent: Host.Lose}}
  - {name: On}
  - {name: Off, active: false})";

const Wiring kWirings[] = {
    {"AHiddenBranchDoesNotCount", kShownTree, false, "wait 2", "W"},
    {"NorDoesWhatIsBelowIt", kBigTree, false, "wait 2", ""},
    {"NoFlagsAreAllUp", kNoFlags, false, "wait 1", "W"},
    {"ARightCountThatIsNotToWinLoses", kRightCountNotToWin, false, "tap Box\nwait 1", "L"},
    {"AChainTestsNeighboursOnly", kChain, true, "tap Button\nwait 1", "W"},
    {"OneLinkIsNoChain", kOneLink, true, "tap Button\nwait 1", ""},
    {"EveryShareMustBeEqual", kUnfairShares, true, "tap Button\nwait 1\nexpect log 2_2\nexpect log 1_2", ""},
    {"TheSecondListOverridesTheState", kSecondListDecides, true, "tap Button\nwait 1", "W"},
};
INSTANTIATE_TEST_SUITE_P(Teasers, Checkers, ::testing::ValuesIn(kWirings),
                         [](const auto& test) { return test.param.name; });

// Taps and the things they show or check, played the same way.
constexpr const char* kHiddenThree = R"(
  - {NV_CheckListActiveCount: {checkOnUpdate: true, checkAll: true, listObjectCheckActive: [A, B, C], levelS: Host}}
  - name: Box
    BoxCollider: {size: 1}
    TapActiveChild: {}
    children: [{name: A, active: false}, {name: B, active: false}, {name: C, active: false}])";
// The row taps twice with half a second between, so the second tap is a separate one that the
// trigger has to ignore. Otherwise it would call Host.Lose again.
constexpr const char* kOneTap =
    "\n  - {name: Box, BoxCollider: {size: 1}, TapDoSth: {isTapOnce: true, myEvent: Host.Lose}}";
// The entry with `each` makes three correct buttons, R1 to R3, at x = -1, 0 and 1. All three have
// to be tapped; two leave the level open.
constexpr const char* kHorns = R"(
  - name: Herd
    SelectManager: {}
    children:
      - {BoxCollider: {size: 1}, SelectableButton: {isCorrect: true}, each: [{name: R1, at: [-1, 0]}, {name: R2}, {name: R3, at: [1, 0]}]}
      - {name: Wrong, at: [0, -2], BoxCollider: {size: 1}, SelectableButton: {}})";
// The host could lose here too, so it is canLose: false on the SelectManager that forgives. The
// row taps Wrong twice, to show that one forgiven tap does not block the next taps.
constexpr const char* kForgiving = R"(
  - name: Herd
    SelectManager: {canLose: false}
    children:
      - {name: Right, BoxCollider: {size: 1}, SelectableButton: {isCorrect: true}}
      - {name: Wrong, at: [0, -2], BoxCollider: {size: 1}, SelectableButton: {}})";
// Two rows share this wiring and differ only in the script: without an orient step the phone is
// upright and the tap gives nothing.
constexpr const char* kUpsideDown =
    "\n  - {name: Box, BoxCollider: {size: 1}, TapCheckPhoneOrient: {orientationNeed: PortraitUpsideDown, "
    "showFalseIfNotRight: true, myEvent: Host.Win}}";

// The first two rows belong together: after two taps C is still hidden and the check for all three
// fails, and the third tap shows C and wins.
const Wiring kTaps[] = {
    {"EachTapShowsOneMoreChild", kHiddenThree, false, "tap Box\ntap Box\nwait 1", ""},
    {"TheThirdShowsTheLast", kHiddenThree, false, "tap Box\ntap Box\ntap Box\nwait 1", "W"},
    {"ATapOnceTriggerTakesOneTap", kOneTap, false, "tap Box\nwait 0.5\ntap Box\nwait 1", "L"},
    {"TwoOfThreeRightOnesAreNotEnough", kHorns, false, "tap R1\ntap R2\nwait 1", ""},
    {"TheLastRightOneSolves", kHorns, false, "tap R1\ntap R2\ntap R3\nwait 1", "W"},
    {"AWrongOneLoses", kHorns, false, "tap Wrong\nwait 1", "L"},
    {"OrCanBeForgivenAndTriedAgain", kForgiving, false, "tap Wrong\nwait 0.5\ntap Wrong\ntap Right\nwait 1",
     "W"},
    {"AnUprightPhoneTapsInVain", kUpsideDown, false, "tap Box\nwait 1", ""},
    {"AnUpsideDownOneCounts", kUpsideDown, false, "orient PortraitUpsideDown\ntap Box\nwait 1", "W"},
};
INSTANTIATE_TEST_SUITE_P(Taps, Checkers, ::testing::ValuesIn(kTaps),
                         [](const auto& test) { return test.param.name; });

using Triggers = TeaserFixture;

TEST_F(Triggers, ACarriedSlotReportsAfterEveryDropAlsoOnNothing) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {name: Dad, at: [0, -2], BoxCollider: {size: 1}, NV_DadMoveToChildWithBoxCollider: {listDesP: [], isCallEvent: true, myEvent: Host.Win}})");
    // The list of targets is empty, so Dad lands on nothing. The report comes a little after the
    // drop: not within 0.2 seconds, but by 0.7.
    Play("drag Dad 2,-2\nwait 0.2");
    EXPECT_FALSE(playtest.LogContains("Heree"));
    Play("wait 0.5\nexpect log Heree");
    EXPECT_EQ(Results(), "W");
}

TEST_F(Triggers, AFingerCarriesAMovingItemOnlyOverItsFirstPlace) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {name: Lid, BoxCollider: {size: 2}, MovingItem: {}})");
    const Ref<Object> lid = FindObject("Lid");
    Play("finger 1 down 0,0\nfinger 1 move 0.3,0\nwait 0.1");
    EXPECT_NEAR(lid->Position().x, 0.3f, 0.01f);  // Even a small move is followed.
    // The lid is 2 wide, so its first place ends at x = 1. The finger goes far past that and back
    // to 0; a lid still held would come back with it.
    Play("finger 1 move 3,0 over 0.5\nfinger 1 move 0,0 over 0.5\nfinger 1 up\nwait 0.1");
    // The bound is a little below the edge at 1, because the lid stops where the finger last was
    // inside.
    EXPECT_GT(lid->Position().x, 0.9f);  // Let go once the finger left its first place.
}

}  // namespace
}  // namespace bw
