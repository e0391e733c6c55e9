/*
 * Runs the hub's advertising in simulated time and checks who is answered, how often ads come and
 * what the game does meanwhile. The tests start the hub, ask it or its adsController for an ad,
 * let some seconds pass and then look at answers, the log files or the card on screen. Preferences
 * and static flags decide which ads are due, so some tests set them before the hub starts.
 * EmptyAdNetwork takes the place of the usual backend where loads have to fail.
 */
#include "engine/audio/audio_source.h"
#include "engine/device/prefs.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "frame/flow/game_loader.h"
#include "frame/localize/localization.h"
#include "frame/save/pref_info.h"
#include "services/backends/ad_network.h"
#include "services/backends/video_card.h"
#include "services/backends/video_steering.h"
#include "services/hub_fixture.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A backend that has no rewarded video, and notes the seconds at which it is asked for one.
class EmptyAdNetwork : public Component, public IAdNetwork {
public:
    std::vector<int> requests;

    void Initialize(const std::string&, std::function<void()> onReady,
                    std::function<void(const AdReport&)> onReport) override {
        onReady_ = std::move(onReady);
        onReport_ = std::move(onReport);
    }
    void Update() override {
        // Emptied before the call, so readiness is reported once, on the first Update after
        // Initialize.
        if (onReady_) std::exchange(onReady_, {})();
        // The flag is cleared before the report, so a Load made from within the callback sets it
        // again and is answered on a later Update.
        if (std::exchange(loading_, false)) onReport_({AdEvent::LoadFailed, {AdFormat::Rewarded}});
    }
    void Load(AdFormat format, const std::string&) override {
        if (format != AdFormat::Rewarded) return;
        loading_ = true;
        requests.push_back(static_cast<int>(Time::Now()));
    }
    bool IsInitialized() const override { return true; }
    bool IsReady(AdFormat) const override { return false; }
    void Show(AdFormat) override {}
    void HideBanner() override {}

private:
    std::function<void()> onReady_;
    std::function<void(const AdReport&)> onReport_;
    bool loading_ = false;
};
BW_COMPONENT(EmptyAdNetwork);

class Advertising : public HubFixture {
protected:
    static bool IsCardShown() { return FindObject("VideoCard") != nullptr; }
    // The preference holds the first level not yet cleared: 20 cleared levels are stored as 21.
    static void SetClearedLevels(int count) { PrefInfo::SetTotalUnlockedLevel(count + 1, GameMode::Block); }

    void Notify(platform::Notice notice) {
        devices.input.Push(notice);
        Tick();
    }
};

TEST_F(Advertising, AVideoHoldsTheGameForFiveSecondsAndRewardsTheLatestRequestOnce) {
    StartHub();
    hub->ShowRewardedAd([](bool) { ADD_FAILURE() << "a replaced request was answered"; });
    RequestVideo();
    // 4.9 and then 5.2 seconds enclose the five that the video lasts.
    RunFor(4.9f);
    EXPECT_TRUE(IsCardShown());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(AudioListener::IsPaused());
    EXPECT_THAT(answers, IsEmpty());
    RunFor(0.3f);
    EXPECT_FALSE(IsCardShown());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioListener::IsPaused());
    // A second report of the same reward must not add another answer.
    hub->OnRewardedAd();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(DataFile("analytics.jsonl"),
                HasSubstr(R"("ad_format":"Rewarded","value":0.0,"currency":"USD")"));
    EXPECT_THAT(DataFile("attribution.jsonl"), HasSubstr("ad_revenue"));
}

TEST_F(Advertising, TheCardKeepsTouchesAndTheBackKeyFromTheGame) {
    StartHub();
    RequestVideo();
    RunFor(1);
    devices.input.Tap(100, 400);
    devices.input.Hit(Key::Back);
    for (int i = 0; i < 4; ++i) {
        Tick();
        EXPECT_FALSE(Input::KeyPressed(Key::Back) || Input::PointerPressed());
    }
    EXPECT_FALSE(IsCardShown());
    // Long enough for the closed video to have run out, so a late reward would show up here.
    RunFor(6);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
    devices.input.Hit(Key::Back);
    Tick();
    EXPECT_TRUE(Input::KeyPressed(Key::Back));
}

