/*
 * Plays the game from start to finish of a level through scripts of taps, waits and expectations,
 * and checks where the player ends up and what is saved. Play runs a script, Win brings a level to
 * its result, and Hub stands in for the videos, events and store. Many tests press something at an
 * awkward moment, such as twice, after leaving or during an animation, because progress and coins
 * must then still change just once. The last fixture feeds in faulty level files.
 */
#include <set>

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "frame/menus/home.h"
#include "frame/popups/level_rewind_panel.h"
#include "support/frame_fixture.h"

namespace bw {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::Le;
using ::testing::Pair;

class FlowTest : public FrameFixture {
protected:
    /// Each digit that the open rewind popup shows, with how long it stood, until the popup closes. The last
    /// one stands on through the bump and the pause.
    List<std::pair<std::string, double>> WatchRewind() {
        // The popup must be open on entry, because the last line writes to an entry that the loop
        // has to create. Each new digit closes the time of the one before it.
        List<std::pair<std::string, double>> shown;
        double since = Time::Now();
        while (LevelRewindPanel::Instance->IsShown()) {
            const std::string digit = LevelRewindPanel::Instance->levelText->text;
            if (shown.empty() || shown.back().first != digit) {
                if (!shown.empty()) shown.back().second = Time::Now() - since;
                shown.push_back({digit, 0});
                since = Time::Now();
            }
            playtest.Tick();
        }
        shown.back().second = Time::Now() - since;
        return shown;
    }
};

TEST_F(FlowTest, AFirstClearPaysAndUnlocksAndAReplayOnlyPaysALittle) {
    Play("boot\n tap Home/PlayNow\n until GameUI/Retry");
    const float iq = PrefInfo::GetIQ();
    EXPECT_THAT(iq, AllOf(Ge(80.35f), Le(80.45f)));
    Play(R"(tap Win
            tap Die
            until ResultPanel/Next
            expect pref TotalUnlockedLevel_Block 2
            expect pref Stats_1_Block 31
            expect pref Stats_2_Block 01
            expect pref Coin 30)");
    // The Die after the Win must not spoil the result: the level still pays 30 coins and raises
    // the IQ.
    const float raised = PrefInfo::GetIQ();
    EXPECT_THAT(raised - iq, AllOf(Ge(0.349f), Le(0.451f)));
    EXPECT_THAT(Hub().events, Contains("FINISHLEVEL_001"));

    const Ref<LevelMap> map = CurrentMap();
    Play("wait 2\n tap ResultPanel/Retry\n until GameUI/Retry");
    // A retry keeps the same map object and resets it, while going on to the next level destroys
    // it, as the empty reference at the end shows.
    EXPECT_EQ(CurrentMap(), map);
    EXPECT_EQ(map->content->name, "map1");
    EXPECT_EQ(Camera::Main()->orthographicSize, 5);
    // The replay adds 2 coins to the 30 and leaves the unlocked level and the IQ alone.
    Play("tap Win\n until ResultPanel/Next\n expect pref TotalUnlockedLevel_Block 2\n expect pref Coin 32");
    EXPECT_EQ(PrefInfo::GetIQ(), raised);

    Play("tap ResultPanel/Next\n wait 1");
    EXPECT_EQ(Where(), "Block:2");
    EXPECT_FALSE(map);
}

TEST_F(FlowTest, AWinPaysExactlyOnceWhateverFollows) {
    ClearCampaignUpTo(15);
    // The lambda keeps its own running total, so each call names the coins gained since the last
    // one: 30, 30, 30 and 2 must lead to 30, 60, 90 and 92.
    auto expectPaid = [&, paid = 0](int coins, const char* when) mutable {
        EXPECT_EQ(PrefInfo::GetCoin(), paid += coins) << when;
    };

    Win("Block:16");
    Play("tap NewChallengePanel/PlayNow\n wait 1");
    EXPECT_EQ(Where(), "Gold:1");
    expectPaid(30, "going on to the new mode");

    Win("Gold:5");
    Play("tap FinishChallengePanel/PlayNormalLevel\n wait 1");
    EXPECT_EQ(Where(), "Block:17");
    expectPaid(30, "finishing the open levels");

    // Going home half a second after the win skips the result panel, but the payment must already
    // be made.
    Play("tap Win\n wait 0.5\n tap GameUI/ToHome\n wait 3\n expect hidden ResultPanel");
    expectPaid(30, "leaving before the result");

    // Block:16 was cleared above, so skipping it with a video pays the 2 coins of a replay.
    Play("level Block:16\n tap Fail\n until ResultPanelFail/FreeGift\n tap ResultPanelFail/FreeGift");
    Hub().EndVideo(true);
    Play("until NewChallengePanel/ContinueNormalMode\n tap NewChallengePanel/ContinueNormalMode\n wait 1");
    EXPECT_EQ(Where(), "Block:17");
    expectPaid(2, "skipping from the lose screen");
}

TEST_F(FlowTest, OnePressActsOnce) {
    ClearCampaignUpTo(16);
    Play("boot\n wait 2\n repeat 3 tap Home/PlayNow\n until GameUI/Retry\n wait 5");
    // Three taps on the button may start just one level.
    EXPECT_EQ(Hub().levelStarts, 1);

    // Two fingers can let go of two buttons on the same tick, before any animation has locked them.
    Win("Block:3");
    Play(R"(finger 1 down ResultPanel/Next
            finger 2 down ResultPanel/ToHome
            wait 0.1)");
    // Both fingers lift together, and the press on Next must win over the one on ToHome.
    playtest.LiftAll();
    Play("wait 1");
    EXPECT_EQ(Where(), "Block:4");

    Win("Block:16");
    // A second step from the double tap would end on Block:18.
    Play("repeat 2 tap NewChallengePanel/ContinueNormalMode\n wait 1");
    EXPECT_EQ(Where(), "Block:17");
}

TEST_F(FlowTest, ASkipCostsAVideoOnlyWhileItCanHelp) {
    Play("level Block:1\n tap GameUI/Skip");
    // A video that ends without its reward leaves the level undone.
    Hub().EndVideo(false);
    EXPECT_FALSE(Flow().isLevelDone);
    Hub().EndVideo(true);
    EXPECT_TRUE(Flow().isLevelDone);
    EXPECT_THAT(Hub().events, Contains("REWARDAD_SKIP_001"));

    Play("tap GameUI/Skip\n until ResultPanel/Next\n tap ResultPanel/Next\n wait 1");
    // The level is already won when Skip is tapped again, so no second video may start.
    EXPECT_EQ(Hub().videos, 1);
    EXPECT_FALSE(Flow().isInstantWin);

    // The player goes home while the video is open, so its reward comes too late and must not
    // unlock level 3.
    Play("tap GameUI/Skip\n tap GameUI/ToHome");
    Hub().EndVideo(true);
    Play("wait 3\n expect hidden ResultPanel\n expect pref TotalUnlockedLevel_Block 2");
}

TEST_F(FlowTest, WrongAnswersCostEnergyAndTheLastOneRewinds) {
    Play(R"(pref int TotalUnlockedLevel_IQ 20
            level IQ:20
            repeat 2 tap Fail
            expect pref Energy 1)");
    EXPECT_FALSE(Flow().isLevelDone);
    EXPECT_EQ(Flow().results.Count(), 2);

    // The new energy and the level five back are saved before the countdown is over, so nothing
    // depends on watching it.
    Play("tap Fail\n wait 1.2\n expect pref Energy 3\n expect pref TotalUnlockedLevel_IQ 15");
    EXPECT_FALSE(IsPanelGateOpen());
    // The big digit is the level's last one: the count from 20 to 15 stops at its first, 0.
    EXPECT_THAT(WatchRewind(), ElementsAre(Pair("0", Ge(0.75))));
    Play("wait 0.1");
    EXPECT_EQ(Where(), "IQ:15");
    EXPECT_TRUE(IsPanelGateOpen());

    // Levels that have their stars still move the saved level on, but only from where it stands.
    Play("pref string Stats_15_IQ 31\n tap Win\n expect pref TotalUnlockedLevel_IQ 16");
    // The saved level is 16 by now, so winning 15 again must not move it.
    Play("level IQ:15\n tap Win\n expect pref TotalUnlockedLevel_IQ 16");
}

TEST_F(FlowTest, ARewindCountsTheLastDigitDownFasterAndFaster) {
    Play("pref int TotalUnlockedLevel_IQ 14\n level IQ:14\n repeat 3 tap Fail\n until LevelRewindPanel");
    // The count runs from 14 down to 11, which gives the digits 4, 3, 2 and 1.
    const auto shown = WatchRewind();
    ASSERT_EQ(shown.Count(), 4);
    for (int step = 0; step < 4; ++step) {
        EXPECT_EQ(shown[step].first, std::to_string(4 - step));
        // The digits stand for 0.8, 0.7 and 0.6 s. The last one is left out because it also stays
        // through the bump and the pause.
        if (step < 3) {
            EXPECT_NEAR(shown[step].second, 0.8 - 0.1 * step, 0.05);
        }
    }
    Play("wait 0.1");
    EXPECT_EQ(Where(), "IQ:11");
}

TEST_F(FlowTest, LeavingOrRetryingEndsARewindButKeepsItsValues) {
    // Ten seconds are longer than the countdown would take, so a rewind that was still alive would
    // have moved the player to IQ:22. Retry stays in level 27 although the saved level is already
    // 22.
    for (const auto& [button, where] : {std::pair{"ToHome", "home"}, {"Retry", "IQ:27"}}) {
        Play("pref int TotalUnlockedLevel_IQ 27\n level IQ:27\n repeat 3 tap Fail");
        Play(fmt::format("tap GameUI/{}\n wait 10", button));
        EXPECT_EQ(Where(), where);
        Play("expect pref TotalUnlockedLevel_IQ 22\n expect pref Energy 3");
    }
}

TEST_F(FlowTest, TheRatingPromptComesAfterLevelTenUntilItIsAnswered) {
    const char* const next = "tap ResultPanel/Next\n wait 1\n";
    Win("Block:10");
    // Without a chosen star RateNow does nothing, so Later can still be tapped. Later saves no
    // answer, and the prompt comes again after the next win.
    Play(next + std::string("tap RatePanel/RateNow\n tap RatePanel/Later\n wait 1"));
    EXPECT_EQ(Where(), "Block:11");
    EXPECT_FALSE(Prefs::HasKey("Rate"));

    Win("Block:10");
    Play(next + std::string("tap Star4\n tap RatePanel/RateNow\n until MessagePanel/Ok"));
    EXPECT_EQ(Hub().storeVisits, 1);
    EXPECT_EQ(Where(), "Block:10");
    Play("tap MessagePanel/Ok\n wait 1");
    EXPECT_EQ(Where(), "Block:11");

    // The answer is saved now, so Next leads straight on without a prompt.
    Win("Block:10");
    Play(next);
    EXPECT_EQ(Where(), "Block:11");
}

TEST_F(FlowTest, NothingLeadsPastTheLastLevel) {
    ClearCampaignUpTo(275);
    Play("level Gold:1\n tap Fail\n until ResultPanelFail/PlayNormalMode");
    // Level 276 does not exist, so the way back must lead to the last level, 275.
    Play("tap ResultPanelFail/PlayNormalMode\n wait 1");
    EXPECT_EQ(Where(), "Block:275");

    Play("tap Win\n until ResultPanel/Next\n tap ResultPanel/Next\n until RandomLevelPanel/PlayRandom");
    EXPECT_EQ(Where(), "home");
    EXPECT_FALSE(Controller::Instance->PlayChallenge(276, GameMode::Block));
    Play("expect shown FinishEndlessPanel");

    // With 275 levels the draw stays within 150 to 274, while with 150 or 3 it covers the whole
    // campaign. The set is sorted, so its two ends are the lowest and highest level drawn, and
    // 3000 draws make it very unlikely that either end is missed.
    for (const auto& [total, low, high] : {std::tuple{275, 150, 274}, {150, 1, 150}, {3, 1, 3}}) {
        LevelManager::Instance->totalLevels[0] = total;
        std::set<int> drawn;
        for (int i = 0; i < 3000; ++i) drawn.insert(Flow().RandomCampaignLevel());
        EXPECT_EQ(std::pair(*drawn.begin(), *drawn.rbegin()), std::pair(low, high));
    }
}

TEST_F(FlowTest, TheCampaignOpensTheOtherModesFiveLevelsAtATime) {
    Play("boot");
    EXPECT_TRUE(Controller::IsAtUnlockLevel(16)->isFirst);
    EXPECT_FALSE(Controller::IsAtUnlockLevel(22)->isFirst);
    EXPECT_EQ(Controller::IsAtUnlockLevel(60)->mode, GameMode::Xmas);
    EXPECT_FALSE(Controller::IsAtUnlockLevel(30));

    using enum GameMode;
    // The first number is the level the player has reached, not cleared. At 16 that level is still
    // unbeaten and Gold has nothing open. At 22 the first five are open, and at 23, with level 22
    // beaten, there are ten.
    for (const auto& [unlocked, mode, open] :
         {std::tuple{16, Gold, 0}, {22, Gold, 5}, {23, Gold, 10}, {151, IQ, 30}, {400, Halloween, 50}}) {
        PrefInfo::SetTotalUnlockedLevel(unlocked, Block);
        EXPECT_EQ(Controller::Instance->GetMaxLevel(mode), open) << unlocked;
    }
}

TEST_F(FlowTest, TheFourthMeltedCoinLosesTheLevelOnce) {
    Play("level Block:1");
    for (int coins = 1; coins <= 5; ++coins) {
        CurrentMap()->DestroyCoin();
        // The fourth coin brings one result, and the fifth must not add another.
        EXPECT_EQ(Flow().results.Count(), coins < 4 ? 0 : 1);
    }
    // Also in a level without a hero to give up.
    Play("level Block:2");
    CurrentMap()->torvik = nullptr;
    for (int coins = 1; coins <= 4; ++coins) CurrentMap()->DestroyCoin();
    EXPECT_EQ(Flow().results.Count(), 2);
}

TEST_F(FlowTest, TheCommandLineCanOpenALevelInPlaceOfHome) {
    Play("launch");
    // The options are set after the launch, but before the script runs on to the first screen.
    GetSystem<LaunchOptions>().level = "Gold:7";
    GetSystem<LaunchOptions>().developer = true;
    Play("until GameUI/OpenPause");
    EXPECT_EQ(Where(), "Gold:7");
}

class BrokenLevelTest : public GameFixture {};

TEST_F(BrokenLevelTest, SendsThePlayerHomeAndSavesNoProgress) {
    // Level 31 has an empty but valid map, level 32 has an unknown key, and the first IQ level has
    // no LevelMap at all.
    content.AddFile("levels/Block/Level 31.yaml", "LevelMap: {}");
    content.AddFile("levels/Block/Level 32.yaml", "LevelMap: {misspelt: 1}");
    content.AddFile("levels/IQ/Level 1.yaml", "name: NoMap");
    Play("pref int TotalUnlockedLevel_Block 32\n pref int TotalUnlockedLevel_IQ 15\n boot\n wait 2");
    LevelManager::Instance->totalLevels = {275, 0, 0, 0, 0, 30};
    const char* const sentHome = R"(until MessagePanel/Ok
                                    tap MessagePanel/Ok
                                    until Home/PlayNow
                                    expect hidden GameUI
                                    expect pref TotalUnlockedLevel_Block 32)";

    Play("tap Home/PlayNow");
    Play(sentHome);
    Play("expect pref TotalUnlockedLevel_IQ 15");
    // Choosing a pack moves the saved level into it before the level loads.
    Home::Instance->PlayIQMode(0);
    Play(sentHome);
    Play("expect pref TotalUnlockedLevel_IQ 1");
    Play("level Block:31");
    // Level 31 loads, so the failure comes on the way to the next level, during play. The log must
    // name the file and the line at fault.
    GameController::Instance->NextLevel();
    Play(sentHome);
    Play("expect log \"Level 32.yaml:1\"");
}

}  // namespace
}  // namespace bw
