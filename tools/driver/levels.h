#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/launch_options.h"

namespace bw {

class Content;

/// "7" or "1-40" as its first and last number. Throws a UsageError.
std::pair<int, int> ParseRange(std::string_view text);

/// The seeds of a range, or just `single` for an empty text.
std::vector<uint64_t> SelectSeeds(std::string_view range, uint64_t single);

/// The levels that "Block:12", "Block:1-40" and "Block" name, in the order given; all of them for no name.
/// Throws a UsageError for a name that matches no level.
std::vector<LevelId> SelectLevels(const Content& content, const std::vector<std::string>& names);

}  // namespace bw
