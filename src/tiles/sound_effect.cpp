/*
 * Sends the mode's clips to the shared SoundManager, while the component's own audio source only
 * takes a volume. The win and game-over sounds are also registered as methods under their names.
 */
#include "tiles/sound_effect.h"

#include "frame/sound/sound_manager.h"

namespace bw {

BW_COMPONENT(SoundEffect);

void SoundEffect::Describe(Schema<SoundEffect>& s) {
    s.Required("sound", &SoundEffect::sound);
    s.Required("touchClip", &SoundEffect::touchClip);
    s.Required("eatClip", &SoundEffect::eatClip);
    s.Required("errorClip", &SoundEffect::errorClip);
    s.Required("winClip", &SoundEffect::winClip);
    s.Required("loseClip", &SoundEffect::loseClip);
    s.Method("Call_WinEvent", &SoundEffect::Call_WinEvent);
    s.Method("Call_GameOverEvent", &SoundEffect::Call_GameOverEvent);
}

void SoundEffect::OnCreate() {
    // A second component leaves the instance alone as long as the first is still set.
    if (!instance) instance = this;
}

void SoundEffect::Call_ChangeVolume(float volume) {
    sound->SetVolume(volume);
}

void SoundEffect::Play(const AudioClip& clip) {
    SoundManager::Instance->PlaySFX(clip);
}

}  // namespace bw
