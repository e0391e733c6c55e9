#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/enum.h"

namespace bw {

BW_ENUM(AttributionEnvironment, Production, Sandbox);

/// Where the service thinks this install came from.
struct Attribution {
    std::string trackerName, trackerToken, network, campaign, adgroup, creative, clickLabel, adid;
};

/// How the tracking of a session or an event went.
struct TrackingResult {
    bool succeeded = false;
    bool willRetry = false;
    std::string message, timestamp, adid, eventToken, callbackId;
    std::string jsonResponse;  ///< The service's answer, without its tokens and identifiers.
};

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment{};
    std::function<void(const TrackingResult&)> onSession;
    std::function<void(const TrackingResult&)> onEvent;
    std::function<void(const Attribution&)> onAttribution;
    std::function<void(const std::optional<std::string>&)> onDeferredDeeplink;
};

/// An install-attribution service.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    /// Counts a session.
    virtual void StartTracking(AttributionConfig config) = 0;
    virtual void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency) = 0;
};

}  // namespace bw
