/*
 * Plays a knock for a landing: `CheckGround` lets through only collisions with certain tags, and
 * `Play` then tests vertical speed, chance and throttle in that order.
 */
#include "pinpull/landing_sound.h"

#include "engine/physics/collision.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kAudibleSpeed = 0.5f;
constexpr float kGapSeconds = 0.6f;

}  // namespace

void LandingSound::Describe(Schema<LandingSound>& s) {
    s.Required("clips", &LandingSound::clips);
    s.Optional("change", &LandingSound::change).Range(0, 1);
}

void LandingSound::CheckGround(const Collision& collision) {
    for (const auto tag : {Tags::kGround, Tags::kRock, Tags::kGoblin, Tags::kTorvik, Tags::kPrincess}) {
        if (collision.HasTag(tag)) Play(collision);
    }
}

void LandingSound::Play(const Collision& collision) {
    if (std::abs(collision.relativeVelocity.y) <= kAudibleSpeed) return;
    // The roll comes first, so a landing that fails it never asks the throttle for a turn.
    if (CosmeticRandom().Value() < change && throttle.TakeTurn(kGapSeconds))
        SoundManager::Instance->PlaySFX(clips);
}

}  // namespace bw
