// The N series' tap, keypad, hold and two-finger levels, off the paths that their proofs take.

#include "driver/target.h"
#include "engine/render/camera.h"
#include "support/teaser_fixture.h"

namespace bw {
namespace {

// Opens the hint and waits until its Ok button is there. The macro is a string literal that ends
// in a newline, so it joins the literals beside it into one script. A piece written before it must
// bring its own newline, as "finger 1 down Pad\n" does.
#define OPEN_HINT "tap GameUI/ShowHint\nuntil MessagePanel/Ok\n"
// Waits until the panel is hidden again, so that the commands after it reach the level and not the
// panel.
#define CLOSE_HINT "tap MessagePanel/Ok\nuntil hidden MessagePanel\n"

// Each row holds a test name, a level, a script and the results expected in order, L for a loss
// and W for a win. In the first row 3 and OK lose, then Clear, 0, 5 and OK win, which gives "LW".
// An empty string means that the level must record no result at all, so such a row fails on a loss
// as well as on a win. Expectations inside a script check the state at that moment, before the
// results are compared. Names must be unique, because they become the names of the tests.
const Attempt kAttempts[] = {
    {"AWrongEntryCanBeCorrected", "IQ:106", "tap Key3\ntap OK\ntap Clear\ntap Key0\ntap Key5\ntap OK", "LW"},
    {"AnEmptyFieldIsAWrongAnswer", "Xmas:23", "tap OK\nexpect log \"Lose here!\"", "L"},
    {"DigitsFillFromTheRight", "Xmas:46",
     "tap Key1\ntap Key2\nexpect text Slot2 _\nexpect text Slot3 1\nexpect text Slot4 2", ""},
    {"TheBombGoesOffAndIsRearmed", "IQ:108", "wait 28.5\nexpect text Timer 0\nwait 1\nexpect text Timer 30",
     "L"},
    {"AHintStopsTheBombsClock", "IQ:108", OPEN_HINT "wait 31\n" CLOSE_HINT "play win", "W"},
    {"BlueMustWaitForGreen", "IQ:109", "repeat 2 tap Green\ntap Blue", "L"},
    {"AFifthCutLosesOnce", "IQ:110", "repeat 3 tap Pizza2\nrepeat 7 tap Pizza1", "L"},
    {"ACloudLeftOnItsMarkWinsNothing", "IQ:111", "drag LowCloud 2,-1 CloudMark@0.5,0", ""},
    {"UnequalPicksAreClearedForFree", "IQ:114",
     "tap Flake1\nrepeat 3 tap Flake2\nwait 1\nexpect hidden Mark1\nexpect hidden Mark2\nrepeat 2 tap Flake1",
     "W"},
    {"AWrongOrderStaysAndLaterPicksAreNotJudged", "IQ:115",
     "repeat 5 tap Teddy\nwait 1\nexpect shown Mark1\nexpect shown Mark3\n"
     "tap Right/Animal\ntap Middle/Animal\ntap Left/Animal\nwait 1",
     "L"},
    {"EveryPickIsMarkedAlsoPastAButtonsPlaces", "IQ:115",
     "tap Right/Animal\ntap Middle/Animal\nexpect shown Mark2\nexpect hidden Mark3\ntap Left/Animal\nexpect "
     "shown Mark3",
     "W"},
    {"AnOrderWithoutRepeatsWaitsForARetry", "IQ:116",
     "play lose\ntap Dinner\ntap Rooster\ntap Chick\ntap Hatchling\ntap Egg\nwait 1", "L"},
    {"CardsCannotBePickedThroughAHint", "IQ:25",
     OPEN_HINT "tap -1.6,-1.65\ntap -1.6,-3.05\ntap 0,-2.35\n" CLOSE_HINT "play win", "W"},
    {"ACardBeyondTheLastPlaceStaysPut", "IQ:25",
     "play lose\n" OPEN_HINT CLOSE_HINT "tap Card2\nwait 1.5\nexpect hidden Place3/Card2", "L"},
    {"ACardLetGoBeforeThePlayGateOpensIsTaken", "IQ:25",
     "tap GameUI/Retry\ntap Card4\nwait 1.5\nexpect shown Place1/Card4", ""},
    {"ASixTurnedALittleIsStillASix", "IQ:25", "twist Card6 20\ntap Card4\ntap Card6\ntap Card8", "L"},
    {"TheEndOfATwistPicksNoCard", "IQ:25",
     "finger 1 down Card6\nfinger 2 down Card4\nwait 0.2\nfinger 1 up\nwait 0.2\nfinger 2 up\nwait 1.5\n"
     "expect hidden Place1/Card4\nexpect hidden Place1/Card6",
     ""},
    {"ShortHoldsDoNotAddUp", "IQ:12", "repeat 3 hold ColdEgg 0.8\nexpect hidden Chick\ntap Egg1", ""},
    {"StoppingBeforeTheLightRunsLoses", "IQ:120", "tap GameUI/Retry\nwait 0.3\ntap Stop", "L"},
    {"EnoughTapsOpenTheBottlesToo", "IQ:121",
     "repeat 40 tap Bottle1\nrepeat 40 tap Bottle2\nrepeat 39 tap Bottle3\nexpect hidden Bottle3/Fizz\ntap "
     "Bottle3\nwait 1",
     "W"},
    {"TheIceGuardsTheFish", "Xmas:10", "tap 1.1,-1.15", ""},
    {"LiftingEarlyLosesOnceAndTheBeeStartsOver", "IQ:124", "drag -2,-3 2,-3 over 0.8\nplay win", "LW"},
    {"TheBeeIgnoresPressesOnTheInterface", "IQ:124", "hold GameUI/ShowHint 3", ""},
    {"APadLetGoElsewhereStaysPressed", "IQ:125", "drag Pad 0,-3\nexpect hidden Lasers\ntap Gem", "W"},
    {"APadLetGoUnderAHintStaysPressed", "IQ:125",
     "finger 1 down Pad\n" OPEN_HINT "finger 1 up\n" CLOSE_HINT "expect hidden Lasers\ntap Gem", "W"},
    {"APadLetGoOnItselfIsLetGo", "IQ:125", "tap Pad\nexpect shown Lasers\ntap Gem", ""},
    {"AnEarLetGoElsewhereStaysHeld", "IQ:20", "drag LeftEar 0,-3\ntap RightEar", "W"},
    {"AThingLetGoElsewhereStaysHeld", "IQ:126", "drag Hat -2,-2\nfinger 2 down Umbrella\nfinger 3 down Sun",
     "W"},
    {"TwoFingersCannotLift", "IQ:127",
     "finger 1 down 0.2,-1.6\nfinger 2 down 1,-1.6\nfinger 3 down -2.5,-3\n"
     "finger 1 move 0.2,1\nfinger 2 move 1,1\nfinger 3 move -2.5,1",
     ""},
    {"AFingerElsewhereDoesNotSpoilTheLift", "IQ:127", "finger 9 down -2.5,-3.5\nplay win", "W"},
    {"AFingerThatLandsTwiceIsOneFinger", "IQ:127",
     "finger 1 down 0.2,-1.6\nfinger 1 up\nfinger 1 down 0.2,-1.6\nfinger 2 down 1,-1.6\n"
     "finger 1 move 0.2,1\nfinger 2 move 1,1",
     ""},
    {"EveryFingerMustPush", "IQ:127",
     "finger 1 down 0.2,-1.6\nfinger 2 down 1,-1.6\nfinger 3 down 1.6,-1.6\nfinger 1 move 0.2,1\nfinger 2 "
     "move 1,1",
     ""},
    {"OneOfAPairIsNotEnough", "IQ:128", "tap Lens\nexpect shown Lens/Green\nexpect shown Sun/Red", "L"},
    {"AnHourglassOnItsSideIsNotOver", "IQ:130", "twist Hourglass 150", ""},
    {"ASlowTwistAddsUp", "IQ:130", "twist Hourglass -170 over 8", "W"},
    {"APieceIsTurnedWhereItIsNow", "Xmas:50",
     "drag CaneA -1.3,1.5\ntwist CaneA 180\ntwist CaneB 180\nwait 0.4\ndrag CaneB CaneA\nwait 0.6\ntap CaneB",
     "W"},
    {"JoiningAloneDoesNotWin", "Xmas:50",
     "twist CaneA 180\ntwist CaneB 180\nwait 0.4\ndrag CaneB CaneA\nexpect shown Joined", ""},
    {"UnturnedPiecesDoNotJoin", "Xmas:50",
     "twist CaneB 180\nwait 0.4\ndrag CaneB CaneA\nexpect hidden Joined", ""},
    {"AShortPullOpensNothing", "Xmas:25", "pinch Present 1.4 2.1", ""},
    {"ADraggedPresentCanStillBePulled", "Xmas:25", "drag LeftEnd -0.7,1\npinch 0,1 1.4 2.4", "W"},
    // The end taken first measures from the same gap as the other, so moving its finger a little wins
    // nothing.
    {"TheEndTakenFirstNeedsAPullToo", "Xmas:25",
     "wait 0.5\nfinger 0 down LeftEnd\nfinger 1 down RightEnd\nfinger 0 move -0.99,-2.45 over 0.3\nwait 1",
     ""},
    {"ASpreadIsMeasuredFromItsOwnBeginning", "IQ:131",
     "pinch Curtain 2 2.5\nwait 0.5\ntap Pig1\nexpect hidden Mark1", ""},
    {"ASecondFingerLandedBesideTheCurtainOpensItAtOnce", "IQ:131",
     "finger 1 down -1,0.5\nfinger 2 down 2.7,0.5\nfinger 2 move 1,0.5 over 0.3\nfinger 1 up\nfinger 2 up\n"
     "wait 0.5\ntap Pig1\nexpect shown Mark1",
     ""},
};

using NTapAttempt = AttemptTable;

// Runs once for each row. The suite takes its name from the alias, not from AttemptTable, so
// another test file can run a table of its own on the same fixture class under another suite name.
TEST_P(NTapAttempt, Ends) {
    PlayAndCheck("1.5", "2");
}

// The empty first argument leaves out the prefix, so a test is called NTapAttempt.Ends/ followed
// by its row's name.
INSTANTIATE_TEST_SUITE_P(, NTapAttempt, ::testing::ValuesIn(kAttempts), AttemptTable::Name);

using NTap = TeaserFixture;

// Items left without their host say so on each press, in the words the log has always used, and end nothing:
// the level still loads and the rest of the press goes on. A key without its host shows not even the ripple.
TEST_F(NTap, ItemsWithoutTheirHostSaySoAndEndNothing) {
    // None of the items names a host, though the level has one. The colliders are placed so that
    // they do not overlap, and a tap therefore meets one item only: Cloud covers y 0.7 to 1.3,
    // between Apple, which ends at 0.4, and Fish, which begins at 1.6. Cloud also lacks its DP
    // while Cloud2 has one, so that the two reach different messages.
    Open("IQ", R"(
  - {name: Host, N2: {}, N2_Add: {levelS: Host}}
  - {name: Mark, at: [2, 2]}
  - {name: Spot, at: [2, 3.5]}
  - {name: Fish, at: [-2, 2], BoxCollider: {size: 0.8}, N1_fish: {}}
  - {name: Mother, at: [0, 2], BoxCollider: {size: 0.8}, N6_Mother: {}}
  - {name: Apple, at: [-2, 0], BoxCollider: {size: 0.8}, N4_WinApple: {}}
  - {name: Chest, at: [0, 0], BoxCollider: {size: 0.8}, N28_Button: {}}
  - {name: Prize, at: [2, 0], BoxCollider: {size: 0.8}, N2_Fish: {}}
  - {name: Sum, at: [-2, -2], BoxCollider: {size: 0.8}, N8_Button: {value: 1, g1: Mark, g2: Mark, g3: Mark, g4: Mark}}
  - {name: Pick, at: [0, -2], BoxCollider: {size: 0.8}, N22_Button: {value: 1}}
  - {name: Enter, at: [2, -2], BoxCollider: {size: 0.8}, N5_OK: {}}
  - {name: Typed, at: [-2, -3.5], BoxCollider: {size: 0.8}, N11_OKButton: {}}
  - {name: Digits, at: [0, -3.5], BoxCollider: {size: 0.8}, N34_OKBtn: {}}
  - {name: Key, at: [2, -3.5], BoxCollider: {size: 0.8}, N14_key: {Text: Mark, right: true}}
  - {name: Cloud, at: [-2, 1], BoxCollider: {size: 0.6}, N2_Cloud: {}}
  - {name: Cloud2, at: [-1, 1], BoxCollider: {size: 0.3}, N2_Cloud: {DP: Mark}})");
    // The logged words do not always carry the item's own type: the N6_Mother item logs
    // N6_WinApple and the N11_OKButton item logs N1_fish. They must be matched as they are. The
    // list's type is spelled out because it cannot be deduced from nested braces.
    for (const auto& [item, line] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Fish", "N1_fish: level script null"},
             {"Mother", "N6_WinApple: level script null"},
             {"Apple", "N4_WinApple: level script null"},
             {"Prize", "N2_fish: level script null"},
             {"Sum", "N8_Button: level script null"},
             {"Pick", "N22_Button: levlS null"},
             {"Enter", "N5_OK: levelS null"},
             {"Typed", "N1_fish: level script null"},
             {"Digits", "N34_okBtn: levelS null"},
             {"Key", "N14_key: LevelS null"}}) {
        // Adds the item's name to a failure, which would otherwise point at the same line for all
        // of them.
        SCOPED_TRACE(item);
        // For Fish this plays "tap Fish" and then expects the log line in quotes, with no wait
        // between the two.
        Play(fmt::format("tap {}\nexpect log \"{}\"", item, line));
    }
    // Sum names Mark in all four of its places and Key names it as its Text, so this one check
    // after the loop covers both presses.
    Play("expect hidden Mark");
    // Chest stands outside the loop because its message is looked for only after half a second.
    Play("tap Chest\nwait 0.5\nexpect log \"N2_fish: level script null\"");
    // Cloud is dropped with no DP and Cloud2 with one, so the second gets as far as the missing
    // LevelS. The shake comes last, and its message is the one counted below.
    Play(
        "drag Cloud Spot\nwait 0.2\nexpect log \"N2_Cloud: Null DP\"\ndrag Cloud2 Fish\nwait 0.2\nexpect log "
        "\"N2_Cloud: Null LevelS\"\nshake\nwait 0.5\nexpect log \"N2: IceDad null\"");
    // Two more seconds of open play give the repeated message time to pile up, and any late result
    // time to arrive.
    Play("wait 2");
    EXPECT_EQ(Results(), "");
    // The broken ice is asked for again on every frame of open play, and says each time that it is missing.
    EXPECT_GT(std::ranges::count_if(
                  playtest.log,
                  [](const std::string& line) { return line.find("N2: IceDad null") != std::string::npos; }),
              10);
}

// A pair of the wrong value costs once; the picks are then cleared, so that a hint that opens play again lets
// the player pick afresh instead of charging every later tap for the same pair.
TEST_F(NTap, AWrongEqualPairCostsOnceAndIsCleared) {
    // Odd is the only item to pick, so two taps always make the equal pair 5 and 5, which is not
    // the winning value here.
    Open("IQ", R"(
  - {name: Host, N60: {g1: Mark1, g2: Mark2}}
  - {name: Mark1, at: [2, 2]}
  - {name: Mark2, at: [2, 3]}
  - {name: Odd, at: [0, 0], BoxCollider: {size: 0.8}, N60_item: {levelS: Host, val: 5}})");
    // The first two taps make the wrong pair, and the wait lets the picks be cleared before Mark1
    // is checked. Once the hint has opened play again, the third tap is only the first pick of a
    // new pair and must cost nothing.
    Play("wait 0.5\ntap Odd\ntap Odd\nwait 1\nexpect hidden Mark1\n" OPEN_HINT CLOSE_HINT "tap Odd\nwait 1");
    EXPECT_EQ(Results(), "L");
    // The fourth tap completes a second wrong pair, which is charged in its turn. This shows that
    // play was really open for the third tap.
    Play("tap Odd\nwait 1");
    EXPECT_EQ(Results(), "LL");
}

TEST_F(NTap, AWrongSumRestartsTheLevelUnlessTheLossWasFinal) {
    // Energy is set before the level is loaded, so that the level begins with exactly two losses
    // to spend.
    Play("pref int Energy 2\nlevel IQ:112\nwait 1");
    const int attempts = Attempts();
    Play("repeat 5 tap Dartboard\nwait 1.5");
    // The first loss leaves one energy, so the level starts again and the count of attempts goes
    // up by one.
    EXPECT_EQ(Attempts(), attempts + 1);
    Play("repeat 4 tap Dartboard\nwait 1.5");
    EXPECT_EQ(Results(), "LL");
    // The second loss spends the last energy: it is recorded, but the count stays where the first
    // restart left it.
    EXPECT_EQ(Attempts(), attempts + 1);
}

TEST_F(NTap, TheTrollCountsThePlayersCoins) {
    // The coins are set before the level loads, and the panel is checked first to prove that it
    // shows them. With 45 coins 9 is wrong and 54 is right, hence "LW". Clear keeps the second
    // entry apart from the first.
    Play(
        "pref int Coin 45\nlevel IQ:107\nwait 1\nexpect text Canvas/CoinPanel/Count 45\n"
        "tap Key9\ntap OK\ntap Clear\ntap Key5\ntap Key4\ntap OK\nwait 1");
    EXPECT_EQ(Results(), "LW");
}

TEST_F(NTap, AnArrowLetGoUnderAHintStopsTheMouse) {
    // The finger goes down on the arrow before the hint opens and up while the panel covers the
    // level, so the arrow has to learn of the release in spite of the panel.
    Play("level IQ:123\nwait 1\nfinger 1 down GoRight\n" OPEN_HINT "finger 1 up\n" CLOSE_HINT);
    // Read only after the hint has closed, as the starting point for the second of play that
    // follows.
    const float x = FindShown("Mouse")->Position().x;
    Play("wait 1");
    // This limits how far the mouse got before the hint was closed; the next check shows that it
    // stands still from then on.
    EXPECT_LT(x, 1);
    EXPECT_NEAR(FindShown("Mouse")->Position().x, x, 0.01f);
}

TEST_F(NTap, AMouseCanLiftTheElephant) {
    Play("level IQ:127\nwait 1");
    // Sends one mouse event at a place in the level. Mouse events carry screen coordinates, so the
    // place goes through the camera first. The three ticks let each event be handled before the
    // next is pushed.
    const auto mouse = [&](platform::PointerAction action, platform::MouseButton button, Vec2 world) {
        const Vec2 screen = Camera::Main()->WorldToScreen(world);
        playtest.devices.input.Push(platform::MouseEvent{action, button, screen.x, screen.y});
        playtest.Tick(3);
    };
    using enum platform::PointerAction;
    // The right button goes down at three places and no Up is ever sent for it. Only the left
    // press that follows is moved, from y -1.5 to 0, and that must be enough to win, although with
    // real fingers every one of them has to push.
    for (const float x : {0.f, 1.f, 2.f}) mouse(Down, platform::MouseButton::Right, {x, -1.5f});
    mouse(Down, platform::MouseButton::Left, {1, -1.5f});
    // The move names no button, since the left one is still down from the press before.
    mouse(Move, platform::MouseButton::None, {1, 0});
    Play("wait 1");
    EXPECT_EQ(Results(), "W");
}

}  // namespace
}  // namespace bw
