#pragma once

#include <string>
#include <string_view>

#include "frame/game_mode.h"

/// The keys of the game's texts: `Loc::ID::Common::LevelText` is "/Common/LevelText".
namespace bw::Loc::ID {

#define BW_TEXT_KEY(Group, Name)                                   \
    namespace Group {                                              \
    inline constexpr std::string_view Name = "/" #Group "/" #Name; \
    }
#include "frame/localize/loc_keys.inc"
#undef BW_TEXT_KEY

// A brain teaser's texts go by its number: "/Quest/Level12" in the IQ mode, "/Xmas/Hint7" in any other.
std::string Question(GameMode mode, int level);
std::string Hint(GameMode mode, int level);

}  // namespace bw::Loc::ID
