/*
 * Connects an attribution service to the log and passes advertising revenue on to it. Start hands
 * the service its token, the environment and four callbacks, which are free functions that hold no
 * state and only write log lines. Revenue takes the other direction: the advertising controller
 * finds this component through Instance and calls TrackAdRevenue.
 */
#include "services/adjust_manager.h"

#include "services/support/service_settings.h"

namespace bw {
namespace {

// Shared by the session and event callbacks; the token and callback id are written for events
// only, and the retry line only after a failure.
void LogTracking(const TrackingResult& result, bool isEvent) {
    Log("{} {}", isEvent ? "Event" : "Session",
        result.succeeded ? "tracked successfully!" : "tracking failed!");
    Log("Message: {}", result.message);
    Log("Timestamp: {}", result.timestamp);
    Log("Adid: {}", Masked(result.adid));
    if (isEvent) {
        Log("EventToken: {}", Masked(result.eventToken));
        Log("CallbackId: {}", result.callbackId);
    }
    Log("JsonResponse: {}", result.jsonResponse);
    if (!result.succeeded) Log("WillRetry: {}", result.willRetry ? "True" : "False");
}

void SessionCallback(const TrackingResult& result) {
    LogTracking(result, false);
}

void EventCallback(const TrackingResult& result) {
    LogTracking(result, true);
}

void AttributionChangedCallback(const Attribution& attribution) {
    Log("Attribution changed!");
    Log("Tracker name: {}", attribution.trackerName);
    Log("Tracker token: {}", Masked(attribution.trackerToken));
    Log("Network: {}", attribution.network);
    Log("Campaign: {}", attribution.campaign);
    Log("Adgroup: {}", attribution.adgroup);
    Log("Creative: {}", attribution.creative);
    Log("Click label: {}", attribution.clickLabel);
    Log("ADID: {}", Masked(attribution.adid));
}

void DeferredDeeplinkCallback(const std::optional<std::string>& url) {
    Log("Deferred deeplink reported!");
    // The address is passed as an argument, not as the format, so braces inside it are printed as
    // they are.
    Log("{}", url ? "Deeplink URL: " + *url : "Deeplink URL is null!");
}

}  // namespace

BW_COMPONENT(AdjustManager);

void AdjustManager::Describe(Schema<AdjustManager>& s) {
    s.Required("service", &AdjustManager::service);
    s.Optional("environment", &AdjustManager::environment);
}

void AdjustManager::Start() {
    // Callers test Instance for null, so revenue that arrives before this point is not passed to
    // the attribution.
    Instance = this;
    service->StartTracking({ServiceSettings::Get().attributionToken, environment, SessionCallback,
                            EventCallback, AttributionChangedCallback, DeferredDeeplinkCallback});
}

void AdjustManager::TrackAdRevenue(const AdImpression& impression) {
    // The amount is passed on unconverted, labelled as US dollars.
    service->TrackAdRevenue(impression.platform, impression.revenue, "USD");
}

}  // namespace bw
