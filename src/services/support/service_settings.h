#pragma once

#include <map>
#include <string>

#include "engine/core/list.h"
#include "engine/scene/system.h"
#include "services/backends/ad_network.h"

namespace bw {

/// What "services.yaml" says, which also explains each value: the content's copy, then the user's in the data
/// folder. A bad value is logged and leaves the one before it.
class ServiceSettings final : public System {
public:
    using Units = std::map<AdFormat, std::string>;

    ServiceSettings();
    static const ServiceSettings& Get() { return GetSystem<ServiceSettings>(); }

    bool builtInAds = false;
    std::string adKey;
    Units adUnits;
    Units adTestUnits;
    std::string analyticsAddress;
    std::string attributionAddress;
    std::string attributionToken;
    std::string remoteConfigAddress;
    List<std::string> pingHosts;
    List<std::string> probeAddresses;
    std::string storeAddress;
    std::string shareAddress;
};

/// Stands in for a key, token or identifier in the log, and shows only whether there is one.
inline std::string Masked(const std::string& secret) {
    return secret.empty() ? "(none)" : "****";
}

}  // namespace bw
