#pragma once

#include <optional>
#include <string>

#include "app/game.h"

namespace bw {

struct CommandLine {
    /// Set when there is nothing to play: the help, the version or a complaint has been printed.
    std::optional<int> exitStatus;

    GameOptions game;
    std::string dataFolder;    ///< Empty: the user's.
    platform::PixelSize size;  ///< Empty: whatever suits the desktop.
    bool verbose = false;
};

CommandLine ReadCommandLine(int argc, const char* const* argv);

}  // namespace bw
