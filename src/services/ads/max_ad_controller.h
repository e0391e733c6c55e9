#pragma once

#include <map>
#include <optional>

#include "engine/device/date_time.h"
#include "engine/gameplay.h"
#include "services/ads/ads_controller.h"
#include "services/backends/ad_network.h"

namespace bw {

/// Carries an advertising backend: retries its failed loads, stops the game while it has the screen, turns
/// its events into the dispatcher's callbacks and reports what it earns.
class MaxAdController : public Component, public IAdsController {
public:
    Ref<IAdNetwork> network;
    bool active = true;   ///< Without it the backend is never started.
    bool isTest = false;  ///< Uses the settings' test units.

    static void Describe(Schema<MaxAdController>& s);
    void Update() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    void Init(MasterAdsController& ctr, std::function<void()> callback) override;
    void LoadBanner() override {}  // The one banner is loaded at the start.
    bool ShowBanner() override;
    void HideBanner() override;
    void LoadOpen() override;
    void ShowOpen() override;
    bool IsOpenReady() override;
    void LoadInterstitial() override;
    bool ShowInterstitial() override;
    bool IsInterstitialReady() override;
    void LoadRewardedVideo() override;
    bool ShowRewardedVideo() override;
    void OnRewarded() override;

private:
    void StartNetwork();
    void Load(AdFormat format);
    /// False, with a log line that names `what`, while there is no network or the game is in the background.
    bool IsAvailable(const char* what = "INTERSTITIAL") const;
    /// Replaces the pending retry of that load with one that waits twice as long.
    void RetryLater(const char* method, int& attempts);

    void OnBannerEvent(const AdReport& report);
    void OnInterstitialEvent(const AdReport& report);
    void OnRewardedEvent(const AdReport& report);
    void OnOpenEvent(const AdReport& report);
    static void ReportRevenue(const AdImpression& impression);

    Ref<MasterAdsController> masterAdsController_;
    std::function<void()> onReady_;
    std::optional<DateTime> openAdLoadTime_;  ///< UTC; none while no app-open advertisement is loaded.
    bool isShowingAdOpen_ = false;
    int interstitialRetryAttempt_ = 0;
    int rewardedRetryAttempt_ = 0;
    bool isPause_ = false;
    bool isDestroyed_ = false;

    // Reported on the next frame.
    bool isOnReward_ = false;
    /// One for each kind but the banner, whose revenue is reported at once; a second replaces the first.
    std::map<AdFormat, AdImpression> paid_;
};

}  // namespace bw
