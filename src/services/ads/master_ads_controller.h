#pragma once

#include "engine/gameplay.h"
#include "services/ads/ads_controller.h"
#include "services/ads/pacing_rules.h"

namespace bw {

class MasterControl;
class Panel;

/// Takes the game's requests for advertisements, paces the interstitials, and hands each request on a later
/// frame to a controller among its children that has one loaded. Its waits are in game time.
class MasterAdsController : public Component {
public:
    Ref<MasterControl> masterControl;
    /// Level starts since the last interstitial.
    int countGame = 0;
    /// Set by the controller that has loaded one.
    Ref<IAdsController> currentLoadedBannerCtr, currentLoadedInterstitialCtr, currentLoadedRewardCtr,
        currentLoadedOpenCtr;

    void Update() override;
    void FixedUpdate() override;
    void OnAppPause(bool paused) override;

    void Init();
    void LoadRule() { rules_ = PacingRules::Load(); }
    /// Moves the first controller whose class name contains that text to the front of the chain.
    void SetOnTop(std::string_view adNetworkName);

    /// True when the pacing allows one. `panel` (may be null) gets `ShowAfterAd` once it is over.
    bool ShowInterstitial(Panel* panel);
    bool isAllowShowInter(bool overwrite) const;
    void LoadInterstitial();
    bool IsInterstitialReady() const { return First().IsInterstitialReady(); }
    void LoadInterstitialEvents() { First().LoadInterstitialEvents(); }
    void ResetCountGame();

    /// A countdown for callers with a pacing of their own.
    bool CanPlayInterstitialAd() const { return interstitialTimer_ <= 0; }
    float GetInterstitialTimer() const { return interstitialTimer_; }
    void SetInterstitialTimer(float time);

    void ShowRewardedVideo();
    void LoadRewardedVideo();
    /// Grants the player who watches videos a longer rest from interstitials.
    void SetRewardUser();

    bool ShowBanner();
    void HideBanner();
    void LoadBanner();

    void ShowOpenAd();
    void LoadOpenAd() { First().LoadOpen(); }

    // What the controllers report.
    void OnInitComnpleted();
    /// True when one was shown and dismissed; false for any failure, that of a load included.
    void InterstitialCallback(bool showResult);
    void OnRewarded();
    /// Tells the pending request and loads another video.
    void OnFail();
    /// Only tells the request: the controller retries by itself.
    void OnRewardedLoadFailed();

private:
    IAdsController& First() const { return *adsControllers_.front(); }
    void ServeBanner();
    void ServeOpenAd();
    void ServeInterstitial();
    void ServeRewardedVideo();

    List<Ref<IAdsController>> adsControllers_;
    PacingRules rules_;
    Ref<Panel> currentPanel_;

    bool isInitialized_ = false;
    bool isOpenAd_ = false;  ///< App-open advertisements apply in this run.
    bool isReward_ = false;  ///< A rewarded video was asked for since the last interstitial.

    // Work left for the next frame or physics step.
    bool firstLoadsDue_ = false;
    bool showAfterAdDue_ = false;
    bool pacingRestartDue_ = false;
    bool dismissalReportDue_ = false;
    bool showBanner_ = false, showOpen_ = false, showInterstitial_ = false, showReward_ = false;

    float bannerAdWaitTime_ = 0, timerOpenAd_ = 0, timerWaitInter_ = 0, rewardedAdWaitTime_ = 0;
    float interstitialTimer_ = 0;
};

/// Stands behind the banner, and is hidden with it.
class AdPanel : public Component {
public:
    static inline Ref<AdPanel> Instance;

    void Start() override { Instance = this; }
};

}  // namespace bw
