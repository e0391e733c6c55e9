// The NV teasers with a controller of their own, and their shared-host items, played in the shipped levels.

#include "driver/target.h"
#include "engine/render/camera.h"
#include "iqkit/host/game_manager.h"
#include "iqkit/motion/smooth_follow.h"
#include "support/teaser_fixture.h"

namespace bw {
namespace {

// One row of the table below: the test plays the moves in the level and compares the letters it
// recorded with the expected ones.
struct Case {
    const char* name;
    const char* level;
    // Script lines without a newline at either end, as the test adds both.
    const char* moves;
    // L for a loss and W for a win, in the order they come; empty when nothing may be recorded.
    const char* results;
};

class NvControllerMoves : public TeaserFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(NvControllerMoves, GiveTheseResults) {
    // The second before the moves is part of a row's timing: a row that waits 4.6 acts about 5.6
    // seconds after the level was loaded. The two seconds after them let a late or repeated result
    // show, without which "" and "L" would prove little.
    Play(std::string("level ") + GetParam().level + "\nwait 1\n" + GetParam().moves + "\nwait 2");
    EXPECT_EQ(Results(), GetParam().results);
}

// In ACountCanBeginAgainAfterAMistake, One and Four lose, then the whole count from One to Five
// wins, hence "LW". ACountdownLosesOnce stays for about 20 seconds in all and must still record a
// single L.
const Case kCases[] = {
    {"TheRightNumberIsAGuessWhileTheLockIsShut", "Xmas:35",
     "hold Ice 0.8\nhold Ice 0.8\ntap InputField\ntype 6\nkey enter", "L"},
    {"ALeadingZeroIsReplaced", "IQ:133", "tap Key0\ntap Key5\ntap Ok", "W"},
    {"ThePhotoStaysInUnlessTheLetterIsHeld", "Xmas:44", "orient landscape-right\nwait 1.5\ntap Out", ""},
    {"NoHatCountsBeforeTheTurn", "IQ:135", "tap Hat1\ntap Hat2\ntap Hat3\ntap Hat4\ntap Hat5\ntap Hat6", ""},
    // A shape that has once been in its outline counts wherever it is taken after.
    {"AShapeTakenAwayStillCounts", "IQ:137",
     "drag Biscuit Round\ndrag Biscuit 0,2\ndrag Pizza Pointed\ndrag Painting Square", "W"},
    {"AShapeHeldAwayStillCounts", "IQ:137",
     "drag Biscuit Round\nfinger 1 down Biscuit\nfinger 1 move 0,2\ndrag Pizza Pointed\ndrag Painting Square",
     "W"},
    {"AShapeBesideItsOutlineDoesNotCount", "IQ:137",
     "drag Biscuit 0,2\ndrag Pizza Pointed\ndrag Painting Square", ""},
    {"HalfTheBallsAreNotEnough", "IQ:138", "drag XRay Ball5 Ball8 over 1", ""},
    {"SnappingTooSoonCatchesNothing", "IQ:139", "wait 4.6\ntap Tail\nwait 1", "L"},
    {"APinchIsNoSpread", "IQ:144", "pinch 0,-1 2 0.6", ""},
    {"APeelMustGoUpAndLeft", "Xmas:26",
     "drag Cuddly Cuddly@-1,1\ndrag Prickly Prickly@1,1\ndrag Prickly Prickly@-1,0\ntap Prickly", ""},
    {"AQuarterTurnIsNoBoat", "IQ:143", "drag -0.6,0.1 0.1,-0.15 0.4,-0.85", ""},
    {"ACountCanBeginAgainAfterAMistake", "IQ:148",
     "tap One\ntap Four\nexpect hidden Mark1\ntap One\ntap Swan\ntap Three\ntap Four\ntap Five", "LW"},
    {"AWrongOrderDoesNotWinByItsLastStep", "IQ:148", "tap One\ntap Swan\ntap Five\ntap Three\ntap Four", "L"},
    {"ACountdownLosesOnce", "IQ:145", "wait 17", "L"},
    {"NobodyCanBeChosenUntilAllHaveLanded", "IQ:154", "tap Giant/Balloon\nwait 1.2\ntap Giant@0,1", ""},
    {"CupsDoNotLiftDuringTheShuffle", "IQ:30", "tap 0,-1\ntap 1.7,-1", ""},
    {"ALiftedCupLosesOnceAndTheGameGoesOn", "IQ:30",
     "wait 2\ntap Cup1\nwait 1\nfinger 0 down Cup2\nfinger 1 down Cup3\nfinger 0 up\nfinger 1 up", "LW"},
};

// The lambda names each test after its row, so row names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, NvControllerMoves, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

class NvControllers : public TeaserFixture {
protected:
    /// Buys and closes the hint, which opens the play gate whatever it was before.
    void ReadTheHint() {
        // The last wait gives a loss that is wrongly charged again time to be recorded before the
        // caller reads the results.
        Play(
            "tap GameUI/ShowHint\nuntil MessagePanel/Ok\ntap MessagePanel/Ok\nuntil hidden "
            "MessagePanel\nwait 2");
        // With the gate shut no second loss could come, and the callers would pass for nothing. A
        // failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(CanPlay());
    }

