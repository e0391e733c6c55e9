#pragma once

#include "engine/audio/audio_source.h"
#include "engine/gameplay.h"

namespace bw {

/// The tile mode's five sounds. They go through the game's sound player, and so follow the settings.
class SoundEffect : public Component {
public:
    static inline Ref<SoundEffect> instance;

    Ref<AudioSource> sound;  ///< Follows the mode's own volume; none of the clips plays on it.
    AudioClip touchClip, eatClip, errorClip, winClip, loseClip;

    static void Describe(Schema<SoundEffect>& s);
    void OnCreate() override;

    void Call_TouchEvent() { Play(touchClip); }
    void Call_EatEvent() { Play(eatClip); }
    void Call_ErrorEvent() { Play(errorClip); }
    void Call_WinEvent() { Play(winClip); }
    void Call_GameOverEvent() { Play(loseClip); }
    void Call_ChangeVolume(float volume);

private:
    static void Play(const AudioClip& clip);
};

}  // namespace bw
