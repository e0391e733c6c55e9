/*
 * Init asks the analytics service whether it is available, and the answer sets the ready flag on
 * which the two sequences wait. Named events wait for it a limited time and are then sent
 * regardless, while the remote configuration waits for as long as it takes. Ad revenue events skip
 * the wait altogether.
 */
#include "services/fire_base_manager.h"

#include "frame/flow/controller.h"
#include "services/remote_copy.h"

namespace bw {
namespace {

constexpr float kSendDelay = 1;
constexpr float kReadyPatience = 4;

}  // namespace

BW_COMPONENT(FireBaseManager);

void FireBaseManager::Describe(Schema<FireBaseManager>& s) {
    s.Required("analytics", &FireBaseManager::analytics);
    s.Required("remoteConfig", &FireBaseManager::remoteConfig);
}

void FireBaseManager::Start() {
    // The first manager to start stays the registered one.
    if (!Instance) Instance = this;
    StartSequence(DoFetch());
}

void FireBaseManager::Init() {
    // Cleared first, so that sequences hold back until the new answer arrives.
    isReady_ = false;
    Log("Starting analytics");
    analytics->CheckDependencies([this](bool available) {
        if (available) {
            Log("Enabling data collection.");
        } else {
            LogError("The analytics service is unavailable");
        }
        isReady_ = available;
    });
}

void FireBaseManager::LogEvent(const std::string& eventName) {
    Log("LOG {}", eventName);
    StartSequence(DoLogEvent(eventName));
}

void FireBaseManager::LogLevel(int level, int mode) {
    // The mode comes before the level: level 7 in mode 2 is sent as "LEVEL_2_007".
    StartSequence(DoLogEvent(fmt::format("LEVEL_{}_{}", mode, GetLevel(level))));
}

std::string FireBaseManager::GetLevel(int level) {
    // Pads to three digits: 7 gives "007", 42 gives "042", and 123 stays as it is.
    return (level <= 9 ? "00" : level <= 99 ? "0" : "") + std::to_string(level);
}

Sequence FireBaseManager::DoLogEvent(std::string eventName) {
    co_await Seconds(kSendDelay);
    // Counts game time, as the delay before it does. Running out of patience does not drop the
    // event; it is sent below either way.
    for (float left = kReadyPatience; !isReady_ && left >= 0; left -= Time::Delta()) co_await NextFrame();
    Log("LOG EVENT:{}", eventName);
    analytics->LogEvent(eventName, {});
}

void FireBaseManager::OnPaidEvent(const AdImpression& record) {
    if (Controller::Instance && Controller::Instance->isTest) return;
    EventParameters parameters{{"ad_platform", record.platform}, {"ad_source", record.network}};
    // Impressions of the app-open format are reported without a unit name and format.
    if (record.format != AdFormat::AppOpen) {
        parameters.emplace_back("ad_unit_name", record.unit);
        parameters.emplace_back("ad_format", record.placement);
    }
    parameters.emplace_back("value", record.revenue);
    parameters.emplace_back("currency", "USD");
    analytics->LogEvent("ad_impression", parameters);
}

Sequence FireBaseManager::DoFetch() {
    // A frame's wait at the least, so that the rest of the hub has started when the values arrive.
    do {
        co_await NextFrame();
    } while (!isReady_);
    Log("Fetching data...");
    Log("The remote configuration is fetched afresh");
    FetchStatus status{};
    co_await remoteConfig->Fetch(status);
    // Both other outcomes leave the manager before anything is activated or copied, and there is
    // no second attempt here.
    if (status != FetchStatus::Success) {
        Log("{}", status == FetchStatus::Failure ? "FAIL TO LOAD" : "PENDING");
        co_return;
    }
    co_await remoteConfig->Activate();
    // Only after activation are the fetched values copied to where the game reads them.
    CopyRemoteValues(*remoteConfig, *this);
}

}  // namespace bw
