/*
 * Keeps one angle between calls and turns it into a mirrored pair of rays, the right one tried
 * first. The angle moves on whether or not anything is seen, but stands still during a rest.
 */
#include "pinpull/characters/sight_sweep.h"

#include "engine/physics/physics.h"

namespace bw {
namespace {

constexpr float kRange = 10;
constexpr float kStep = kPi / 20;
constexpr float kTiltStep = kPi / 90;
constexpr float kMaxTilt = kPi / 9;

}  // namespace

SightSweep::Sighting SightSweep::Look(const Object& looker, Vec2 eye, LayerMask mask, const Wanted& wanted) {
    if (timer_ > 0) {
        timer_ -= Time::Delta();
        return {};
    }
    const Vec2 rightwards{std::sin(angle_), std::cos(angle_)};
    Advance();

    const QueryFilter filter = QueryFilter(mask).WithoutTriggers().Ignoring(looker);
    for (const float side : {1.f, -1.f}) {
        const Vec2 origin = eye + Vec2{side * fan_.reach, 0};
        const RaycastHit hit = Physics::Raycast(origin, rightwards * Vec2{side, 1}, kRange, filter);
        if (hit && wanted(hit.collider->Owner())) return {hit.collider->Owner(), origin};
    }
    return {};
}

void SightSweep::Advance() {
    if (fan_.from == fan_.to) return;
    angle_ += kStep;
    if (angle_ < fan_.to + deltaAngle_) return;
    // The new pass starts at the old tilt but ends at the new one. A spider looks at 90, 99 and
    // 108 degrees, wraps to 72 instead of 117, and starts the pass after that at 74.
    angle_ = fan_.from + deltaAngle_;
    deltaAngle_ += kTiltStep;
    if (deltaAngle_ >= kMaxTilt) deltaAngle_ = 0;
}

}  // namespace bw
