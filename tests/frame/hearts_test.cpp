#include "frame/economy/heart_panel.h"
#include "support/frame_fixture.h"

namespace bw {
namespace {

using ::testing::Contains;
using ::testing::StartsWith;

class HeartsTest : public FrameFixture {};

TEST_F(HeartsTest, OnlyADeathCostsAHeartAndTheFirstStartsTheClock) {
    Play("clock 2026-03-07T14:00:00\n level Block:1\n tap Fail\n until ResultPanelFail/Retry");
    EXPECT_EQ(PrefInfo::GetHeart(), 3);
    EXPECT_EQ(TextOf("HeartCounter/Count"), "Full");

    Play("tap ResultPanelFail/Retry\n clock +20m\n wait 1\n tap Die\n until ResultPanelFail/Retry");
    EXPECT_EQ(PrefInfo::GetHeart(), 2);
    EXPECT_THAT(TextOf("HeartCounter/Count"), StartsWith("29:5"));
    EXPECT_THAT(Hub().events, Contains("LOSEHEART001"));
    Play("expect log SPAN:");

    // The heart that came back during play counts before the next is spent.
    Play("tap ResultPanelFail/Retry\n wait 1\n clock +31m\n tap Die\n until ResultPanelFail/Retry");
    EXPECT_EQ(PrefInfo::GetHeart(), 2);
}

// With two hearts and nothing spent the lose screen shows no wait, and coming back to the game keeps it so.
TEST_F(HeartsTest, ALoseScreenWithoutAWaitKeepsItAfterTheGameComesBack) {
    Play(
        "clock 2026-03-07T14:00:00\n pref int Heart 2\n level Block:1\n tap Fail\n until "
        "ResultPanelFail/Retry");
    EXPECT_EQ(TextOf("HeartCounter/Count"), "");
    Play("app blur\n clock +5m\n app focus\n wait 1.5\n expect log \"SET TIME\"");
    EXPECT_EQ(TextOf("HeartCounter/Count"), "");
    EXPECT_EQ(PrefInfo::GetHeart(), 2);
}

// A finished campaign has no level past its last, so the way back from a lost challenge leads to the last.
TEST_F(HeartsTest, TheWayBackFromALostChallengeLeadsToAnExistingLevel) {
    ClearCampaignUpTo(275);
    Play("level Gold:3\n tap Fail\n until ResultPanelFail/PlayNormalMode");
    EXPECT_EQ(TextOf("ResultPanelFail/PlayNormalMode/CampaignLevel"), "Level 276");
    Play("tap ResultPanelFail/PlayNormalMode\n wait 1");
    EXPECT_EQ(Where(), "Block:275");
    Play("expect hidden MessagePanel");
}

TEST_F(HeartsTest, WithoutHeartsAVideoBuysOneMoreTry) {
    const char* const runOut = R"(pref int Heart 1
                                  level Block:2
                                  tap Die
                                  until ResultPanelFail/WatchAd
                                  expect hidden ResultPanelFail/Retry
                                  wait 1
                                  key back
                                  tap ResultPanelFail/WatchAd)";
    Play(runOut);
    Hub().EndVideo(false);
    Play("wait 1\n expect pref Heart 0\n expect shown ResultPanelFail");
    Hub().EndVideo(true);
    Play("wait 1\n expect pref Heart 1\n expect hidden ResultPanelFail\n expect shown GameUI");

    // The retry comes a moment after the reward, and not at all for a player who has left by then.
    Play(runOut);
    Hub().EndVideo(true);
    Play("tap ResultPanelFail/Home\n wait 2");
    EXPECT_EQ(Where(), "home");
}

TEST_F(HeartsTest, ARetryWithoutAHeartTurnsIntoTheOffer) {
    Play(R"(pref int Heart 0
            level Block:2
            tap Fail
            until ResultPanelFail/Retry
            tap ResultPanelFail/Retry
            until MessagePanel/Ok
            expect shown ResultPanelFail/WatchAd
            clock +30m
            wait 1.1
            expect pref Heart 1
            expect hidden ResultPanelFail/WatchAd
            expect shown ResultPanelFail/Retry)");
}

TEST_F(HeartsTest, SeveralCountdownsShareOneHeartAPeriod) {
    Play("pref int Heart 0\n boot\n wait 2\n tap Home/PlayNow\n until HeartPanel/GetHeart");
    ASSERT_FALSE(FindComponents<HeartIcon>().empty());
    for (const int hearts : {1, 2, 3, 3}) {
        Play("clock +30m\n wait 2.5");
        EXPECT_EQ(PrefInfo::GetHeart(), hearts);
        EXPECT_EQ(TextOf("HeartPanel/Hearts"), std::to_string(hearts));
    }
    // Filled up while open, the popup keeps its waiting view with the wait emptied.
    Play("expect shown HeartPanel/GetHeart\n expect text HeartPanel/Wait \"\"");
}

TEST_F(HeartsTest, AVideoHeartReachesTheHudButNeverMakesFour) {
    for (const char* meanwhile : {"wait 0", "clock +30m\n wait 2"}) {
        Play("pref int Heart 2\n level Block:1\n tap GameUI/OpenHearts\n until HeartPanel/GetHeart");
        Play("tap HeartPanel/GetHeart");
        Play(meanwhile);
        Hub().EndVideo(true);
        Play("wait 1\n expect shown MessagePanel\n expect hidden HeartPanel\n expect pref Heart 3");
        EXPECT_EQ(TextOf("Lives/Count"), "3");
    }
}

}  // namespace
}  // namespace bw
