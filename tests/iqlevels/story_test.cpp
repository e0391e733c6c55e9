// The acted stories, in their shipped levels: what counts as a result, and what must not.

#include <algorithm>

#include "support/teaser_fixture.h"

namespace bw {
namespace {

struct Story {
    const char* name;
    const char* script;
    const char* results;
};

class Stories : public TeaserFixture {};

const Story kStories[] = {
    // A wrong tilt does not stop the tree: its fall and its touch on the man are losses of their own.
    {"TheTreeFallsOnHimAfterAWrongTilt", "level IQ:74\nwait 1\ntilt 0.6 -0.8\nwait 5", "LLL"},
    {"TiltIsMeasuredFromHowThePhoneWasHeld",
     "boot\ntilt -0.6 -0.8\nlevel IQ:74\nwait 1\ntap Tree@0,2\nwait 3", ""},
    {"ATouchSteadiesTheTreeAfterARetry",
     "level IQ:74\nuntil GameUI/Retry\ntap GameUI/Retry\nwait 2\ntap Tree@0,2\nwait 5\ntilt -0.6 -0.8", "W"},

    {"UnpluggingWinsWhenItBeganPluggedIn",
     "battery Charging 0.9\nlevel Xmas:43\nwait 1\nexpect shown Live\nbattery Discharging 0.9", "W"},
    // A full phone is asked nothing, and wins once it is pulled out.
    {"AFullPhoneIsAnErrorOfTheLevel",
     "battery Full 1\nlevel Xmas:43\nwait 1\nexpect log \"Level ERROR!\"\nexpect hidden Live\nexpect hidden "
     "Dark\n"
     "battery Charging 1\nwait 1\nbattery Discharging 1",
     "W"},
    {"FillingUpIsNoChange", "battery Charging 0.9\nlevel Xmas:43\nwait 1\nbattery Full 1", ""},
    {"NotChargingIsNotPluggedIn", "level Xmas:43\nwait 1\nexpect shown Dark\nbattery NotCharging 0.5", ""},
    {"AMachineWithoutABatteryHasAPercentage",
     "battery Unknown -1\nlevel IQ:27\nwait 1\ntap InputField\ntype 73\nkey enter", "W"},
    {"APinchIsNoSpread", "level Xmas:17\nwait 1\npinch 0,-2.2 3 1", ""},
    {"FingersDownDuringTheOpeningMustStillSpread",
     "level Xmas:17\nfinger 1 down -1.5,-2.2\nfinger 2 down 1.5,-2.2\nwait 1.5\nfinger 2 move 0.5,-2.2", ""},

    {"ATapPlacesTheCloudBehindTheClosedGate", "level IQ:3\nwait 1\ntap Gloom", "W"},
    {"AnyDropBeforeTheOpeningPutsTheSignUp", "level IQ:33\nwait 0.2\ntap Melon", "W"},
    {"TheSignStillWinsDuringTheFlight",
     "level IQ:33\nuntil Flee\nfinger 0 down Melon\nfinger 0 move Head\ntap Flee\nfinger 0 up", "LW"},
    {"TheHoleCannotGoAheadOfHim", "level IQ:22\nwait 1\ndrag Hole 1,-3\nwait 5", "L"},
    {"TheBananaIsHarmlessOffHisWay", "level Xmas:40\nwait 1\ndrag Banana 0,-3.3\nwait 10", "W"},
    {"AllPointsCoveredWinsOutsideTheBox", "level Xmas:12\nwait 1\ndrag Moon Sun@0.4,0 over 3", "W"},
    {"HalfAnEclipseIsNone", "level Xmas:12\nwait 1\ndrag Moon Sun@-0.8,0", ""},
    {"ATapIsNoPull", "level Xmas:11\nwait 1\ntap LeftFir@0.3,1.5\ntap RightFir@-0.3,1.5", ""},
    // Every set-up switches the shake detector off: these two stories switch it on for their shake.
    {"AShakeSnowsABeard", "level Xmas:3\nwait 1\nshake", "W"},
    {"AShakeEndsTheDream", "level IQ:83\nwait 1\nshake", "W"},

    {"LeavingABoxEmptiesItWhateverElseLiesThere",
     "level Xmas:47\nwait 1\ndrag Hat RabbitBox\ndrag Carrot RabbitBox\ndrag RabbitBox SnowmanBox\n"
     "drag Fish PenguinBox\ntap Submit",
     "L"},
    {"ABoxForgetsWhatHasLeft",
     "level Xmas:47\nwait 1\ndrag Hat RabbitBox\ndrag Carrot SnowmanBox\ndrag Fish PenguinBox\n"
     "drag Fish 1,-2.3\ntap Submit",
     "L"},
    {"TakingAnItemOutFreesItsPlace",
     "level IQ:78\nwait 1\ntap Sweet\ntap Bread\nwait 1.2\ntap Sweet\ntap Melon\ntap Egg\ntap Buy", "W"},
    {"AFourthItemLoses", "level IQ:78\nwait 1\ntap Melon\ntap Bread\ntap Egg\ntap Sweet\ntap Buy", "L"},

    // Answers that the level binds straight to the result ask nothing: a wrong one while the win is on its
    // way costs a loss, and a right one after losses still wins.
    {"AWrongGlassBeforeTheWinIsReported", "level IQ:13\nwait 1\ntap Right@0,1\ntap Left@0,1", "LW"},
    {"AWrongLightBeforeTheWinIsReported", "level IQ:4\nwait 2\ntap Match\ntap Candle", "LW"},
    {"AWrongClimberBeforeTheWinIsReported", "level IQ:86\nwait 2\ntap Fan@0,1\ntap Monkey", "LW"},
    {"ARightLightAfterLosses", "level IQ:4\nwait 2\ntap Candle\ntap Lamp\ntap Match", "LLW"},
    {"EachDoorCostsALossAndAShakeStillWins",
     "level IQ:80\nwait 1\ntap LeftDoor@0,1\nwait 1\ntap RightDoor@0,1\nshake", "LLW"},
    {"ALossWhileTheShakeDiesDown", "level IQ:6\nwait 1\nshake\ntap Monster", "LW"},
    {"AShakeDuringTheOpeningSceneIsLost", "level IQ:82\nwait 1\nshake\nwait 3", ""},
    {"AGuessAtTheWaxworksIsNothing", "level IQ:85\nwait 1\ntap Chef@0,1", ""},

    // The keys type from the first frame; the code is judged once the door opens, and only at three digits.
    {"ACodeTypedDuringTheOpeningCounts", "level Xmas:39\ntap Key0\ntap Key4\ntap Key2", "W"},
    {"FourDigitsLeaveTheDoorWaiting",
     "level Xmas:39\nrepeat 4 tap Key1\nwait 1.5\ntap Key0\ntap Key4\ntap Key2", ""},
    {"ZeroMayHaveDecimals", "level IQ:10\nwait 1\ntap InputField\ntype \"-0,00\"\nkey enter", "W"},
    {"NothingTypedIsNotZero", "level IQ:10\nwait 1\ntap Submit", "L"},
};

TEST_F(Stories, EndAsTold) {
    for (const Story& story : kStories) {
        SCOPED_TRACE(story.name);
        Playtest phone(content);
        ASSERT_NO_THROW(RunScript(phone, ParseScript(std::string(story.script) + "\nwait 3.5", story.name)));
        EXPECT_EQ(Results(), story.results);
    }
}

TEST_F(Stories, KeysStandInForTheChargerAndTheTilt) {
    Play("battery Unknown -1\nlevel Xmas:43\nwait 1");
    playtest.devices.input.Hit(platform::Key::C);
    Play("wait 2\nlevel IQ:74\nwait 1");
    playtest.devices.input.Push(platform::KeyEvent{platform::Key::Left, true});
    Play("wait 2");
    EXPECT_EQ(Results(), "WW");
}

TEST_F(Stories, AShakeBringsOutTheClue) {
    Play("level IQ:89\nwait 1");
    const Ref<Object> fleas = FindObject("Fleas");
    EXPECT_EQ(fleas->LocalScale().x, 0);
    Play("shake\nwait 1");
    EXPECT_EQ(fleas->LocalScale().x, 1);
}

TEST_F(Stories, TheClockWrapsUpwardsAndStopsDownwards) {
    Play(R"(level IQ:87
            wait 1
            tap Station
            tap Minus2
            repeat 2 tap Plus1
            repeat 3 tap Plus2
            repeat 5 tap Plus4
            tap Minus3
            expect text Station/Display 23:05
            repeat 6 tap Plus3
            expect text Station/Display 00:00)");
}

TEST_F(Stories, ThePromptAndTheOpenDoorReadTheSameInEveryLanguage) {
    Play(
        "pref int FirstLang 1\npref string Language ru\nrestart\nlevel IQ:79\nwait 3\n"
        "expect text Prompt \"Repeat what i did!!!\"");
    Play("level Xmas:39\nwait 1.5\ntap Key0\ntap Key4\ntap Key2\nwait 0.2\nexpect text Display OPEN");
}

// A story's props left without the story's script are dragged all the same; a drop that would have told the
// script says so in the log and leaves the prop where it fell.
TEST_F(Stories, PropsWithoutTheirStorySaySoAndStayWhereTheyFall) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {each: [{name: Pot, at: [2, 2]}, {name: Spot, at: [2, -2]}, {name: Low, at: [1, 0]}, {name: High, at: [3, 0]}]}
  - {name: Onion, at: [-2, 2], BoxCollider: {size: 0.6}, item23: {desPos: Pot, order: 1}}
  - {name: Query, at: [-2, -2], BoxCollider: {size: 0.6}, item41: {desPos: Spot}}
  - {name: Slider, at: [-2, 0], BoxCollider: {size: 0.6}, item36: {minDesP: Low, maxDesP: High}})");
    for (const auto& [prop, target] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Onion", "Pot"}, {"Query", "Spot"}, {"Slider", "High"}}) {
        SCOPED_TRACE(prop);
        const auto lines = static_cast<std::ptrdiff_t>(playtest.log.size());
        Play(fmt::format("drag {} {}\nwait 0.2\nexpect shown {}", prop, target, prop));
        EXPECT_NEAR(Distance(FindObject(prop)->Position(), FindObject(target)->Position()), 0, 1e-3);
        EXPECT_EQ(std::count_if(playtest.log.begin() + lines, playtest.log.end(),
                                [](const std::string& line) {
                                    return line.find("LevelScript trong") != std::string::npos;
                                }),
                  1);
    }
    Play("wait 2");
    EXPECT_EQ(Results(), "");
}

TEST_F(Stories, TheOvenStartsAfreshAfterItsBlast) {
    Play("level IQ:76\nwait 1\ntap Oven\nwait 0.5\nexpect hidden Oven\nuntil Oven\nwait 6");
    EXPECT_EQ(Results(), "LW");
}

}  // namespace
}  // namespace bw
