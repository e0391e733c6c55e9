#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "frame/game_mode.h"

namespace bw {

class Panel;

/// What the game asks of advertising, analytics and the outside world. Every call returns at once.
/// A component that derives from this is found wherever it is in the scene.
class IServiceHub {
public:
    virtual ~IServiceHub() = default;

    virtual bool IsOnline() = 0;
    /// `callback` gets true once when the reward is earned, and false on each failure before that. A new
    /// request replaces a pending one.
    virtual void ShowRewardedAd(std::function<void(bool)> callback) = 0;
    /// The hub's pacing decides whether one shows; if so, `after` (may be null) gets `ShowAfterAd`.
    virtual void ShowInterstitialAd(Panel* after) = 0;
    /// Counts toward the interstitial pacing and reports the start to analytics.
    virtual void OnLevelStarted(int level, GameMode mode) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void OpenURL(const std::string& link) = 0;
    /// The game's own, if the services know a store.
    virtual void OpenStorePage() {}
    virtual void ShareLink() = 0;
    /// The phone's tracking-consent prompt, where there is one.
    virtual void ShowTrackingPopUp() {}
    /// Whether the settings offer the advertising debugger.
    virtual bool IsShowDebugAd() const { return false; }
    virtual void ShowAdDebugger() {}
};

/// The scene's hub. Without one the game is offline: no video is ever ready and events only reach the log.
IServiceHub& Services();

/// Asks for a rewarded video and calls `grant` if it is watched to the end and `owner` still exists.
void OfferVideo(Component& owner, std::function<void()> grant);

}  // namespace bw
