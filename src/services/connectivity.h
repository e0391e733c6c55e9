#pragma once

#include <functional>
#include <string>

#include "engine/sequence/sequence.h"

// The connection check, against the hosts and addresses of the settings. Where those name none, no check can
// prove a connection.

namespace bw::Connectivity {

/// Sends nothing.
bool IsReachable();

/// Keeps `bestHost` at the host that has answered fastest so far; the first one to begin with.
Sequence FindBestHost(std::string& bestHost);

/// Pings the host, then tries the addresses until one answers. `whenSlow` (may be null) runs once if the ping
/// or the first address keeps the check waiting.
Sequence Check(std::string host, bool& connected, std::function<void()> whenSlow);

}  // namespace bw::Connectivity
