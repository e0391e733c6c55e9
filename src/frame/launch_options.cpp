/*
 * Parses a level written as mode, colon and number, splitting at the first colon.
 */
#include "frame/launch_options.h"

#include "engine/core/parse.h"

namespace bw {

std::optional<LevelId> LevelId::Parse(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::optional<GameMode> mode = ParseEnum<GameMode>(text.substr(0, colon));
    const std::optional<int> number = ParseInt(text.substr(colon + 1));
    // Levels count from 1, so "Block:0" is refused like an unknown mode.
    if (!mode || !number || *number < 1) return std::nullopt;
    return LevelId{*mode, *number};
}

}  // namespace bw
