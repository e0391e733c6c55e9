#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/gameplay.h"
#include "pinpull/sound_throttle.h"

namespace bw {

/// The knock of a loose thing that lands, spaced out so that it does not rattle.
struct LandingSound {
    List<AudioClip> clips;
    float change = 1;  ///< The chance that a landing is heard; lower it for things that come in heaps.
    SoundThrottle throttle;

    static void Describe(Schema<LandingSound>& s);

    void Play(const Collision& collision);
    /// Only on ground, rocks, goblins, the hero and the princess.
    void CheckGround(const Collision& collision);
};

}  // namespace bw
