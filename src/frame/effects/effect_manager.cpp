/*
 * Hands out effects from one pool per template and copies the template when no entry is free. An
 * effect counts as taken only once its `Active` has raised the flag, so activate it before asking
 * for another of that type. The manager also plays and stops two groups of fireworks and advances
 * a shared sine once per update.
 */
#include "frame/effects/effect_manager.h"

#include "engine/particles/particle_system.h"
#include "frame/sound/sound_manager.h"

namespace bw {
namespace {

constexpr int kSinePeriodTicks = 40;

}  // namespace

BW_COMPONENT(EffectManager);

void EffectManager::Describe(Schema<EffectManager>& s) {
    s.Required("templates", &EffectManager::templates);
    s.Optional("fireworks", &EffectManager::fireworks);
    s.Optional("fireworks2", &EffectManager::fireworks2);
    s.Method("PlayFireWork", &EffectManager::PlayFireWork);
    s.Method("PlayFireWork2", &EffectManager::PlayFireWork2);
}

void EffectManager::OnCreate() {
    Instance = this;
    // Sized on creation, so that `Get` already works when other components call it from their
    // `Start`.
    pools_.resize(templates.size());
}

void EffectManager::Start() {
    // Makes the first copy of every type in advance, so the first use in play need not copy.
    for (int type = 0; type < templates.Count(); ++type) Get(type);
}

void EffectManager::Update() {
    // Phases 0, 10, 20 and 30 give about 0, 1, 0 and -1. The phase is a small whole number that
    // wraps, so precision does not fade over a long session.
    sinValue_ = std::sin(2 * kPi * static_cast<float>(phase_) / kSinePeriodTicks);
    phase_ = (phase_ + 1) % kSinePeriodTicks;
}

Ref<EffectAbstract> EffectManager::Get(int type) {
    for (const Ref<EffectAbstract>& effect : pools_[type]) {
        // One that was attached to an object of a level has gone with it.
        if (effect && !effect->isUsing) return effect;
    }
    return Grow(type);
}

Ref<EffectAbstract> EffectManager::Grow(int type) {
    const Ref<EffectAbstract> effect =
        Copy(templates[type]->Owner(), &Owner())->GetComponent<EffectAbstract>();
    // The new copy enters the pool hidden and free; it is shown only when the caller activates it.
    effect->Deactive();
    pools_[type].push_back(effect);
    return effect;
}

void EffectManager::PlayFireWork() {
    for (const Ref<ParticleSystem>& system : fireworks) system->Play();
}

void EffectManager::PlayFireWork2() {
    SoundManager::Instance->PlaySFX(SFX::firework, 1);
    for (const Ref<ParticleSystem>& system : fireworks2) system->Play();
}

void EffectManager::StopFireWorks() {
    // Pointers, because a braced list of the groups themselves would copy both.
    for (const List<Ref<ParticleSystem>>* group : {&fireworks, &fireworks2}) {
        for (const Ref<ParticleSystem>& system : *group) {
            system->Stop();
            // Stopping ends the emission only; clearing removes the particles already in the air.
            system->Clear();
        }
    }
}

}  // namespace bw
