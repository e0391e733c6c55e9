#pragma once

#include <map>

#include "engine/gameplay.h"
#include "services/backends/ad_network.h"

namespace bw {

class VideoCard;

/// The game's own advertising backend, which needs no network and earns nothing. It always has a rewarded
/// video, and the other formats only when the settings ask for them.
class BuiltInAds : public Component, public IAdNetwork {
public:
    Ref<VideoCard> card;
    Ref<Object> banner;

    static void Describe(Schema<BuiltInAds>& s);
    void Update() override;

    void Initialize(const std::string& key, std::function<void()> onReady,
                    std::function<void(const AdReport&)> onReport) override;
    bool IsInitialized() const override { return isInitialized_; }
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format) const override {
        return slots_.contains(format) && slots_.at(format).isReady;
    }
    void Show(AdFormat format) override;
    void HideBanner() override { banner->SetActive(false); }

    void OnBannerClick();
    /// For the debugger, such as "ready, shown 2".
    std::string StateOf(AdFormat format) const;

private:
    struct Slot {
        std::string unit;
        bool isLoading = false;
        bool isReady = false;
        int showCount = 0;
    };

    static bool Offers(AdFormat format);
    void Report(AdFormat format, AdEvent event, std::string error = {});
    void ReportShown(AdFormat format);

    std::function<void()> onReady_;
    std::function<void(const AdReport&)> onReport_;
    bool isInitialized_ = false;
    std::map<AdFormat, Slot> slots_;
    List<AdReport> reports_;  ///< Delivered on the next update.
};

}  // namespace bw
