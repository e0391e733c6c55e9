#pragma once

#include <optional>

#include "engine/input/input.h"

namespace bw {

/// How the phone is held and moved: what the sensors report, unless the keys that stand in for them say more.
class PhoneMotion {
public:
    void Report(platform::Orientation orientation);
    void Report(Vec3 acceleration) { reportedAcceleration_ = acceleration; }

    void Shake();
    /// A quarter turn clockwise.
    void Turn();
    /// On to its back, then its face, then upright again.
    void Flip();

    /// Moves on to the next tick. `lean` is -1 to the left, 1 to the right, or 0.
    void Advance(int lean);

    platform::Orientation Orientation() const { return byKeys_.value_or(reportedOrientation_); }
    Vec3 Acceleration() const { return acceleration_; }
    bool IsShaking() const { return shakeTicksLeft_ > 0; }
    /// Degrees counter-clockwise from upright.
    float Angle() const { return angle_; }

private:
    platform::Orientation reportedOrientation_ = platform::Orientation::Portrait;
    std::optional<Vec3> reportedAcceleration_;
    std::optional<platform::Orientation> byKeys_;
    float angle_ = 0;
    float pitch_ = 0;  ///< Degrees: -90 on its back, 90 on its face.
    int shakeTicksLeft_ = 0;
    float shakeAngle_ = 0;
    Vec3 acceleration_{0, -1, 0};
};

}  // namespace bw
