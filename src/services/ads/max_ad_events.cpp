// What MaxAdController makes of each event of its backend.

#include "frame/sound/sound_manager.h"
#include "services/ads/master_ads_controller.h"
#include "services/ads/max_ad_controller.h"
#include "services/master_control.h"

namespace bw {
namespace {

// Silences sound and sets the time scale to 0 while a full-screen ad covers the game. Interstitial
// and rewarded ads call it on Displayed, and time stands still until ReleaseGame runs, so a path
// that ends such an ad must reach that call. The Instance check lets ads work where no sound
// manager exists.
void HoldGame() {
    if (SoundManager::Instance) SoundManager::Instance->PauseForAds();
    Time::SetScale(0);
}

// Sets the time scale to 1 outright rather than to an earlier value, so a slowdown in force before
// the ad is not restored. A second call leaves the scale at 1, which matters because a rewarded ad
// can come here twice.
void ReleaseGame() {
    Time::SetScale(1);
    if (SoundManager::Instance) SoundManager::Instance->ContinueForAds();
}

}  // namespace

void MaxAdController::OnBannerEvent(const AdReport& report) {
    switch (report.event) {
        case AdEvent::Loaded:
            Log("Banner ad loaded\n{}\n{}\n{}", report.ad.network, report.ad.placement, report.ad.revenue);
            // The master controller holds one current banner controller, so whichever loaded last
            // takes the place.
            masterAdsController_->currentLoadedBannerCtr = this;
            break;
        case AdEvent::LoadFailed: Log("Banner ad failed to load with error code: {}", report.error); break;
        case AdEvent::Clicked:
            Log("Banner ad clicked");
            MasterControl::IsShowingAds = true;
            break;
        case AdEvent::Paid:
            Log("Banner ad revenue paid");
            // Banner revenue is reported at once, while the other formats only store theirs in
            // paid_.
            ReportRevenue(report.ad);
            break;
        default: break;
    }
}

// Follows an interstitial from load to dismissal and leads back to a new load.
// InterstitialCallback gets true only on Hidden; a failed load or a failed display gives false, so
// false can arrive although no ad was shown.
void MaxAdController::OnInterstitialEvent(const AdReport& report) {
    switch (report.event) {
        case AdEvent::Loaded:
            Log("Interstitial loaded");
            masterAdsController_->currentLoadedInterstitialCtr = this;
            // A successful load ends the run of failures, so the next one counts its attempts from
            // zero again.
            interstitialRetryAttempt_ = 0;
            break;
        case AdEvent::LoadFailed:
            // The load to repeat is named by text, which the compiler does not check against
            // LoadInterstitial; keep the two in step when renaming.
            RetryLater("LoadInterstitial", interstitialRetryAttempt_);
            masterAdsController_->InterstitialCallback(false);
            break;
        case AdEvent::Displayed:
            Log("Interstitial displayed");
            HoldGame();
            break;
        case AdEvent::DisplayFailed:
            Log("Interstitial failed to display with error code: {}", report.error);
            // The network uses up a full-screen ad even when showing it fails, so another must be
            // loaded. ReleaseGame is not needed here, because DisplayFailed comes instead of
            // Displayed and the game was never held.
            LoadInterstitial();
            masterAdsController_->InterstitialCallback(false);
            break;
        case AdEvent::Hidden:
            Log("Interstitial dismissed");
            // Time runs again before the callback, so whatever the callback starts does not begin
            // at scale 0.
            ReleaseGame();
            masterAdsController_->InterstitialCallback(true);
            LoadInterstitial();
            break;
        case AdEvent::Paid:
            Log("Interstitial revenue paid");
            // Keyed by format, so a later payment for the same format replaces the earlier one.
            paid_[report.ad.format] = report.ad;
            break;
        default: break;
    }
}

void MaxAdController::OnRewardedEvent(const AdReport& report) {
    switch (report.event) {
        case AdEvent::Loaded:
            Log("Rewarded ad loaded");
            masterAdsController_->currentLoadedRewardCtr = this;
            rewardedRetryAttempt_ = 0;
            break;
        case AdEvent::LoadFailed:
            Log("Rewarded ad failed to load with error code: {}", report.error);
            RetryLater("LoadRewardedVideo", rewardedRetryAttempt_);
            masterAdsController_->OnRewardedLoadFailed();
            break;
        case AdEvent::Displayed:
            Log("Rewarded ad displayed");
            HoldGame();
            break;
        case AdEvent::DisplayFailed:
            Log("Rewarded ad failed to display with error code: {}", report.error);
            masterAdsController_->OnFail();
            MasterControl::IsShowingAds = false;
            LoadRewardedVideo();
            break;
        case AdEvent::Clicked: Log("Rewarded ad clicked"); break;
        case AdEvent::Rewarded:
            Log("Rewarded ad received reward");
            // The game resumes as soon as the reward is earned, without waiting for Hidden, and
            // OnRewarded therefore runs with time moving.
            ReleaseGame();
            OnRewarded();
            break;
        case AdEvent::Hidden:
            Log("Rewarded ad dismissed");
            LoadRewardedVideo();
            // Still needed after the release on Rewarded: an ad closed early sends Hidden alone,
            // and the game would otherwise stay frozen.
            ReleaseGame();
            break;
        case AdEvent::Paid:
            Log("Rewarded ad revenue paid");
            paid_[report.ad.format] = report.ad;
            break;
    }
}

// Keeps the state of the app-open ad: openAdLoadTime_ is set while a loaded ad is held, and
// isShowingAdOpen_ is true between Displayed and Hidden. Unlike the other full-screen formats, it
// leaves sound and time alone.
void MaxAdController::OnOpenEvent(const AdReport& report) {
    switch (report.event) {
        case AdEvent::Loaded:
            Log("Open ad loaded!");
            openAdLoadTime_ = DateTime::UtcNow();
            masterAdsController_->currentLoadedOpenCtr = this;
            break;
        case AdEvent::LoadFailed: Log("Failed to load Open ad. (reason: {})", report.error); break;
        case AdEvent::Displayed:
            Log("Displayed app open ad");
            isShowingAdOpen_ = true;
            break;
        case AdEvent::DisplayFailed:
        case AdEvent::Hidden:
            if (report.event == AdEvent::Hidden) {
                Log("Closed app open ad");
            } else {
                Log("Failed to present the ad (reason: {})", report.error);
            }
            // Either ending uses up the ad, so its load time is cleared before the next load,
            // whose Loaded event sets a new one.
            openAdLoadTime_.reset();
            isShowingAdOpen_ = false;
            LoadOpen();
            break;
        case AdEvent::Paid:
            Log("Recorded ad impression");
            Log("Received paid event. (currency: USD, value: {}", report.ad.revenue);
            paid_[report.ad.format] = report.ad;
            break;
        default: break;
    }
}

}  // namespace bw