TEST_F(Advertising, EveryTipFitsTheCardInEveryLanguage) {
    StartHub();
    // The card is hidden until it plays, so the search has to include hidden objects.
    VideoCard& card = *FindComponent<VideoCard>(Hidden::Include);
    for (const LanguageInfo& language : LocalizationConfig::Of(content).LanguageSettings) {
        Localization::Instance().SwitchLanguage(language.Language);
        for (int i = 0; i < card.tips.Count(); ++i) {
            card.Play(1, true, [](bool) {});
            EXPECT_TRUE(card.tip->Fits() && card.tip->Layout().missing.empty()) << card.tip->text;
            card.Close();
        }
    }
}

TEST_F(Advertising, AVideoThatFailsOrIsRefusedSaysSoAndTheNextOneWorks) {
    StartHub();
    GetSystem<VideoSteering>().ending = VideoEnding::fail;
    RequestVideo();
    RunFor(1);
    EXPECT_THAT(answers, ElementsAre(false));

    // A loaded video that cannot be shown gets no answer; the next request, with nothing loaded, fails after
    // half a second and checks the connection.
    GetSystem<VideoSteering>().ending = VideoEnding::reward;
    devices.network.switchedOn = false;
    RequestVideo();
    RunFor(3);
    EXPECT_THAT(answers, ElementsAre(false));
    RequestVideo();
    // 0.4 seconds is just short of the half second after which the request fails.
    RunFor(0.4f);
    EXPECT_THAT(answers, ElementsAre(false));
    RunFor(2.6f);
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_FALSE(hub->isConnected);

    devices.network.switchedOn = true;
    RequestVideo();
    RunFor(5.5f);
    EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(Advertising, FailedLoadsKeepOneRetryThatBacksOff) {
    StartHub("",
             "set: {Mediation: {MaxAdController: {network: Empty}, children: [{name: Empty, EmptyAdNetwork: "
             "{}}]}}");
    std::vector<int>& requests = FindComponent<EmptyAdNetwork>()->requests;
    RunFor(200);
    // The gaps are 2, 4, 8, 16, 32, 64 and 64 seconds: each failure doubles the wait until it
    // stays at 64.
    EXPECT_THAT(requests, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));
    RequestVideo();
    RunFor(1);
    EXPECT_THAT(answers, testing::AllOf(testing::Not(IsEmpty()), testing::Each(false)));
    requests.clear();
    RunFor(130);
    // The request at 200 s restarts the wait: 200 + 64 = 264, then 328. Had the old retry from 190
    // s survived, 254 and 318 would be here too.
    EXPECT_THAT(requests, ElementsAre(264, 328));
}

TEST_F(Advertising, ThePacingTableHolds) {
    struct Bracket {
        int firstLevel, lastLevel, levelStarts, seconds;
    };
    StartHub("builtInAds: true");
    MasterAdsController& ads = *hub->adsController;
    // Sets both measures afresh, the level starts and the time of the last ad, so no question
    // depends on the one before.
    const auto allows = [&](int levelStarts, int seconds) {
        ads.countGame = levelStarts;
        Prefs::SetString("TimeToShowAds", DateTime::Now().AddSeconds(-seconds).ToString());
        return ads.isAllowShowInter(false);
    };
    SetClearedLevels(2);
    EXPECT_FALSE(allows(99, 9999));
    for (const int extra : {0, 15}) {
        // From here on the waiting time is 15 seconds longer, while the number of level starts
        // stays the same.
        if (extra > 0) ads.SetRewardUser();
        for (const Bracket b : {Bracket{3, 14, 3, 45}, {15, 34, 2, 45}, {35, 59, 2, 50}, {60, 270, 2, 55}}) {
            for (const int level : {b.firstLevel, b.lastLevel}) {
                SCOPED_TRACE(level);
                SetClearedLevels(level);
                // Either measure is enough alone. At level 15 that is 2 starts or 45 seconds, so 1
                // start and 44 seconds must fail together.
                EXPECT_FALSE(allows(b.levelStarts - 1, b.seconds + extra - 1));
                EXPECT_TRUE(allows(b.levelStarts, 0));
                EXPECT_TRUE(allows(0, b.seconds + extra));
            }
        }
    }
    // Lists shorter than the table still serve the brackets that they reach, and refuse the others.
    Prefs::SetString("AdSetting_level", "3,15");
    Prefs::SetString("AdSetting_play", "3");
    Prefs::SetString("AdSetting_time_normal", "45");
    ads.LoadRule();
    SetClearedLevels(14);
    EXPECT_TRUE(allows(3, 0));
    // The 15 extra seconds from the loop above still apply.
    EXPECT_TRUE(allows(0, 45 + 15));
    EXPECT_FALSE(allows(2, 44 + 15));
    // Level 15 opens the second bracket, for which the other two lists have no entry.
    SetClearedLevels(15);
    EXPECT_FALSE(allows(99, 9999));
    SetClearedLevels(2);
    EXPECT_FALSE(allows(99, 9999));
    Prefs::SetString("AdSetting_play", "3,x");
    ads.LoadRule();
    SetClearedLevels(14);
    // One unreadable entry refuses even the first bracket, whose own number is fine.
    EXPECT_FALSE(allows(99, 9999));
}

