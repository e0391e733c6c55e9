/*
 * Links an advertising backend to the dispatcher: requests come in through the IAdsController
 * methods, and the backend's reports are sorted by format to one handler each. Init must come
 * first, since it stores the dispatcher and the ready callback that later calls use. Rewards and
 * queued revenue wait in fields until Update passes them on. IsAvailable guards most requests,
 * refusing them while the controller is inactive, offline, paused or destroyed.
 */
#include "services/ads/max_ad_controller.h"

#include "services/adjust_manager.h"
#include "services/ads/master_ads_controller.h"
#include "services/connectivity.h"
#include "services/fire_base_manager.h"
#include "services/master_control.h"
#include "services/support/service_settings.h"

namespace bw {
namespace {

constexpr int kLongestRetryExponent = 6;
// Four hours in seconds, 14400, after which a loaded app-open advertisement counts as stale.
constexpr double kOpenAdLifetime = 4 * 60 * 60;

}  // namespace

BW_COMPONENT(MaxAdController);

void MaxAdController::Describe(Schema<MaxAdController>& s) {
    s.Required("network", &MaxAdController::network);
    s.Optional("active", &MaxAdController::active);
    s.Optional("isTest", &MaxAdController::isTest);
    // RetryLater schedules a load by its method name, so these two are registered under theirs.
    s.Method("LoadInterstitial", &MaxAdController::LoadInterstitial);
    s.Method("LoadRewardedVideo", &MaxAdController::LoadRewardedVideo);
}

void MaxAdController::Init(MasterAdsController& ctr, std::function<void()> callback) {
    masterAdsController_ = ctr;
    onReady_ = std::move(callback);
    // An inactive controller stays in the chain but never calls back to say that it is ready.
    if (!active) return;
    Log("INIT template ADS CONTROLLER");
    Log("Advertising key: {}", Masked(ServiceSettings::Get().adKey));
    StartNetwork();
}

void MaxAdController::StartNetwork() {
    const auto onReady = [this] {
        Log("The advertising backend is ready");
        // The app-open advertisement and the banner are requested here. The first interstitial and
        // rewarded video are left to the dispatcher, which asks for them in the Update after
        // onReady_.
        LoadOpen();
        Log("LOAD BANNER EVENT");
        Load(AdFormat::Banner);
        Log("LOAD REWARD EVENTS");
        onReady_();
    };
    network->Initialize(ServiceSettings::Get().adKey, onReady, [this](const AdReport& report) {
        switch (report.ad.format) {
            case AdFormat::Banner: OnBannerEvent(report); break;
            case AdFormat::Interstitial: OnInterstitialEvent(report); break;
            case AdFormat::Rewarded: OnRewardedEvent(report); break;
            case AdFormat::AppOpen: OnOpenEvent(report); break;
        }
    });
}

void MaxAdController::Update() {
    if (std::exchange(isOnReward_, false)) masterAdsController_->OnRewarded();
    // The map is swapped for an empty one before the loop, so an impression that arrives during
    // reporting waits for the next frame instead of changing the map being walked.
    for (const auto& [format, impression] : std::exchange(paid_, {})) ReportRevenue(impression);
}

void MaxAdController::ReportRevenue(const AdImpression& impression) {
    // Either manager may be absent; the other still gets the impression.
    if (FireBaseManager::Instance) FireBaseManager::Instance->OnPaidEvent(impression);
    if (AdjustManager::Instance) AdjustManager::Instance->TrackAdRevenue(impression);
}

void MaxAdController::OnAppPause(bool paused) {
    isPause_ = paused;
    Log("Advertising paused: {}", paused);
}

void MaxAdController::OnDestroy() {
    Log("The advertising controller is going");
    // Makes IsAvailable refuse from now on, so a load still scheduled does not reach the backend.
    isDestroyed_ = true;
}

void MaxAdController::Load(AdFormat format) {
    const ServiceSettings& settings = ServiceSettings::Get();
    const ServiceSettings::Units& units = isTest ? settings.adTestUnits : settings.adUnits;
    // A format without a unit in the settings still goes to the backend, with an empty unit.
    network->Load(format, units.contains(format) ? units.at(format) : "");
}

bool MaxAdController::IsAvailable(const char* what) const {
    if (!active) return false;
    if (!Connectivity::IsReachable()) {
        Log("No internet for advertisements");
        return false;
    }
    if (isPause_ || isDestroyed_) Log("APP IS PAUSED or DESTROYED. DON'T LOAD {}", what);
    return !isPause_ && !isDestroyed_;
}

void MaxAdController::RetryLater(const char* method, int& attempts) {
    // The waits are 2, 4, 8, 16, 32 and then 64 seconds, where the cap holds them. Cancelling
    // first leaves a single retry pending for each method.
    attempts = std::min(attempts + 1, kLongestRetryExponent);
    CancelCalls(method);
    CallLater(method, static_cast<float>(1 << attempts));
}

bool MaxAdController::ShowBanner() {
    if (!IsAvailable()) return false;
    Log("SHOW BANNER ");
    network->Show(AdFormat::Banner);
    return true;
}

void MaxAdController::HideBanner() {
    if (!active) return;
    Log("Hiding the banner");
    network->HideBanner();
}

void MaxAdController::LoadOpen() {
    Log("Open ad loading!");
    if (active) Load(AdFormat::AppOpen);
}

bool MaxAdController::IsOpenReady() {
    // Without a load time the test stops before reading it. An age of 14399 seconds still passes,
    // 14400 does not.
    return openAdLoadTime_ && DateTime::UtcNow().SecondsSince(*openAdLoadTime_) < kOpenAdLifetime;
}

void MaxAdController::ShowOpen() {
    if (!active) return;
    if (IsOpenReady() && !isShowingAdOpen_) {
        network->Show(AdFormat::AppOpen);
    } else {
        // Nothing is shown this time; the load prepares one for a later request.
        LoadOpen();
    }
}

void MaxAdController::LoadInterstitial() {
    if (!IsAvailable()) return;
    Log("LOAD LOAD INTERSITITIAL");
    Load(AdFormat::Interstitial);
}

bool MaxAdController::IsInterstitialReady() {
    return IsAvailable() && network->IsReady(AdFormat::Interstitial);
}

bool MaxAdController::ShowInterstitial() {
    if (!active) return false;
    if (!network->IsInitialized()) {
        // A backend that is not up gets another start, while the request is answered as failed, so
        // that the dispatcher can let the waiting panel go on.
        StartNetwork();
        masterAdsController_->InterstitialCallback(false);
        return false;
    }
    if (!IsInterstitialReady()) {
        masterAdsController_->InterstitialCallback(false);
        return false;
    }
    Log("SHOW INTER");
    // Set before the show, because the advertisement may send the game to the background and the
    // dispatcher reads this flag on the return.
    MasterControl::IsShowingAds = true;
    network->Show(AdFormat::Interstitial);
    return true;
}

void MaxAdController::LoadRewardedVideo() {
    if (!IsAvailable("REWARD")) return;
    Log("Loading a rewarded video");
    Load(AdFormat::Rewarded);
    Log("A rewarded video was asked for");
}

bool MaxAdController::ShowRewardedVideo() {
    if (!IsAvailable()) return false;
    const bool isReady = network->IsReady(AdFormat::Rewarded);
    Log("Rewarded video ready: {}", isReady);
    // Told through the return value alone, whereas a failed interstitial also calls the dispatcher
    // back.
    if (!isReady) return false;
    Log("Showing the rewarded video");
    MasterControl::IsShowingAds = true;
    network->Show(AdFormat::Rewarded);
    return true;
}

void MaxAdController::OnRewarded() {
    Log("ON REWARDed");
    // Update hands this to the dispatcher on the next frame, which grants the reward and loads
    // another video.
    isOnReward_ = true;
}

}  // namespace bw
