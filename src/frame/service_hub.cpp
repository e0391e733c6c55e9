/*
 * Gives the game one way to reach its services, with a stand-by that answers when the scene has no
 * hub.
 */
#include "frame/service_hub.h"

#include "engine/core/log.h"
#include "frame/links.h"

namespace bw {
namespace {

class OfflineHub final : public IServiceHub {
public:
    bool IsOnline() override { return false; }
    // The refusal comes before this call returns, so callers must be ready for their callback at
    // once.
    void ShowRewardedAd(std::function<void(bool)> callback) override { callback(false); }
    void ShowInterstitialAd(Panel*) override {}
    void OnLevelStarted(int, GameMode) override {}
    void LogEvent(const std::string& name) override { Log("LOG {}", name); }
    void OpenURL(const std::string&) override {}
    void ShareLink() override {}
};

}  // namespace

IServiceHub& Services() {
    static OfflineHub offline;
    if (const Ref<IServiceHub> hub = Linked<IServiceHub>()) return *hub;
    return offline;
}

void OfferVideo(Component& owner, std::function<void()> grant) {
    // The reference is tested when the video ends, because a grant usually captures its owner,
    // which may be gone by then.
    Services().ShowRewardedAd([owner = Ref(owner), grant = std::move(grant)](bool rewarded) {
        if (rewarded && owner) grant();
    });
}

}  // namespace bw