TEST_F(Advertising, AnInterstitialRestartsThePacing) {
    SetClearedLevels(20);
    StartHub("builtInAds: true");
    hub->OnLevelStarted(21, GameMode::Block);
    // With 20 levels cleared, two level starts are needed and this is only the first.
    EXPECT_FALSE(hub->adsController->ShowInterstitial(nullptr));
    hub->OnLevelStarted(22, GameMode::Block);
    EXPECT_TRUE(hub->adsController->ShowInterstitial(nullptr));
    RunFor(1);
    EXPECT_TRUE(IsCardShown());
    RunFor(8);
    // The ad has set the count back, and the few seconds since are far below 45.
    EXPECT_FALSE(hub->adsController->ShowInterstitial(nullptr));
    EXPECT_THAT(DataFile("analytics.jsonl"),
                testing::AllOf(HasSubstr("LEVEL_0_021"), HasSubstr("ADS_INTERSTITIAL")));
    EXPECT_TRUE(FindObject("Banner"));
    hub->HideBanner();
    EXPECT_FALSE(FindObject("Banner"));
}

TEST_F(Advertising, ByDefaultOnlyRewardedVideosShow) {
    SetClearedLevels(20);
    PrefInfo::OpenGame();
    PrefInfo::SetOpenAd(true);
    GameLoader::isLoaded = true;
    StartHub();
    RunFor(5);
    hub->adsController->countGame = 9;
    // The call reports success although no card appears; DemoShow is what it leaves behind.
    EXPECT_TRUE(hub->adsController->ShowInterstitial(nullptr));
    RunFor(1);
    EXPECT_FALSE(IsCardShown() || FindObject("Banner") || Logged("Displayed app open ad"));
    EXPECT_TRUE(FindObject("DemoShow"));
}

TEST_F(Advertising, TheAppOpenAdWaitsForTheGameAndComesOnReturnsButNotFromAnAd) {
    PrefInfo::OpenGame();
    PrefInfo::SetOpenAd(true);
    StartHub("builtInAds: true");
    const auto shownAfterReturn = [&](double hoursAway) {
        Notify(platform::Notice::Paused);
        devices.clock.Pass(hoursAway * 3600);
        Notify(platform::Notice::Resumed);
        RunFor(4);
        // Counts all such ads logged so far, not just the one for this return.
        return Logged("Displayed app open ad");
    };
    RunFor(1);
    EXPECT_FALSE(IsCardShown());
    GameLoader::isLoaded = true;
    RunFor(4);
    EXPECT_EQ(shownAfterReturn(1), 2);
    MasterControl::IsShowingAds = true;
    EXPECT_EQ(shownAfterReturn(0), 2);
    EXPECT_EQ(shownAfterReturn(5), 2) << "the loaded one is stale";
    // The test never resets IsShowingAds, so the flag must have been used up by an earlier return.
    EXPECT_EQ(shownAfterReturn(0), 3);
}

TEST_F(Advertising, ASecondHubGivesWayToTheFirst) {
    StartHub();
    const Ref<Object> second = Build("use: services/hub");
    Tick(2);
    EXPECT_FALSE(second);
    // The second hub must not count as another start of the game.
    EXPECT_EQ(PrefInfo::GetGameOpenCount(), 1);
    Services().ShareLink();
    EXPECT_EQ(devices.host.clipboard, "Brimwold: Come and play with me!");
}

}  // namespace
}  // namespace bw