    // The object must be shown, because it is looked up among the shown ones and used at once.
    void RightClick(const char* name) {
        const Vec2 at = PressPoint(*FindShown(name));
        // Both events are queued at the same point before any frame runs; the short wait below
        // lets them be handled.
        for (const auto action : {platform::PointerAction::Down, platform::PointerAction::Up})
            playtest.devices.input.Push(
                platform::MouseEvent{action, platform::MouseButton::Right, at.x, at.y});
        Play("wait 0.2");
    }
};

TEST_F(NvControllers, ALossStartsTheLevelAfreshUnlessItIsTheLast) {
    // The first element is written as a std::pair so that the list gets its type from it.
    for (const auto& [level, mistake] : {std::pair{"IQ:133", "tap Ok"}, {"Xmas:30", "repeat 8 tap Door7"}}) {
        // Energy is set anew for each level, since the loss in the round before has spent it.
        Play(std::string("pref int Energy 1\nlevel ") + level + "\nwait 1");
        const int attempts = Attempts();
        Play(std::string(mistake) + "\nwait 0.5");
        // The only energy is gone, so the level must stay as it is, with no new attempt, and count
        // as done.
        EXPECT_EQ(Attempts(), attempts) << level;
        EXPECT_TRUE(GameController::Instance->isLevelDone) << level;
    }
    // With energy left the loss starts the level again, so the display shows 0 and no longer the 7
    // that was typed.
    Play("pref int Energy 3\nlevel IQ:133\nwait 1\ntap Key7\ntap Ok\nwait 0.5\nexpect text Display 0");
}

TEST_F(NvControllers, AHintDoesNotChargeALostRaceAgain) {
    // Bell alone loses the race, and the three seconds let that loss be recorded before the hint
    // opens play again.
    Play("level IQ:141\nwait 1\ntap Bell\nwait 3");
    ReadTheHint();
    EXPECT_EQ(Results(), "L");
}

TEST_F(NvControllers, AHintDoesNotChargeASpentCountdownAgain) {
    // Long enough for the countdown to run out, so its one loss is already there when the hint is
    // read.
    Play("level IQ:132\nwait 13");
    ReadTheHint();
    EXPECT_EQ(Results(), "L");
}

TEST_F(NvControllers, FingersThatLandBeforePlayMustStillSpread) {
    // No wait follows the loading, so both fingers land, 2 apart, while the gate is still shut.
    Play("level IQ:144\nfinger 0 down -1,-1\nfinger 1 down 1,-1");
    ASSERT_FALSE(CanPlay());
    // The gap shrinks to 1.5 after play has opened, which must not win. Moving the finger to 1.5
    // then makes it 2.5, and that does.
    Play("wait 1\nfinger 1 move 0.5,-1\nwait 2");
    EXPECT_EQ(Results(), "");
    Play("finger 1 move 1.5,-1\nwait 2");
    EXPECT_EQ(Results(), "W");
}

TEST_F(NvControllers, TheCarsCameraFollowerGoesWithItsAttempt) {
    Play("level IQ:152\nwait 1\ntap Retry\nwait 1\nhold Forward 1.5");
    EXPECT_GT(Camera::Main()->Position().y, 1);
    // The retry began a second attempt, so a count of 1 shows that the first attempt's follower is
    // gone.
    EXPECT_EQ(FindComponents<SmoothFollow>().Count(), 1);
    // A level without the car must find neither a follower nor a camera left where the car had
    // taken it.
    Play("level IQ:88\nwait 1");
    EXPECT_TRUE(FindComponents<SmoothFollow>().empty());
    EXPECT_EQ(Camera::Main()->Position(), Vec2{});
}

TEST_F(NvControllers, TheCarSteersOnlyWhileItRollsAndTheOtherWayInReverse) {
    // Gives the heading as a signed turn from 0, so that the checks can tell one side from the
    // other. The car is looked up on every call because the retry begins a new attempt.
    const auto heading = [] { return DeltaAngle(0, FindObject("Car")->Angle()); };
    Play("level IQ:152\nwait 1\nfinger 0 down SteerLeft\nwait 1");
    EXPECT_EQ(heading(), 0);
    Play("finger 1 down Forward\nwait 0.8\nfinger 1 up\nfinger 0 up");
    EXPECT_GT(heading(), 3);
    // The retry sets the car straight again. The same steering button is held, so the change of
    // sign can come only from reversing.
    Play("tap Retry\nwait 1\nfinger 0 down SteerLeft\nwait 1\nfinger 1 down Reverse\nwait 0.8");
    EXPECT_LT(heading(), -3);
}

// The trigger flags and the collider flags each give their result, and the ground lets strangers through.
TEST_F(NvControllers, OneEntryMayLoseAndThenWinAndTheGroundIgnoresStrangers) {
    // Stone hangs still until the tap gives it gravity. It then has to fall through the ground at
    // y 0 to reach the check at y -2, where the trigger flag loses first and the collider flag
    // wins after.
    Open("IQ", R"(
  - {name: Host, N12: {canLose: true}}
  - {name: Stone, at: [0, 2], Rigidbody: {gravityScale: 0}, BoxCollider: {size: 1}, TapDoSth: {myEvent: SetGravityScale(1)}}
  - {use: area, at: [0, 0], NV9_Ground: {}}
  - {use: area, at: [0, -2], NV116_RigidbodyCheck: {levelS: Host, touchTriggerLose: true, touchColliderWin: true}}
)");
    Play("tap Stone\nwait 3");
    EXPECT_EQ(Results(), "LW");
}

TEST_F(NvControllers, TheLevelsForSeveralFingersCanBeWonWithAMouseAndKeys) {
    // Three seconds let the shuffle end, as the cups do not lift while it lasts.
    Play("level IQ:30\nwait 3");
    for (const char* cup : {"Cup1", "Cup2", "Cup3", "Cup3", "Cup1", "Cup2"}) RightClick(cup);
    Play("wait 2\nlevel IQ:141\nwait 1");
    for (const char* name : {"Sprinter", "Jogger", "Bell"}) RightClick(name);
    Play("wait 4\nlevel Xmas:44\nwait 1");
    // Letter comes before the turn and Photo, because the photo stays in unless the letter is
    // held.
    RightClick("Letter");
    playtest.devices.input.Hit(platform::Key::R);
    Play("wait 1.5");
    RightClick("Photo");
    Play("wait 1");
    // One win for each of the three levels, and a loss in any of them would show up between the
    // letters.
    EXPECT_EQ(Results(), "WWW");
}

TEST_F(NvControllers, ThePictureHintShowsOnceBoughtAndOnLaterVisits) {
    Play("level Xmas:26\nwait 1\nexpect hidden PictureHint\ntap GameUI/ShowHint\nuntil PictureHint");
    // Going to another level and back loads this one anew, so the picture must be shown from the
    // remembered purchase, with no tap on the hint button.
    Play("expect hidden MessagePanel\nlevel Xmas:4\nlevel Xmas:26\nwait 1\nexpect shown PictureHint");
}

}  // namespace
}  // namespace bw
