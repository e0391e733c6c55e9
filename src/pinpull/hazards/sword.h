#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/gameplay.h"
#include "pinpull/sound_throttle.h"

namespace bw {

/// The sword before the hero has picked it up. A level that has one cannot be won without it.
class Sword : public Component {
public:
    List<AudioClip> dropSFXs;

    static void Describe(Schema<Sword>& s);
    void OnCollisionEnter(const Collision& collision) override;

    /// Ruins it, and so loses the level.
    void Burn();

private:
    SoundThrottle clang_;
    bool isDead_ = false;
};

}  // namespace bw
