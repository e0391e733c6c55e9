#pragma once

#include <functional>

#include "engine/content/decode.h"
#include "engine/gameplay.h"

namespace bw {

/// How a character looks about: each frame one ray to the right and one to the left, at an angle that runs
/// through a fan. The fan tilts a little further on every pass, so that nothing hides between two rays.
class SightSweep {
public:
    /// Angles are radians from straight up. A fan without width stays put.
    struct Fan {
        float from;
        float to;
        float first;
        float reach;  ///< The rays start this far to either side of the eye.
    };

    /// Tells whether an object that a ray has met is what the character is looking for.
    using Wanted = std::function<bool(const Object&)>;

    struct Sighting {
        Ref<Object> object;  ///< Empty when nothing was seen.
        Vec2 origin;         ///< Where the ray began.
    };

    explicit SightSweep(Fan fan) : fan_(fan), angle_(fan.first) {}

    /// One frame's look. Whatever else is on the layers of `mask` blocks the view.
    Sighting Look(const Object& looker, Vec2 eye, LayerMask mask, const Wanted& wanted);
    /// Sees nothing for that many seconds of looking.
    void Rest(float seconds) { timer_ = seconds; }

private:
    void Advance();

    Fan fan_;
    float angle_;
    float deltaAngle_ = 0;
    float timer_ = 1;  ///< The first second lets the level settle.
};

}  // namespace bw
