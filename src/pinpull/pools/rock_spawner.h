#pragma once

#include "engine/audio/audio_clip.h"
#include "frame/links.h"
#include "pinpull/pools/spawner.h"

namespace bw {

/// The pool of everything loose but drops and coins.
class RockSpawner : public Spawner, public ILevelPool {
public:
    static inline Ref<RockSpawner> Instance;
    enum Type { kRock, kToxicParticle, kFrostParticle, kArrow, kRawGold, kStone };

    List<AudioClip> lavaOnWaterSFXs;
    int prop = 3;  ///< Rocks for each puff of smoke.

    static void Describe(Schema<RockSpawner>& s);
    void OnCreate() override { Instance = this; }
    void ClearAll() override { Spawner::ClearAll(); }

    /// Leaves a rock where `current` is, with a hiss and now and then a puff.
    void GenRock(const Object& current);

private:
    void ResetTimer() { canPlaySFX_ = true; }

    int count_ = 0;
    bool canPlaySFX_ = true;
};

}  // namespace bw
