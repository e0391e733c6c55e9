/*
 * Places, shows and plays the pooled particle effects. The flag `isUsing` is what the pool looks
 * at: an explosion sets it and holds it until `DonePlay`, while smoke and flames leave it unset
 * and can be handed out again at once. `Deactive` hides the object and clears the flag together.
 */
#include "frame/effects/effect.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace bw {

BW_COMPONENT(ExplodeEffect);
BW_COMPONENT(SmokeEffect2);
BW_COMPONENT(SmokeEffect);
BW_COMPONENT(FirePS);

void EffectAbstract::Describe(Schema<EffectAbstract>& s) {
    s.Required("ps", &EffectAbstract::ps);
}

bool EffectAbstract::IsUsing() const {
    return ps->IsPlaying();
}

void EffectAbstract::Deactive() {
    Owner().SetActive(false);
    isUsing = false;
}

void EffectAbstract::ShowAndPlay() {
    // The object is made active first, so that the particle system is played on a live object.
    Owner().SetActive(true);
    ps->Play();
}

void ExplodeEffect::Describe(Schema<ExplodeEffect>& s) {
    s.Inherit<EffectAbstract>();
    s.Optional("debris", &ExplodeEffect::debris);
    s.Method("DonePlay", &ExplodeEffect::DonePlay);
}

void ExplodeEffect::Active(Vec2 pos) {
    SetPosition(pos);
    ShowAndPlay();
    isUsing = true;
    // The debris systems are played one by one here, beside the main system.
    for (const Ref<ParticleSystem>& system : debris) system->Play();
}

void SmokeEffect::Describe(Schema<SmokeEffect>& s) {
    s.Inherit<EffectAbstract>();
    s.Optional("otherPS", &SmokeEffect::otherPS);
}

void SmokeEffect::Active(Vec2 pos) {
    SetPosition(pos);
    ShowAndPlay();
}

void SmokeEffect::Active(Object& parent) {
    // The effect leaves the manager's object for this parent and shares its fate, so the pool may
    // later find the entry empty.
    Owner().SetParent(&parent);
    ShowAndPlay();
}

void SmokeEffect::Active(const SpriteRenderer& sr) {
    Log("{}", sr.Owner().name);
    // The shapes are set before playing, so the first particles already come from the picture.
    ps->SetShape(sr);
    for (const Ref<ParticleSystem>& system : otherPS) system->SetShape(sr);
    ShowAndPlay();
}

void FirePS::Active(Vec2 pos) {
    // Relative to the parent, unlike the other effects, which take a world position.
    Owner().SetLocalPosition(pos);
    ShowAndPlay();
}

}  // namespace bw
