#pragma once

#include "frame/effects/effect.h"

namespace bw {

/// The places in the manager's template list.
enum EffectType {
    kEffectSmoke,      ///< Something burns, turns to rock or is ground up.
    kEffectCoin,       ///< A coin or a nugget is collected or lost.
    kEffectHeroDeath,  ///< Also the princess's and the gold goblin's.
    kEffectBlast,      ///< An explosion is this and the next at one point.
    kEffectBlastSmoke,
    kEffectRubble,  ///< A wall that a blast has hit.
    kEffectFlame,
    kEffectEmbers,  ///< This and the next three take the shape of a picture.
    kEffectSplinters,
    kEffectAshes,
    kEffectBurning,
    kEffectMonsterDeath,
};

/// The pools of short effects, and the fireworks of the result screens:
/// `EffectManager::Instance->Get(kEffectSmoke)->Active(Position())`.
class EffectManager : public Component {
public:
    static inline Ref<EffectManager> Instance;

    List<Ref<EffectAbstract>> templates;  ///< Hidden objects, in the order of EffectType.
    List<Ref<ParticleSystem>> fireworks;
    List<Ref<ParticleSystem>> fireworks2;

    static void Describe(Schema<EffectManager>& s);

    /// An effect that is not busy; the pool grows when there is none. A Fault for an unknown type.
    Ref<EffectAbstract> Get(int type);

    /// Confetti, in silence.
    void PlayFireWork();
    /// Rockets, with their sound.
    void PlayFireWork2();
    /// Ends both groups at once, so that what follows a result screen is not rained on.
    void StopFireWorks();

    /// A sine with a period of 40 ticks, shared so that all lava glows in step.
    float GetSinValue() const { return sinValue_; }

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    Ref<EffectAbstract> Grow(int type);

    List<List<Ref<EffectAbstract>>> pools_;
    int phase_ = 0;
    float sinValue_ = 0;
};

}  // namespace bw
