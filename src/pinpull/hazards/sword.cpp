/*
 * Makes a loose sword clang on hard ground and pins, and ruins it when it meets lava or when other
 * code calls Burn. Burning happens once: it marks the sword dead, shows smoke, changes its layer
 * and loses the level. A dead sword ignores further collisions.
 */
#include "pinpull/hazards/sword.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"
#include "frame/effects/effect_manager.h"
#include "frame/flow/level_map.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/layers.h"
#include "pinpull/liquid/metaball_particle.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kClangImpulse = 3;
constexpr float kClangPause = 0.6f;
constexpr float kClangVolume = 0.5f;
constexpr float kSmokeVolume = 0.3f;

}  // namespace

BW_COMPONENT(Sword);

void Sword::Describe(Schema<Sword>& s) {
    s.Optional("dropSFXs", &Sword::dropSFXs);
}

void Sword::OnCollisionEnter(const Collision& collision) {
    if (isDead_) return;
    if (IsLavaDrop(collision.Other())) Burn();
    const bool isHard = collision.HasTag(Tags::kGround) || collision.HasTag(Tags::kPin);
    // The throttle is asked last, so a soft touch does not use up the turn of a hard one.
    if (isHard && collision.MaxImpulse() > kClangImpulse && clang_.TakeTurn(kClangPause))
        SoundManager::Instance->PlaySFX(dropSFXs, kClangVolume);
}

void Sword::Burn() {
    if (std::exchange(isDead_, true)) return;
    SoundManager::Instance->PlaySFX(SFX::smoke, kSmokeVolume);
    EffectManager::Instance->Get(kEffectSmoke)->Active(Position());
    // The particle system is optional; a sword without one still burns.
    if (const auto firePS = Owner().GetComponentInChildren<ParticleSystem>()) firePS->Play();
    Owner().SetLayer(Layers::kDead);
    CurrentMap()->Lose();
}

}  // namespace bw
