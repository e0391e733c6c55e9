#pragma once

#include <functional>
#include <string>

#include "engine/core/enum.h"

namespace bw {

BW_ENUM(AdFormat, Banner, Interstitial, Rewarded, AppOpen);

/// One showing of an advertisement, and what it earned.
struct AdImpression {
    AdFormat format{};
    std::string platform;  ///< The service that brokered it.
    std::string network;   ///< The one that filled it.
    std::string unit;
    std::string placement;
    double revenue = 0;  ///< US dollars.
};

enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Rewarded, Paid, Hidden };

struct AdReport {
    AdEvent event{};
    AdImpression ad;
    std::string error;  ///< Of the two failures.
};

/// An advertising service. It answers on a later frame, never from within a call.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void Initialize(const std::string& key, std::function<void()> onReady,
                            std::function<void(const AdReport&)> onReport) = 0;
    virtual bool IsInitialized() const = 0;

    /// Answered by `Loaded` or `LoadFailed`; a load that is already under way is not repeated.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    /// A full-screen format is used up, and answered by `DisplayFailed`, or by `Displayed` and in the end
    /// `Hidden`. A banner stays until it is hidden.
    virtual void Show(AdFormat format) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace bw
