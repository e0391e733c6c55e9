/*
 * Plays or stops a list of particle systems as one group, on calls bound in the scene.
 */
#include "frame/effects/firework_effect.h"

#include "engine/particles/particle_system.h"

namespace bw {

BW_COMPONENT(FireworkEffect);

void FireworkEffect::Describe(Schema<FireworkEffect>& s) {
    s.Required("listParticle", &FireworkEffect::listParticle);
    s.Method("StartFirework", &FireworkEffect::StartFirework);
    s.Method("StopFirework", &FireworkEffect::StopFirework);
}

void FireworkEffect::MakeInstance() {
    // A later component does not replace the first while that is alive, but its own bound methods
    // still work on its own list.
    if (!instance) instance = this;
}

void FireworkEffect::StartFirework() {
    for (const Ref<ParticleSystem>& system : listParticle) system->Play();
}

void FireworkEffect::StopFirework() {
    for (const Ref<ParticleSystem>& system : listParticle) {
        system->Stop();
        system->Clear();
    }
}

}  // namespace bw
