/*
 * Moves a character by setting its horizontal velocity and swapping its surface between
 * frictionless and gripping. Patrol takes one step per call: count_ is the point it makes for,
 * idleTimer_ the rest still to wait out. SamplePosition measures the stride that IsHopDue holds
 * against the stuck distance, so hopping depends on it being called as well.
 */
#include "pinpull/characters/walker.h"

#include "engine/animation/rig.h"
#include "engine/physics/rigidbody.h"

namespace bw {
namespace {

constexpr float kSampleSeconds = 0.2f;

// A walker that pushed against a wall with any friction would hang on it, and one that stood without would
// drift off at the first nudge.
constexpr PhysicsMaterial kWalkingSurface{.friction = 0};
constexpr PhysicsMaterial kStandingSurface{.friction = 0.6f};

void UseSurface(Rigidbody& body, const PhysicsMaterial& surface) {
    // Walk and Halt may be called on every frame, so the material is set only when it differs.
    if (body.Material() != surface) body.SetMaterial(surface);
}

}  // namespace

void Walker::Describe(Schema<Walker>& s) {
    s.Inherit<Character>();
    s.Optional("points", &Walker::points);
    s.Required("mask", &Walker::mask);
    s.Optional("eyeHeight", &Walker::eyeHeight);
}

void Walker::OnLoad() {
    if (Owner().LocalPosition().x < 0) Face(1);
}

void Walker::Walk(float speed) {
    UseSurface(*rb, kWalkingSurface);
    rb->SetVelocity({speed, rb->Velocity().y});
}

void Walker::Halt() {
    UseSurface(*rb, kStandingSurface);
    rb->SetVelocity({0, rb->Velocity().y});
}

void Walker::FallDead(std::string_view clip, bool stops) {
    if (stops) {
        Halt();
    } else {
        UseSurface(*rb, kStandingSurface);
    }
    BecomeCorpse();
    anim->sortingOrder = kFallenOrder;
    PlayOnce(clip);
}

Walker::Stroll Walker::Patrol(const Gait& gait) {
    if (points.empty()) return Stroll::Resting;
    if (idleTimer_ > 0) {
        idleTimer_ -= Time::Delta();
        return Stroll::Resting;
    }
    const Vec2 way = points[count_] - Owner().LocalPosition();
    // With a reach of 0.1 and a point 0.04 aside but 1 above, a gait that ignores height has
    // arrived, while another treads on the spot.
    if ((gait.ignoresHeight ? std::abs(way.x) : Length(way)) < gait.reach) {
        Halt();
        PlayLooped(gait.idleClip);
        idleTimer_ = gait.pause;
        // With three points count_ runs 0, 1, 2 and back to 0, and that wrap reports the lap. A
        // path of one point laps at each arrival.
        count_ = (count_ + 1) % points.Count();
        return count_ == 0 ? Stroll::Lapped : Stroll::Resting;
    }
    // Straight above or below a point it treads on the spot, and must not whirl round while it does.
    if (std::abs(way.x) >= gait.reach / 2) Face(way.x);
    PlayLooped(gait.walkClip);
    Walk(Sign(way.x) * kStrollSpeed);
    return Stroll::Walking;
}

void Walker::RestartPatrol(float rest) {
    count_ = 0;
    idleTimer_ = rest;
}

void Walker::SamplePosition() {
    posTimer_ -= Time::Delta();
    if (posTimer_ > 0) return;
    posTimer_ = kSampleSeconds;
    stride_ = Distance(Position(), lastPos_);
    lastPos_ = Position();
}

bool Walker::IsHopDue() const {
    return jumpTimer_ <= 0 && stride_ < stuckDistance_;
}

bool Walker::HopIfStuck(float impulse, float cooldown) {
    if (!IsHopDue()) {
        // The timer goes on falling below zero while it walks freely, so the hop comes as soon as
        // a stride falls short.
        jumpTimer_ -= Time::Delta();
        return false;
    }
    rb->AddImpulse({0, impulse});
    jumpTimer_ = cooldown;
    return true;
}

SightSweep::Sighting Walker::LookFor(const SightSweep::Wanted& wanted) {
    return sight_.Look(Owner(), Centre() + Vec2{0, eyeHeight}, mask, wanted);
}

}  // namespace bw
