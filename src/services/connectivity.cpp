#include "services/connectivity.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/device/device_system.h"
#include "services/support/service_settings.h"
#include "services/support/web.h"

namespace bw::Connectivity {
namespace {

constexpr int kNameServicePort = 53;
/// Which of the settings' addresses each request goes to: the second gets another chance.
constexpr int kProbeOrder[] = {0, 1, 1, 2};

/// A timed connection, since a real ping needs privileges.
WebRequest PingRequest(const std::string& host) {
    const bool hasPort = host.find(':') != std::string::npos && !host.ends_with(']');
    return {.address = hasPort ? "http://" + host : fmt::format("http://{}:{}", host, kNameServicePort),
            .connectOnly = true};
}

}  // namespace

bool IsReachable() {
    const ServiceSettings& settings = ServiceSettings::Get();
    const platform::Network& network = CurrentDevices().network;
    const bool needsLink = !settings.pingHosts.empty() || !settings.probeAddresses.empty();
    return network.IsSwitchedOn() && (!needsLink || network.HasLink());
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

Sequence Check(std::string host, bool& connected) {
    connected = IsReachable();
    if (connected && !host.empty()) {
        WebResult ping;
        co_await FetchFromWeb(PingRequest(host), ping);
        connected = ping.Succeeded();
        Log("IS DONE: {} {} {}", connected ? "True" : "False", connected ? ping.milliseconds : -1, host);
    }
    const List<std::string>& addresses = ServiceSettings::Get().probeAddresses;
    if (!connected || addresses.empty()) co_return;
    int number = 0;
    for (const int index : kProbeOrder) {
        if (!addresses.HasIndex(index)) break;
        // The first bytes are proof enough, even those of an error page.
        const WebRequest request{.address = addresses[index], .maxBytes = 1};
        WebResult answer;
        co_await FetchFromWeb(request, answer);
        ++number;
        Log("{}{} {}", number, number == 1 ? ":" : " :", answer.received);
        if (answer.received > 0) co_return;
    }
    connected = false;
}

}  // namespace bw::Connectivity
