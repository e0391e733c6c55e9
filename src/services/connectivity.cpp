#include "services/connectivity.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device_system.h"
#include "services/support/service_settings.h"
#include "services/support/web.h"

namespace bw::Connectivity {
namespace {

constexpr int kNameServicePort = 53;
constexpr float kWaitSeconds = 5;
/// How long a wait may last before the please-wait overlay goes up.
constexpr float kSlowAfter = 0.3f;
/// Which of the settings' addresses each request goes to: the second gets another chance.
constexpr int kProbeOrder[] = {0, 1, 1, 2};

/// A timed connection, since a real ping needs privileges.
WebRequest PingRequest(const std::string& host) {
    const bool hasPort = host.find(':') != std::string::npos && !host.ends_with(']');
    return {.address = hasPort ? "http://" + host : fmt::format("http://{}:{}", host, kNameServicePort),
            .connectOnly = true};
}

/// Waits for the request until it ends or the wait is over. A game-time wait stands still with the game
/// clock; it also ends once more than a byte has come. `whenSlow` runs once, on the first frame after
/// `kSlowAfter`.
Sequence FetchWithin(WebRequest request, bool gameTime, std::function<void()> whenSlow, WebResult& result) {
    const std::unique_ptr<platform::Transfer> transfer = CurrentDevices().network.Start(request);
    float waited = 0;
    bool ended = transfer->Poll();
    while (!ended && waited < kWaitSeconds && !(gameTime && transfer->Result().received > 1)) {
        if (whenSlow && waited > kSlowAfter) std::exchange(whenSlow, {})();
        co_await NextFrame();
        waited += gameTime ? Time::Delta() : Time::kRealDelta;
        ended = transfer->Poll();
    }
    result = transfer->Result();
    if (!ended && result.received == 0) result.error = "no answer in time";
}

}  // namespace

bool IsReachable() {
    const platform::Network& network = CurrentDevices().network;
    return network.IsSwitchedOn() && network.HasLink();
}

Sequence FindBestHost(std::string& bestHost) {
    const List<std::string>& hosts = ServiceSettings::Get().pingHosts;
    if (!hosts.empty()) bestHost = hosts.front();
    int pingTime = INT_MAX;
    for (const std::string& host : hosts) {
        WebResult ping;
        co_await FetchFromWeb(PingRequest(host), ping);
        if (!ping.Succeeded() || ping.milliseconds >= pingTime) continue;
        pingTime = ping.milliseconds;
        bestHost = host;
    }
    Log("Ping Host: {}", bestHost);
}

Sequence Check(std::string host, bool& connected, std::function<void()> whenSlow) {
    connected = false;
    if (!IsReachable()) co_return;

    // A build that names no host has nothing to ping, and that is a ping without an answer.
    WebResult ping;
    if (!host.empty()) co_await FetchWithin(PingRequest(host), false, whenSlow, ping);
    const bool answered = !host.empty() && ping.Succeeded();
    Log("IS DONE: {} {} {}", answered ? "True" : "False", answered ? ping.milliseconds : -1, host);
    if (!answered) co_return;

    const List<std::string>& addresses = ServiceSettings::Get().probeAddresses;
    for (int number = 1; const int index : kProbeOrder) {
        WebResult answer;
        if (addresses.HasIndex(index)) {
            // The first bytes are proof enough, even those of an error page.
            const WebRequest request{.address = addresses[index], .maxBytes = 1};
            if (number <= 2) {
                // The first two wait five seconds of game time, and the overlay goes up during the first.
                co_await FetchWithin(request, true, number == 1 ? whenSlow : nullptr, answer);
            } else {
                co_await FetchFromWeb(request, answer);
            }
        }
        Log("{}{} {}", number, number == 1 ? ":" : " :", answer.received);
        if (answer.received > 0) {
            connected = true;
            co_return;
        }
        ++number;
    }
}

}  // namespace bw::Connectivity
