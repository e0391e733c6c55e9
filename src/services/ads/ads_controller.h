#pragma once

#include <functional>

namespace bw {

class MasterAdsController;

/// A component that carries one advertising service for the dispatcher. Loads report back by setting the
/// dispatcher's `currentLoaded...` fields; a show answers whether it was begun.
class IAdsController {
public:
    virtual ~IAdsController() = default;

    /// Starts the service, and calls `callback` once it is ready.
    virtual void Init(MasterAdsController& ctr, std::function<void()> callback) = 0;
    virtual void LoadBanner() = 0;
    virtual bool ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadOpen() = 0;
    virtual void ShowOpen() = 0;
    virtual bool IsOpenReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool ShowInterstitial() = 0;
    /// For a service whose events must be subscribed to format by format.
    virtual void LoadInterstitialEvents() {}
    virtual bool IsInterstitialReady() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual bool ShowRewardedVideo() = 0;
    virtual void OnRewarded() = 0;
    virtual void LoadNativeAd() {}
    virtual void ShowNativeAd() {}
    virtual void HideNativeAd() {}
    /// For a controller that passes requests on down the chain.
    virtual void SetNext(IAdsController& /*ctr*/) {}
};

}  // namespace bw
