#pragma once

#include <string>

#include "engine/sequence/sequence.h"

// The connection check, against the hosts and addresses of the settings. Where those name none, nothing that
// the game does needs the network, and it counts as connected unless the network is switched off.

namespace bw::Connectivity {

/// Sends nothing.
bool IsReachable();

/// Keeps `bestHost` at the host that has answered fastest so far; the first one to begin with.
Sequence FindBestHost(std::string& bestHost);

/// Pings the host, then tries the addresses until one answers.
Sequence Check(std::string host, bool& connected);

}  // namespace bw::Connectivity
