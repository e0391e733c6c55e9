#pragma once

#include "engine/gameplay.h"
#include "services/backends/ad_network.h"
#include "services/backends/attribution.h"

namespace bw {

/// Starts the install attribution with the settings' token, and writes what it reports to the log.
class AdjustManager : public Component {
public:
    static inline Ref<AdjustManager> Instance;

    Ref<IAttribution> service;
    AttributionEnvironment environment = AttributionEnvironment::Production;

    static void Describe(Schema<AdjustManager>& s);
    void Start() override;

    void TrackAdRevenue(const AdImpression& impression);
};

}  // namespace bw
