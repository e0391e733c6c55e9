#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/system.h"
#include "frame/game_mode.h"

namespace bw {

struct LevelId {
    GameMode mode = GameMode::Block;
    int number = 1;

    /// Reads "Block:12" and nothing else.
    static std::optional<LevelId> Parse(std::string_view text);
};

/// What the command line asks of the frame: `GetSystem<LaunchOptions>()`, filled in before the first scene.
class LaunchOptions final : public System {
public:
    std::string level;  ///< "Block:12" opens that level in place of the home screen.
    bool developer = false;
};

}  // namespace bw
