#pragma once

#include <string>

#include "driver/playtest.h"

namespace bw {

enum class NetworkUse { Switched, Never };

/// Plays at random for that many ticks; an even seed starts from a late save. Gives one line for each engine
/// fault and for each state from which no button led home.
std::string RunMonkey(Content& content, const PlaytestOptions& options, int ticks, NetworkUse network);

}  // namespace bw
