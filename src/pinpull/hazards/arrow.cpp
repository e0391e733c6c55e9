/*
 * Launches pooled arrows and stops them where they strike. Both ways of shooting go through
 * ShootAngle, which places and activates the arrow before giving it its impulse; Shoot then adds
 * the scale and the Halloween look. A collision ends the spin and the physics, after which the
 * arrow stays put unless it hit a character or a pin.
 */
#include "pinpull/hazards/arrow.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "pinpull/characters/character.h"
#include "pinpull/play_state.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

/// An arrow in a pin must not be left hanging in the air when the pin goes.
constexpr float kSecondsInPin = 1;

}  // namespace

BW_COMPONENT(Arrow);

void Arrow::Describe(Schema<Arrow>& s) {
    s.Required("rb", &Arrow::rb);
    s.Required("sr", &Arrow::sr);
    s.Required("scytheSprite", &Arrow::scytheSprite);
    s.Optional("rot", &Arrow::rot);
    s.Method("Hide", &Arrow::Hide);
}

void Arrow::ShootAngle(Vec2 pos, Vec2 direction, Vec2 force) {
    isScythe_ = false;
    Owner().SetPose(pos, AngleOf(direction));
    Owner().SetActive(true);
    // A pooled body may still carry motion from an earlier flight, which would add to the new
    // impulse.
    rb->Stop();
    rb->AddImpulse(force);
}

void Arrow::Shoot(Vec2 pos, Vec2 scale, Vec2 force) {
    Owner().SetLocalScale(scale);
    ShootAngle(pos, {1, 0}, force);
    // Must follow ShootAngle, which clears the flag.
    isScythe_ = IsHalloween();
    if (isScythe_) sr->sprite = scytheSprite;
    sr->flipX = isScythe_;
}

void Arrow::Update() {
    if (isScythe_) sr->Owner().Rotate(rot);
}

void Arrow::OnCollisionEnter(const Collision& collision) {
    isScythe_ = false;
    rb->SetSimulated(false);
    // An arrow that hits a character vanishes at once.
    if (collision.Other().GetComponent<Character>()) Hide();
    if (collision.HasTag(Tags::kPin)) CallLater("Hide", kSecondsInPin);
}

}  // namespace bw
