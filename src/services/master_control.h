#pragma once

#include "engine/gameplay.h"
#include "frame/service_hub.h"

namespace bw {

class FireBaseManager;
class MasterAdsController;

/// The one lasting object through which the game reaches advertising, analytics and the network.
class MasterControl : public Component, public IServiceHub {
public:
    static inline Ref<MasterControl> Instance;
    /// An advertisement has taken the player away, so the next return to the game is not a new visit.
    static inline WorldLocal<bool> IsShowingAds;

    Ref<MasterAdsController> adsController;
    Ref<FireBaseManager> firebaseManager;
    bool isConnected = false;    ///< The result of the latest connection check.
    bool isShowDebugAd = false;  ///< Developer mode sets it too.

    static void Describe(Schema<MasterControl>& s);
    void OnCreate() override;
    void Start() override;
    void OnAppFocus(bool focused) override;

    /// Once a run.
    void Init();

    /// Sends nothing; logs when the answer is no.
    static bool HasInternet();
    /// Takes two seconds or more, sets `isConnected` and then calls `action`. With `useWaitingUI`, a slow
    /// check raises the please-wait overlay, which `action` must take down.
    void CheckInternet(std::function<void(bool)> action = {}, bool useWaitingUI = false);

    bool CheckAppInstallation(const std::string& bundleId) const;
    /// Does nothing while the settings name no store.
    void OpenStorePageOf(const std::string& package);

    void ShowBanner();
    void HideBanner();
    /// The dispatcher's answers to the pending rewarded request. Only the reward ends it.
    void OnRewardedAd();
    void OnFail();

    bool IsOnline() override { return HasInternet(); }
    void ShowRewardedAd(std::function<void(bool)> callback) override;
    void ShowInterstitialAd(Panel* after) override;
    void OnLevelStarted(int level, GameMode mode) override;
    void LogEvent(const std::string& name) override;
    void OpenURL(const std::string& link) override;
    void OpenStorePage() override;
    void ShareLink() override;
    void ShowTrackingPopUp() override;
    bool IsShowDebugAd() const override { return isShowDebugAd; }
    void ShowAdDebugger() override;

private:
    Sequence DoCheckInternet(std::function<void(bool)> action, bool useWaitingUI);

    bool isInit_ = false;
    std::string bestHost_;
    std::function<void(bool)> rewardCallBack_;
};

}  // namespace bw
