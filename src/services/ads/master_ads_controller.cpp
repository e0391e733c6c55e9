/*
 * Turns requests for advertisements into flags and serves them from Update, one format at a time,
 * through whichever controller has reported a loaded one. Controllers fill the currentLoaded slots
 * and call back; the callbacks mostly raise flags too, which Update and FixedUpdate then take
 * down. Interstitials must also pass the pacing rules, which measure the seconds since a time kept
 * in Prefs. Init has to run first, because it builds the chain of controllers that First and the
 * banner's fallback draw on.
 */
#include "services/ads/master_ads_controller.h"

#include <algorithm>

#include "engine/device/prefs.h"
#include "frame/flow/game_loader.h"
#include "frame/popups/no_internet_panel.h"
#include "frame/save/pref_info.h"
#include "services/local_notification_manager.h"
#include "services/master_control.h"

namespace bw {
namespace {

/// The moment from which the pacing counts its seconds.
constexpr const char* kPacingTimeKey = "TimeToShowAds";
// Stands in for a missing time, so that the elapsed seconds come out as decades.
constexpr const char* kLongAgo = "1990-01-01T00:00:00";

constexpr float kBannerDelay = 4;
constexpr float kLoadGrace = 0.5f;  ///< How long a request waits for its advertisement.
constexpr float kOpenAdGrace = 2;
// Seconds between load requests while the game is still loading; once it is up, kOpenAdGrace
// applies instead.
constexpr float kOpenAdReloadWhileLoading = 0.6f;
constexpr int kFirstStartWithOpenAd = 2;

void SetPacingTime(DateTime time) {
    Prefs::SetString(kPacingTimeKey, time.ToString());
}

void HoldReminders(bool held) {
    if (LocalNotificationManager::Instance) LocalNotificationManager::Instance->isAd = held;
}

}  // namespace

BW_COMPONENT(MasterAdsController);
BW_COMPONENT(AdPanel);

void MasterAdsController::Init() {
    // Counts the pacing from the start of this run, whatever time the last one left behind.
    SetPacingTime(DateTime::Now());
    Log("INIT ADS CONTROLLER");
    adsControllers_.clear();
    Guarded(this, [this] {
        for (const Ref<Object>& child : Owner().Children()) {
            // A hidden child is left out of the chain and its service is never started from here.
            if (!child->IsShown()) continue;
            IAdsController& controller = *child->GetComponent<IAdsController>();
            if (!adsControllers_.empty()) adsControllers_.back()->SetNext(controller);
            adsControllers_.push_back(controller);
            controller.Init(*this, [this] { OnInitComnpleted(); });
        }
        PrefInfo::OpenGame();
        LoadRule();
    });
    isInitialized_ = true;
}

void MasterAdsController::OnInitComnpleted() {
    // Only raises a flag: the first loads go out in the next Update. Since a controller in the
    // chain makes this call, First has something to return by then.
    firstLoadsDue_ = true;
    // A count of 1 is too low and 2 is enough, provided that PrefInfo::IsOpenAd agrees.
    isOpenAd_ = PrefInfo::GetGameOpenCount() >= kFirstStartWithOpenAd && PrefInfo::IsOpenAd();
    ShowOpenAd();
}

void MasterAdsController::SetOnTop(std::string_view adNetworkName) {
    const auto nameOf = [](const Ref<IAdsController>& controller) {
        return controller.As<Component>()->Type().name;
    };
    const auto found = std::ranges::find_if(adsControllers_, [&](const Ref<IAdsController>& controller) {
        return nameOf(controller).find(adNetworkName) != std::string::npos;
    });
    // Rotating keeps the order of the others: with A, B, C and a match on C, the result is C, A,
    // B. Without a match the order stays as it was.
    if (found != adsControllers_.end()) std::rotate(adsControllers_.begin(), found, found + 1);
    Log("TOTAL LIST: {}", adsControllers_.Count());
    for (int i = 0; i < adsControllers_.Count(); ++i) {
        if (i > 0) adsControllers_[i - 1]->SetNext(*adsControllers_[i]);
        Log("NEW{} {}", i, nameOf(adsControllers_[i]));
    }
}

void MasterAdsController::Update() {
    if (std::exchange(firstLoadsDue_, false)) {
        Log("Loading the first advertisements");
        First().LoadInterstitial();
        First().LoadRewardedVideo();
        ShowBanner();
    }
    if (std::exchange(showAfterAdDue_, false)) {
        // The panel is taken out before the call, so a request it makes from ShowAfterAd can store
        // a new panel without losing it.
        if (const Ref<Panel> panel = std::exchange(currentPanel_, nullptr)) panel->ShowAfterAd();
    }
    if (interstitialTimer_ > 0) interstitialTimer_ -= Time::Delta();
    if (showBanner_) ServeBanner();
    if (showOpen_) ServeOpenAd();
    if (showInterstitial_) ServeInterstitial();
    if (showReward_) ServeRewardedVideo();
}

void MasterAdsController::FixedUpdate() {
    // A dismissal waits behind this flag without getting lost, because InterstitialCallback raises
    // both together.
    if (!std::exchange(pacingRestartDue_, false)) return;
    SetPacingTime(DateTime::Now());
    if (std::exchange(dismissalReportDue_, false)) masterControl->LogEvent("ADS_INTERSTITIAL");
    ResetCountGame();
}

void MasterAdsController::OnAppPause(bool paused) {
    if (paused) return;
    // Coming back from an advertisement is also a return to the foreground. IsShowingAds tells the
    // two apart, so that closing one does not bring up another, and is cleared afterwards for the
    // next return.
    if (isOpenAd_ && isInitialized_ && !*MasterControl::IsShowingAds && PrefInfo::IsOpenAd()) ShowOpenAd();
    MasterControl::IsShowingAds = false;
}

// Interstitials.

bool MasterAdsController::isAllowShowInter(bool overwrite) const {
    if (overwrite) return true;
    const std::optional<DateTime> since = DateTime::Parse(Prefs::GetString(kPacingTimeKey, kLongAgo));
    if (!since) {
        Log("Error: the pacing's time cannot be read");
        // A time that cannot be read refuses the advertisement, unlike a missing one, which falls
        // back on kLongAgo.
        return false;
    }
    const int level = PrefInfo::GetTotalUnlockedLevel(GameMode::Block) - 1;
    const double seconds = DateTime::Now().SecondsSince(*since);
    Log("<><><><>LEVEL :{} || TIME AD :{}", level, seconds);
    std::string error;
    const std::optional<bool> allowed = rules_.Allows(level, countGame, seconds, isReward_, error);
    if (!allowed) Log("Error: {}", error);
    // Rules that give no verdict count as a refusal, with their error in the log.
    return allowed.value_or(false);
}

bool MasterAdsController::ShowInterstitial(Panel* panel) {
    HoldReminders(true);
    Log("-------------------------SHOW INTERSTITIAL AD: !!!!--------------------");
    if (!isAllowShowInter(false)) {
        Log("-<<<<<<<<<<<<<<<<<<<<NOT ALLOW SHOW INTERSTITIAL AD: !!!!");
        return false;
    }
    // Until a new time is written, the pacing reads kLongAgo.
    Prefs::DeleteKey(kPacingTimeKey);
    Log("->>>>>>>>>>>>>>>>>>>>>>>>>>>>ALLOW SHOW INTERSTITIAL AD: !!!!");
    currentPanel_ = panel;
    timerWaitInter_ = 0;
    showInterstitial_ = true;
    if (!currentLoadedInterstitialCtr) LoadInterstitial();
    // True means that the request was accepted; the advertisement itself is served from a later
    // Update.
    return true;
}

void MasterAdsController::ServeInterstitial() {
    // Emptying the slot uses the advertisement up, so the next request has to load another.
    if (const Ref<IAdsController> loaded = std::exchange(currentLoadedInterstitialCtr, nullptr)) {
        showInterstitial_ = false;
        loaded->ShowInterstitial();
    } else if ((timerWaitInter_ += Time::Delta()) > kLoadGrace) {
        showInterstitial_ = false;
    }
}

void MasterAdsController::LoadInterstitial() {
    Log("LOAD INTER MAC");
    if (!currentLoadedInterstitialCtr) First().LoadInterstitial();
}

void MasterAdsController::InterstitialCallback(bool showResult) {
    Log("CALL BACK {}", showResult ? "True" : "False");
    if (currentPanel_) showAfterAdDue_ = true;
    isReward_ = false;
    HoldReminders(false);
    pacingRestartDue_ = true;
    // Accumulates, so that a failure reported before the next physics step cannot erase a
    // dismissal still waiting for its log event.
    dismissalReportDue_ |= showResult;
    // OnAppPause clears this on a return to the foreground, but a failed show may never have left
    // it.
    if (!showResult) MasterControl::IsShowingAds = false;
}

void MasterAdsController::ResetCountGame() {
    countGame = 0;
    Prefs::SetInt("CountGameToShowAds", 0);
}

void MasterAdsController::SetInterstitialTimer(float time) {
    Log("SET TIMER:{}", time);
    interstitialTimer_ = time;
}

// Rewarded videos.

void MasterAdsController::ShowRewardedVideo() {
    Log("SHOW REWARD MAC");
    showReward_ = true;
    if (currentLoadedRewardCtr) {
        SetRewardUser();
    } else {
        LoadRewardedVideo();
    }
}

void MasterAdsController::ServeRewardedVideo() {
    if (const Ref<IAdsController> loaded = std::exchange(currentLoadedRewardCtr, nullptr)) {
        // A video that the controller refuses to show leaves the request pending, without an answer.
        loaded->ShowRewardedVideo();
        showReward_ = false;
        SetRewardUser();
        return;
    }
    // The time is kept until a video fails to come, so what was collected before one came shortens the next
    // wait.
    if (rewardedAdWaitTime_ <= kLoadGrace) {
        rewardedAdWaitTime_ += Time::Delta();
        return;
    }
    rewardedAdWaitTime_ = 0;
    showReward_ = false;
    // The panel is looked up when the answer comes, and may be null. OnFail stands outside the
    // callback, so the request is told whatever the connection is like.
    masterControl->CheckInternet([](bool connected) {
        if (const Ref<UINoInternetPanel> panel = UINoInternetPanel::instance; !connected && panel)
            panel->SetUp();
    });
    OnFail();
}

void MasterAdsController::LoadRewardedVideo() {
    if (currentLoadedRewardCtr) return;
    Log("LOAD REWARD MAC");
    First().LoadRewardedVideo();
}

void MasterAdsController::SetRewardUser() {
    isReward_ = true;
    // Puts the start of the pacing in the future, so the elapsed time is negative at first: with a
    // reward of 60 seconds it reads -50 after 10.
    SetPacingTime(DateTime::Now().AddSeconds(rules_.rewardSeconds));
}

void MasterAdsController::OnRewarded() {
    Log("ON REWARD MAC");
    masterControl->OnRewardedAd();
    // Loads the next video at once, so that one may be waiting when the player asks again.
    LoadRewardedVideo();
}

void MasterAdsController::OnFail() {
    masterControl->OnFail();
    LoadRewardedVideo();
}

void MasterAdsController::OnRewardedLoadFailed() {
    masterControl->OnFail();
}

// The banner.

bool MasterAdsController::ShowBanner() {
    Log("SHOW BANNER MAC");
    showBanner_ = true;
    if (!currentLoadedBannerCtr) LoadBanner();
    return true;
}

// Waits out kBannerDelay even when a banner is loaded. The slot is not emptied, so the same
// controller serves later requests; with no banner reported, the last controller in the chain is
// asked.
void MasterAdsController::ServeBanner() {
    if (bannerAdWaitTime_ < kBannerDelay) {
        bannerAdWaitTime_ += Time::Delta();
        return;
    }
    showBanner_ = false;
    bannerAdWaitTime_ = 0;
    (currentLoadedBannerCtr ? currentLoadedBannerCtr : adsControllers_.back())->ShowBanner();
}

void MasterAdsController::HideBanner() {
    Log("HIDE BANNER MAC");
    First().HideBanner();
    if (AdPanel::Instance) AdPanel::Instance->Owner().SetActive(false);
}

void MasterAdsController::LoadBanner() {
    Log("LOAD BANNER MAC");
    First().LoadBanner();
}

// The app-open advertisement.

void MasterAdsController::ShowOpenAd() {
    Log("Call show open ad!");
    if (isOpenAd_) showOpen_ = true;
}

// A loaded advertisement is held until the game is up. Without one, a load goes out each time the
// timer passes 0.6 seconds during loading; once the game is up, passing 2 seconds sends a last
// load and drops the request.
void MasterAdsController::ServeOpenAd() {
    const bool gameIsUp = GameLoader::isLoaded;
    if (currentLoadedOpenCtr) {
        if (!gameIsUp) return;
        showOpen_ = false;
        currentLoadedOpenCtr->ShowOpen();
        return;
    }
    if ((timerOpenAd_ += Time::Delta()) <= (gameIsUp ? kOpenAdGrace : kOpenAdReloadWhileLoading)) return;
    LoadOpenAd();
    timerOpenAd_ = 0;
    if (gameIsUp) {
        Log("Cancel Open ads");
        showOpen_ = false;
    }
}

}  // namespace bw
