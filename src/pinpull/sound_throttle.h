#pragma once

#include "engine/core/time.h"

namespace bw {

/// Keeps a sound that contacts set off from rattling.
class SoundThrottle {
public:
    /// True when the sound may play now; it then may not for that many seconds of game time.
    bool TakeTurn(float pause) {
        if (Time::Now() < quietUntil_) return false;
        quietUntil_ = Time::Now() + pause;
        return true;
    }

private:
    double quietUntil_ = 0;
};

}  // namespace bw
