#pragma once

#include "engine/gameplay.h"
#include "services/backends/ad_network.h"
#include "services/backends/analytics.h"

namespace bw {

/// Sends the game's analytics events, and fetches the remote configuration once a run.
class FireBaseManager : public Component {
public:
    static inline Ref<FireBaseManager> Instance;

    Ref<IAnalytics> analytics;
    Ref<IRemoteConfig> remoteConfig;

    static void Describe(Schema<FireBaseManager>& s);
    void Start() override;

    void Init();

    /// The event leaves a second of game time later, or up to five if the service is still starting.
    void LogEvent(const std::string& eventName);
    void LogLevel(int level, int mode);
    /// At once, unless the game is in developer mode.
    void OnPaidEvent(const AdImpression& record);

    /// The level as event names carry it: "007".
    static std::string GetLevel(int level);

private:
    Sequence DoLogEvent(std::string eventName);
    Sequence DoFetch();

    bool isReady_ = false;
};

}  // namespace bw
