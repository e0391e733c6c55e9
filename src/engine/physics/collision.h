#pragma once

#include <span>
#include <string_view>

#include "engine/scene/object.h"

namespace bw {

class Collider;

struct ContactPoint {
    Vec2 point;               ///< In the world.
    Vec2 normal;              ///< Points away from the other collider, towards the receiver's.
    float normalImpulse = 0;  ///< What the step applied here to keep them apart, in kg x units per second.
};

/// A contact between two solid colliders, as one side sees it. Valid only during the callback.
struct Collision {
    Collider& collider;  ///< The other side.
    Collider& ownCollider;
    /// The other's velocity less the receiver's, just before they met; its length is the approach speed.
    Vec2 relativeVelocity;
    /// At least one on enter and stay, none on exit.
    std::span<const ContactPoint> points;

    /// The other collider's object.
    Object& Other() const;
    bool HasTag(std::string_view tag) const { return Other().HasTag(tag); }
    /// The largest normal impulse of the points.
    float MaxImpulse() const;
};

}  // namespace bw
