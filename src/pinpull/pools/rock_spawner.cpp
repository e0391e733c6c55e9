/*
 * Puts a pooled rock at a given place and adds smoke and sound more sparingly than rocks.
 */
#include "pinpull/pools/rock_spawner.h"

#include "frame/effects/effect_manager.h"
#include "frame/sound/sound_manager.h"

namespace bw {
namespace {

constexpr float kHissGap = 0.5f;
constexpr float kHissVolume = 0.5f;

}  // namespace

BW_COMPONENT(RockSpawner);

void RockSpawner::Describe(Schema<RockSpawner>& s) {
    s.Inherit<Spawner>();
    s.Optional("lavaOnWaterSFXs", &RockSpawner::lavaOnWaterSFXs);
    s.Optional("prop", &RockSpawner::prop).Min(1);
    s.Method("ResetTimer", &RockSpawner::ResetTimer);
}

void RockSpawner::GenRock(const Object& current) {
    const Ref<Object> rock = Get(kRock);
    rock->SetPosition(current.Position());
    rock->SetActive(true);
    // The count starts at 0, so the first rock puffs; with prop at 3, so do the fourth and the
    // seventh.
    if (--count_ <= 0) {
        EffectManager::Instance->Get(kEffectSmoke)->Active(current.Position());
        count_ = prop;
    }
    // One hiss closes the gate for half a second; rocks made meanwhile are silent.
    if (!std::exchange(canPlaySFX_, false)) return;
    CallLater("ResetTimer", kHissGap);
    SoundManager::Instance->PlaySFX(lavaOnWaterSFXs, kHissVolume);
}

}  // namespace bw
