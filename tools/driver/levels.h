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

/// The paces of "1.5", of a list such as "1.15,2.2", and of ranges such as "1-3" (in steps of 0.1) or
/// "1-3/0.25", in the order given. Every pace is a positive finite number. Throws a UsageError.
std::vector<float> SelectPaces(std::string_view text);

/// The levels that "Block:12", "Block:1-40" and "Block" name, in the order given; all of them for no name.
/// Throws a UsageError for a name that matches no level.
std::vector<LevelId> SelectLevels(const Content& content, const std::vector<std::string>& names);

}  // namespace bw
