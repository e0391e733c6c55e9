#pragma once

#include "engine/gameplay.h"

namespace bw {

class ParticleSystem;

/// A group of fireworks that a scene's bindings start and stop.
class FireworkEffect : public Component {
public:
    static inline Ref<FireworkEffect> instance;

    List<Ref<ParticleSystem>> listParticle;

    static void Describe(Schema<FireworkEffect>& s);

    void StartFirework();
    /// Takes the sparks in flight away too.
    void StopFirework();

    /// The first one stays.
    void MakeInstance();
    void OnCreate() override { MakeInstance(); }
};

}  // namespace bw
