#pragma once

#include <stdexcept>

namespace bw::platform {

/// The machine lacks something that the game cannot start without. The text is one sentence for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace bw::platform
