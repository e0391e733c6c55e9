#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"

namespace bw {

struct GameOptions {
    uint64_t seed = 1;
    std::string level;  ///< "Block:12" opens that level in place of the home screen.
    bool developer = false;
};

/// The whole game on the given devices: the frame, the modes and the services, wired together and booted into
/// the loading scene. The program, the tool and the tests all start it this way.
class Game final : public Engine {
public:
    /// Throws a ContentError when the loading scene is broken.
    Game(Content& content, const platform::Devices& devices, const GameOptions& options, LogSink log = {});
};

}  // namespace bw
